/*
 * Builds the application over two temporary folders and a message recorder.
 */
#include "support/temp_app.h"

namespace {
Ordner Ordner_Von(const QTemporaryDir& programm, const QTemporaryDir& daten) {
    Ordner o;
    o.Programm_Ordner = programm.path();
    o.Daten_Ordner = daten.path();
    return o;
}
} // namespace

// Members are built in declaration order, so both folders and the recorder exist before app uses
// them.
Test_Anwendung::Test_Anwendung() : app(Ordner_Von(programm, daten), meldungen) {}
