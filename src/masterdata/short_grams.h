#pragma once

struct sqlite3;

// Name of the tokenizer for the index of single characters and neighbouring pairs.
inline constexpr const char* Kurzgramm_Zerleger = "kurzgramme";

// Registers that tokenizer on a connection. A text gives every character and every pair of
// neighbouring characters, read and compared as LIKE does (ASCII letters without case), so
// a row whose column contains a typed piece of one or two characters holds that piece as a
// token. A query string is one token as it stands.
bool Kurzgramme_Registrieren(sqlite3* db);
