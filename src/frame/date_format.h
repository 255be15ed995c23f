#pragma once

#include <QDateTime>
#include <QString>

// German formats whatever the system locale is: the server and the archive expect them.
QString Kurzdatum(const QDate& datum);              // dd.MM.yyyy
QString Uhrzeit(const QTime& zeit);                 // HH:mm
QString Allgemeines_Datum(const QDateTime& moment); // dd.MM.yyyy HH:mm:ss
QString Datum_Und_Uhrzeit(const QDateTime& moment); // dd.MM.yyyy HH:mm
QDate Datum_Lesen(const QString& text);             // invalid when not a date
QTime Uhrzeit_Lesen(const QString& text);           // H:mm, also H:m and H:mm:ss
QDateTime Datum_Zeit_Lesen(const QString& text);    // a date, a blank and a time; or a date
