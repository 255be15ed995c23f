// The real message box and Qt's own texts, as the user sees them.
#include "platform/message_box.h"
#include "platform/qt_german.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

namespace {

// Reads the modal box once it is up, then presses the button with the given text.
struct Box_Leser {
    explicit Box_Leser(const QString& druecken) {
        QTimer::singleShot(0, [this, druecken] { Lesen(druecken); });
    }

    void Lesen(const QString& druecken) {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        text = label->text();
        format = label->textFormat();
        QAbstractButton* ziel = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            knoepfe << b->text();
            if (b->text() == druecken)
                ziel = b;
        }
        knoepfe.sort();
        if (ziel)
            ziel->click();
        else
            box->done(-1);
    }

    QStringList knoepfe;
    QString text;
    Qt::TextFormat format = Qt::AutoText;
};

} // namespace

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    // German buttons of the seam's own, before any translation of Qt is loaded.
    void question_buttons_data() {
        QTest::addColumn<QString>("druecken");
        QTest::addColumn<bool>("ja");
        QTest::newRow("Ja") << "Ja" << true;
        QTest::newRow("Nein") << "Nein" << false;
    }
    void question_buttons() {
        QFETCH(QString, druecken);
        QFETCH(bool, ja);
        Nachrichtenfenster meldungen;
        Box_Leser leser(druecken);
        QCOMPARE(meldungen.Fragen(QStringLiteral("Einsatz absenden?")), ja);
        QCOMPARE(leser.knoepfe, (QStringList{"Ja", "Nein"}));
        QCOMPARE(leser.text, QStringLiteral("Einsatz absenden?"));
    }

    // A message shows its text exactly, a server's markup included, with one OK button.
    void message_is_plain_text() {
        const QString text = QStringLiteral("Verbleib: <b>Klinik</b> Nord &amp; <i>Süd</i>");
        Nachrichtenfenster meldungen;
        Box_Leser leser(QStringLiteral("OK"));
        meldungen.Zeigen(text, Symbol::Information);
        QCOMPARE(leser.knoepfe, QStringList{"OK"});
        QCOMPARE(leser.text, text);
        QCOMPARE(leser.format, Qt::PlainText);
    }

    // A long text, a server's for one, is cut to 2000 characters or 40 lines and the cut
    // marked with "…"; a character is never split.
    void long_text_is_cut_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("gezeigt");
        const QString zeichen(2000, u'a');
        QTest::newRow("2000 characters") << zeichen << zeichen;
        QTest::newRow("a megabyte") << QString(1 << 20, u'b') << QString(2000, u'b') + u'…';
        QStringList zeilen;
        for (int i = 1; i <= 100; ++i)
            zeilen << QString::number(i);
        QTest::newRow("40 lines") << zeilen.mid(0, 40).join(u'\n') << zeilen.mid(0, 40).join(u'\n');
        QTest::newRow("100 lines") << zeilen.join(u'\n') << zeilen.mid(0, 40).join(u'\n') + u'…';
        const QString gesicht = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("character across the cut")
            << QString(1999, u'c') + gesicht + u'c' << QString(1999, u'c') + u'…';
    }
    void long_text_is_cut() {
        QFETCH(QString, text);
        QFETCH(QString, gezeigt);
        Nachrichtenfenster meldungen;
        Box_Leser leser(QStringLiteral("OK"));
        meldungen.Zeigen(text, Symbol::Information);
        QCOMPARE(leser.text, gezeigt);
    }

    // Qt's German translation from its translations folder: a text field's context menu.
    void context_menu_is_german() {
        QVERIFY(Qt_Deutsch_Laden(*qApp));
        QLineEdit feld(QStringLiteral("Text"));
        std::unique_ptr<QMenu> menue(feld.createStandardContextMenu());
        QStringList texte;
        for (const QAction* a : menue->actions())
            if (!a->isSeparator())
                texte << a->text().section(u'\t', 0, 0);
        QCOMPARE(texte, (QStringList{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden",
                                     "&Kopieren", "Einf&ügen", "Löschen", "Alles auswählen"}));
    }
};

QTEST_MAIN(TestMessageBox)
#include "test_message_box.moc"
