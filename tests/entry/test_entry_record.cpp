/*
 * Tests the entry record logic against a Testmaske double instead of the real form. It covers the
 * field catalogue's numbers per group, the Tab order, the choice lists, clearing with optional
 * prefill, address copy, age and time calculations, and the value lists. It also checks the
 * request and archive line built from all of these. Nummern and Bereich_Von_Bis build the expected
 * number sets, and Entpacken unscrambles one list part of a request. Each data-driven slot reads
 * its rows from the matching _data slot through QFETCH.
 */
#include "entry/address_copy.h"
#include "entry/choice_lists.h"
#include "entry/date_fills.h"
#include "entry/field_catalogue.h"
#include "entry/incident_request.h"
#include "entry/mask_clearing.h"
#include "frame/crypt_text.h"
#include "link/protocol.h"
#include "record_double.h"

#include <QSet>
#include <QtTest>

namespace {

// Gathers the numbers of every catalogue entry in one group; the set collapses a number listed
// twice, which is why the catalogue's size is checked on its own.
QSet<int> Nummern(Feldgruppe gruppe) {
    QSet<int> nummern;
    for (const Felddefinition& f : Feldkatalog())
        if (f.gruppe == gruppe)
            nummern.insert(f.nr);
    return nummern;
}

// Inclusive on both ends, so (4, 44) gives 41 numbers; von greater than bis gives an empty set.
QSet<int> Bereich_Von_Bis(int von, int bis) {
    QSet<int> s;
    for (int i = von; i <= bis; ++i)
        s.insert(i);
    return s;
}

// A scrambled list back to its values; the list must end with the separator.
QStringList Entpacken(const QString& verschluesselt, int anzahl) {
    QStringList werte = Text_Entschluesseln(verschluesselt).split(Protokoll::Listentrenner);
    // A list of anzahl values that ends with the separator splits into anzahl + 1 parts with an
    // empty last one, e.g. 56 values give 57 parts; otherwise a one-entry list naming the part
    // count comes back.
    if (werte.size() != anzahl + 1 || !werte.last().isEmpty())
        return {QStringLiteral("<bad list of %1 parts>").arg(werte.size())};
    // Dropping the empty tail makes index n the value of field number n.
    werte.removeLast();
    return werte;
}

using Werte = QList<std::pair<int, QString>>;

} // namespace

class TestEntryRecord : public QObject {
    Q_OBJECT
private slots:
    void catalogue_holds_exactly_the_numbered_fields() {
        // 41 + 4 + 2 = 47 incident numbers; the patient set below is 11 + 17 + 6 + 6 = 40, so the
        // size check of 87 only passes if no number is listed twice within a group.
        QSet<int> einsatz = Bereich_Von_Bis(4, 44) + Bereich_Von_Bis(50, 53);
        einsatz << 0 << 1;
        QSet<int> patient =
            Bereich_Von_Bis(0, 10) + Bereich_Von_Bis(47, 63) + Bereich_Von_Bis(20, 25);
        patient << 17 << 18 << 27 << 71 << 101 << 108;
        QCOMPARE(Nummern(Einsatzfelder), einsatz);
        QCOMPARE(Nummern(Patientenfelder), patient);
        QCOMPARE(Feldkatalog().size(), 47 + 40); // no number twice
        // 2 and 19 fall in the gaps of the two sets, so the lookup must return null for them.
        QVERIFY(!Felddefinition_Von(Einsatzfelder, 2));
        QVERIFY(!Felddefinition_Von(Patientenfelder, 19));
    }

    // Every Tab stop is a reachable field, and every visible field that takes Tab is a stop once.
    void tab_order_covers_the_visible_fields() {
        QSet<std::pair<int, int>> stopps;
        for (const Tabschritt& s : Tabreihenfolge()) {
            // Stops that are not fields, such as the final Check_Dispo, are skipped here.
            if (s.ziel != Tabziel::Feld)
                continue;
            const Felddefinition* f = Felddefinition_Von(s.gruppe, s.nr);
            QVERIFY2(f, qPrintable(QString::number(s.nr)));
            QVERIFY(!f->Hat(Versteckt) && !f->Hat(Kein_Tab));
            // A field reached by two stops would be met twice in Tab order, so a repeat fails.
            QVERIFY(!stopps.contains({s.gruppe, s.nr}));
            stopps.insert({s.gruppe, s.nr});
        }
        // The reverse direction: every field that is neither hidden nor marked Kein_Tab must have
        // a stop.
        for (const Felddefinition& f : Feldkatalog())
            if (!f.Hat(Versteckt) && !f.Hat(Kein_Tab))
                QVERIFY2(stopps.contains({f.gruppe, f.nr}), qPrintable(QString::number(f.nr)));
        QCOMPARE(Tabreihenfolge().last().ziel, Tabziel::Check_Dispo);
    }

    void choice_lists_data() {
        QTest::addColumn<int>("liste");
        QTest::addColumn<int>("anzahl");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("text");
        // Positions count the empty entry at 0, so in the four-entry sex list "w" sits at 2.
        QTest::newRow("sex w") << int(Auswahlliste::Geschlecht) << 4 << 2 << "w";
        QTest::newRow("category III") << int(Auswahlliste::Kategorie) << 6 << 3 << "III - grün";
        QTest::newRow("category dead") << int(Auswahlliste::Kategorie) << 6 << 5 << "tot";
        QTest::newRow("prio P1") << int(Auswahlliste::Prio) << 12 << 6 << "P1";
        QTest::newRow("prio S3") << int(Auswahlliste::Prio) << 12 << 11 << "S3";
        QTest::newRow("nation DE") << int(Auswahlliste::Nation) << 39 << 6 << "DE";
        QTest::newRow("nation CY last") << int(Auswahlliste::Nation) << 39 << 38 << "CY";
        // The transport list holds "Ärzteteam" twice, at 15 and 18, so only the position tells the
        // two apart.
        QTest::newRow("first doctors team")
            << int(Auswahlliste::Transportart) << 31 << 15 << "Ärzteteam";
        QTest::newRow("second doctors team")
            << int(Auswahlliste::Transportart) << 31 << 18 << "Ärzteteam";
        QTest::newRow("blood samples last")
            << int(Auswahlliste::Transportart) << 31 << 30 << "Blutproben";
        // Ein_Leerer is a list whose single entry is the empty one, unlike Keine, which has no
        // entries.
        QTest::newRow("one empty entry") << int(Auswahlliste::Ein_Leerer) << 1 << 0 << "";
    }
    void choice_lists() {
        QFETCH(int, liste);
        QFETCH(int, anzahl);
        QFETCH(int, position);
        QFETCH(QString, text);
        const QStringList& eintraege = Listen_Eintraege(Auswahlliste(liste));
        QCOMPARE(eintraege.size(), anzahl);
        QCOMPARE(eintraege.at(position), text);
        // Every list starts with an empty entry; for Ein_Leerer that is the whole list.
        QCOMPARE(eintraege.first(), QString());
    }

    // The choice table and the catalogue agree on which fields are choice fields.
    void choice_fields_match_the_catalogue() {
        for (const Felddefinition& f : Feldkatalog())
            QCOMPARE(Auswahlfeld_Von(f.gruppe, f.nr) != nullptr, f.art == Feldart::Auswahl);
        QVERIFY(Listen_Eintraege(Auswahlliste::Keine).isEmpty());
    }

    void clearing_data() {
        QTest::addColumn<int>("aktiv");
        QTest::addColumn<Werte>("einsatz");
        QTest::addColumn<Werte>("patient");
        // With prefill off, incident fields 7, 11, 1, 14 and 53 come back empty.
        const Werte leer_e{{7, ""}, {11, ""}, {1, ""}, {14, ""}, {53, ""}};
        QTest::newRow("prefill off") << 0 << leer_e << Werte{{22, ""}, {48, ""}, {101, "Hof"}};
        // Only the value 1 switches prefill on; 2 clears like 0.
        QTest::newRow("prefill value 2 is not on") << 2 << leer_e << Werte{{22, ""}};
        // Prefill slot i holds "v<i>", so this row maps slot 0 to incident 7 and slot 1 to 8, and
        // so on up to slot 11 to incident 1, with slot 8 going to patient 22. Incident 14 stays
        // empty, and slots 12 to 14 are set but appear nowhere.
        QTest::newRow("prefill on")
            << 1 << Werte{{7, "v0"},  {8, "v1"},  {19, "v2"}, {4, "v3"},   {5, "v4"},  {9, "v5"},
                          {11, "v6"}, {10, "v7"}, {50, "v9"}, {51, "v10"}, {1, "v11"}, {14, ""}}
            << Werte{{22, "v8"}, {48, ""}, {108, "Weende"}};
    }
    void clearing() {
        QFETCH(int, aktiv);
        QFETCH(Werte, einsatz);
        QFETCH(Werte, patient);
        Testmaske m;
        // Every field first gets "alt" and choice 1, so a cleared field can be told from one never
        // set.
        for (const Felddefinition& f : Feldkatalog()) {
            m.Setze_Text(f.gruppe, f.nr, QStringLiteral("alt"));
            m.Setze_Auswahl(f.gruppe, f.nr, 1);
        }
        // These two come after the loop and override "alt"; the expected rows show 101 and 108
        // keeping their text.
        m.Setze_Text(Patientenfelder, 101, QStringLiteral("Hof"));
        m.Setze_Text(Patientenfelder, 108, QStringLiteral("Weende"));
        Einstellungen e;
        e.Vorbeleg_Aktiv = qint16(aktiv);
        for (int i = 0; i < 15; ++i)
            e.Vorbeleg_Werte[i] = QStringLiteral("v%1").arg(i);
        Felder_Leeren(m, e);
        for (const auto& [nr, text] : einsatz)
            QCOMPARE(m.Text(Einsatzfelder, nr), text);
        for (const auto& [nr, text] : patient)
            QCOMPARE(m.Text(Patientenfelder, nr), text);
        // Every choice field must end with no selection (-1), whatever the prefill setting.
        for (const Auswahlfeld& w : Auswahlfelder())
            QCOMPARE(m.Auswahl(w.gruppe, w.nr), -1);
    }

    void address_copy_data() {
        QTest::addColumn<int>("quelle");
        QTest::addColumn<QStringList>("erwartet"); // patient 5, 6, 7, 8, 101
        // The location row copies incident 7, 8, 4, 5 and 6 into patient 5, 6, 7, 8 and 101 in
        // that order; incident 19 and 42 are set but not copied.
        QTest::newRow("location") << int(Adressquelle::Einsatzort)
                                  << QStringList{"37073", "Göttingen", "Hauptstr.", "1", "Hof"};
        // The destination fields are empty, and the copy still overwrites "alt" with empty text
        // instead of skipping.
        QTest::newRow("empty destination")
            << int(Adressquelle::Zielort) << QStringList{"", "", "", "", ""};
    }
    void address_copy() {
        QFETCH(int, quelle);
        QFETCH(QStringList, erwartet);
        Testmaske m;
        const Werte einsatz{{7, "37073"}, {8, "Göttingen"}, {4, "Hauptstr."}, {5, "1"},
                            {6, "Hof"},   {19, "Mitte"},    {42, "DE"}};
        for (const auto& [nr, text] : einsatz)
            m.Setze_Text(Einsatzfelder, nr, text);
        for (int nr : {5, 6, 7, 8, 101, 108, 63})
            m.Setze_Text(Patientenfelder, nr, QStringLiteral("alt"));
        Adresse_Kopieren(m, Adressquelle(quelle));
        const QList<int> ziele{5, 6, 7, 8, 101};
        for (int i = 0; i < ziele.size(); ++i)
            QCOMPARE(m.Text(Patientenfelder, ziele[i]), erwartet[i]);
        // Patient 108 and 63 lie outside the copy and must keep "alt".
        QCOMPARE(m.Text(Patientenfelder, 108), QStringLiteral("alt"));
        QCOMPARE(m.Text(Patientenfelder, 63), QStringLiteral("alt"));
    }

    void age_data() {
        QTest::addColumn<QDate>("geburt");
        QTest::addColumn<QDate>("heute");
        QTest::addColumn<int>("alter");
        // 2026 has no 29 February, so the birthday counts from 1 March: 25 on the 28th, 26 on the
        // 1st.
        QTest::newRow("leap day on 28.02") << QDate(2000, 2, 29) << QDate(2026, 2, 28) << 25;
        QTest::newRow("leap day on 01.03") << QDate(2000, 2, 29) << QDate(2026, 3, 1) << 26;
        QTest::newRow("birthday today") << QDate(1990, 12, 12) << QDate(2026, 12, 12) << 36;
        QTest::newRow("day before birthday") << QDate(1990, 12, 13) << QDate(2026, 12, 12) << 35;
        // A birth date after today is not clamped: the result goes below zero.
        QTest::newRow("born later this year") << QDate(2026, 12, 31) << QDate(2026, 1, 1) << -1;
    }
    void age() {
        QFETCH(QDate, geburt);
        QFETCH(QDate, heute);
        QFETCH(int, alter);
        QCOMPARE(Alter_Berechnen(geburt, heute), alter);
    }

    void time_shift_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("minuten");
        QTest::addColumn<QString>("erwartet"); // "-" for unchanged
        // Empty text starts from the current time 23:58:30; seconds drop and 23:58 + 5 gives 00:03
        // on the next day.
        QTest::newRow("empty at 23:58 over midnight") << "" << 5 << "13.12.2026 00:03";
        QTest::newRow("minus from own time") << "12.12.2026 14:03" << -5 << "12.12.2026 13:58";
        // 23:57:40 loses its seconds first, and + 5 crosses into the next year.
        QTest::newRow("seconds dropped") << "31.12.2026 23:57:40" << 5 << "01.01.2027 00:02";
        // A date without a time is taken as 00:00, and 00:00 - 5 on 01.03.2026 gives 28.02 because
        // 2026 is not a leap year.
        QTest::newRow("date alone is midnight") << "01.03.2026" << -5 << "28.02.2026 23:55";
        // Unreadable text gives an empty optional, shown here as "-".
        QTest::newRow("not a date") << "gestern" << 5 << "-";
    }
    void time_shift() {
        QFETCH(QString, text);
        QFETCH(int, minuten);
        QFETCH(QString, erwartet);
        const QDateTime jetzt(QDate(2026, 12, 12), QTime(23, 58, 30));
        const auto ergebnis = TP_Zeit_Verschieben(text, minuten, jetzt);
        QCOMPARE(ergebnis.value_or(QStringLiteral("-")), erwartet);
    }

    void quick_fill_data() {
        QTest::addColumn<int>("nr");
        QTest::addColumn<QString>("erwartet"); // "-" for no fill
        // At 07:09:59 the seconds are dropped, not rounded, so every time reads 07:09.
        QTest::newRow("TP-Zeit") << 18 << "05.01.2026 07:09";
        QTest::newRow("Verbleib") << 20 << "05.01.2026 07:09";
        // Field 59 gets the date alone, field 48 the time alone and field 49 nothing.
        QTest::newRow("4th triage date") << 59 << "05.01.2026";
        QTest::newRow("1st triage time") << 48 << "07:09";
        QTest::newRow("triage officer") << 49 << "-";
    }
    void quick_fill() {
        QFETCH(int, nr);
        QFETCH(QString, erwartet);
        const QDateTime jetzt(QDate(2026, 1, 5), QTime(7, 9, 59));
        QCOMPARE(Schnellfuellung(nr, jetzt).value_or(QStringLiteral("-")), erwartet);
    }

    void values_of_an_empty_record() {
        const Testmaske m;
        // The incident list has one slot for each number 0 to 55, the patient list one for each
        // number 0 to 108.
        QStringList einsatz(56);
        // An empty choice field sent by position reads "-1": incident 16 and patient 2, 10, 50, 54
        // and 58 and 62.
        einsatz[16] = QStringLiteral("-1");
        QCOMPARE(Einsatz_Werte(m), einsatz);
        QStringList patient(109);
        for (int nr : {2, 10, 50, 54, 58, 62})
            patient[nr] = QStringLiteral("-1");
        // With field 21 empty, the list takes the text passed as the second argument.
        patient[21] = QStringLiteral("AB");
        QCOMPARE(Patient_Werte(m, QStringLiteral("AB")), patient);
    }

    void values_by_position_or_text() {
        Testmaske m;
        m.Setze_Auswahl(Einsatzfelder, 16, 6);
        m.Setze_Text(Einsatzfelder, 42, QStringLiteral("DE"));
        m.Setze_Auswahl(Patientenfelder, 2, 2);
        m.Setze_Auswahl(Patientenfelder, 10, 18);
        // Position 0 is sent as "0", distinct from -1 for no choice, as 54 shows below.
        m.Setze_Auswahl(Patientenfelder, 50, 0);
        m.Setze_Text(Patientenfelder, 63, QStringLiteral("AT"));
        m.Setze_Text(Patientenfelder, 21, QStringLiteral("123"));
        const QStringList einsatz = Einsatz_Werte(m);
        QCOMPARE(einsatz[16], QStringLiteral("6"));
        QCOMPARE(einsatz[42], QStringLiteral("DE"));
        // With an empty second argument, field 21 sends its own text.
        const QStringList patient = Patient_Werte(m, QString());
        QCOMPARE(patient[2], QStringLiteral("2"));
        QCOMPARE(patient[10], QStringLiteral("18"));
        QCOMPARE(patient[50], QStringLiteral("0"));
        QCOMPARE(patient[54], QStringLiteral("-1"));
        QCOMPARE(patient[63], QStringLiteral("AT"));
        QCOMPARE(patient[21], QStringLiteral("123"));
    }

    // Whatever a field holds, the request keeps its six tab-separated parts and the
    // unscrambled lists give the texts back (characters outside Windows-1252 as "?").
    void request_framing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("zurueck");
        QTest::newRow("tab") << "a\tb"
                             << "a\tb";
        QTest::newRow("line breaks") << "Zeile 1\r\nZeile 2\n"
                                     << "Zeile 1\r\nZeile 2\n";
        QTest::newRow("quotes") << "\"Haus\" 'A'"
                                << "\"Haus\" 'A'";
        QTest::newRow("euro and umlauts") << "€ äöüß"
                                          << "€ äöüß";
        QTest::newRow("outside cp1252") << "Ωλ中"
                                        << "???";
    }
    void request_framing() {
        QFETCH(QString, text);
        QFETCH(QString, zurueck);
        Testmaske m;
        m.Setze_Text(Einsatzfelder, 14, text);
        m.Setze_Text(Patientenfelder, 9, text);
        Einstellungen e;
        // The login holds a tab, yet the request must keep six parts: the tab survives only inside
        // the scrambled part 1.
        e.Login = QStringLiteral("wache\t3");
        e.Passwort = text;
        Merker merker;
        merker.sonst = {1, 0, 1};
        merker.dispo = 1;
        const QDateTime jetzt(QDate(2026, 12, 5), QTime(14, 3, 22));
        const Erfassung erf = Erfassung_Bauen(m, QStringLiteral("AB"), e, merker, jetzt);

        // Only the texts inside scrambled parts may carry tabs or line breaks, so splitting on the
        // field separator must give exactly six parts.
        const QStringList teile = erf.anfrage.split(Protokoll::Feldtrenner);
        QCOMPARE(teile.size(), 6);
        QCOMPARE(teile[0], Protokoll::MOBILE_ERFASSUNG);
        QCOMPARE(Text_Entschluesseln(teile[1]), QStringLiteral("wache\t3\t") + zurueck);
        QCOMPARE(Entpacken(teile[2], 56).at(14), zurueck);
        QCOMPARE(Entpacken(teile[3], 109).at(9), zurueck);
        QCOMPARE(Entpacken(teile[3], 109).at(21), QStringLiteral("AB"));
        // The last two parts match the flags set above: sonst {1, 0, 1} and dispo 1.
        QCOMPARE(teile[4], QStringLiteral("101"));
        QCOMPARE(teile[5], QStringLiteral("1"));

        // The archive line: time, login, plain incident list, scrambled patient list, flags.
        // It keeps the text as typed; Log.dat converts it when the line is written.
        QStringList einsatz(56);
        // Built like the request's incident list: field 14 holds the typed text, field 16 is the
        // empty choice "-1", and the list ends with the separator.
        einsatz[14] = text;
        einsatz[16] = QStringLiteral("-1");
        const QString plain = einsatz.join(Protokoll::Listentrenner) + Protokoll::Listentrenner;
        // Time as dd.MM.yyyy hh:mm:ss, then the login with its tab, the plain list, the patient
        // part copied scrambled from the request, and the flags.
        QCOMPARE(erf.archiv_zeile, QStringLiteral("05.12.2026 14:03:22\twache\t3\t") + plain +
                                       u'\t' + teile[3] + QStringLiteral("\t101"));
    }
};

// No widgets are needed, since every slot works on the Testmaske double.
QTEST_GUILESS_MAIN(TestEntryRecord)
#include "test_entry_record.moc"
