/*
 * Holds the follow-up dialog's incident table: each row is selected whole, one at a time, and
 * nothing can be edited. A row the user chooses is reported through Zeile_Gewaehlt, which the
 * selection-model lambda emits. Zeilen_Setzen and Zeile_Markieren block this object's signals, so
 * loading rows or highlighting one from code reports nothing. selectionCommand keeps a chosen row
 * from being deselected.
 */
#include "followup/incident_list.h"

#include "appearance/twips.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <algorithm>

Einsatzliste::Einsatzliste(QWidget* parent) : QTableWidget(parent) {
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    // Only the first selected row counts, and SingleSelection allows at most one. An empty
    // selection, as when the rows are cleared, emits nothing.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList zeilen = selectionModel()->selectedRows();
        if (!zeilen.isEmpty())
            emit Zeile_Gewaehlt(zeilen.first().row());
    });
}

void Einsatzliste::Zeilen_Setzen(const QList<QStringList>& zeilen,
                                 const QList<int>& design_breiten) {
    setUpdatesEnabled(false);
    {
        // The blocker suppresses Zeile_Gewaehlt, which the lambda would emit from this object when
        // setRowCount(0) drops the old selection.
        const QSignalBlocker sperre(this);
        setRowCount(0);
        setRowCount(int(zeilen.size()));
        for (int zeile = 0; zeile < int(zeilen.size()); ++zeile)
            for (int spalte = 0; spalte < int(zeilen[zeile].size()); ++spalte)
                setItem(zeile, spalte, new QTableWidgetItem(zeilen[zeile][spalte]));
    }
    // Widths are set after the items exist, so sizeHintForColumn measures the new text. Each
    // column takes the largest of its design width in pixels, its widest cell and its caption.
    for (int spalte = 0; spalte < int(design_breiten.size()); ++spalte)
        setColumnWidth(spalte, std::max({Pixel(design_breiten[spalte]), sizeHintForColumn(spalte),
                                         horizontalHeader()->sectionSizeHint(spalte)}));
    setUpdatesEnabled(true);
}

void Einsatzliste::Zeile_Markieren(int zeile) {
    const QSignalBlocker sperre(this);
    selectRow(zeile);
}

void Einsatzliste::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    // The view makes the first row current on focus; with nothing highlighted that row would
    // look unchosen, and the first arrow key would skip it.
    if (!selectionModel()->hasSelection())
        selectionModel()->clearCurrentIndex();
}

// A chosen row cannot be taken back (Ctrl+click, Ctrl+Space): it stays highlighted.
QItemSelectionModel::SelectionFlags Einsatzliste::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* event) const {
    const auto befehl = QTableWidget::selectionCommand(index, event);
    // Ctrl+click and Ctrl+Space ask for Deselect or Toggle; answering NoUpdate leaves the current
    // highlight as it is.
    if (befehl & (QItemSelectionModel::Deselect | QItemSelectionModel::Toggle))
        return QItemSelectionModel::NoUpdate;
    return befehl;
}
