// One keystroke of a lookup: the query (two for a street field) and filling the grid's
// rows, on a master database of a million streets, with and without the search index;
// before that, the start of the entry window on that database while its index is built or
// checked, with typing into the street field meanwhile.
#include "entry/caption_field.h"
#include "entry/entry_form.h"
#include "frame/application.h"
#include "masterdata/autofill_grid.h"
#include "masterdata/database.h"
#include "masterdata/lookup.h"
#include "support/recording_messages.h"
#include "synthetic_db.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

const QString Datenordner = QStringLiteral(ZORNA_BENCH_DATA);

QString Datenbank_Pfad() {
    return Datenordner + QStringLiteral("/Stammdaten.db3");
}

void Erzeugen() {
    QDir().mkpath(Datenordner);
    if (QFileInfo::exists(Datenbank_Pfad()))
        return;
    QElapsedTimer uhr;
    uhr.start();
    Synthetische_Stammdaten(Datenbank_Pfad(), {1000000, 100000, 20000});
    std::fprintf(stderr, "generated %s in %lld ms\n", qPrintable(Datenbank_Pfad()), uhr.elapsed());
}

// Types the text into the street field as fast as events go while the search index is
// not ready: the UI thread's time per keystroke (key press and release handled), then how
// long after the last key the grid shows the rows of the whole text.
QString Tippen_Messen(Form1& form, const QString& text) {
    QWidget* feld = form.Feld(Einsatzfelder, 4)->Eingabe();
    feld->setFocus();
    qint64 summe = 0;
    qint64 laengste = 0;
    QElapsedTimer uhr;
    for (const QChar zeichen : text) {
        const auto taste = Qt::Key(zeichen.toUpper().unicode());
        uhr.start();
        for (const QEvent::Type art : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent ereignis(art, taste, Qt::NoModifier, QString(zeichen));
            QCoreApplication::sendEvent(feld, &ereignis);
        }
        const qint64 dauer = uhr.nsecsElapsed();
        summe += dauer;
        laengste = std::max(laengste, dauer);
        QCoreApplication::processEvents();
    }
    uhr.start();
    QEventLoop warten;
    QObject::connect(form.Grid(), &Autofill_Grid::Zeile_Gewechselt, &warten, &QEventLoop::quit);
    QTimer::singleShot(120000, &warten, &QEventLoop::quit);
    if (form.Grid()->isHidden())
        warten.exec();
    return QStringLiteral("typing \"%1\" meanwhile: UI thread %2 ms per keystroke on average, "
                          "%3 ms at most, %4 rows shown %5 ms after the last key")
        .arg(text)
        .arg(summe / 1e6 / text.size(), 0, 'f', 3)
        .arg(laengste / 1e6, 0, 'f', 3)
        .arg(form.Grid()->isHidden() ? 0 : form.Grid()->rowCount())
        .arg(uhr.elapsed());
}

// The entry window started on the database: how long until it is shown, then until its
// search index is ready in the background or, when the settings dialog is opened three
// seconds later while the index is being built, until the database is closed for it.
enum class Danach { Index_Abwarten, Schliessen };

void Start_Messen(const char* fall, Danach danach) {
    QTemporaryDir daten;
    Meldungs_Rekorder meldungen;
    Anwendung app({Datenordner, daten.path()}, meldungen);
    QElapsedTimer uhr;
    uhr.start();
    Form1 form(app);
    form.show();
    QCoreApplication::processEvents();
    const qint64 fenster = uhr.restart();
    if (danach == Danach::Schliessen) {
        QEventLoop warten;
        QTimer::singleShot(3000, &warten, &QEventLoop::quit);
        warten.exec();
        uhr.start();
        app.Stammdaten_DB.reset();
        std::fprintf(stderr, "start, %s: window shown after %lld ms, database closed in %lld ms\n",
                     fall, fenster, uhr.elapsed());
        return;
    }
    const QString tippen = Tippen_Messen(form, Wenige_Treffer);
    const bool bereit = app.Stammdaten_DB && app.Stammdaten_DB->Suchindex_Abwarten();
    std::fprintf(stderr, "start, %s: window shown after %lld ms, index %s %lld ms later; %s\n",
                 fall, fenster, bereit ? "ready" : "FAILED", uhr.elapsed(), qPrintable(tippen));
}

struct Stammdaten {
    std::shared_ptr<Datenbank> ohne_index = std::make_shared<Datenbank>();
    std::shared_ptr<Datenbank> mit_index = std::make_shared<Datenbank>();
};

Stammdaten& Daten() {
    static Stammdaten daten = [] {
        Stammdaten d;
        d.ohne_index->Oeffnen(Datenbank_Pfad());
        d.mit_index->Oeffnen(Datenbank_Pfad(), Suchindex_Plan());
        d.mit_index->Suchindex_Abwarten();
        return d;
    }();
    return daten;
}

void Tastendruck(benchmark::State& state, Feldgruppe gruppe, int feld, QString text, bool index) {
    const Nachschlagefeld& f = *Nachschlagefeld_Zu(gruppe, feld);
    const auto& db = index ? Daten().mit_index : Daten().ohne_index;
    Autofill_Grid grid;
    for (auto _ : state)
        grid.Zeilen_Setzen(*Nachschlage_Zeilen(db, f, text));
    state.counters["rows"] = grid.rowCount();
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication anwendung(argc, argv);
    Erzeugen();
    // --start measures the start on a new database first: its index is removed and rebuilt.
    if (argc > 1 && qstrcmp(argv[1], "--start") == 0) {
        std::copy(argv + 2, argv + argc, argv + 1);
        --argc;
        QFile::remove(Suchindex_Pfad(Datenbank_Pfad()));
        Start_Messen("new database, settings opened after 3 s", Danach::Schliessen);
        Start_Messen("new database", Danach::Index_Abwarten);
        Start_Messen("index present", Danach::Index_Abwarten);
    }
    struct Fall {
        const char* name;
        int feld;
        QString text;
    };
    // Street fields search from three characters; the place and object fields from two.
    const Fall faelle[] = {
        {"street/many", 4, Viele_Treffer},
        {"street/few", 4, Wenige_Treffer},
        {"street/none", 4, Keine_Treffer},
        {"street#/many", 4, QStringLiteral("Li#we")},
        {"street#/few", 4, QStringLiteral("Zw#al")},
        {"street#/none", 4, QStringLiteral("ab#cd")},
        {"street#1/many", 4, QStringLiteral("e#a")},
        {"street#1/few", 4, QStringLiteral("Z#ü")},
        {"street#1/none", 4, QStringLiteral("e#q")},
        {"street%/many", 4, QStringLiteral("a%e")},
        {"street%/few", 4, QStringLiteral("Zw%ee")},
        {"street%/none", 4, QStringLiteral("q%x")},
        {"street_/many", 4, QStringLiteral("e_n")},
        {"street_/few", 4, QStringLiteral("Zw_t")},
        {"street_/none", 4, QStringLiteral("q_x")},
        {"place/many", 8, QStringLiteral("dorf")},
        {"place/few", 8, Wenige_Treffer},
        {"place/none", 8, Keine_Treffer},
        {"place2/many", 8, QStringLiteral("au")},
        {"place2/few", 8, QStringLiteral("Zw")},
        {"place2/none", 8, QStringLiteral("xq")},
        {"object2/many", 9, QStringLiteral("Gr")},
        {"object2/few", 9, QStringLiteral("Zw")},
        {"object2/none", 9, QStringLiteral("xq")},
    };
    for (bool index : {false, true}) {
        for (const Fall& fall : faelle) {
            const std::string name = std::string(index ? "indexed/" : "plain/") + fall.name;
            benchmark::RegisterBenchmark(name.c_str(), Tastendruck, Einsatzfelder, fall.feld,
                                         fall.text, index)
                ->Unit(benchmark::kMillisecond);
        }
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
