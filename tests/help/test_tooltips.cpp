/*
 * Tests the tooltips of the entry form, the settings dialog and the follow-up dialog. Fenster
 * builds all three over one fresh Test_Anwendung, with both dialogs taking the entry form's
 * Winsock connection, and Nach_Name picks a window by the name in a data row. The tests check that
 * visible buttons and toolbar actions have tooltips, that controls with a key name it, that fields
 * without a caption of their own have one, and that each status option carries its meaning.
 */
#include "entry/caption_field.h"
#include "entry/entry_form.h"
#include "followup/followup_dialog.h"
#include "link/connection.h"
#include "settings_dialog/settings_form.h"
#include "support/temp_app.h"

#include <QAction>
#include <QPushButton>
#include <QRadioButton>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

namespace {

// The three windows over one fresh process state.
struct Fenster {
    // Declared first, so the application state exists before the windows built from it.
    Test_Anwendung t;
    Form1 form{t.app};
    // form is declared before the dialogs, so its Winsock() is ready when they are built.
    Form2 einstellungen{t.app, form.Winsock()};
    Form3 aendern{t.app, form.Winsock()};

    QWidget* Nach_Name(const QString& name) {
        // A window matches by object name or by class name, checked in the order form, settings,
        // follow-up; no match gives nullptr.
        for (QWidget* fenster :
             {static_cast<QWidget*>(&form), static_cast<QWidget*>(&einstellungen),
              static_cast<QWidget*>(&aendern)})
            if (fenster->objectName() == name || fenster->metaObject()->className() == name)
                return fenster;
        return nullptr;
    }
};

// The unit statuses' meanings, by the digit on the option.
const QMap<QString, QString> Statusbedeutung{
    {"1", "einsatzbereit über Funk"}, {"2", "einsatzbereit auf Wache"},
    {"3", "Einsatz übernommen"},      {"4", "am Einsatzort"},
    {"6", "nicht einsatzbereit"},     {"7", "Patient aufgenommen"},
    {"8", "am Transportziel"},
};

} // namespace

class TestTooltips : public QObject {
    Q_OBJECT
private slots:
    // Every push button and toolbar button of the three windows has a tooltip, and the
    // toolbar's say more than their captions.
    void every_button_says_what_it_does_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<int>("mindestens"); // buttons shown by the window
        QTest::newRow("Form1") << "Form1" << 6 + 8;
        QTest::newRow("Form2") << "Form2" << 4;
        QTest::newRow("Form3") << "Form3" << 3;
    }
    void every_button_says_what_it_does() {
        QFETCH(QString, fenster);
        QFETCH(int, mindestens);
        Fenster f;
        QWidget* w = f.Nach_Name(fenster);
        QVERIFY(w);
        // Shown so that isVisibleTo tells which buttons the layout really displays.
        w->show();
        int knoepfe = 0;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            // Hidden buttons, and any button other than a push or tool button, such as the radio
            // options, are skipped.
            if (!b->isVisibleTo(w) ||
                !(qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)))
                continue;
            ++knoepfe;
            QVERIFY2(!b->toolTip().isEmpty(), qPrintable(b->objectName() + " " + b->text()));
        }
        // The count guards against the loop passing because no buttons were found at all.
        QVERIFY(knoepfe >= mindestens);
        // The toolbar is checked on the entry form, whatever window the row names.
        for (QAction* a : f.form.Werkzeugleiste()->actions())
            if (!a->isSeparator())
                QVERIFY2(a->toolTip() != a->text() && !a->toolTip().isEmpty(),
                         qPrintable(a->text()));
    }

    // A control with a key names it.
    void keys_named_data() {
        QTest::addColumn<QString>("fenster");
        QTest::addColumn<QString>("name"); // a toolbar key after "toolbar:"
        QTest::addColumn<QString>("taste");
        QTest::newRow("(F1) Leeren") << "Form1"
                                     << "toolbar:neu"
                                     << "(F1)";
        QTest::newRow("(F2) ändern") << "Form1"
                                     << "toolbar:aendern"
                                     << "(F2)";
        QTest::newRow("(F3) Senden") << "Form1"
                                     << "toolbar:senden"
                                     << "(F3)";
        QTest::newRow("Name") << "Form1"
                              << "sevText1(12)"
                              << "(F5)";
        QTest::newRow("Straße") << "Form1"
                                << "sevText1(4)"
                                << "(F6)";
        QTest::newRow("Meldebild") << "Form1"
                                   << "sevText1(11)"
                                   << "(F7)";
        QTest::newRow("Nachn/Vorn") << "Form1"
                                    << "sevPatient(1)"
                                    << "(F8)";
        QTest::newRow("Zielobjekt / Abt") << "Form1"
                                          << "sevText1(29)"
                                          << "(F9)";
        QTest::newRow("&Speichern") << "Form2"
                                    << "cmd_save"
                                    << "Alt+S";
        QTest::newRow("settings &Schließen") << "Form2"
                                             << "cmd_zurück"
                                             << "Esc";
        QTest::newRow("follow-up &Schließen") << "Form3"
                                              << "cmd_zurück"
                                              << "Esc";
    }
    void keys_named() {
        QFETCH(QString, fenster);
        QFETCH(QString, name);
        QFETCH(QString, taste);
        Fenster f;
        QString hinweis;
        if (name.startsWith("toolbar:")) {
            // mid(8) drops the 8 characters of toolbar:, leaving the action's name for Werkzeug.
            hinweis = f.form.Werkzeug(name.mid(8))->toolTip();
        } else {
            // The row's data tag is only a label; the control is found by its object name inside
            // the named window.
            QWidget* w = f.Nach_Name(fenster)->findChild<QWidget*>(name);
            QVERIFY(w);
            hinweis = w->toolTip();
        }
        QVERIFY2(hinweis.contains(taste), qPrintable(hinweis));
    }

    // Fields without a caption of their own say what they hold.
    void fields_without_caption_data() {
        QTest::addColumn<int>("gruppe");
        QTest::addColumn<int>("nr");
        // Rows carry the group and field number; group 0 selects Einsatzfelder, group 1
        // Patientenfelder.
        for (int nr : {5, 8, 42, 30, 32, 34, 43})
            QTest::newRow(qPrintable(QStringLiteral("sevText1(%1)").arg(nr))) << 0 << nr;
        for (int nr : {0, 3, 23, 6, 63, 8, 48, 49, 50, 52, 53, 54, 56, 57, 58, 60, 61, 62})
            QTest::newRow(qPrintable(QStringLiteral("sevPatient(%1)").arg(nr))) << 1 << nr;
    }
    void fields_without_caption() {
        QFETCH(int, gruppe);
        QFETCH(int, nr);
        Fenster f;
        const Beschriftetes_Feld* feld =
            f.form.Feld(gruppe == 0 ? Einsatzfelder : Patientenfelder, nr);
        QVERIFY(feld);
        QVERIFY(!feld->toolTip().isEmpty());
    }

    // Each status option of the follow-up dialog carries its meaning.
    void status_options() {
        Fenster f;
        int optionen = 0;
        for (const QRadioButton* o : f.aendern.findChildren<QRadioButton*>())
            if (o->objectName().startsWith(QStringLiteral("opt_Status"))) {
                ++optionen;
                // An option whose text is not a digit in Statusbedeutung would look for a question
                // mark in its tooltip.
                QVERIFY2(o->toolTip().contains(Statusbedeutung.value(o->text(), "?")),
                         qPrintable(o->text() + ": " + o->toolTip()));
            }
        // Seven, one option for each entry of Statusbedeutung.
        QCOMPARE(optionen, 7);
    }
};

QTEST_MAIN(TestTooltips)
#include "test_tooltips.moc"
