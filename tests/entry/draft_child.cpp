// The entry form over the given program and data folders: types the draft's values, waits
// until the draft file holds them, says "bereit" and runs on until it is killed.
#include "draft_input.h"
#include "frame/application.h"
#include "support/recording_messages.h"

#include <QApplication>
#include <QFile>
#include <QTimer>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication qt(argc, argv);
    const QStringList args = QApplication::arguments();
    Meldungs_Rekorder meldungen;
    Anwendung app(Ordner{args.value(1), args.value(2)}, meldungen);
    Form1 form(app);
    form.show();
    Entwurf_Eintippen(form);
    QTimer uhr;
    QObject::connect(&uhr, &QTimer::timeout, [&] {
        if (!QFile::exists(app.ordner.Entwurf_Pfad()))
            return;
        uhr.stop();
        std::printf("bereit\n");
        std::fflush(stdout);
    });
    uhr.start(20);
    return QApplication::exec();
}
