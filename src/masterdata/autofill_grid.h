#pragma once

#include <QList>
#include <QPair>
#include <QStringList>
#include <QTableWidget>

// grid_autofill: the drop-down grid that floats over the entry form and lists the master
// rows matching the typed text. Columns are numbered from 1 as the lookup catalogue names
// them; column 1 ("ID") stays hidden. It never takes the focus, so keys stay in the field.
class Autofill_Grid : public QTableWidget {
    Q_OBJECT
public:
    static constexpr int Spaltenzahl = 15;

    explicit Autofill_Grid(QWidget* parent = nullptr);

    // (column, twips) pairs; a width of 0 makes the column invisible. Other columns keep
    // the width they had.
    void Breiten_Setzen(const QList<QPair<int, int>>& breiten);
    int Breite(int spalte) const { return m_Breiten.value(spalte - 1); }
    void ID_Verbergen() { setColumnHidden(0, true); }

    // Replaces all rows; each row holds the values of columns 1, 2, ...
    void Zeilen_Setzen(const QList<QStringList>& zeilen);
    QStringList Zeile(int zeile) const;

    // Scrolls sideways as little as needed to show the column (from 1) whole, or from its
    // left edge when it is wider than the grid.
    void Spalte_Zeigen(int spalte);

    void Erste_Zeile() { Zeile_Waehlen(0); }
    void Naechste_Zeile() { Zeile_Waehlen(currentRow() + 1); }
    void Vorherige_Zeile() { Zeile_Waehlen(currentRow() - 1); }

signals:
    // The current row changed, also when the program moved it.
    void Zeile_Gewechselt(int zeile);
    void Zelle_Geklickt(int zeile, int spalte);

private:
    void Grid_Einrichten();
    void Zeile_Waehlen(int zeile);

    QList<int> m_Breiten;
};
