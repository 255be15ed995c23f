#pragma once

#include <QByteArray>
#include <QString>

// Text crosses files and the wire as Windows-1252, one byte per character.
// Every byte value maps to exactly one character and back; a character the
// code page cannot represent becomes "?".

int Ansi_Code(QChar c);
QChar Ansi_Zeichen(int code);
QByteArray Ansi_Bytes(const QString& text);
QString Ansi_Text(const QByteArray& bytes);
