/*
 * Computes ages and the date and time texts the patient fields get by a double-click or by
 * shifting "TP-Zeit". Schnellfelder ties patient field numbers to what they are filled with.
 */
#include "entry/date_fills.h"

#include "frame/date_format.h"

#include <QList>
#include <algorithm>

namespace {

enum class Fuellart { Datum_Und_Zeit, Nur_Datum, Nur_Zeit };

struct Schnellfeld {
    int nr;
    Fuellart art;
};

const QList<Schnellfeld> Schnellfelder{
    {18, Fuellart::Datum_Und_Zeit}, {20, Fuellart::Datum_Und_Zeit}, {47, Fuellart::Nur_Datum},
    {51, Fuellart::Nur_Datum},      {55, Fuellart::Nur_Datum},      {59, Fuellart::Nur_Datum},
    {48, Fuellart::Nur_Zeit},       {52, Fuellart::Nur_Zeit},       {56, Fuellart::Nur_Zeit},
    {60, Fuellart::Nur_Zeit},
};

} // namespace

int Alter_Berechnen(const QDate& geburt, const QDate& heute) {
    // Example: born on 15.08.2000, on 14.08.2024 the years give 24, the months are equal and 15 is
    // greater than 14, so the result is 23.
    int alter = heute.year() - geburt.year();
    if (geburt.month() > heute.month() ||
        (geburt.month() == heute.month() && geburt.day() > heute.day()))
        --alter;
    return alter;
}

std::optional<QString> TP_Zeit_Verschieben(const QString& text, int minuten,
                                           const QDateTime& jetzt) {
    // Only an empty text falls back to now. A text that cannot be read gives an invalid value and
    // so no result.
    const QDateTime basis = text.isEmpty() ? jetzt : Datum_Zeit_Lesen(text);
    if (!basis.isValid())
        return std::nullopt;
    // Widened to qint64 before multiplying so large minute counts do not overflow int when turned
    // into seconds.
    return Datum_Und_Uhrzeit(basis.addSecs(qint64(minuten) * 60));
}

std::optional<QString> Schnellfuellung(int patient_nr, const QDateTime& jetzt) {
    // Unlisted numbers give no result, so the caller leaves the field alone.
    const auto it = std::find_if(Schnellfelder.begin(), Schnellfelder.end(),
                                 [&](const Schnellfeld& s) { return s.nr == patient_nr; });
    if (it == Schnellfelder.end())
        return std::nullopt;
    switch (it->art) {
    case Fuellart::Datum_Und_Zeit:
        return Datum_Und_Uhrzeit(jetzt);
    case Fuellart::Nur_Datum:
        return Kurzdatum(jetzt.date());
    case Fuellart::Nur_Zeit:
        // Nur_Zeit leaves the switch and falls to the time-only return below.
        break;
    }
    return Uhrzeit(jetzt.time());
}
