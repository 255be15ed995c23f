#include "entry/caption_field.h"
#include "entry/entry_form.h"
#include "help/help_window.h"
#include "support/temp_app.h"

#include <QAction>
#include <QDir>
#include <QTextBrowser>
#include <QTextTable>
#include <QToolBar>
#include <QtTest>

namespace {

// The unit statuses as German rescue services use them, and where the program lets a unit
// go from each current status (worked out by hand from the allowed-origin table of every
// target status 1, 2, 3, 4, 6, 7, 8).
struct Statuszeile {
    int status;
    QString bedeutung; // empty: not one of the statuses the dialog offers
    QString erlaubt;
};
const QList<Statuszeile> Statuserwartung{
    {0, "", "6"},
    {1, "einsatzbereit über Funk", "2, 3, 6, 7, 8"},
    {2, "einsatzbereit auf Wache", "1, 3, 6, 7, 8"},
    {3, "Einsatz übernommen", "1, 2, 4, 7, 8"},
    {4, "am Einsatzort", "1, 2, 7, 8"},
    {5, "", "1, 2, 3, 6, 7, 8"},
    {6, "nicht einsatzbereit", "1, 2, 3, 7, 8"},
    {7, "Patient aufgenommen", "1, 2, 3, 6, 8"},
    {8, "am Transportziel", "1, 2, 3, 6, 7"},
    {9, "", "6"},
};

struct Hilfetest {
    Hilfetest() {
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("entry form not exposed");
    }
    void Hilfe_Klicken() {
        QTest::mouseClick(form.Werkzeugleiste()->widgetForAction(form.Werkzeug(QString())),
                          Qt::LeftButton);
    }
    QString Text() const { return form.Hilfe()->Browser()->toPlainText(); }

    // The cells of every table row of the help page whose first cell is the text.
    QStringList Zeile(const QString& erste_zelle) const {
        const QTextDocument* doc = form.Hilfe()->Browser()->document();
        for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
            QTextCursor c(b);
            QTextTable* t = c.currentTable();
            if (!t)
                continue;
            const QTextTableCell zelle = t->cellAt(c);
            if (zelle.column() != 0 || c.block().text() != erste_zelle)
                continue;
            QStringList zellen;
            for (int spalte = 0; spalte < t->columns(); ++spalte) {
                const QTextTableCell z = t->cellAt(zelle.row(), spalte);
                QTextCursor anfang = z.firstCursorPosition();
                anfang.setPosition(z.lastCursorPosition().position(), QTextCursor::KeepAnchor);
                zellen << anfang.selectedText().simplified();
            }
            return zellen;
        }
        return {};
    }

    Test_Anwendung t;
    Form1 form{t.app};
};

} // namespace

class TestHelpWindow : public QObject {
    Q_OBJECT
private slots:
    // "Hilfe" opens one window that is not modal: the form keeps taking keys while it is
    // open, a second click brings the same window back, Esc closes it.
    void opens_beside_the_form() {
        Hilfetest h;
        QVERIFY(!h.form.Hilfe());
        h.Hilfe_Klicken();
        QVERIFY(h.form.Hilfe());
        QTRY_VERIFY(h.form.Hilfe()->isVisible());
        QCOMPARE(h.form.Hilfe()->windowModality(), Qt::NonModal);
        QVERIFY(h.form.Hilfe()->isWindow());
        QCOMPARE(h.form.Hilfe()->windowTitle(), QStringLiteral("Hilfe"));
        QVERIFY(QApplication::activeModalWidget() == nullptr);

        h.form.Feld(Einsatzfelder, 4)->Eingabe()->setFocus();
        QTest::keyClick(h.form.Feld(Einsatzfelder, 4)->Eingabe(), Qt::Key_F7);
        QCOMPARE(h.form.focusWidget(), h.form.Feld(Einsatzfelder, 11)->Eingabe());

        Hilfefenster* erstes = h.form.Hilfe();
        QTest::keyClick(erstes->Browser(), Qt::Key_Escape);
        QTRY_VERIFY(!erstes->isVisible());
        h.Hilfe_Klicken();
        QCOMPARE(h.form.Hilfe(), erstes);
        QCOMPARE(h.form.findChildren<Hilfefenster*>().size(), 1);
        QTRY_VERIFY(erstes->isVisible());
    }

    // The status table: every status with its meaning and the changes the program allows.
    void status_table_data() {
        QTest::addColumn<QString>("bedeutung");
        QTest::addColumn<QString>("erlaubt");
        for (const Statuszeile& z : Statuserwartung)
            QTest::newRow(qPrintable(QString::number(z.status))) << z.bedeutung << z.erlaubt;
    }
    void status_table() {
        QFETCH(QString, bedeutung);
        QFETCH(QString, erlaubt);
        Hilfetest h;
        h.Hilfe_Klicken();
        QVERIFY(h.form.Hilfe());
        const QStringList zeile = h.Zeile(QString::fromLatin1(QTest::currentDataTag()));
        QCOMPARE(zeile.size(), 3);
        if (!bedeutung.isEmpty())
            QCOMPARE(zeile[1], bedeutung);
        QCOMPARE(zeile[2], erlaubt);
    }

    // Each key of the form has its row; the folders of settings, archive and master data are
    // the program's own.
    void keys_and_folders() {
        Hilfetest h;
        h.Hilfe_Klicken();
        QVERIFY(h.form.Hilfe());
        for (const char* taste :
             {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "Esc", "Enter"})
            QVERIFY2(h.Zeile(taste).size() == 2 && !h.Zeile(taste)[1].isEmpty(), taste);
        const QStringList settings = h.Zeile(QStringLiteral("settings.dat"));
        const QStringList archiv = h.Zeile(QStringLiteral("Log.dat"));
        const QStringList stammdaten = h.Zeile(QStringLiteral("Stammdaten.db3"));
        QCOMPARE(settings.value(2), QDir::toNativeSeparators(h.t.daten.path()));
        QCOMPARE(archiv.value(2), QDir::toNativeSeparators(h.t.daten.path()));
        QCOMPARE(stammdaten.value(2), QDir::toNativeSeparators(h.t.programm.path()));
        QVERIFY(h.Text().contains(QStringLiteral("„Einsatz erzeugt, LNr=“")));
    }
};

QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
