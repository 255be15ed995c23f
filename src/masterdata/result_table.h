#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The text table a query leaves behind, addressed (field position, row position) from 0.
// Positions outside the filled part read as the empty text, so a layout that names more
// columns than a table has simply shows empty cells.
class Ergebnis_Tabelle {
public:
    void Leeren() {
        m_Zeilen.clear();
        m_Felder = 1;
    }
    void Zeile_Anfuegen(QStringList werte) {
        m_Felder = qMax(m_Felder, int(werte.size()) + 1);
        m_Zeilen.append(std::move(werte));
    }

    QString Zelle(int feld, int zeile) const {
        if (zeile < 0 || zeile >= m_Zeilen.size())
            return QString();
        return m_Zeilen[zeile].value(feld);
    }
    // Field and row positions in use, one spare position each as the query leaves it.
    int Feldpositionen() const { return m_Felder; }
    int Zeilenpositionen() const { return int(m_Zeilen.size()) + 1; }
    int Zeilenzahl() const { return int(m_Zeilen.size()); }

private:
    QList<QStringList> m_Zeilen;
    int m_Felder = 1;
};
