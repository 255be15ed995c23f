// Creates the windows offscreen with a sample incident and saves a picture of each:
//   zorna_screenshots <folder>
// Run with QT_QPA_PLATFORM=offscreen (scripts/screenshots.sh does).
#include "entry/entry_form.h"
#include "entry/incident_request.h"
#include "followup/followup_dialog.h"
#include "frame/application.h"
#include "help/help_window.h"
#include "link/archive.h"
#include "link/requests.h"
#include "settings_dialog/settings_form.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

namespace {

// No window asks anything while the pictures are made.
class Stille_Meldungen : public Meldungen {
public:
    // Messages are dropped, so no modal box stops the run.
    void Zeigen(const QString&, Symbol) override {}
    // Every question is answered No.
    bool Fragen(const QString&, Vorgabe) override { return false; }
};

struct Wert {
    Feldgruppe gruppe;
    int nr;
    QString text;
};

// Sample values, each placed by field group and field number into the entry form.
const QList<Wert> Beispiel{
    {Einsatzfelder, 12, "Müller, Petra"},
    {Einsatzfelder, 13, "0551 123456"},
    {Einsatzfelder, 4, "Weender Straße"},
    {Einsatzfelder, 5, "12"},
    {Einsatzfelder, 7, "37073"},
    {Einsatzfelder, 8, "Göttingen"},
    {Einsatzfelder, 9, "Stadthalle"},
    {Einsatzfelder, 19, "Innenstadt"},
    {Einsatzfelder, 50, "Göttingen"},
    {Einsatzfelder, 51, "RLS Göttingen"},
    {Einsatzfelder, 11, "Sturz aus Höhe"},
    {Einsatzfelder, 10, "RD 2"},
    {Einsatzfelder, 14, "Person ansprechbar, Platzwunde am Kopf"},
    {Einsatzfelder, 29, "Universitätsklinikum"},
    {Einsatzfelder, 30, "ZNA"},
    {Patientenfelder, 1, "Schmidt"},
    {Patientenfelder, 0, "Jonas"},
    {Patientenfelder, 3, "14.03.1961"},
    {Patientenfelder, 23, "65"},
    {Patientenfelder, 5, "37075"},
    {Patientenfelder, 6, "Göttingen"},
    {Patientenfelder, 7, "Am Weendespring"},
    {Patientenfelder, 8, "3"},
    {Patientenfelder, 21, "4711"},
    {Patientenfelder, 47, "12.12.2026"},
    {Patientenfelder, 48, "14:05"},
    {Patientenfelder, 49, "Dr. Weber"},
    {Patientenfelder, 22, "Florian Göttingen 83/1"},
};

bool Speichern(QWidget* fenster, const QString& pfad) {
    fenster->show();
    // Processing events lets the shown window lay itself out before it is grabbed.
    QApplication::processEvents();
    // The picture is saved, and "saved" or "FAILED" is printed for each file, so one failure does
    // not stop the remaining pictures.
    const bool ok = fenster->grab().save(pfad);
    QTextStream(stdout) << (ok ? "saved " : "FAILED ") << QDir::toNativeSeparators(pfad) << '\n';
    return ok;
}

// Two incidents in Log.dat, sent today, so the follow-up dialog lists them.
void Archiv_Fuellen(Anwendung& app, const Form1& form) {
    const QDateTime jetzt = app.Jetzt();
    const QStringList einsatz = Einsatz_Werte(form);
    const QStringList patient = Patient_Werte(form, QString());
    for (int i = 0; i < 2; ++i) {
        // The two rows are dated 2 h and 1 h before the fixed clock: i=0 gives -7200 s and i=1
        // gives -3600 s.
        app.antwort.Archiv_Zeile =
            Archiv_Zeile_Bauen(jetzt.addSecs(-3600 * (2 - i)), app.einstellungen.Login, einsatz,
                               patient, QStringLiteral("000"));
        Archiv_Schreiben(app, 2612000 + i, 4711 + i, app.antwort.Archiv_Zeile);
    }
    // Cleared so that no archive line is left in app.antwort after the samples.
    app.antwort.Archiv_Zeile.clear();
}

} // namespace

// An offscreen screen large enough for the wide entry form, which scrolls on smaller ones.
void Grosser_Bildschirm(const QTemporaryDir& ordner) {
    // The screen description is written inside the temporary folder, which main keeps alive until
    // the end.
    const QString datei = ordner.filePath(QStringLiteral("bildschirm.json"));
    QFile json(datei);
    if (json.open(QIODevice::WriteOnly) &&
        json.write(R"({"screens": [{"name": "gross", "x": 0, "y": 0, "width": 1920,)"
                   R"( "height": 1080, "logicalDpi": 96}]})") > 0)
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + datei.toLocal8Bit());
}

int main(int argc, char* argv[]) {
    // Declared before QApplication so that the screen file still exists when the platform reads it
    // at startup.
    const QTemporaryDir bildschirm;
    // The larger screen is only set up for the offscreen platform, and it must be set before
    // QApplication is created.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        Grosser_Bildschirm(bildschirm);
    QApplication qt_app(argc, argv);
    // Moves the pointer off the screen so that no control is drawn in its hover state.
    QCursor::setPos(-100, -100); // no control under the mouse
    // argc is checked only after QApplication has removed the arguments it recognises.
    if (argc != 2) {
        std::fputs("usage: zorna_screenshots <folder>\n", stderr);
        return 2;
    }
    const QString ziel = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(ziel);
    QTemporaryDir programm;
    QTemporaryDir daten;
    // The sample master database built beside the tool, so the form shows no notice of its lack.
    QFile::copy(QCoreApplication::applicationDirPath() + QStringLiteral("/Stammdaten.db3"),
                programm.filePath(QStringLiteral("Stammdaten.db3")));
    Stille_Meldungen meldungen;
    // Both folders are temporary, so nothing the windows write remains after the run.
    Anwendung app({programm.path(), daten.path()}, meldungen);
    // A fixed clock keeps the pictures the same on every run, and the archive rows are dated
    // relative to it.
    app.Jetzt = [] { return QDateTime(QDate(2026, 12, 12), QTime(14, 7)); };

    Form1 form(app);
    for (const Wert& w : Beispiel)
        form.Setze_Text(w.gruppe, w.nr, w.text);
    // Selects choice 1 in incident field 16 and choice 0 in patient field 2.
    form.Setze_Auswahl(Einsatzfelder, 16, 1);
    form.Setze_Auswahl(Patientenfelder, 2, 0);
    bool ok = Speichern(&form, ziel + QStringLiteral("/erfassung_breit.png"));
    // Clicking the width button switches the form to its narrow layout for the second picture.
    qobject_cast<QPushButton*>(form.Steuerelement(Tabziel::Knopf_Breit))->click();
    ok &= Speichern(&form, ziel + QStringLiteral("/erfassung_schmal.png"));

    // Sample settings, set before the settings dialog is built so that it shows them.
    app.einstellungen.Server_Host = QStringLiteral("zorna.rettungsdienst.local");
    app.einstellungen.Login = QStringLiteral("rtw-83-1");
    app.einstellungen.Passwort = QStringLiteral("geheim");
    app.einstellungen.Vorbeleg_Aktiv = 1;
    app.einstellungen.Vorbeleg_Werte[0] = QStringLiteral("37073");
    app.einstellungen.Vorbeleg_Werte[1] = QStringLiteral("Göttingen");
    app.einstellungen.Vorbeleg_Werte[9] = QStringLiteral("Göttingen");
    app.einstellungen.Vorbeleg_Werte[10] = QStringLiteral("RLS Göttingen");
    Form2 einstellungen(app, form.Winsock(), &form);
    ok &= Speichern(&einstellungen, ziel + QStringLiteral("/einstellungen.png"));

    // The archive is filled before Form3 is built, so the dialog lists both incidents.
    Archiv_Fuellen(app, form);
    Form3 aendern(app, form.Winsock(), &form);
    ok &= Speichern(&aendern, ziel + QStringLiteral("/aendern.png"));

    // Readable folder paths are shown in the help window instead of the temporary ones.
    app.ordner = {QStringLiteral("/opt/zorna/bin"),
                  QStringLiteral("/home/rtw/.local/share/zorna_extern")};
    Hilfefenster hilfe(app.ordner);
    ok &= Speichern(&hilfe, ziel + QStringLiteral("/hilfe.png"));
    // ok collects the result of every save with &=, so the tool exits with 1 if any picture
    // failed.
    return ok ? 0 : 1;
}
