#pragma once

#include "entry/field_catalogue.h"

#include <QStringList>
#include <optional>

// The text a date or time field holds once it is left: a date as dd.MM.yyyy, a time as
// HH:mm, the empty text and the text of any other kind of field as they are. No value when
// the text is no valid date or time.
std::optional<QString> Datumsfeld_Text(Feldart art, const QString& text);

// The date and time fields whose text is no valid date or time, by name, in field order.
QStringList Ungueltige_Datumsfelder(const Einsatzmaske& maske);
