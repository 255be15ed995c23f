#include "appearance/library_button.h"

#include <QtTest>

namespace {

// The bounding box of the caption's dark pixels in the painted button.
QRect Schriftflaeche(QWidget* knopf) {
    const QImage bild = knopf->grab().toImage();
    QRect flaeche;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qGray(bild.pixel(x, y)) < 80)
                flaeche |= QRect(x, y, 1, 1);
    return flaeche;
}

} // namespace

class TestLibraryButton : public QObject {
    Q_OBJECT
private slots:
    // A caption that does not fit wraps onto a second line instead of being cut off; one that
    // fits stays on one line. The caption itself is not changed.
    void long_captions_wrap_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zeilen");
        QTest::newRow("fits") << "Speichern" << 1;
        QTest::newRow("too long") << "Verbindung und Login testen" << 2;
    }
    void long_captions_wrap() {
        QFETCH(QString, text);
        QFETCH(int, zeilen);
        Bibliotheks_Knopf knopf(text);
        knopf.setFont(QFont(QStringLiteral("Arial"), 8));
        knopf.resize(97, 41);
        const int zeilenhoehe = QFontMetrics(knopf.font()).height();
        QVERIFY(QFontMetrics(knopf.font()).horizontalAdvance(text) < 90 || zeilen == 2);
        const QRect flaeche = Schriftflaeche(&knopf);
        QVERIFY(!flaeche.isEmpty());
        QVERIFY2(flaeche.left() > 2 && flaeche.right() < knopf.width() - 3, "caption cut off");
        QCOMPARE(flaeche.height() > zeilenhoehe, zeilen == 2);
        QCOMPARE(knopf.text(), text);
    }
};

QTEST_MAIN(TestLibraryButton)
#include "test_library_button.moc"
