/*
 * Tests the framed panels Colorful and Colorful2. They check how Rahmen_Anordnen derives a main
 * and an offset frame from a size in twips and that the widget repeats this when it is resized.
 * They also check that sizes too small for a frame keep the previous frames, that the body colour
 * is fixed per kind whatever number is stored, that BodyFarbe takes only 16-bit values, that
 * BackColor is only stored and that a click emits Click.
 */
#include "appearance/framed_panel.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Any kind other than "Colorful" yields a Colorful2.
std::unique_ptr<Rahmenpanel> Panel(const QString& art) {
    if (art == "Colorful")
        return std::make_unique<Colorful>();
    return std::make_unique<Colorful2>();
}

} // namespace

class TestFramedPanel : public QObject {
    Q_OBJECT
private slots:
    void frames_follow_the_size_data() {
        QTest::addColumn<const Panel_Art*>("art");
        QTest::addColumn<QSize>("groesse"); // twips
        QTest::addColumn<QRect>("haupt");
        QTest::addColumn<QRect>("versatz");
        // Colorful: the main frame is 20 twips smaller each way (3000 to 2980) and the offset
        // frame starts at 15,15 and is 25 smaller. Colorful2: 30 smaller for the main frame (615
        // to 585) and 40 smaller for the offset frame (615 to 575).
        QTest::newRow("Colorful") << &Art_Colorful << QSize(3000, 2000) << QRect(0, 0, 2980, 1980)
                                  << QRect(15, 15, 2975, 1975);
        QTest::newRow("Colorful2") << &Art_Colorful2 << QSize(3000, 615) << QRect(0, 0, 2970, 585)
                                   << QRect(15, 15, 2960, 575);
    }
    void frames_follow_the_size() {
        QFETCH(const Panel_Art*, art);
        QFETCH(QSize, groesse);
        QFETCH(QRect, haupt);
        QFETCH(QRect, versatz);
        // The empty third argument is the previous pair, so there are no old frames to fall back
        // on.
        const Rahmenpaar r = Rahmen_Anordnen(*art, groesse, {});
        QCOMPARE(r.haupt, haupt);
        QCOMPARE(r.versatz, versatz);
    }

    void widget_lays_out_on_resize() {
        Colorful2 panel;
        // 200 x 41 pixels is expected to give the frames of the 3000 x 615 twips row, which is 15
        // twips per pixel.
        panel.resize(200, 41);
        panel.show();
        QCOMPARE(panel.Hauptrahmen(), QRect(0, 0, 2970, 585));
        QCOMPARE(panel.Versatzrahmen(), QRect(15, 15, 2960, 575));
    }

    // A panel smaller than the margin keeps the frames it had; a larger one takes new ones.
    void negative_sizes_are_skipped() {
        const Rahmenpaar gross = Rahmen_Anordnen(Art_Colorful2, {3000, 615}, {});
        // 30 twips high: the main frame becomes 0 high, the offset frame would be negative.
        const Rahmenpaar flach = Rahmen_Anordnen(Art_Colorful2, {3000, 30}, gross);
        // 30 minus 30 leaves a main frame 0 high, which is taken; the offset frame would be 30
        // minus 40 = -10 high, so the old one stays.
        QCOMPARE(flach.haupt, QRect(0, 0, 2970, 0));
        QCOMPARE(flach.versatz, gross.versatz);
        // 15 minus 20 is negative for the main frame as well, so both frames stay as they were.
        const Rahmenpaar winzig = Rahmen_Anordnen(Art_Colorful, {15, 15}, gross);
        QCOMPARE(winzig.haupt, gross.haupt);
        QCOMPARE(winzig.versatz, gross.versatz);
    }

    void body_colour_is_fixed_by_kind_data() {
        QTest::addColumn<QString>("art");
        QTest::addColumn<int>("wert");
        QTest::addColumn<QColor>("farbe");
        // The stored numbers include zero, negative values and both 16-bit limits; the painted
        // colour depends only on the panel kind.
        for (int wert : {0, 1, -5, 32767})
            QTest::addRow("Colorful %d", wert) << "Colorful" << wert << QColor(0xFDFDFD);
        for (int wert : {0, 255, -32768})
            QTest::addRow("Colorful2 %d", wert) << "Colorful2" << wert << QColor(0xEFEFEF);
    }
    void body_colour_is_fixed_by_kind() {
        QFETCH(QString, art);
        QFETCH(int, wert);
        QFETCH(QColor, farbe);
        auto panel = Panel(art);
        panel->setBodyFarbe(wert);
        QCOMPARE(panel->BodyFarbe(), wert);
        QCOMPARE(panel->palette().color(QPalette::Window), farbe);
        // Without autoFillBackground the palette's window colour would not be painted behind the
        // panel.
        QVERIFY(panel->autoFillBackground());
    }

    void body_colour_refuses_values_beyond_16_bit() {
        Colorful panel;
        panel.setBodyFarbe(7);
        // 40000 is above 32767, the signed 16-bit limit, so the earlier 7 stays; -32768 in the
        // data rows is accepted.
        panel.setBodyFarbe(40000);
        QCOMPARE(panel.BodyFarbe(), 7);
    }

    void back_color_changes_nothing_visible() {
        Colorful panel;
        panel.setBodyFarbe(0);
        panel.setBackColor(Qt::red);
        QCOMPARE(panel.BackColor(), QColor(Qt::red));
        // BackColor is read back, but the window colour stays the kind's fixed #FDFDFD.
        QCOMPARE(panel.palette().color(QPalette::Window), QColor(0xFDFDFD));
    }

    void click_is_reported() {
        Colorful panel;
        panel.resize(100, 100);
        panel.show();
        QSignalSpy spy(&panel, &Rahmenpanel::Click);
        // A left click at the centre of the shown 100 x 100 panel must emit Click exactly once.
        QTest::mouseClick(&panel, Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(spy.count(), 1);
    }
};

// The .moc include is needed because the Q_OBJECT test class is defined in this .cpp file.
QTEST_MAIN(TestFramedPanel)
#include "test_framed_panel.moc"
