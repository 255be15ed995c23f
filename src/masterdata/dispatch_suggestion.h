#pragma once

#include "entry/record_access.h"

class Anwendung;

// After a report picture was taken over: the keyword the master data suggests for it
// (by its ID gewaehlte_id) fills "Stichwort", "Prio" and "SR". Changes nothing when any
// step finds no single answer.
void Dispo_Vorschlag(Anwendung& app, Einsatzmaske& maske, qint32 gewaehlte_id);
