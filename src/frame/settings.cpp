#include "frame/settings.h"

#include "frame/crypt_text.h"
#include "frame/ini_file.h"
#include "frame/number_value.h"

namespace {

const QString Abschnitt = QStringLiteral("MOBIL");
const QString Endezeichen = QStringLiteral("_ENDEZEICHEN");
constexpr int Puffer_Zeichen = 511; // a 512-character buffer with its terminating zero

QString Vorbeleg_Schluessel(int i) {
    return QStringLiteral("VORBELEG_") + QString::number(i);
}

} // namespace

QString Einstellungsdatei::Einstellung_Lesen(const QString& schluessel) const {
    const QString puffer = IniDatei(m_Pfad).Lesen(Abschnitt, schluessel, Puffer_Zeichen);
    QString wert = puffer;
    if (puffer.contains(Endezeichen, Qt::CaseInsensitive))
        wert = QString(puffer).remove(Endezeichen).left(puffer.size() - Endezeichen.size());
    if (wert.size() > 1 && wert[0] == u'_' && wert[1] == u'\t')
        wert.remove(0, 2);
    return wert;
}

void Einstellungsdatei::Einstellung_Schreiben(const QString& schluessel,
                                              const QString& wert) const {
    IniDatei(m_Pfad).Schreiben(Abschnitt, schluessel, QStringLiteral("_\t") + wert + Endezeichen);
}

void Einstellungsdatei::Einstellungen_Laden(Einstellungen& e) const {
    e.Server_Host = Einstellung_Lesen(QStringLiteral("SERVER"));
    if (e.Server_Host.isEmpty())
        e.Server_Host = QStringLiteral("localhost");
    e.Login = Einstellung_Lesen(QStringLiteral("LOGIN"));
    e.Passwort = Text_Entschluesseln(Einstellung_Lesen(QStringLiteral("PASSWORT")), QString());
    e.Vorbeleg_Aktiv = qint16(
        Ganzzahl_Im_Bereich(Einstellung_Lesen(QStringLiteral("VORBELEG_AKTIV")), -32768, 32767)
            .value_or(0));
    for (int i = 0; i < 12; ++i)
        e.Vorbeleg_Werte[i] = Einstellung_Lesen(Vorbeleg_Schluessel(i));
    e.Prefix_Wert = Einstellung_Lesen(QStringLiteral("PREFIX"));
}

void Einstellungsdatei::Einstellungen_Speichern(const Dialog_Einstellungen& d,
                                                Einstellungen& e) const {
    Einstellung_Schreiben(QStringLiteral("SERVER"), d.Server_Host);
    Einstellung_Schreiben(QStringLiteral("LOGIN"), d.Login);
    Einstellung_Schreiben(QStringLiteral("PASSWORT"), Text_Verschluesseln(d.Passwort));
    Einstellung_Schreiben(QStringLiteral("VORBELEG_AKTIV"),
                          d.Vorbelegen ? QStringLiteral("1") : QStringLiteral("0"));
    for (int i = 0; i < 12; ++i)
        Einstellung_Schreiben(Vorbeleg_Schluessel(i), d.Vorbeleg_Werte[i]);
    e.Server_Host = d.Server_Host;
    e.Login = d.Login;
    e.Passwort = d.Passwort;
    e.Vorbeleg_Aktiv = d.Vorbelegen ? 1 : 0;
    for (int i = 0; i < 12; ++i)
        e.Vorbeleg_Werte[i] = d.Vorbeleg_Werte[i];
}

void Einstellungsdatei::Prefix_Speichern(const QString& prefix, Einstellungen& e) const {
    e.Prefix_Wert = prefix;
    Einstellung_Schreiben(QStringLiteral("PREFIX"), prefix);
}
