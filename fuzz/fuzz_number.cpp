// The number value of a text, its rounding and its range checks.
//
// Input: 8 bytes of a double, 8 of an integer, 8 and 8 of the bounds of a range, then a text
// (read as Windows-1252 and as UTF-8). Any text gives a finite value whose even rounding is
// within half of it, and the range check holds exactly the rounded values inside the range.
// The double and the integer, written as text, read back as themselves.
#include "fuzz_support.h"

#include "frame/ansi_text.h"
#include "frame/number_value.h"

#include <QLocale>
#include <QString>
#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

template <typename T> T Wert(Eingabe& ein) {
    T wert{};
    const QByteArray b = ein.Bytes(sizeof(T));
    std::memcpy(&wert, b.constData(), size_t(b.size()));
    return wert;
}

void Rundung_Pruefen(double x) {
    const double r = Runden_Gerade(x);
    Pruefen(r == std::trunc(r), "rounding gives no whole number");
    Pruefen(std::fabs(r - x) <= 0.5, "rounding moves more than a half");
    if (std::fabs(r - x) == 0.5)
        Pruefen(std::fmod(r, 2.0) == 0.0, "a half rounds to the odd neighbour");
}

void Text_Pruefen(const QString& text, qint64 min, qint64 max) {
    const double x = Zahlenwert(text);
    Pruefen(std::isfinite(x), "number value not finite");
    Rundung_Pruefen(x);
    // On x86-64 a long double holds every 64-bit integer exactly.
    const long double r = Runden_Gerade(x);
    const auto ganz = Ganzzahl_Im_Bereich(text, min, max);
    Pruefen(ganz.has_value() == (r >= min && r <= max), "range check misjudges the value");
    if (ganz)
        Pruefen(static_cast<long double>(*ganz) == r, "range check gives another value");
    const auto ganz32 = Ganzzahl_Im_Bereich(text, std::numeric_limits<qint32>::min(),
                                            std::numeric_limits<qint32>::max());
    Pruefen(Ganzzahlwert(text) == ganz32.value_or(0), "32-bit value differs from its range check");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Eingabe ein(data, size);
    const double d = Wert<double>(ein);
    const qint64 n = Wert<qint64>(ein);
    const qint64 a = Wert<qint64>(ein);
    const qint64 b = Wert<qint64>(ein);
    const QByteArray text = ein.Rest();
    Text_Pruefen(Ansi_Text(text), std::min(a, b), std::max(a, b));
    Text_Pruefen(QString::fromUtf8(text), std::min(a, b), std::max(a, b));

    if (std::isfinite(d)) {
        Rundung_Pruefen(d);
        if (d == 0 || std::fabs(d) >= DBL_MIN) {
            const QString s = QString::number(d, 'g', QLocale::FloatingPointShortest);
            Pruefen(Zahlenwert(QStringLiteral(" ") + s + QStringLiteral("x")) == d,
                    "a written double does not read back");
        }
    }
    if (n >= -(qint64(1) << 53) && n <= (qint64(1) << 53)) {
        const auto ganz = Ganzzahl_Im_Bereich(QString::number(n), std::min(a, n), std::max(b, n));
        Pruefen(ganz == n, "a written integer does not read back");
    }
    return 0;
}
