#pragma once

#include <QTableWidget>

// Grid_Daten of the follow-up dialog: a row is chosen by a click or by the arrow keys and stays
// highlighted until another row is chosen. Focus arriving by Tab chooses nothing, and Tab and
// Shift+Tab leave the list rather than walk its cells.
class Einsatzliste : public QTableWidget {
    Q_OBJECT
public:
    explicit Einsatzliste(QWidget* parent = nullptr);

    // Replaces all rows; each column gets at least its design width (twips) and is wide enough
    // for every cell and its caption.
    void Zeilen_Setzen(const QList<QStringList>& zeilen, const QList<int>& design_breiten);
    // Highlights a row without reporting it as chosen.
    void Zeile_Markieren(int zeile);

signals:
    // The user chose a row (0 = the first under the heading).
    void Zeile_Gewaehlt(int zeile);

protected:
    void focusInEvent(QFocusEvent* event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override;
};
