/*
 * Shared constants for the text protocol: the tab that separates fields, the list separator, the
 * markers that frame each answer, the request and answer keywords, and the server port. Requests
 * are a keyword followed by tab-separated fields, and lists inside a field end each value with
 * Listentrenner. The receiver turns both markers into bytes with Ansi_Bytes and finds each answer
 * between them, and the dispatcher chooses what to do by the answer's keyword.
 */
#pragma once

#include <QString>

// Separators, markers and keywords of the text protocol with ZORNA.
namespace Protokoll {

inline const QChar Feldtrenner = u'\t';
// Liste_Bauen puts this after every value, the last one included, so a built list always ends with
// it unless it is empty.
inline const QChar Listentrenner = QChar(7);
inline const QString Nachricht_Start = QString(QChar(5));
// Daten_Empfaenger counts an answer as complete only once every byte of this sequence is there. A
// partial match at the buffer's end is kept until the next chunk.
inline const QString Nachricht_Ende = QStringLiteral("\x02\x02\x02\x03\x03\x03\x04\x04\x04\x04");

// Requests.
inline const QString MOBILE_ERFASSUNG = QStringLiteral("MOBILE_ERFASSUNG");
inline const QString MOBIL_GET_DB = QStringLiteral("MOBIL_GET_DB");
inline const QString MOBILE_TESTBUTTON = QStringLiteral("MOBILE_TESTBUTTON");
inline const QString MOBILE_GET_STATUS = QStringLiteral("MOBILE_GET_STATUS");
inline const QString MOBILE_ERFASS_EINSATZENDE = QStringLiteral("MOBILE_ERFASS_EINSATZENDE");
inline const QString MOBILE_ERFASS_TEXT = QStringLiteral("MOBILE_ERFASS_TEXT");
inline const QString MOBILE_ERFASS_VERBLEIB = QStringLiteral("MOBILE_ERFASS_VERBLEIB");
// Built from UTF-8 because the keyword holds an umlaut, and SendData passes it through Ansi_Bytes.
inline const QString MOBILE_STATUSAENDERUNG = QString::fromUtf8("MOBILE_STATUSÄNDERUNG");

// Answers.
inline const QString ANTWORT0 = QStringLiteral("ANTWORT0");
inline const QString ANTWORT1 = QStringLiteral("ANTWORT1");
inline const QString ANTWORT2 = QStringLiteral("ANTWORT2");
inline const QString ANTWORT3 = QStringLiteral("ANTWORT3");
inline const QString HIER_MOBIL_DB_ = QStringLiteral("HIER_MOBIL_DB_"); // + 1 … 10
// An answer whose framed text starts with this keyword and a tab counts as a database answer, and
// its next field is read as the file size.
inline const QString HIER_MOBIL_DATENBANK = QStringLiteral("HIER_MOBIL_DATENBANK");
inline const QString HIER_KEIN_MOBIL_DB = QStringLiteral("HIER_KEIN_MOBIL_DB");
inline const QString HIER_KEIN_MOBIL_LOGIN_FALSCH = QStringLiteral("HIER_KEIN_MOBIL_LOGIN_FALSCH");
inline const QString ANTWORT_ERZEUGT = QStringLiteral("ANTWORT_ERZEUGT");
inline const QString ANTWORT_BEENDET = QStringLiteral("ANTWORT_BEENDET");
inline const QString ANTWORT_ZUGEFUEGT = QString::fromUtf8("ANTWORT_ZUGEFÜGT");
inline const QString STATUS_IST_HIER = QStringLiteral("STATUS_IST_HIER");
inline const QString STATUS_GEAENDERT = QString::fromUtf8("STATUS_GEÄNDERT");
inline const QString VERBLEIB_GEAENDERT = QString::fromUtf8("VERBLEIB_GEÄNDERT");
inline const QString VERBLEIB_NICHT_GEAENDERT = QString::fromUtf8("VERBLEIB_NICHT_GEÄNDERT");

constexpr quint16 Server_Port = 4750;

} // namespace Protokoll
