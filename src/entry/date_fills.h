#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Age in whole years on the given day; a birth date in the future gives 0 or less.
int Alter_Berechnen(const QDate& geburt, const QDate& heute);

// "TP-Zeit" shifted by the given minutes: from its own date and time, or from now when it
// is empty. Empty result when the text is no date and time.
std::optional<QString> TP_Zeit_Verschieben(const QString& text, int minuten,
                                           const QDateTime& jetzt);

// The text a double-click writes into a patient field, or empty when the field has none.
std::optional<QString> Schnellfuellung(int patient_nr, const QDateTime& jetzt);
