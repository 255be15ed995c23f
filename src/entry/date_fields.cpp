/*
 * Normalises the text of date and time fields and names the fields of a form whose text cannot be
 * read as a date or time.
 */
#include "entry/date_fields.h"

#include "frame/date_format.h"

namespace {

// The birth date has its caption beside the box; a triage time is named after its row.
QString Name(const Felddefinition& d) {
    // Relies on the field numbered one below in the same group existing, since its definition is
    // used without a check.
    if (d.art == Feldart::Zeit)
        return QStringLiteral("Uhrzeit ") + Felddefinition_Von(d.gruppe, d.nr - 1)->beschriftung;
    if (d.beschriftung.isEmpty())
        return QStringLiteral("Geburtsdatum");
    return QStringLiteral("Datum ") + d.beschriftung;
}

} // namespace

std::optional<QString> Datumsfeld_Text(Feldart art, const QString& text) {
    // An empty field counts as valid for every kind.
    if (text.isEmpty())
        return text;
    if (art == Feldart::Datum) {
        const QDate datum = Datum_Lesen(text);
        return datum.isValid() ? std::optional(Kurzdatum(datum)) : std::nullopt;
    }
    if (art == Feldart::Zeit) {
        const QTime zeit = Uhrzeit_Lesen(text);
        return zeit.isValid() ? std::optional(Uhrzeit(zeit)) : std::nullopt;
    }
    return text;
}

QStringList Ungueltige_Datumsfelder(const Einsatzmaske& maske) {
    QStringList namen;
    // Other kinds of field always yield a value, so only date and time fields can end up in the
    // list.
    for (const Felddefinition& d : Feldkatalog())
        if (!Datumsfeld_Text(d.art, maske.Text(d.gruppe, d.nr)))
            namen << Name(d);
    return namen;
}
