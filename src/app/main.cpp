/*
 * Builds the Qt application, derives the program folder and from it the data folder, creates the
 * application object and the main form, connects the form's two dialog hooks and then runs the
 * event loop.
 */
#include "entry/entry_form.h"
#include "followup/followup_dialog.h"
#include "frame/application.h"
#include "platform/message_box.h"
#include "platform/qt_german.h"
#include "platform/user_folders.h"
#include "settings_dialog/show_settings.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication qt_app(argc, argv);
    QApplication::setApplicationName(Programm_Titel);
    Qt_Deutsch_Laden(qt_app);
    Nachrichtenfenster meldungen;
    Ordner ordner;
    ordner.Programm_Ordner = Programm_Ordner_Ermitteln();
    ordner.Daten_Ordner = Daten_Ordner_Ermitteln(Anwendungsdaten_Ordner(), ordner.Programm_Ordner);
    Anwendung app(ordner, meldungen);
    Form1 form(app);
    // The lambdas capture app and form by reference; both are locals of main and live until exec
    // returns.
    form.Anschluesse().Folgedialog_Oeffnen = [&] { Aenderung_Zeigen(app, form.Winsock(), &form); };
    form.Anschluesse().Einstellungsdialog_Oeffnen = [&] {
        Einstellungen_Zeigen(app, form.Winsock(), &form);
    };
    form.show();
    return QApplication::exec();
}
