#pragma once

#include "entry/record_access.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>
#include <memory>

class Datenbank;

// Writes a fresh SQLite file from SQL text (tests only; the program never writes it).
void Datenbank_Anlegen(const QString& pfad, const QString& sql);

// The rows of every lookup field for each of the texts, in that order.
QList<QList<QStringList>> Alle_Zeilen(const std::shared_ptr<Datenbank>& db,
                                      const QStringList& texte);

// The small master database the lookup tests walk.
extern const char* const Fixture_Sql;

// An entry record in memory that logs every write as "T7=text" / "P5=text" (text),
// "A42=2" (choice position) and "H15=1" (check state), T for incident, P for patient.
class Test_Maske : public Einsatzmaske {
public:
    QString Text(Feldgruppe gruppe, int nr) const override { return m_Texte.value({gruppe, nr}); }
    void Setze_Text(Feldgruppe gruppe, int nr, const QString& text) override;
    int Auswahl(Feldgruppe gruppe, int nr) const override;
    void Setze_Auswahl(Feldgruppe gruppe, int nr, int position) override;
    QStringList Liste(Feldgruppe gruppe, int nr) const override;
    void Setze_Haken(Feldgruppe gruppe, int nr, int zustand) override;

    QStringList protokoll;

private:
    QMap<QPair<int, int>, QString> m_Texte;
    QMap<QPair<int, int>, int> m_Auswahl;
};
