/*
 * Builds the request texts and the archive line as plain strings, without any start or end
 * markers. Each request function hands its keyword and field list to Anfrage, which joins them
 * with tabs. Follow-up requests open with Einsatz_Kopf, and passwords always go through
 * Text_Verschluesseln before they join a request. Value lists are flattened by Liste_Bauen and
 * then scrambled as a whole field.
 */
#include "link/requests.h"

#include "frame/crypt_text.h"
#include "frame/date_format.h"
#include "link/protocol.h"

namespace {

// Puts a tab before each field, so no tab ends the text. For example, keyword K with fields a and
// b gives "K\ta\tb", and no fields give just "K".
QString Anfrage(const QString& schluessel, const QStringList& felder) {
    QString text = schluessel;
    for (const QString& feld : felder)
        text += Protokoll::Feldtrenner + feld;
    return text;
}

// The fields that open every follow-up request: id, login, scrambled password.
QStringList Einsatz_Kopf(qint32 id, const QString& login, const QString& passwort) {
    return {QString::number(id), login, Text_Verschluesseln(passwort)};
}

} // namespace

QString Anfrage_Testbutton(const QString& login, const QString& passwort) {
    return Anfrage(Protokoll::MOBILE_TESTBUTTON, {login, Text_Verschluesseln(passwort)});
}

QString Anfrage_Datenbank(const QString& login, const QString& passwort) {
    return Anfrage(Protokoll::MOBIL_GET_DB, {login, Text_Verschluesseln(passwort)});
}

QString Anfrage_Status(qint32 id, const QString& login, const QString& passwort,
                       const QString& rufname) {
    // The << appends to the temporary list, so the fields run id, login, scrambled password,
    // rufname.
    return Anfrage(Protokoll::MOBILE_GET_STATUS, Einsatz_Kopf(id, login, passwort) << rufname);
}

QString Anfrage_Einsatzende(qint32 id, const QString& login, const QString& passwort) {
    return Anfrage(Protokoll::MOBILE_ERFASS_EINSATZENDE, Einsatz_Kopf(id, login, passwort));
}

QString Anfrage_Text(qint32 id, const QString& login, const QString& passwort,
                     const QString& text) {
    return Anfrage(Protokoll::MOBILE_ERFASS_TEXT, Einsatz_Kopf(id, login, passwort) << text);
}

QString Anfrage_Verbleib(qint32 id, const QString& login, const QString& passwort,
                         const QString& verbleib) {
    return Anfrage(Protokoll::MOBILE_ERFASS_VERBLEIB, Einsatz_Kopf(id, login, passwort)
                                                          << verbleib);
}

QString Anfrage_Statusaenderung(qint32 id, const QString& login, const QString& passwort,
                                const QString& rufname, int status) {
    // The status travels as decimal text, so 3 becomes "3".
    return Anfrage(Protokoll::MOBILE_STATUSAENDERUNG, Einsatz_Kopf(id, login, passwort)
                                                          << rufname << QString::number(status));
}

// For example, {"x","y"} gives "x", code 7, "y", code 7. An empty list gives an empty string.
QString Liste_Bauen(const QStringList& werte) {
    QString liste;
    for (const QString& wert : werte)
        liste += wert + Protokoll::Listentrenner;
    return liste;
}

QString Anfrage_Erfassung(const QString& login, const QString& passwort,
                          const QStringList& einsatz_werte, const QStringList& patient_werte,
                          const QString& flags, const QString& dispo) {
    // Unlike the other requests, login and password are joined with a tab and scrambled together
    // as one field.
    return Anfrage(Protokoll::MOBILE_ERFASSUNG,
                   {Text_Verschluesseln(login + Protokoll::Feldtrenner + passwort),
                    Text_Verschluesseln(Liste_Bauen(einsatz_werte)),
                    Text_Verschluesseln(Liste_Bauen(patient_werte)), flags, dispo});
}

QString Archiv_Zeile_Bauen(const QDateTime& jetzt, const QString& login,
                           const QStringList& einsatz_werte, const QStringList& patient_werte,
                           const QString& flags) {
    // Unlike the request, this line carries no keyword and holds the login alone, with no
    // password.
    return QStringList{Allgemeines_Datum(jetzt), login, Liste_Bauen(einsatz_werte),
                       Text_Verschluesseln(Liste_Bauen(patient_werte)), flags}
        .join(Protokoll::Feldtrenner);
}
