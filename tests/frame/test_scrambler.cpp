/*
 * Tests the text scrambler and its random generator: the generator's fixed start sequence and
 * reseeding, the stretch step that turns any code 0 to 255 into printable characters and back, and
 * the full enciphering with the default key through fixed vectors, output lengths, printable
 * range, round trips, other keys, unrepresentable characters and garbage input. The helpers below
 * build texts from codes and run a single clsCryptText step, so stretching is checked apart from
 * the key stream.
 */
#include "frame/ansi_text.h"
#include "frame/crypt_text.h"
#include "frame/random_generator.h"

#include <QtTest>

namespace {

// Each code goes through Ansi_Zeichen, so the result holds the character for that code in the ANSI
// conversion.
QString Aus_Codes(std::initializer_list<int> codes) {
    QString s;
    for (int c : codes)
        s += Ansi_Zeichen(c);
    return s;
}

QString Stretched(const QString& text) {
    clsCryptText k;
    k.setText(text);
    k.Stretch();
    return k.Text();
}

QString Decoded(const QString& text) {
    clsCryptText k;
    k.setText(text);
    k.DoCd();
    return k.Text();
}

} // namespace

class TestScrambler : public QObject {
    Q_OBJECT
private slots:
    // The runtime generator's first values from its start seed, as every server sees them.
    void generator_matches_runtime_sequence() {
        Zufallsgenerator z;
        const float erwartet[] = {0.7055475f, 0.533424f, 0.5795186f, 0.2895625f, 0.301948f};
        for (float e : erwartet)
            QCOMPARE(z.Naechster(), e);
        // An argument of zero returns the last value again instead of drawing: 0.301948f is the
        // fifth value above.
        QCOMPARE(z.Naechster(0.0f), 0.301948f);
    }

    void generator_reseeds_from_negative_argument() {
        Zufallsgenerator a, b;
        a.Naechster();
        a.Naechster();
        // A negative argument restarts the sequence, so a, two draws in, and a fresh b give the
        // same value.
        QCOMPARE(a.Naechster(-1.0f), b.Naechster(-1.0f));
        a.Mischen(12.5);
        b.Mischen(12.5);
        QCOMPARE(a.Naechster(), b.Naechster());
    }

    void stretch_vectors() {
        // Stretch turns every 3 codes into 4 characters and a single code into 2; DoCd undoes it
        // exactly.
        QCOMPARE(Stretched(Aus_Codes({255, 0, 65})), Aus_Codes({122, 59, 60, 108}));
        QCOMPARE(Decoded(Aus_Codes({122, 59, 60, 108})), Aus_Codes({255, 0, 65}));
        QCOMPARE(Stretched(Aus_Codes({255})), Aus_Codes({122, 107}));
        QCOMPARE(Decoded(Aus_Codes({122, 107})), Aus_Codes({255}));
    }

    // What a real server reads: the default key's stream mixed in, then stretched.
    void fixed_vectors_with_the_default_key() {
        QCOMPARE(Text_Verschluesseln("geheim"), QStringLiteral("OJua;KhJ"));
        QCOMPARE(Text_Verschluesseln("crew\tGeheim#1"), QStringLiteral("KSraMkBFk]TRDVwe_["));
        QCOMPARE(Text_Entschluesseln("OJua;KhJ"), QStringLiteral("geheim"));
    }

    void lengths() {
        // Pairs of plain length and enciphered length; the formula in garbage_never_crashes gives
        // the plain length back, e.g. 8 enciphered characters give 7 - 7 / 4 = 6.
        const int erwartet[][2] = {{0, 0}, {1, 2}, {2, 3}, {3, 4}, {4, 6}, {6, 8}};
        for (const auto& [l, e] : erwartet)
            QCOMPARE(Text_Verschluesseln(QString(l, u'x')).size(), e);
    }

    void deterministic_and_printable() {
        const QString text = QString::fromUtf8("admin\tGeheim 123\x07\r\n€");
        const QString a = Text_Verschluesseln(text);
        QCOMPARE(Text_Verschluesseln(text), a);
        QVERIFY(a != text);
        for (QChar c : a)
            QVERIFY2(c >= u';' && c <= u'z', qPrintable(a));
    }

    void round_trip_every_code_at_lengths_0_to_40() {
        for (int laenge = 0; laenge <= 40; ++laenge) {
            for (int start = 0; start < 256; ++start) {
                QString text;
                for (int i = 0; i < laenge; ++i)
                    text += Ansi_Zeichen((start + i * 37) % 256);
                const QString verschluesselt = Text_Verschluesseln(text);
                QCOMPARE(Text_Entschluesseln(verschluesselt, QString()), text);
                QCOMPARE(Text_Entschluesseln(verschluesselt, "kalu"), text);
            }
        }
    }

    void other_key_gives_other_text() {
        const QString v = Text_Verschluesseln("Passwort");
        QVERIFY(Text_Entschluesseln(v, "anders") != "Passwort");
    }

    void unrepresentable_characters_become_question_marks() {
        // A character outside the ANSI code page is scrambled as a question mark.
        QCOMPARE(Text_Entschluesseln(Text_Verschluesseln(QString::fromUtf8("a中b"))), "a?b");
        // The emoji is two UTF-16 units, yet it also comes back as a single question mark.
        QCOMPARE(Text_Entschluesseln(Text_Verschluesseln(QString::fromUtf8("a\xf0\x9f\x9a\x91"
                                                                           "b"))),
                 "a?b");
    }

    void garbage_never_crashes() {
        const QString muell[] = {"",
                                 "\t",
                                 QString(1, QChar(0)),
                                 "\x01\x02\x03\x04\x05",
                                 QString::fromUtf8("中文字符"),
                                 QString(1001, u'\xff')};
        for (const QString& m : muell) {
            const QString r = Text_Entschluesseln(m);
            // Any input must decode to (n - 1) - (n - 1) / 4 characters for n input characters,
            // and to 0 for empty input: the 1001-character row gives 1000 - 250 = 750.
            QCOMPARE(r.size(), m.isEmpty() ? 0 : (m.size() - 1) - (m.size() - 1) / 4);
        }
    }
};

QTEST_GUILESS_MAIN(TestScrambler)
#include "test_scrambler.moc"
