#include "frame/ansi_text.h"

#include <array>

namespace {

// Bytes 0x80 to 0x9F; the five bytes Windows-1252 leaves undefined keep their C1 code point.
constexpr std::array<char16_t, 32> Obere_Steuerzeichen = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

int Ansi_Code(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return u;
    for (int i = 0; i < int(Obere_Steuerzeichen.size()); ++i)
        if (Obere_Steuerzeichen[i] == u)
            return 0x80 + i;
    return '?';
}

QChar Ansi_Zeichen(int code) {
    if (code >= 0x80 && code < 0xA0)
        return QChar(Obere_Steuerzeichen[code - 0x80]);
    return QChar(char16_t(code & 0xFF));
}

QByteArray Ansi_Bytes(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character beyond the 16-bit range is one character, so it becomes one "?".
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        bytes.append(char(Ansi_Code(text[i])));
    }
    return bytes;
}

QString Ansi_Text(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = Ansi_Zeichen(static_cast<unsigned char>(bytes[i]));
    return text;
}
