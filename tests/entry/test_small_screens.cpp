#include "entry/caption_field.h"
#include "entry/entry_form.h"
#include "support/temp_app.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

namespace {

// Three screens side by side, as small laptops and tablets in vehicles have them.
const QList<std::pair<QString, QRect>> Bildschirme{
    {"1024x600", {0, 0, 1024, 600}},
    {"1280x800", {1024, 0, 1280, 800}},
    {"1366x768", {2304, 0, 1366, 768}},
};

constexpr QSize Design{1207, 748}; // the form's client area as drawn, pixels

QScreen* Bildschirm(const QString& name) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->name() == name)
            return s;
    qFatal("no screen %s", qPrintable(name));
}

// The entry form, opened on one screen.
struct Formtest {
    explicit Formtest(QScreen* s) : bildschirm(s) {
        form.setScreen(s);
        form.move(s->availableGeometry().topLeft());
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            qFatal("entry form not exposed");
    }
    QScrollArea* Rollbereich() const { return form.findChild<QScrollArea*>("Rollbereich"); }

    // The widget's rectangle in the visible part of the scrolled area.
    QRect Im_Sichtfeld(const QWidget* w) const {
        const QWidget* sicht = Rollbereich()->viewport();
        return QRect(w->mapTo(sicht, QPoint()), w->size());
    }
    bool Ganz_Sichtbar(const QWidget* w) const {
        return Rollbereich()->viewport()->rect().contains(Im_Sichtfeld(w));
    }
    const Beschriftetes_Feld* Feld_Von(const QWidget* w) const {
        for (; w; w = w->parentWidget())
            if (const auto* feld = qobject_cast<const Beschriftetes_Feld*>(w))
                return feld;
        return nullptr;
    }

    QScreen* bildschirm;
    Test_Anwendung t;
    Form1 form{t.app};
};

} // namespace

class TestSmallScreens : public QObject {
    Q_OBJECT
private slots:
    void window_fits_the_screen_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("rollt"); // the screen is smaller than the design
        QTest::newRow("1024x600") << "1024x600" << true;
        QTest::newRow("1280x800") << "1280x800" << false;
        QTest::newRow("1366x768") << "1366x768" << false;
    }
    // The window opens no larger than the free area; where the area is smaller than the
    // design, the form scrolls and its surface keeps the design size, so nothing is cut.
    void window_fits_the_screen() {
        QFETCH(QString, name);
        QFETCH(bool, rollt);
        Formtest f(Bildschirm(name));
        const QRect frei = f.bildschirm->availableGeometry();
        QVERIFY2(frei.contains(f.form.frameGeometry()), qPrintable(QStringLiteral("%1,%2 %3x%4")
                                                                       .arg(f.form.x())
                                                                       .arg(f.form.y())
                                                                       .arg(f.form.width())
                                                                       .arg(f.form.height())));
        const QSize rahmen = f.form.frameGeometry().size() - f.form.size();
        QCOMPARE(f.form.frameGeometry().size(), (Design + rahmen).boundedTo(frei.size()));
        QWidget* flaeche = f.Rollbereich()->widget();
        QCOMPARE(flaeche->size(), Design);
        QCOMPARE(f.Rollbereich()->verticalScrollBar()->maximum() > 0, rollt);
        QCOMPARE(f.Rollbereich()->horizontalScrollBar()->maximum() > 0, rollt);
        for (const char* panel : {"Colorful1", "Colorful3"})
            QVERIFY(flaeche->rect().contains(f.form.findChild<QWidget*>(panel)->geometry()));
    }

    void every_field_reachable_data() { window_fits_the_screen_data(); }
    // Tab walks the whole ring from "Name" back to it; every stop is scrolled fully into
    // view, caption included.
    void every_field_reachable() {
        QFETCH(QString, name);
        Formtest f(Bildschirm(name));
        QWidget* name_feld = f.form.Feld(Einsatzfelder, 12)->Eingabe();
        name_feld->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), name_feld);
        QSet<QString> erreicht;
        for (int schritt = 0; schritt < 200; ++schritt) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QWidget* fokus = QApplication::focusWidget();
            if (fokus == name_feld)
                break;
            const Beschriftetes_Feld* feld = f.Feld_Von(fokus);
            const QWidget* ziel = feld ? static_cast<const QWidget*>(feld) : fokus;
            QVERIFY2(f.Ganz_Sichtbar(ziel), qPrintable(ziel->objectName()));
            erreicht << ziel->objectName();
        }
        QCOMPARE(QApplication::focusWidget(), name_feld);
        for (const char* fern : {"sevText1(1)", "sevPatient(22)", "sevPatient(27)", "Check_Dispo"})
            QVERIFY2(erreicht.contains(fern), fern);
    }

    void jump_keys_show_their_field_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("taste");
        QTest::addColumn<QString>("feld");
        const QList<std::tuple<int, QString, QString>> sprünge{
            {Qt::Key_F8, "F8", "sevPatient(1)"},
            {Qt::Key_F9, "F9", "sevText1(29)"},
            {Qt::Key_F5, "F5", "sevText1(12)"},
        };
        for (const auto& [name, lage] : Bildschirme)
            for (const auto& [taste, text, feld] : sprünge)
                QTest::newRow(qPrintable(name + " " + text)) << name << taste << feld;
    }
    // A jump key moves the focus into a section that may lie outside the view; the view
    // follows. The jumps start from "Arztname" with the view in the far corner of the form.
    void jump_keys_show_their_field() {
        QFETCH(QString, name);
        QFETCH(int, taste);
        QFETCH(QString, feld);
        Formtest f(Bildschirm(name));
        QWidget* start = f.form.Feld(Patientenfelder, 27)->Eingabe(); // "Arztname"
        start->setFocus();
        QTRY_COMPARE(QApplication::focusWidget(), start);
        for (QScrollBar* balken :
             {f.Rollbereich()->horizontalScrollBar(), f.Rollbereich()->verticalScrollBar()})
            balken->setValue(balken->maximum());
        QTest::keyClick(start, Qt::Key(taste));
        const auto* ziel = f.form.findChild<Beschriftetes_Feld*>(feld);
        QTRY_COMPARE(QApplication::focusWidget(), ziel->Eingabe());
        QVERIFY(f.Ganz_Sichtbar(ziel));
    }

    // Narrow mode on the smallest screen: the window takes the narrow width and only scrolls
    // up and down; wide mode again takes no more than the screen's width.
    void narrow_and_wide_on_the_smallest_screen() {
        Formtest f(Bildschirm("1024x600"));
        auto* breit = f.form.findChild<QPushButton*>("cmd_breit");
        QTest::mouseClick(breit, Qt::LeftButton);
        QTRY_COMPARE(f.form.width(), (8490 - 90) / 15);
        QCOMPARE(f.Rollbereich()->horizontalScrollBar()->maximum(), 0);
        QVERIFY(f.Rollbereich()->verticalScrollBar()->maximum() > 0);
        QTest::mouseClick(breit, Qt::LeftButton);
        QTRY_COMPARE(f.form.frameGeometry().width(), 1024);
        QVERIFY(f.bildschirm->availableGeometry().contains(f.form.frameGeometry()));
        QCOMPARE(f.Rollbereich()->widget()->size(), Design);
    }
};

int main(int argc, char* argv[]) {
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("bildschirme.json"));
    QFile json(datei);
    QString bildschirme;
    for (const auto& [name, lage] : Bildschirme)
        bildschirme += QStringLiteral(R"(%1{"name": "%2", "x": %3, "y": %4, "width": %5, )"
                                      R"("height": %6, "logicalDpi": 96})")
                           .arg(bildschirme.isEmpty() ? "" : ", ", name)
                           .arg(lage.x())
                           .arg(lage.y())
                           .arg(lage.width())
                           .arg(lage.height());
    if (!json.open(QIODevice::WriteOnly) ||
        json.write(QStringLiteral(R"({"screens": [%1]})").arg(bildschirme).toUtf8()) < 0)
        return 1;
    json.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + datei.toLocal8Bit());
    QApplication app(argc, argv);
    TestSmallScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_small_screens.moc"
