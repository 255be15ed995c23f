/*
 * Builds the focusless lookup grid with 15 fixed columns, fills it with whole rows of text, reads
 * rows back and moves the current row for the entry field. Widths are stored in twips in m_Breiten
 * as they were set, while the view gets them converted by Pixel. Column 1 is stored but stays
 * hidden. Row moves, whether from the keyboard helpers or from clicks, leave the grid as
 * Zeile_Gewechselt and Zelle_Geklickt.
 */
#include "masterdata/autofill_grid.h"

#include "appearance/twips.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

// Column 1 "ID", then "S1" to "S14"; the captions are never shown (no header row).
QString Titel(int spalte) {
    return spalte == 1 ? QStringLiteral("ID") : QStringLiteral("S%1").arg(spalte - 1);
}

// Widths in twips as the design sets them up.
int Anfangsbreite(int spalte) {
    // Column 1 gets 300 twips, columns 2 to 11 get 2000 and columns 12 to 15 get 1000; for
    // example, column 12 is 1000.
    return spalte == 1 ? 300 : spalte <= 11 ? 2000 : 1000;
}

} // namespace

Autofill_Grid::Autofill_Grid(QWidget* parent) : QTableWidget(parent) {
    setObjectName(QStringLiteral("grid_autofill"));
    setFocusPolicy(Qt::NoFocus);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setShowGrid(true);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    QPalette farben = palette();
    farben.setColor(QPalette::Base, QColor(171, 171, 171));
    setPalette(farben);
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPointSizeF(9.75);
    schrift.setBold(true);
    setFont(schrift);
    setGeometry(Pixel_Rechteck(6240, 960, 3255, 7815));
    Grid_Einrichten();
    hide();

    // Only a change of row is passed on: a move to another column of the same row, or a cleared
    // current cell (row -1), emits nothing.
    connect(this, &QTableWidget::currentCellChanged, this, [this](int zeile, int, int vorher, int) {
        if (zeile >= 0 && zeile != vorher)
            emit Zeile_Gewechselt(zeile);
    });
    connect(this, &QTableWidget::cellClicked, this, &Autofill_Grid::Zelle_Geklickt);
}

void Autofill_Grid::Grid_Einrichten() {
    setUpdatesEnabled(false);
    setColumnCount(Spaltenzahl);
    m_Breiten.fill(0, Spaltenzahl);
    for (int spalte = 1; spalte <= Spaltenzahl; ++spalte) {
        setHorizontalHeaderItem(spalte - 1, new QTableWidgetItem(Titel(spalte)));
        Breiten_Setzen({{spalte, Anfangsbreite(spalte)}});
    }
    setUpdatesEnabled(true);
    ID_Verbergen();
}

void Autofill_Grid::Breiten_Setzen(const QList<QPair<int, int>>& breiten) {
    for (const auto& [spalte, twips] : breiten) {
        m_Breiten[spalte - 1] = twips;
        // Column 1 keeps its stored width but is never shown or resized here, so no width list can
        // bring the ID back.
        if (spalte == 1)
            continue;
        setColumnHidden(spalte - 1, twips == 0);
        if (twips > 0)
            setColumnWidth(spalte - 1, Pixel(twips));
    }
}

void Autofill_Grid::Zeilen_Setzen(const QList<QStringList>& zeilen) {
    setUpdatesEnabled(false);
    // Dropping to zero rows first discards every old item. Cells past column 15 are left out, and
    // short rows leave cells without an item, which Zeile reads as empty text.
    setRowCount(0);
    setRowCount(int(zeilen.size()));
    for (int r = 0; r < zeilen.size(); ++r) {
        for (int s = 0; s < qMin(int(zeilen[r].size()), Spaltenzahl); ++s)
            setItem(r, s, new QTableWidgetItem(zeilen[r][s]));
    }
    setUpdatesEnabled(true);
}

QStringList Autofill_Grid::Zeile(int zeile) const {
    QStringList werte;
    for (int s = 0; s < columnCount(); ++s) {
        const QTableWidgetItem* zelle = item(zeile, s);
        werte << (zelle ? zelle->text() : QString());
    }
    return werte;
}

void Autofill_Grid::Zeile_Waehlen(int zeile) {
    // Rows out of range are ignored, so Vorherige_Zeile on row 0 does nothing. Without a current
    // column it lands on index 1, because index 0 is the hidden ID.
    if (zeile >= 0 && zeile < rowCount())
        setCurrentCell(zeile, currentColumn() < 0 ? 1 : currentColumn());
}

void Autofill_Grid::Spalte_Zeigen(int spalte) {
    horizontalScrollBar()->setValue(0);
    scrollTo(model()->index(qMax(currentRow(), 0), spalte - 1), EnsureVisible);
}
