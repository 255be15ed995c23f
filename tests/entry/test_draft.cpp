/*
 * Checks the draft without any window. A Testmaske stands in for the form: Felder_Lesen takes the
 * record's fields out of it, and Felder_Einsetzen puts them back. Entwurf_Kodieren and
 * Entwurf_Dekodieren turn a whole draft (fields, four ticks, prefix) into bytes and back again.
 * Entwurfsdatei is built over a path and a callable that yields the current draft; the tests drive
 * it by calls alone and judge it only by whether the file exists and what it holds. Decoding is
 * also fed hand-made and broken bytes, to show that it yields nothing or only the usable entries.
 */
#include "entry/draft.h"
#include "record_double.h"
#include "support/files.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

using Felder = QList<Entwurf::Feld>;

// Builds a whole draft document around a hand-written "felder" array, spliced in unchanged.
// Fassung 1 is the version a good draft carries; the "other version" row passes 2 to see it
// refused. The ticks [0, 1, 0, 1] and the prefix "P-" are fixed, so bad_input can check them for
// every row that decodes.
QByteArray Json(const QByteArray& felder, int fassung = 1) {
    return R"({"art": "ZORNA Erfassung Entwurf", "fassung": )" + QByteArray::number(fassung) +
           R"(, "felder": )" + felder + R"(, "haken": [0, 1, 0, 1], "prefix": "P-"})";
}

} // namespace

class TestDraft : public QObject {
    Q_OBJECT
private slots:
    // Every field of the record, with its choice and a text beyond Latin-1, comes back.
    void round_trip() {
        // One Testmaske fills the record and a second, empty one receives it after the trip
        // through bytes, so only what the encoding carried can reach the second.
        Testmaske vorher;
        vorher.Setze_Text(Einsatzfelder, 4, QStringLiteral("Weender Straße ✓"));
        // CR LF and a tab must come back exactly as they were, not normalised.
        vorher.Setze_Text(Einsatzfelder, 14, QStringLiteral("zwei\r\nZeilen\t"));
        // Patient field 2 gets both a choice and a text, and incident field 24 gets a text beside
        // choice -1. Choice and text of one field travel separately, and both must return.
        vorher.Setze_Auswahl(Patientenfelder, 2, 1);
        vorher.Setze_Text(Patientenfelder, 2, QStringLiteral("w"));
        vorher.Setze_Auswahl(Einsatzfelder, 24, -1);
        vorher.Setze_Text(Einsatzfelder, 24, QStringLiteral("frei"));
        // The ticks and prefix differ from empty values, so losing either would show in the
        // comparison below.
        Entwurf e{Felder_Lesen(vorher), {1, 0, 1, 1}, QStringLiteral("KAT-")};
        const auto zurueck = Entwurf_Dekodieren(Entwurf_Kodieren(e));
        QVERIFY(zurueck);
        // Compares the whole draft with operator==: fields, ticks and prefix together.
        QCOMPARE(*zurueck == e, true);
        Testmaske nachher;
        Felder_Einsetzen(zurueck->felder, nachher);
        QCOMPARE(nachher.Text(Einsatzfelder, 4), QStringLiteral("Weender Straße ✓"));
        QCOMPARE(nachher.Text(Einsatzfelder, 14), QStringLiteral("zwei\r\nZeilen\t"));
        QCOMPARE(nachher.Auswahl(Patientenfelder, 2), 1);
        QCOMPARE(nachher.Text(Patientenfelder, 2), QStringLiteral("w"));
        QCOMPARE(nachher.Text(Einsatzfelder, 24), QStringLiteral("frei"));
        // Reading the refilled record again must give the same field list, so Felder_Lesen and
        // Felder_Einsetzen undo each other for these values.
        QCOMPARE(Felder_Lesen(nachher) == e.felder, true);
    }

    // Bad files give nothing or only their usable entries; none of them crashes.
    void bad_input_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("gelesen");
        QTest::addColumn<QStringList>("texte"); // "gruppe/nr=text" of what is restored
        const QByteArray gut = Json(R"([{"gruppe": 1, "nr": 4, "text": "Weg"}])");
        QTest::newRow("empty") << QByteArray() << false << QStringList();
        // The first half of a valid document, as an interrupted write would leave it.
        QTest::newRow("half written") << gut.first(gut.size() / 2) << false << QStringList();
        QTest::newRow("binary") << QByteArray("\x00\xff\x13\x80{[", 6) << false << QStringList();
        QTest::newRow("other version")
            << Json(R"([{"gruppe": 1, "nr": 4, "text": "Weg"}])", 2) << false << QStringList();
        // Well-formed JSON that has a "felder" key but none of the draft's identifying keys must
        // still be refused.
        QTest::newRow("another program's JSON")
            << QByteArray(R"({"felder": []})") << false << QStringList();
        QTest::newRow("good") << gut << true << QStringList{"1/4=Weg"};
        // Entries are dropped one by one: numbers outside the catalogue or in an unknown group, a
        // text that is a number, a group given as a string, and array items that are not objects.
        // Only the last entry survives, and the draft as a whole is still read.
        QTest::newRow("fields that do not exist or do not fit")
            << Json(R"([{"gruppe": 1, "nr": 2, "text": "x"}, {"gruppe": 3, "nr": 4, "text": "x"},
                       {"gruppe": 2, "nr": 19, "text": "x"}, {"gruppe": 1, "nr": 8, "text": 5},
                       {"gruppe": "1", "nr": 9, "text": "x"}, 17, "Text", null,
                       {"gruppe": 2, "nr": 1, "text": "Muster"}])")
            << true << QStringList{"2/1=Muster"};
    }
    void bad_input() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, gelesen);
        QFETCH(QStringList, texte);
        const auto e = Entwurf_Dekodieren(bytes);
        QCOMPARE(e.has_value(), gelesen);
        if (!e)
            return;
        // Each surviving field becomes "gruppe/nr=text" in decoding order, so the expected list
        // fixes both content and order. Ticks and prefix must be the ones Json always writes,
        // showing that dropped entries leave the rest intact.
        QStringList gefunden;
        for (const Entwurf::Feld& f : e->felder)
            gefunden += QStringLiteral("%1/%2=%3").arg(int(f.gruppe)).arg(f.nr).arg(f.text);
        QCOMPARE(gefunden, texte);
        QCOMPARE(e->haken, (std::array<int, 4>{0, 1, 0, 1}));
        QCOMPARE(e->prefix, QStringLiteral("P-"));
    }

    // The file follows the form: written after a change while the content differs from the
    // base, removed when it is back at the base, when a new base is set and at a clean exit.
    void file_follows_the_form() {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("Entwurf.json");
        Testmaske maske;
        // The callable is asked for the draft whenever the file needs one. It reads the Testmaske
        // by reference, so each Setze_Text below changes what the next write holds. Ticks and
        // prefix stay empty.
        Entwurfsdatei datei(pfad, [&] { return Entwurf{Felder_Lesen(maske), {}, {}}; });
        // A 10 ms delay lets QTRY_VERIFY see the delayed write or removal within its wait.
        datei.Verzoegerung_ms = 10;
        // The base is the empty record, so no draft exists while the record is unchanged.
        datei.Grundstand_Setzen();
        QVERIFY(!QFile::exists(pfad));
        maske.Setze_Text(Einsatzfelder, 11, QStringLiteral("Sturz"));
        // Geaendert only schedules the write; the file appears after the delay, hence QTRY rather
        // than QVERIFY.
        datei.Geaendert();
        QTRY_VERIFY(QFile::exists(pfad));
        QCOMPARE(datei.Zurueckgelassen().has_value(), true);
        QVERIFY(Datei_Lesen(pfad).contains("Sturz"));
        maske.Setze_Text(Einsatzfelder, 11, QString());
        datei.Geaendert();
        // The text is back at the base, so the delayed pass removes the file instead of writing
        // it.
        QTRY_VERIFY(!QFile::exists(pfad));
        maske.Setze_Text(Einsatzfelder, 11, QStringLiteral("Brand"));
        // Schreiben writes at once, without the delay.
        datei.Schreiben();
        QVERIFY(QFile::exists(pfad));
        datei.Grundstand_Setzen(); // e.g. confirmed: no longer unsent
        QVERIFY(!QFile::exists(pfad));
        maske.Setze_Text(Einsatzfelder, 11, QStringLiteral("Brand 2"));
        datei.Schreiben();
        QVERIFY(QFile::exists(pfad));
        datei.Beenden();
        QVERIFY(!QFile::exists(pfad));
    }

    // The draft holds patient data: it is written for its owner alone, and a draft open to
    // others is narrowed by the next write.
    void draft_is_the_owners_alone() {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath("Entwurf.json");
        Testmaske maske;
        maske.Setze_Text(Einsatzfelder, 11, QStringLiteral("Sturz"));
        Entwurfsdatei datei(pfad, [&] { return Entwurf{Felder_Lesen(maske), {}, {}}; });
        datei.Schreiben();
        QVERIFY(Nur_Eigentuemer_Datei(pfad));
        QVERIFY(Fuer_Alle_Lesbar(pfad));
        maske.Setze_Text(Einsatzfelder, 11, QStringLiteral("Brand"));
        datei.Schreiben();
        QVERIFY(Nur_Eigentuemer_Datei(pfad));
        datei.Beenden();
    }

    // A data folder that cannot be written to: no draft, nothing else changes.
    void unwritable_folder() {
        QTemporaryDir ordner;
        // The subfolder "fehlt" is never created, so the file cannot be opened for writing.
        // Zurueckgelassen must then report nothing, and Beenden must still run through.
        const QString pfad = ordner.filePath("fehlt/Entwurf.json");
        Testmaske maske;
        maske.Setze_Text(Einsatzfelder, 11, QStringLiteral("Sturz"));
        Entwurfsdatei datei(pfad, [&] { return Entwurf{Felder_Lesen(maske), {}, {}}; });
        datei.Schreiben();
        QVERIFY(!QFile::exists(pfad));
        QVERIFY(!datei.Zurueckgelassen());
        datei.Beenden();
    }
};

// Runs without a GUI application, since Testmaske holds the record in maps and no widget is made.
QTEST_GUILESS_MAIN(TestDraft)
#include "test_draft.moc"
