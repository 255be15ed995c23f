/*
 * Reads and writes the keys of section MOBIL in one settings file; each value is stored wrapped as
 * "_" TAB value "_ENDEZEICHEN" and unwrapped on reading. Single keys reopen the file on every
 * call, while Einstellungen_Laden and Einstellungen_Speichern open it once and handle all keys
 * against that one copy. The password goes through Text_Verschluesseln on the way in and
 * Text_Entschluesseln on the way out, so memory holds it plain. The write methods return whatever
 * Speichern gives back.
 */
#include "frame/settings.h"

#include "frame/crypt_text.h"
#include "frame/ini_file.h"
#include "frame/number_value.h"

namespace {

const QString Abschnitt = QStringLiteral("MOBIL");
const QString Endezeichen = QStringLiteral("_ENDEZEICHEN");
constexpr int Puffer_Zeichen = 511; // a 512-character buffer with its terminating zero

// Keys VORBELEG_0 to VORBELEG_11 are built here for the loops below.
QString Vorbeleg_Schluessel(int i) {
    return QStringLiteral("VORBELEG_") + QString::number(i);
}

// The key's value in section MOBIL without its wrapping.
QString Auspacken(const IniDatei& datei, const QString& schluessel) {
    const QString puffer = datei.Lesen(Abschnitt, schluessel, Puffer_Zeichen);
    QString wert = puffer;
    // Example: "_\tabc_ENDEZEICHEN" (17 characters) loses its end mark to "_\tabc", which left(17
    // - 12) keeps whole; the leading "_" TAB is then dropped, giving "abc". A value without the
    // end mark only loses that lead, if it has one.
    if (puffer.contains(Endezeichen, Qt::CaseInsensitive))
        wert = QString(puffer).remove(Endezeichen).left(puffer.size() - Endezeichen.size());
    if (wert.size() > 1 && wert[0] == u'_' && wert[1] == u'\t')
        wert.remove(0, 2);
    return wert;
}

void Einpacken(IniDatei& datei, const QString& schluessel, const QString& wert) {
    datei.Setzen(Abschnitt, schluessel, QStringLiteral("_\t") + wert + Endezeichen);
}

} // namespace

QString Einstellungsdatei::Einstellung_Lesen(const QString& schluessel) const {
    return Auspacken(IniDatei(m_Pfad), schluessel);
}

QString Einstellungsdatei::Einstellung_Schreiben(const QString& schluessel,
                                                 const QString& wert) const {
    IniDatei datei(m_Pfad);
    Einpacken(datei, schluessel, wert);
    return datei.Speichern();
}

// The file is read once for all keys.
void Einstellungsdatei::Einstellungen_Laden(Einstellungen& e) const {
    const IniDatei datei(m_Pfad);
    const auto lesen = [&](const QString& schluessel) { return Auspacken(datei, schluessel); };
    e.Server_Host = lesen(QStringLiteral("SERVER"));
    // An empty or missing SERVER falls back to localhost.
    if (e.Server_Host.isEmpty())
        e.Server_Host = QStringLiteral("localhost");
    e.Login = lesen(QStringLiteral("LOGIN"));
    e.Passwort = Text_Entschluesseln(lesen(QStringLiteral("PASSWORT")), QString());
    // A value that Ganzzahl_Im_Bereich cannot give within the qint16 range becomes 0.
    e.Vorbeleg_Aktiv = qint16(
        Ganzzahl_Im_Bereich(lesen(QStringLiteral("VORBELEG_AKTIV")), -32768, 32767).value_or(0));
    for (int i = 0; i < 12; ++i)
        e.Vorbeleg_Werte[i] = lesen(Vorbeleg_Schluessel(i));
    e.Prefix_Wert = lesen(QStringLiteral("PREFIX"));
}

// All keys are set in memory and the file written once.
QString Einstellungsdatei::Einstellungen_Speichern(const Dialog_Einstellungen& d,
                                                   Einstellungen& e) const {
    IniDatei datei(m_Pfad);
    Einpacken(datei, QStringLiteral("SERVER"), d.Server_Host);
    Einpacken(datei, QStringLiteral("LOGIN"), d.Login);
    Einpacken(datei, QStringLiteral("PASSWORT"), Text_Verschluesseln(d.Passwort));
    Einpacken(datei, QStringLiteral("VORBELEG_AKTIV"),
              d.Vorbelegen ? QStringLiteral("1") : QStringLiteral("0"));
    for (int i = 0; i < 12; ++i)
        Einpacken(datei, Vorbeleg_Schluessel(i), d.Vorbeleg_Werte[i]);
    // Memory takes the dialog's values even when the write below reports a failure; Prefix_Wert is
    // left as it was.
    e.Server_Host = d.Server_Host;
    e.Login = d.Login;
    e.Passwort = d.Passwort;
    e.Vorbeleg_Aktiv = d.Vorbelegen ? 1 : 0;
    for (int i = 0; i < 12; ++i)
        e.Vorbeleg_Werte[i] = d.Vorbeleg_Werte[i];
    return datei.Speichern();
}

QString Einstellungsdatei::Prefix_Speichern(const QString& prefix, Einstellungen& e) const {
    // Set before the write, so memory holds the new prefix whatever the write returns.
    e.Prefix_Wert = prefix;
    return Einstellung_Schreiben(QStringLiteral("PREFIX"), prefix);
}
