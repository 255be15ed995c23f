#pragma once

#include "entry/field_catalogue.h"
#include "entry/record_access.h"

#include <map>

// The record without windows: texts and choices held per catalogue field; numbers outside the
// catalogue read empty (-1 for a choice) and ignore writes, as on the form.
class Testmaske : public Einsatzmaske {
public:
    QString Text(Feldgruppe g, int nr) const override {
        const auto it = m_Texte.find({g, nr});
        return it == m_Texte.end() ? QString() : it->second;
    }
    void Setze_Text(Feldgruppe g, int nr, const QString& text) override {
        if (Felddefinition_Von(g, nr))
            m_Texte[{g, nr}] = text;
    }
    int Auswahl(Feldgruppe g, int nr) const override {
        const auto it = m_Auswahl.find({g, nr});
        return it == m_Auswahl.end() ? -1 : it->second;
    }
    void Setze_Auswahl(Feldgruppe g, int nr, int position) override {
        if (Felddefinition_Von(g, nr))
            m_Auswahl[{g, nr}] = position;
    }
    QStringList Liste(Feldgruppe, int) const override { return {}; }
    void Setze_Haken(Feldgruppe g, int nr, int zustand) override {
        Setze_Text(g, nr, zustand ? QStringLiteral("1") : QString());
    }

private:
    std::map<std::pair<Feldgruppe, int>, QString> m_Texte;
    std::map<std::pair<Feldgruppe, int>, int> m_Auswahl;
};
