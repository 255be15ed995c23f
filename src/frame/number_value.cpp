/*
 * Reads the leading number of a text: blanks, an optional sign, digits with an optional "."
 * fraction, then an exponent. The scanning only finds the end of the number; from_chars converts
 * the Latin-1 slice. The integer readers round that value half to even and check it against their
 * bounds, giving no value or 0 when it does not fit.
 */
#include "frame/number_value.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

bool Ist_Ziffer(QChar c) {
    return c >= u'0' && c <= u'9';
}

qsizetype Ziffern_Ueberspringen(QStringView text, qsizetype i) {
    while (i < text.size() && Ist_Ziffer(text[i]))
        ++i;
    return i;
}

// Length of the exponent part "e[+-]digits" at i, or 0 when none follows.
qsizetype Exponent_Laenge(QStringView text, qsizetype i) {
    if (i >= text.size() || (text[i] != u'e' && text[i] != u'E'))
        return 0;
    qsizetype j = i + 1;
    if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
        ++j;
    const qsizetype ende = Ziffern_Ueberspringen(text, j);
    // An "e" or "e+" with no digits after it is not part of the number, so "2e" reads as 2.
    return ende > j ? ende - i : 0;
}

} // namespace

double Zahlenwert(QStringView text) {
    qsizetype start = 0;
    while (start < text.size() && (text[start] == u' ' || text[start] == u'\t'))
        ++start;
    qsizetype i = start;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    const qsizetype ziffern_start = i;
    i = Ziffern_Ueberspringen(text, i);
    // A lone "." or sign has no digits and gives 0; ".5" and "5." both count as numbers.
    bool hat_ziffern = i > ziffern_start;
    if (i < text.size() && text[i] == u'.') {
        const qsizetype nach_punkt = Ziffern_Ueberspringen(text, i + 1);
        hat_ziffern = hat_ziffern || nach_punkt > i + 1;
        i = nach_punkt;
    }
    if (!hat_ziffern)
        return 0;
    i += Exponent_Laenge(text, i);
    // from_chars does not accept a leading "+", so it is skipped; a "-" stays.
    if (text[start] == u'+')
        ++start;
    // from_chars reads "." as the decimal point whatever the locale; out of range leaves 0.
    const QByteArray zahl = text.mid(start, i - start).toLatin1();
    double wert = 0;
    std::from_chars(zahl.cbegin(), zahl.cend(), wert);
    return wert;
}

double Runden_Gerade(double value) {
    // nearbyint uses the current rounding mode, which by default rounds halves to even: 2.5 gives
    // 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

std::optional<qint64> Ganzzahl_Im_Bereich(QStringView text, qint64 min, qint64 max) {
    const double wert = Runden_Gerade(Zahlenwert(text));
    // Exactly the doubles in [-2^63, 2^63) convert to a 64-bit integer; double(max) may round up.
    if (!(wert >= -0x1p63 && wert < 0x1p63))
        return std::nullopt;
    const qint64 ganz = qint64(wert);
    if (ganz < min || ganz > max)
        return std::nullopt;
    return ganz;
}

qint32 Ganzzahlwert(QStringView text) {
    // "2147483648" exceeds the qint32 maximum and gives 0, not a wrapped value.
    return qint32(Ganzzahl_Im_Bereich(text, std::numeric_limits<qint32>::min(),
                                      std::numeric_limits<qint32>::max())
                      .value_or(0));
}
