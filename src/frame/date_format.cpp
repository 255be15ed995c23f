/*
 * Formats and parses German dates and times with fixed patterns instead of the locale. The parsers
 * return invalid values for any text they do not accept.
 */
#include "frame/date_format.h"

#include <QStringList>

namespace {
const QString Datumsformat = QStringLiteral("dd.MM.yyyy");
}

QString Kurzdatum(const QDate& datum) {
    return datum.toString(Datumsformat);
}

QString Uhrzeit(const QTime& zeit) {
    return zeit.toString(QStringLiteral("HH:mm"));
}

QString Allgemeines_Datum(const QDateTime& moment) {
    return moment.toString(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
}

QString Datum_Und_Uhrzeit(const QDateTime& moment) {
    return moment.toString(QStringLiteral("dd.MM.yyyy HH:mm"));
}

QDate Datum_Lesen(const QString& text) {
    QStringList teile = text.trimmed().split(u'.');
    // Two-digit years as the desktop reads them: 00 to 29 in this century, 30 to 99 in the last.
    if (teile.size() == 3 && teile[2].size() == 2)
        teile[2].prepend(teile[2] < u"30" ? u"20" : u"19");
    // "d.M.yyyy" also accepts a two-digit day and month; any other number of parts fails here.
    return QDate::fromString(teile.join(u'.'), QStringLiteral("d.M.yyyy"));
}

QTime Uhrzeit_Lesen(const QString& text) {
    // "H:m" is tried first and rejects a time with seconds, which "H:m:s" then accepts.
    for (const char* format : {"H:m", "H:m:s"}) {
        const QTime zeit = QTime::fromString(text.trimmed(), QLatin1String(format));
        if (zeit.isValid())
            return zeit;
    }
    return {};
}

// The date as Datum_Lesen reads it, then an optional time after one blank.
QDateTime Datum_Zeit_Lesen(const QString& text) {
    // simplified() collapses runs of blanks, so several blanks between date and time still give
    // two parts.
    const QStringList teile = text.simplified().split(u' ');
    const QDate datum = Datum_Lesen(teile.first());
    // A date alone reads as midnight; a third part makes the whole result invalid.
    const QTime zeit = teile.size() == 1 ? QTime(0, 0) : Uhrzeit_Lesen(teile.value(1));
    if (teile.size() > 2 || !datum.isValid() || !zeit.isValid())
        return {};
    return QDateTime(datum, zeit);
}
