/*
 * Tests the text and file helpers with table-driven cases. Numbers are read from the start of a
 * text with "." as the point, whatever the C locale says. The 32-bit reader rounds half to even
 * and gives 0 when the result does not fit. The range reader returns an empty optional instead.
 * Dates read as day.month.year, list lookup ignores case, file checks give 0 or 1, and the ANSI
 * conversion maps every byte both ways.
 */
#include "frame/ansi_text.h"
#include "frame/date_format.h"
#include "frame/number_value.h"
#include "frame/small_routines.h"

#include <QTemporaryDir>
#include <QtTest>
#include <clocale>
#include <limits>
#include <optional>

class TestHelpers : public QObject {
    Q_OBJECT
private slots:
    void number_value_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("wert");
        QTest::addColumn<qint32>("ganz");
        // Empty or unreadable text gives 0 from both readers, not an error.
        QTest::newRow("empty") << "" << 0.0 << 0;
        QTest::newRow("digits") << "4711" << 4711.0 << 4711;
        QTest::newRow("leading blanks") << "   12" << 12.0 << 12;
        QTest::newRow("leading tab") << "\t7" << 7.0 << 7;
        QTest::newRow("stops at letter") << "12abc" << 12.0 << 12;
        QTest::newRow("status caption") << "3 - Einsatz" << 3.0 << 3;
        QTest::newRow("negative") << "-5x" << -5.0 << -5;
        QTest::newRow("plus sign") << "+8" << 8.0 << 8;
        QTest::newRow("fraction") << "2.75" << 2.75 << 3;
        // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2, and ".5" gives
        // 0.
        QTest::newRow("half to even down") << "2.5" << 2.5 << 2;
        QTest::newRow("half to even up") << "3.5" << 3.5 << 4;
        QTest::newRow("negative half") << "-2.5" << -2.5 << -2;
        QTest::newRow("leading point") << ".5" << 0.5 << 0;
        QTest::newRow("exponent") << "1e3" << 1000.0 << 1000;
        // A trailing "e" with no digits is dropped, so only the 7 is read.
        QTest::newRow("e without digits") << "7e" << 7.0 << 7;
        // Reading stops at the comma, so only the 2 counts.
        QTest::newRow("comma is no decimal point") << "2,9" << 2.0 << 2;
        QTest::newRow("no number") << "abc" << 0.0 << 0;
        QTest::newRow("sign alone") << "-" << 0.0 << 0;
        // The double value survives, but the 32-bit reader gives 0 because the result does not
        // fit.
        QTest::newRow("too big for 32 bit") << "99999999999" << 99999999999.0 << 0;
    }
    void number_value() {
        QFETCH(QString, text);
        QFETCH(double, wert);
        QFETCH(qint32, ganz);
        QCOMPARE(Zahlenwert(text), wert);
        QCOMPARE(Ganzzahlwert(text), ganz);
    }

    void range_check() {
        // Both bounds are inclusive; a value outside them gives an empty optional.
        QCOMPARE(Ganzzahl_Im_Bereich(u"32767", -32768, 32767), 32767);
        QVERIFY(!Ganzzahl_Im_Bereich(u"40000", -32768, 32767).has_value());
    }

    // Edges of the widest ranges, where a double of the bound is no longer exact: 2^63 is
    // one past the largest 64-bit value, 2^63 - 1024 the largest double below it.
    void range_edges_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint64>>("ganz64");
        QTest::addColumn<qint32>("ganz32");
        using G = std::optional<qint64>;
        // As a double this text becomes 2^63, which lies outside qint64 and so gives no value.
        QTest::newRow("2^63 - 1 reads as 2^63") << "9223372036854775807" << G() << 0;
        QTest::newRow("2^63") << "9223372036854775808" << G() << 0;
        QTest::newRow("largest double below 2^63")
            << "9223372036854774784" << G(9223372036854774784) << 0;
        // -2^63 is exactly representable and sits on the lower bound, so it is accepted.
        QTest::newRow("-2^63") << "-9223372036854775808" << G(-9223372036854775807 - 1) << 0;
        QTest::newRow("next double below -2^63") << "-9223372036854777856" << G() << 0;
        QTest::newRow("1e300") << "1e300" << G() << 0;
        QTest::newRow("2^31 - 1") << "2147483647" << G(2147483647) << 2147483647;
        // 2147483647.5 rounds to the even 2147483648, one past the 32-bit maximum, so the 32-bit
        // result is 0.
        QTest::newRow("2^31 - 0.5 rounds to even 2^31") << "2147483647.5" << G(2147483648) << 0;
        QTest::newRow("2^31") << "2147483648" << G(2147483648) << 0;
        QTest::newRow("-2^31") << "-2147483648" << G(-2147483648) << -2147483647 - 1;
        QTest::newRow("-2^31 - 0.5 rounds to even -2^31")
            << "-2147483648.5" << G(-2147483648) << -2147483647 - 1;
        QTest::newRow("-2^31 - 1") << "-2147483649" << G(-2147483649) << 0;
    }
    void range_edges() {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, ganz64);
        QFETCH(qint32, ganz32);
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        constexpr qint64 max = std::numeric_limits<qint64>::max();
        QCOMPARE(Ganzzahl_Im_Bereich(text, min, max), ganz64);
        // The expectation for the range 0 to max is derived from the full-range one by dropping
        // negative results.
        const std::optional<qint64> positiv = ganz64 && *ganz64 >= 0 ? ganz64 : std::nullopt;
        QCOMPARE(Ganzzahl_Im_Bereich(text, 0, max), positiv);
        QCOMPARE(Ganzzahlwert(text), ganz32);
    }

    // Under a locale whose decimal point is a comma a number still reads "." as its point.
    void number_value_ignores_the_locale() {
        // The current locale is saved so it can be restored before any comparison, because a
        // failing QCOMPARE returns at once and would leave the process in the changed locale.
        const QByteArray vorher = setlocale(LC_ALL, nullptr);
        const char* gesetzt = nullptr;
        for (const char* name :
             {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8"})
            if ((gesetzt = setlocale(LC_ALL, name)) && *localeconv()->decimal_point == ',')
                break;
        const bool komma = gesetzt && *localeconv()->decimal_point == ',';
        if (!komma) {
            setlocale(LC_ALL, vorher.constData());
            QSKIP("No locale with a comma as decimal point is installed (scripts/common.sh "
                  "generates de_DE.UTF-8).");
        }
        const double drei_sieben = Zahlenwert(u"3.7");
        const double null_sechs = Zahlenwert(u"0.6");
        const qint32 gerundet = Ganzzahlwert(u"0.6");
        const double komma_wert = Zahlenwert(u"2,9");
        setlocale(LC_ALL, vorher.constData());
        QCOMPARE(drei_sieben, 3.7);
        QCOMPARE(null_sechs, 0.6);
        // 0.6 is read with "." as the point and rounds up to 1.
        QCOMPARE(gerundet, 1);
        QCOMPARE(komma_wert, 2.0);
    }

    void date_reading_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("datum");
        QTest::newRow("full") << "14.03.1961" << QDate(1961, 3, 14);
        QTest::newRow("single digits") << " 1.2.2005 " << QDate(2005, 2, 1);
        // A two-digit year 05 maps to 2005 and 61 to 1961; 00 maps to 2000, a leap year, so 29
        // February is valid.
        QTest::newRow("two digits, this century") << "1.2.05" << QDate(2005, 2, 1);
        QTest::newRow("two digits, last century") << "1.2.61" << QDate(1961, 2, 1);
        QTest::newRow("leap day 2000") << "29.02.00" << QDate(2000, 2, 29);
        // An impossible or unreadable date gives a null QDate.
        QTest::newRow("no leap day") << "29.02.2001" << QDate();
        QTest::newRow("not a date") << "gestern" << QDate();
        QTest::newRow("empty") << "" << QDate();
    }
    void date_reading() {
        QFETCH(QString, text);
        QFETCH(QDate, datum);
        QCOMPARE(Datum_Lesen(text), datum);
    }

    void list_index() {
        const QStringList liste{"", "AT", "de", "DE"};
        // The match ignores case and the first match wins, so "DE" finds "de" at index 2 before
        // "DE" at index 3.
        QCOMPARE(Listen_Index(liste, "DE"), 2);
        // An empty key matches the empty entry; a missing key or an empty list gives -1.
        QCOMPARE(Listen_Index(liste, ""), 0);
        QCOMPARE(Listen_Index(liste, "XX"), -1);
        QCOMPARE(Listen_Index({}, "DE"), -1);
    }

    void file_exists() {
        QTemporaryDir dir;
        const QString pfad = dir.filePath("a.txt");
        QCOMPARE(Datei_Vorhanden(pfad), qint16(0));
        QFile f(pfad);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QCOMPARE(Datei_Vorhanden(pfad), qint16(1));
        // A path inside a missing directory gives 0 rather than an error.
        QCOMPARE(Datei_Vorhanden(dir.path() + "/fehlt/b.txt"), qint16(0));
    }

    void ansi_round_trip_of_every_byte() {
        QByteArray alle;
        for (int i = 0; i < 256; ++i)
            alle.append(char(i));
        // All 256 bytes come back unchanged, so each byte maps to its own character.
        QCOMPARE(Ansi_Bytes(Ansi_Text(alle)), alle);
        QCOMPARE(Ansi_Text("\x80\xc4\xdc"), QString::fromUtf8("€ÄÜ"));
        // Characters outside the code page become "?".
        QCOMPARE(Ansi_Bytes(QString::fromUtf8("a中€ß")), QByteArray("a?\x80\xdf"));
        // A character outside the basic plane, stored as a surrogate pair, becomes a single "?",
        // not two.
        QCOMPARE(Ansi_Bytes(QString::fromUtf8("x\xf0\x9f\x9a\x91y")), QByteArray("x?y"));
    }
};

// The helpers need no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestHelpers)
#include "test_helpers.moc"
