/*
 * Implements an FTS5 tokenizer that decodes the input bytes the way SQLite's LIKE reads them,
 * folds ASCII letters, and emits every character and every neighbouring pair together with their
 * byte offsets. Query text is instead passed on as one folded token, so a phrase of one or two
 * typed characters meets exactly the matching document token. Kurzgramme_Registrieren fetches the
 * fts5_api from the connection and installs the stateless tokenizer under Kurzgramm_Zerleger.
 */
#include "masterdata/short_grams.h"

#include <QByteArray>
#include <QList>
#include <sqlite3.h>

namespace {

struct Zeichen {
    QByteArray token;
    int anfang;
    int ende;
};

// One character as LIKE reads it: a lead byte from 0xC0 gathers the continuation bytes
// after it, surrogates and non-characters become U+FFFD, any other byte stands alone.
quint32 Zeichen_Lesen(const unsigned char*& z, const unsigned char* ende) {
    quint32 c = *z++;
    if (c < 0xC0)
        return c;
    // The mask keeps the payload bits of the lead byte: 0xC3 0xA4 gives 0x03, then (0x03 << 6) +
    // 0x24 = 0xE4.
    c &= c < 0xE0   ? 0x1F
         : c < 0xF0 ? 0x0F
         : c < 0xF8 ? 0x07
         : c < 0xFC ? 0x03
         : c < 0xFE ? 0x01
                    : 0;
    while (z < ende && (*z & 0xC0) == 0x80)
        c = (c << 6) + (*z++ & 0x3F);
    // Overlong forms below 0x80, surrogates D800 to DFFF and values ending in FFFE or FFFF all
    // read as U+FFFD.
    if (c < 0x80 || (c & 0xFFFFF800) == 0xD800 || (c & 0xFFFFFFFE) == 0xFFFE)
        c = 0xFFFD;
    return c;
}

// The character folded as LIKE folds it, written in the UTF-8 scheme (up to six bytes).
QByteArray Token(quint32 c) {
    if (c >= 'A' && c <= 'Z')
        c += 'a' - 'A';
    if (c < 0x80)
        return QByteArray(1, char(c));
    int folgebytes = c < 0x800 ? 1 : c < 0x10000 ? 2 : c < 0x200000 ? 3 : c < 0x4000000 ? 4 : 5;
    QByteArray bytes(folgebytes + 1, Qt::Uninitialized);
    for (int i = folgebytes; i > 0; --i, c >>= 6)
        bytes[i] = char(0x80 | (c & 0x3F));
    // For 0xE4 there is one follow byte 0xA4; c is then 3, and (0xFF00 >> 2) | 3 truncates to the
    // lead byte 0xC3.
    bytes[0] = char((0xFF00 >> (folgebytes + 1)) | c);
    return bytes;
}

QList<Zeichen> Zeichen_Von(const char* text, int laenge) {
    QList<Zeichen> zeichen;
    const auto* anfang = reinterpret_cast<const unsigned char*>(text);
    const auto* ende = anfang + laenge;
    for (const unsigned char* z = anfang; z < ende;) {
        const int von = int(z - anfang);
        const QByteArray token = Token(Zeichen_Lesen(z, ende));
        zeichen.append({token, von, int(z - anfang)});
    }
    return zeichen;
}

using Token_Rueckruf = int (*)(void*, int, const char*, int, int, int);

int Zerlegen(Fts5Tokenizer*, void* kontext, int flags, const char* text, int laenge,
             Token_Rueckruf token) {
    const QList<Zeichen> zeichen = Zeichen_Von(text, laenge);
    if (flags & FTS5_TOKENIZE_QUERY) {
        QByteArray ganz;
        for (const Zeichen& z : zeichen)
            ganz += z.token;
        // An empty query emits no token at all.
        return ganz.isEmpty() ? SQLITE_OK
                              : token(kontext, 0, ganz.constData(), int(ganz.size()), 0, laenge);
    }
    for (qsizetype i = 0; i < zeichen.size(); ++i) {
        const Zeichen& z = zeichen[i];
        int rc = token(kontext, 0, z.token.constData(), int(z.token.size()), z.anfang, z.ende);
        // A failed single-character callback skips its pair and returns that code; Abc gives a,
        // ab, b, bc, c.
        if (rc == SQLITE_OK && i + 1 < zeichen.size()) {
            const QByteArray paar = z.token + zeichen[i + 1].token;
            rc = token(kontext, 0, paar.constData(), int(paar.size()), z.anfang,
                       zeichen[i + 1].ende);
        }
        if (rc != SQLITE_OK)
            return rc;
    }
    return SQLITE_OK;
}

int Anlegen(void*, const char**, int, Fts5Tokenizer** aus) {
    // The tokenizer keeps no state, so every instance is the same static byte and Loeschen has
    // nothing to free.
    static char instanz;
    *aus = reinterpret_cast<Fts5Tokenizer*>(&instanz);
    return SQLITE_OK;
}

void Loeschen(Fts5Tokenizer*) {}

fts5_api* Fts5_Schnittstelle(sqlite3* db) {
    fts5_api* api = nullptr;
    sqlite3_stmt* stmt = nullptr;
    // When prepare fails, as it does without FTS5, api stays null and registration reports false.
    if (sqlite3_prepare_v2(db, "SELECT fts5(?1)", -1, &stmt, nullptr) == SQLITE_OK) {
        sqlite3_bind_pointer(stmt, 1, &api, "fts5_api_ptr", nullptr);
        sqlite3_step(stmt);
    }
    sqlite3_finalize(stmt);
    return api;
}

} // namespace

bool Kurzgramme_Registrieren(sqlite3* db) {
    fts5_api* api = Fts5_Schnittstelle(db);
    fts5_tokenizer zerleger{Anlegen, Loeschen, Zerlegen};
    return api &&
           api->xCreateTokenizer(api, Kurzgramm_Zerleger, nullptr, &zerleger, nullptr) == SQLITE_OK;
}
