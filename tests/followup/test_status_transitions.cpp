/*
 * Checks Statuswechsel_Erlaubt, which returns 1 or 0 as qint16 for a move from one status to
 * another. The data-driven case crosses a table of permitted moves with current values that
 * include qint16 extremes, so any current outside a target's set must give 0.
 */
#include "followup/status_transitions.h"

#include <QSet>
#include <QtTest>

class TestStatusTransitions : public QObject {
    Q_OBJECT
private slots:
    // Every current status a label can yield against every status a crew can choose.
    void transition_data() {
        QTest::addColumn<int>("aktuell");
        QTest::addColumn<int>("ziel");
        QTest::addColumn<int>("erlaubt");

        // Each pair is a target and the current statuses allowed to reach it; for example 4 is
        // reachable only from 3.
        const QList<QPair<int, QSet<int>>> erlaubt_von = {
            {1, {2, 3, 4, 5, 6, 7, 8}}, {2, {1, 3, 4, 5, 6, 7, 8}},
            {3, {1, 2, 5, 6, 7, 8}},    {4, {3}},
            {7, {1, 2, 3, 4, 5, 6, 8}}, {8, {1, 2, 3, 4, 5, 6, 7}},
            {6, {1, 2, 5, 7, 8, 9, 0}}};
        // Values beyond 0 to 9, up to the qint16 limits, check that out-of-range current values
        // are refused rather than wrapped.
        const QList<int> aktuelle = {-32768, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 32767};
        for (const auto& [ziel, von] : erlaubt_von)
            for (int aktuell : aktuelle)
                QTest::addRow("%d -> %d", aktuell, ziel)
                    << aktuell << ziel << int(von.contains(aktuell));
    }
    void transition() {
        QFETCH(int, aktuell);
        QFETCH(int, ziel);
        QFETCH(int, erlaubt);
        QCOMPARE(Statuswechsel_Erlaubt(qint16(aktuell), qint16(ziel)), qint16(erlaubt));
    }

    // Targets no option offers, and targets outside the table, are never reached.
    void unreachable_targets() {
        // Only current values 0 to 9 are tried here, since the data-driven case already covers
        // wider ones.
        for (int ziel : {-1, 0, 5, 9, 10, 32767})
            for (int aktuell = 0; aktuell <= 9; ++aktuell)
                QCOMPARE(Statuswechsel_Erlaubt(qint16(aktuell), qint16(ziel)), qint16(0));
    }
};

QTEST_APPLESS_MAIN(TestStatusTransitions)
#include "test_status_transitions.moc"
