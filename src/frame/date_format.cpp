#include "frame/date_format.h"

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
    for (const char* format : {"d.M.yyyy", "d.M.yy"}) {
        const QDate datum = QDate::fromString(text.trimmed(), QLatin1String(format));
        if (datum.isValid())
            return datum;
    }
    return {};
}

QDateTime Datum_Zeit_Lesen(const QString& text) {
    for (const char* format : {"d.M.yyyy H:mm", "d.M.yyyy H:mm:ss", "d.M.yyyy"}) {
        const QDateTime moment = QDateTime::fromString(text.trimmed(), QLatin1String(format));
        if (moment.isValid())
            return moment;
    }
    return {};
}
