#include "followup_fixture.h"

#include "../link/test_server.h"
#include "appearance/palette.h"
#include "frame/ansi_text.h"
#include "frame/crypt_text.h"
#include "link/protocol.h"
#include "support/pointer.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPushButton>
#include <QTimer>

Q_DECLARE_METATYPE(Symbol)

namespace {

const QDateTime Heute(QDate(2026, 12, 12), QTime(10, 30));

// Yesterday's incident 11 and today's 12 and 13; 13 had no unit sent from here.
const QList<Archiv_Eintrag> Archiv = {
    {11, 4711, Heute.addDays(-1), QString::fromUtf8("Weender Straße"), "12",
     QString::fromUtf8("Göttingen"), "Sturz", "Max", "Muster", "01.02.1960", "TP-7", "80276000001",
     "NEF 2"},
    {12, 4712, Heute.addSecs(-3600), "Markt", "1", "Hann. Münden", "Brand", "Eva", "Beispiel",
     "03.04.1985", "", "80276000002", "RTW 1"},
    {13, 4713, Heute, "Am Hang", "", "Dransfeld", "Unfall", "", "", "", "", "", ""},
};

// The wire bytes of a request whose {PW} stands for the scrambled password "geheim".
QByteArray Wire(QString anfrage) {
    return Ansi_Bytes(
        anfrage.replace(QStringLiteral("{PW}"), Text_Verschluesseln(QStringLiteral("geheim"))));
}

void Antworten(Testserver& server, const QString& antwort) {
    server.Gegenstelle()->write(
        Ansi_Bytes(Protokoll::Nachricht_Start + antwort + Protokoll::Nachricht_Ende));
}

QList<int> Markierte_Zeilen(const QTableWidget* grid) {
    QList<int> zeilen;
    for (const QModelIndex& index : grid->selectionModel()->selectedRows())
        zeilen.append(index.row());
    return zeilen;
}

// The focused control's name after a Tab (Shift+Tab when rueckwaerts) from the focused one.
QString Tab(bool rueckwaerts = false) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                    rueckwaerts ? Qt::ShiftModifier : Qt::NoModifier);
    return QApplication::focusWidget()->objectName();
}

// A port that was free a moment ago: nothing listens there now.
quint16 Freier_Port() {
    QTcpServer belegt;
    belegt.listen(QHostAddress::LocalHost);
    return belegt.serverPort();
}

// The bounding box of the dark pixels of a control as painted in its window.
QRect Schriftflaeche(QWidget* fenster, QWidget* w) {
    const QImage bild = fenster->grab(QRect(w->mapTo(fenster, QPoint()), w->size())).toImage();
    QRect flaeche;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 0xA0)
                flaeche |= QRect(x, y, 1, 1);
    return flaeche;
}

struct Mit_Server {
    Testserver server;
};

// The dialog over the three archived incidents, talking to a loopback server that is up
// before the dialog.
struct Aufbau : Mit_Server, Dialog_Aufbau {
    Aufbau() : Dialog_Aufbau(server.Port()) {
        t.app.Jetzt = [] { return Heute; };
        Archivieren(t.app, Archiv);
        Oeffnen();
    }
};

} // namespace

class TestFollowupDialog : public QObject {
    Q_OBJECT
private slots:
    // Not ticked lists today's incidents, ticked every one; the cells stand in column order.
    void liste() {
        Aufbau a;
        QTableWidget* grid = a.Grid();
        QCOMPARE(grid->columnCount(), 10);
        QCOMPARE(grid->horizontalHeaderItem(9)->text(), QStringLiteral("TPNummer"));
        QCOMPARE(Gelistete_Ids(grid), (QList<qint32>{12, 13}));
        a.Klicken("Check_alle");
        QCOMPARE(Gelistete_Ids(grid), (QList<qint32>{11, 12, 13}));
        QStringList zeile;
        for (int spalte = 0; spalte < grid->columnCount(); ++spalte)
            zeile << grid->item(0, spalte)->text();
        QCOMPARE(zeile, (QStringList{"11", "11.12.2026 10:30:00", "4711", "anna",
                                     QString::fromUtf8("Weender Straße 12, Göttingen"), "Sturz",
                                     "Muster, Max, 01.02.1960", "80276000001", "NEF 2", "TP-7"}));
        a.Klicken("Check_alle");
        QCOMPARE(Gelistete_Ids(grid), (QList<qint32>{12, 13}));
    }

    // "holen ..." refuses without an incident and without a unit, and sends nothing.
    void holen_verweigert() {
        Aufbau a;
        a.Klicken("cmd_hole_Status");
        a.Zeile_Klicken(1);
        QCOMPARE(a.dialog->Auswahl_ID(), 13);
        a.Klicken("cmd_hole_Status");
        QCOMPARE(a.t.meldungen.eintraege.size(), 2);
        QCOMPARE(a.t.meldungen.eintraege[0].text,
                 QString::fromUtf8("Erst einen Einsatz auswählen"));
        QCOMPARE(a.t.meldungen.eintraege[0].symbol, Symbol::Information);
        QCOMPARE(a.t.meldungen.eintraege[1].text,
                 QStringLiteral("Kein EM von hier zu diesem Einsatz eingesetzt"));
        QCOMPARE(a.t.meldungen.eintraege[1].symbol, Symbol::Information);
        QCOMPARE(a.server.Verbindungen, 0);
    }

    void holen_ohne_server() {
        Dialog_Aufbau a(Freier_Port());
        a.t.app.Jetzt = [] { return Heute; };
        Archivieren(a.t.app, Archiv);
        a.Oeffnen();
        a.Zeile_Klicken(0);
        a.dialog->Einsatzmittel_Status_Setzen(QStringLiteral("3"));
        a.Klicken("cmd_hole_Status");
        QCOMPARE(a.t.meldungen.Letzter_Text(), QStringLiteral("Keine Verbindung zu ZORNA"));
        QCOMPARE(a.t.meldungen.eintraege.last().symbol, Symbol::Information);
        QCOMPARE(a.Label_EM(1), QStringLiteral("3"));
    }

    // Fetch, change within the table, then a further change is tested against the new status.
    void status_und_wechsel() {
        Aufbau a;
        a.Zeile_Klicken(0);
        QCOMPARE(a.Label_EM(0), QStringLiteral("RTW 1"));
        a.Klicken("cmd_hole_Status");
        QTRY_COMPARE(a.server.Empfangen, Wire("MOBILE_GET_STATUS\t12\tanna\t{PW}\tRTW 1"));
        Antworten(a.server, "STATUS_IST_HIER\t3");
        QTRY_COMPARE(a.Label_EM(1), QStringLiteral("3"));
        QCOMPARE(a.t.meldungen.Letzter_Text(), QStringLiteral("Aktueller Status ist: 3"));

        a.Klicken("Opt_was(3)");
        a.Klicken("opt_Status(3)"); // "4"
        a.Klicken("cmd_save");
        QTRY_COMPARE(a.server.Empfangen,
                     Wire(QString::fromUtf8("MOBILE_STATUSÄNDERUNG\t12\tanna\t{PW}\tRTW 1\t4")));
        QVERIFY(a.server.Empfangen.startsWith("MOBILE_STATUS\xC4NDERUNG\t"));
        Antworten(a.server, QString::fromUtf8("STATUS_GEÄNDERT\t4"));
        QTRY_COMPARE(a.Label_EM(1), QStringLiteral("4"));
        QCOMPARE(a.t.meldungen.Letzter_Text(), QString::fromUtf8("Status wurde geändert auf: 4"));

        const int verbindungen = a.server.Verbindungen;
        a.Klicken("cmd_save");
        QCOMPARE(a.t.meldungen.Letzter_Text(),
                 QString::fromUtf8("Statuswechsel von: 4 nach 4 ist nicht möglich"));
        QCOMPARE(a.t.meldungen.eintraege.last().symbol, Symbol::Information);
        QCOMPARE(a.server.Verbindungen, verbindungen);

        a.Klicken("opt_Status(4)"); // "7"
        a.Klicken("cmd_save");
        QTRY_COMPARE(a.server.Empfangen,
                     Wire(QString::fromUtf8("MOBILE_STATUSÄNDERUNG\t12\tanna\t{PW}\tRTW 1\t7")));
        QCOMPARE(a.server.Verbindungen, verbindungen + 1);
    }

    // Moving the current row with the keyboard chooses it; the status shown stays.
    void zeile_mit_tastatur() {
        Aufbau a;
        a.Zeile_Klicken(0);
        a.dialog->Einsatzmittel_Status_Setzen(QStringLiteral("3"));
        QTest::keyClick(a.Grid(), Qt::Key_Down);
        QCOMPARE(a.dialog->Auswahl_ID(), 13);
        QCOMPARE(a.Label_EM(0), QString());
        QCOMPARE(a.Label_EM(1), QStringLiteral("3"));
        QTest::keyClick(a.Grid(), Qt::Key_Up);
        QCOMPARE(a.dialog->Auswahl_ID(), 12);
        QCOMPARE(a.Label_EM(0), QStringLiteral("RTW 1"));
    }

    // Tab into the list chooses nothing, so "Einsatz abschließen" cannot close an incident the
    // user never chose; the first arrow key then chooses the first row.
    void tab_in_die_liste_waehlt_nichts() {
        Aufbau a;
        a.dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(a.dialog.get()));
        a.Teil<QCheckBox>("Check_alle")->setFocus(Qt::TabFocusReason);
        QCOMPARE(Tab(), QStringLiteral("Grid_Daten"));
        QCOMPARE(a.dialog->Auswahl_ID(), 0);
        QCOMPARE(a.Label_EM(0), QString());
        QCOMPARE(Markierte_Zeilen(a.Grid()), QList<int>());
        a.Klicken("Opt_was(0)");
        a.Klicken("cmd_save");
        QCOMPARE(a.t.meldungen.Letzter_Text(), QString::fromUtf8("Erst einen Einsatz auswählen"));
        QCOMPARE(a.server.Verbindungen, 0);

        QTest::keyClick(a.Grid(), Qt::Key_Down);
        QCOMPARE(a.dialog->Auswahl_ID(), 12);
        QCOMPARE(Markierte_Zeilen(a.Grid()), QList<int>{0});
    }

    // Tab and Shift+Tab leave the list; the options, text fields and buttons are reached by
    // keyboard.
    void tab_verlaesst_die_liste() {
        Aufbau a;
        a.dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(a.dialog.get()));
        a.Grid()->setFocus(Qt::TabFocusReason);
        QCOMPARE(Tab(true), QStringLiteral("Check_alle"));
        QCOMPARE(Tab(), QStringLiteral("Grid_Daten"));
        QStringList erreicht;
        for (QString name = Tab(); name != QStringLiteral("Grid_Daten") && erreicht.size() < 40;
             name = Tab())
            erreicht << name;
        for (const char* name : {"Opt_was(0)", "Text1(0)", "Text1(1)", "cmd_hole_Status",
                                 "cmd_save", "cmd_zurück", "Check_alle"})
            QVERIFY2(erreicht.contains(QString::fromUtf8(name)), name);
    }

    // The chosen row is always the highlighted one: after a click, an arrow key, a Ctrl+click
    // on it and a rebuild of the list.
    void gewaehlte_zeile_markiert() {
        Aufbau a;
        QTableWidget* grid = a.Grid();
        a.Zeile_Klicken(0);
        QCOMPARE(Markierte_Zeilen(grid), QList<int>{0});
        QTest::keyClick(grid, Qt::Key_Down);
        QCOMPARE(Markierte_Zeilen(grid), QList<int>{1});
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::ControlModifier,
                          grid->visualRect(grid->model()->index(1, 1)).center());
        QCOMPARE(Markierte_Zeilen(grid), QList<int>{1});
        QCOMPARE(a.dialog->Auswahl_ID(), 13);
        a.Klicken("Check_alle");
        QCOMPARE(Gelistete_Ids(grid), (QList<qint32>{11, 12, 13}));
        QCOMPARE(Markierte_Zeilen(grid), QList<int>{2});
        QCOMPARE(a.dialog->Auswahl_ID(), 13);
    }

    // Every cell is shown whole: the columns are at least their design width and wide enough
    // for an eight-digit ENr and a long call name.
    void spalten_zeigen_inhalt() {
        Testserver server;
        Dialog_Aufbau a(server.Port());
        a.t.app.Jetzt = [] { return Heute; };
        Archivieren(a.t.app, {{20260001, 20260001, Heute, QString::fromUtf8("Groner Landstraße"),
                               "112a", QString::fromUtf8("Göttingen-Weende"), "Atemnot",
                               "Maximilian", "Mustermann-Beispiel", "01.02.1960", "TP-20260001",
                               "80276000001", QString::fromUtf8("Florian Göttingen 1/83-1")}});
        a.Oeffnen();
        QTableWidget* grid = a.Grid();
        const QList<int> design = {800, 1800, 800, 1300, 3500, 2000, 3000, 1600, 1600, 1400};
        const QFontMetrics fm(grid->font());
        // An item view draws the text inside this margin and the grid line.
        const int rand = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 1;
        QCOMPARE(grid->item(0, 2)->text(), QStringLiteral("20260001"));
        for (int spalte = 0; spalte < grid->columnCount(); ++spalte) {
            const QString text = grid->item(0, spalte)->text();
            QVERIFY2(grid->columnWidth(spalte) >= fm.horizontalAdvance(text) + rand,
                     qPrintable(text));
            QVERIFY(grid->columnWidth(spalte) >= design[spalte] / 15);
        }
    }

    // Rebuilding the list keeps the chosen incident even when its row is no longer listed.
    void check_alle_behaelt_auswahl() {
        Aufbau a;
        a.Klicken("Check_alle");
        a.Zeile_Klicken(0);
        a.Klicken("Check_alle");
        QCOMPARE(Gelistete_Ids(a.Grid()), (QList<qint32>{12, 13}));
        QCOMPARE(a.dialog->Auswahl_ID(), 11);
        QCOMPARE(a.Label_EM(0), QStringLiteral("NEF 2"));
        a.Klicken("cmd_hole_Status");
        QTRY_COMPARE(a.server.Empfangen, Wire("MOBILE_GET_STATUS\t11\tanna\t{PW}\tNEF 2"));
    }

    // "Ausführen" through the real controls: the refusals and the request of every text action.
    void ausfuehren_data() {
        QTest::addColumn<int>("zeile");  // -1: none chosen
        QTest::addColumn<int>("aktion"); // -1: none selected
        QTest::addColumn<QString>("text0");
        QTest::addColumn<QString>("text1");
        QTest::addColumn<int>("status"); // -1: none selected
        QTest::addColumn<QString>("anfrage");
        QTest::addColumn<QString>("meldung");
        QTest::addColumn<Symbol>("symbol");

        const auto info = Symbol::Information;
        // clang-format off
        QTest::newRow("no incident") << -1 << 0 << "" << "" << -1 << ""
            << QString::fromUtf8("Erst einen Einsatz auswählen") << info;
        QTest::newRow("no action") << 0 << -1 << "Text" << "" << -1 << ""
            << QString::fromUtf8("Eine Aktion auswählen") << info;
        QTest::newRow("close") << 0 << 0 << "" << "" << -1
            << "MOBILE_ERFASS_EINSATZENDE\t12\tanna\t{PW}" << "" << Symbol::Keins;
        QTest::newRow("text") << 0 << 1 << "Patient versorgt" << "Klinikum" << -1
            << "MOBILE_ERFASS_TEXT\t12\tanna\t{PW}\tPatient versorgt" << "" << Symbol::Keins;
        QTest::newRow("text missing") << 0 << 1 << "" << "Klinikum" << -1 << ""
            << "Kein Text!" << Symbol::Ausruf;
        QTest::newRow("whereabouts") << 0 << 2 << "Patient versorgt" << "Klinikum" << -1
            << "MOBILE_ERFASS_VERBLEIB\t12\tanna\t{PW}\tKlinikum" << "" << Symbol::Keins;
        QTest::newRow("whereabouts missing") << 0 << 2 << "Patient versorgt" << "" << -1 << ""
            << "Kein Text!" << Symbol::Ausruf;
        QTest::newRow("no status") << 0 << 3 << "" << "" << -1 << ""
            << QString::fromUtf8("Kein Status ausgewählt") << info;
        QTest::newRow("no unit") << 1 << 3 << "" << "" << 0 << ""
            << "Kein EM von hier zu diesem Einsatz eingesetzt" << info;
        QTest::newRow("status not fetched") << 0 << 3 << "" << "" << 0 << ""
            << "Erst den aktuellen Status holen" << info;
        // clang-format on
    }
    void ausfuehren() {
        QFETCH(int, zeile);
        QFETCH(int, aktion);
        QFETCH(QString, text0);
        QFETCH(QString, text1);
        QFETCH(int, status);
        QFETCH(QString, anfrage);
        QFETCH(QString, meldung);
        QFETCH(Symbol, symbol);

        Aufbau a;
        if (zeile >= 0)
            a.Zeile_Klicken(zeile);
        if (aktion >= 0)
            a.Klicken(QStringLiteral("Opt_was(%1)").arg(aktion));
        a.Tippen("Text1(0)", text0);
        a.Tippen("Text1(1)", text1);
        if (status >= 0)
            a.Klicken(QStringLiteral("opt_Status(%1)").arg(status));
        a.Klicken("cmd_save");

        if (meldung.isEmpty()) {
            QTRY_COMPARE(a.server.Empfangen, Wire(anfrage));
            QCOMPARE(a.t.meldungen.eintraege.size(), 0);
        } else {
            QCOMPARE(a.t.meldungen.eintraege.size(), 1);
            QCOMPARE(a.t.meldungen.eintraege[0].text, meldung);
            QCOMPARE(a.t.meldungen.eintraege[0].symbol, symbol);
            QCOMPARE(a.server.Verbindungen, 0);
        }
    }

    // The buttons keep the design's captions and places, and every caption is painted whole on
    // one line: the small "holen ..." fits its button by a fraction of a pixel.
    void knoepfe_wie_entworfen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("twips"); // in its container
        QTest::newRow("holen") << "cmd_hole_Status"
                               << "holen ..." << QRect(2880, 7200, 735, 255);
        QTest::newRow("Ausführen")
            << "cmd_save" << QString::fromUtf8("Ausführen") << QRect(7200, 7920, 1695, 615);
        QTest::newRow("Schließen")
            << QString::fromUtf8("cmd_zurück") << QString::fromUtf8("&Schließen")
            << QRect(14040, 7920, 1815, 615);
    }
    void knoepfe_wie_entworfen() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, twips);
        Testserver server;
        Dialog_Aufbau a(server.Port());
        Farben_Setzen(a.t.app.palette);
        a.Oeffnen();
        auto* knopf = a.Teil<QPushButton>(name);
        QCOMPARE(knopf->text(), caption);
        QCOMPARE(knopf->geometry(),
                 QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15, twips.height() / 15));
        const QFontMetrics fm(knopf->font());
        const QString text = QString(caption).remove(u'&');
        const QRect flaeche = Schriftflaeche(a.dialog.get(), knopf);
        const QString masse = QStringLiteral("%1x%2").arg(flaeche.width()).arg(flaeche.height());
        QVERIFY2(flaeche.height() <= fm.height(), qPrintable("wrapped: " + masse));
        QVERIFY2(flaeche.height() >= fm.tightBoundingRect(text).height() - 1,
                 qPrintable("cut: " + masse));
        QVERIFY2(flaeche.width() >= fm.horizontalAdvance(text) - 3, qPrintable("cut: " + masse));
    }

    // Enter on a focused button presses it, as Space does; Enter in a text field presses none.
    void enter_drueckt_den_knopf_data() {
        QTest::addColumn<QString>("fokus");
        QTest::addColumn<bool>("ziffernblock");
        QTest::addColumn<QString>("gedrueckt"); // empty: none
        QTest::newRow("Return on holen") << "cmd_hole_Status" << false << "cmd_hole_Status";
        QTest::newRow("keypad Enter on Ausführen") << "cmd_save" << true << "cmd_save";
        QTest::newRow("Return on Schließen")
            << QString::fromUtf8("cmd_zurück") << false << QString::fromUtf8("cmd_zurück");
        QTest::newRow("Return in a text field") << "Text1(0)" << false << "";
        QTest::newRow("keypad Enter in a text field") << "Text1(1)" << true << "";
    }
    void enter_drueckt_den_knopf() {
        QFETCH(QString, fokus);
        QFETCH(bool, ziffernblock);
        QFETCH(QString, gedrueckt);
        Aufbau a;
        a.dialog->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(a.dialog.get()));
        QList<std::pair<QString, std::shared_ptr<QSignalSpy>>> knoepfe;
        for (const char* name : {"cmd_hole_Status", "cmd_save", "cmd_zurück"}) {
            auto* knopf = a.Teil<QPushButton>(QString::fromUtf8(name));
            knoepfe.append(
                {knopf->objectName(), std::make_shared<QSignalSpy>(knopf, &QPushButton::clicked)});
        }
        auto* ziel = a.Teil<QWidget>(fokus);
        ziel->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), ziel);
        if (ziffernblock)
            QTest::keyClick(ziel, Qt::Key_Enter, Qt::KeypadModifier);
        else
            QTest::keyClick(ziel, Qt::Key_Return);
        for (const auto& [name, spion] : knoepfe)
            QVERIFY2(spion->size() == (name == gedrueckt ? 1 : 0), qPrintable(name));
        QCOMPARE(a.dialog->isVisible(), gedrueckt != QString::fromUtf8("cmd_zurück"));
    }

    // Closing the dialog while its request waits for the connection ends the wait at once: no
    // message follows over the entry form, the pointer is the normal one again, nothing is sent.
    void schliessen_beendet_das_warten_data() {
        QTest::addColumn<QString>("knopf");
        QTest::addColumn<QString>("schliessen");
        QTest::newRow("holen, Schließen") << "cmd_hole_Status"
                                          << "Schließen";
        QTest::newRow("Ausführen, close box") << "cmd_save"
                                              << "close box";
        QTest::newRow("holen, Escape") << "cmd_hole_Status"
                                       << "Escape";
    }
    void schliessen_beendet_das_warten() {
        QFETCH(QString, knopf);
        QFETCH(QString, schliessen);
        Dialog_Aufbau a(Freier_Port()); // the connection attempt fails only after 2 to 3 s
        a.t.app.Jetzt = [] { return Heute; };
        Archivieren(a.t.app, Archiv);
        a.Oeffnen();
        a.Zeile_Klicken(0);
        a.Klicken("Opt_was(0)");
        Form3* dialog = a.dialog.get();
        Qt::CursorShape beim_warten = Qt::ArrowCursor;
        connect(
            &a.verbindung.Socket(), &Winsock_Klein::Zustand_Geaendert, dialog,
            [&] {
                beim_warten = Zeiger_Ueber(dialog);
                if (schliessen == QStringLiteral("Escape"))
                    QTest::keyClick(dialog, Qt::Key_Escape);
                else if (schliessen == QStringLiteral("close box"))
                    dialog->close();
                else
                    a.Klicken(QString::fromUtf8("cmd_zurück"));
            },
            Qt::ConnectionType(Qt::QueuedConnection | Qt::SingleShotConnection));
        QElapsedTimer uhr;
        uhr.start();
        a.Klicken(knopf);
        const qint64 dauer = uhr.elapsed();
        QCOMPARE(beim_warten, Qt::WaitCursor);
        QVERIFY(dialog->isHidden());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
        QCOMPARE(a.t.meldungen.eintraege.size(), 0);
        QVERIFY2(dauer < 1500, qPrintable(QString::number(dauer)));
        QCOMPARE(Zeiger_Ueber(dialog), Qt::ArrowCursor);
        QCOMPARE(a.verbindung.Zustand(), int(Winsock_Klein::Geschlossen));
    }

    // Closing the dialog gives up only its own connection attempt, not the entry form's that
    // was waiting when the dialog was opened.
    void schliessen_laesst_fremdes_warten() {
        Dialog_Aufbau a(Freier_Port());
        QTimer::singleShot(0, [&] {
            a.Oeffnen();
            a.Klicken(QString::fromUtf8("cmd_zurück"));
        });
        QCOMPARE(a.verbindung.Verbinden(), Verbindung::Ergebnis::Keine_Verbindung);
        QVERIFY(a.dialog->isHidden());
    }

    // A request that went out before the dialog was closed is answered after it: the server's
    // word on what it did is still shown, and it no longer goes to the dialog.
    void antwort_nach_dem_schliessen() {
        Aufbau a;
        a.Zeile_Klicken(0);
        a.dialog->Einsatzmittel_Status_Setzen(QStringLiteral("3"));
        a.Klicken("Opt_was(3)");
        a.Klicken("opt_Status(3)"); // "4"
        a.Klicken("cmd_save");
        QTRY_COMPARE(a.server.Empfangen,
                     Wire(QString::fromUtf8("MOBILE_STATUSÄNDERUNG\t12\tanna\t{PW}\tRTW 1\t4")));
        a.Klicken(QString::fromUtf8("cmd_zurück"));
        a.dialog.reset(); // as the entry form discards it
        QCOMPARE(a.verbindung.Verteiler().Fenster(), nullptr);
        Antworten(a.server, QString::fromUtf8("STATUS_GEÄNDERT\t4"));
        QTRY_COMPARE(a.t.meldungen.Letzter_Text(),
                     QString::fromUtf8("Status wurde geändert auf: 4"));
    }

    // While open the dialog is the dispatcher's window; F2's function shows it modally.
    void modal_und_angemeldet() {
        Testserver server;
        Dialog_Aufbau a(server.Port());
        Antwortverteiler& verteiler = a.verbindung.Verteiler();
        Form3* gesehen = nullptr;
        QTimer::singleShot(0, [&] {
            gesehen = qobject_cast<Form3*>(QApplication::activeModalWidget());
            QVERIFY(gesehen);
            QCOMPARE(gesehen->windowTitle(), QString::fromUtf8("Ändern"));
            QCOMPARE(verteiler.Fenster(), static_cast<Antwort_Fenster*>(gesehen));
            QTest::mouseClick(gesehen->findChild<QAbstractButton*>(QString::fromUtf8("cmd_zurück")),
                              Qt::LeftButton);
        });
        Aenderung_Zeigen(a.t.app, a.verbindung, nullptr);
        QVERIFY(gesehen);
        QCOMPARE(verteiler.Fenster(), nullptr);
    }
};

QTEST_MAIN(TestFollowupDialog)
#include "test_followup_dialog.moc"
