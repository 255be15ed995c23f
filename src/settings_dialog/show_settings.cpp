#include "settings_dialog/show_settings.h"

#include "frame/application.h"
#include "masterdata/database.h"
#include "settings_dialog/settings_form.h"

void Einstellungen_Zeigen(Anwendung& app, Verbindung& verbindung, QWidget* parent) {
    app.Stammdaten_DB.reset();
    {
        Form2 dialog(app, verbindung, parent);
        dialog.exec();
    }
    // Opening is quick: a freshly downloaded database gets its search index in the background.
    Stammdaten_Oeffnen(app);
}
