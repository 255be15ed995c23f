// settings.dat: read whatever the file holds, then save the dialog's values into it and read
// them back.
//
// Input: byte 0 (bit 0: pre-fill on), then server, login, password and the twelve pre-fill
// values, each ended by "\n", then the file's former content; all Windows-1252. PREFIX always
// keeps its value. A value that holds CR (saved as a blank), the wrapping's end word or more
// than 300 characters cannot travel unchanged and is left out of the check; everything else
// loads back as saved.
#include "fuzz_support.h"

#include "frame/ansi_text.h"
#include "frame/settings.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

bool Tragbar(const QString& wert) {
    return !wert.contains(u'\r') && wert.size() <= 300 &&
           !wert.contains(QStringLiteral("_ENDEZEICHEN"), Qt::CaseInsensitive);
}

bool Schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(inhalt) == inhalt.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QTemporaryDir ordner;
    const QString pfad = ordner.filePath(QStringLiteral("settings.dat"));
    Eingabe ein(data, size);
    Dialog_Einstellungen d;
    d.Vorbelegen = ein.Byte() & 1;
    d.Server_Host = Ansi_Text(ein.Bis('\n'));
    d.Login = Ansi_Text(ein.Bis('\n'));
    d.Passwort = Ansi_Text(ein.Bis('\n'));
    bool tragbar = Tragbar(d.Server_Host) && Tragbar(d.Login) && Tragbar(d.Passwort);
    for (QString& wert : d.Vorbeleg_Werte) {
        wert = Ansi_Text(ein.Bis('\n'));
        tragbar = tragbar && Tragbar(wert);
    }
    Pruefen(Schreiben(pfad, ein.Rest()), "cannot write the settings file");

    const Einstellungsdatei datei(pfad);
    Einstellungen e;
    datei.Einstellungen_Laden(e);
    const QString prefix = datei.Einstellung_Lesen(QStringLiteral("PREFIX"));
    datei.Einstellungen_Speichern(d, e);

    Einstellungen g;
    datei.Einstellungen_Laden(g);
    Pruefen(g.Prefix_Wert == prefix, "saving the dialog changed PREFIX");
    if (!tragbar)
        return 0;
    Pruefen(g.Server_Host ==
                (d.Server_Host.isEmpty() ? QStringLiteral("localhost") : d.Server_Host),
            "server does not load back");
    Pruefen(g.Login == d.Login, "login does not load back");
    Pruefen(g.Passwort == d.Passwort, "password does not load back");
    Pruefen(g.Vorbeleg_Aktiv == (d.Vorbelegen ? 1 : 0), "pre-fill switch does not load back");
    for (int i = 0; i < 12; ++i)
        Pruefen(g.Vorbeleg_Werte[i] == d.Vorbeleg_Werte[i], "a pre-fill value does not load back");
    return 0;
}
