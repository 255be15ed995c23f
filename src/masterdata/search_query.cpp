/*
 * Turns a Suchanfrage into parameterised SQL and into FTS5 MATCH expressions for the two indexes
 * of the cache. Bedingung_Sql numbers the patterns ?1, ?2 ... in the same order in which
 * Such_Parameter emits their bound values, so both must keep walking alternatives and patterns
 * identically. Index_Ausdruck and Kurz_Ausdruck share Ausdruck and differ only in how a pattern's
 * text is split into phrases: literal runs long enough for a trigram, or single characters and
 * neighbouring pairs. A pattern whose text yields no phrase is left out of its alternative, which
 * only widens the match.
 */
#include "masterdata/search_query.h"

#include <QRegularExpression>

namespace {

constexpr int Trigramm_Laenge = 3;

// The typed text up to its first NUL character. LIKE reads a bound pattern only that far,
// so a NUL turned "contains" into "ends with", and FTS5 refused the expression around it.
QString Suchtext(const Spaltenmuster& muster) {
    // indexOf gives -1 when there is no NUL, and left(-1) keeps the whole text; "ab\0c" gives
    // "ab".
    return muster.text.left(muster.text.indexOf(QChar(u'\0')));
}

// Every column of one pattern reuses the same parameter number: columns Name and Ort with prefix
// t. and nummer 2 give (t.Name LIKE ?2 OR t.Ort LIKE ?2).
QString Muster_Sql(const Spaltenmuster& muster, const QString& praefix, int nummer) {
    QStringList teile;
    for (const QString& spalte : muster.spalten)
        teile << QStringLiteral("%1%2 LIKE ?%3").arg(praefix, spalte).arg(nummer);
    return QLatin1Char('(') + teile.join(QLatin1String(" OR ")) + QLatin1Char(')');
}

QString Phrase(const QString& text) {
    QString innen = text;
    // Doubling quotes keeps a typed quote inside the FTS5 string: ab"c becomes "ab""c".
    innen.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + innen + QLatin1Char('"');
}

// The literal runs between LIKE wildcards.
QStringList Literale(const QString& text) {
    static const QRegularExpression joker(QStringLiteral("[%_]"));
    // SkipEmptyParts drops the empty runs between adjacent wildcards: a%bcd_e gives a, bcd, e.
    return text.split(joker, Qt::SkipEmptyParts);
}

// Runs long enough to hold a trigram, as phrases.
QStringList Trigramm_Teile(const QString& text) {
    QStringList teile;
    for (const QString& teil : Literale(text)) {
        // Counted in code points, so a surrogate pair is one character; ab%cdef keeps only "cdef".
        if (teil.toUcs4().size() >= Trigramm_Laenge)
            teile << Phrase(teil);
    }
    return teile;
}

// A literal run of one character as itself, a longer one as its pairs of neighbours.
QStringList Kurz_Teile(const QString& text) {
    QStringList teile;
    for (const QString& teil : Literale(text)) {
        const QList<uint> zeichen = teil.toUcs4();
        const auto* anfang = reinterpret_cast<const char32_t*>(zeichen.constData());
        if (zeichen.size() == 1)
            teile << Phrase(QString::fromUcs4(anfang, 1));
        // abc gives "ab" and "bc"; removeDuplicates folds the two "aa" phrases of aaa into one.
        for (qsizetype i = 0; i + 1 < zeichen.size(); ++i)
            teile << Phrase(QString::fromUcs4(anfang + i, 2));
    }
    teile.removeDuplicates();
    return teile;
}

std::optional<QString> Muster_Ausdruck(const Spaltenmuster& muster,
                                       QStringList (*teile_von)(const QString&)) {
    const QStringList teile = teile_von(Suchtext(muster));
    if (teile.isEmpty())
        return std::nullopt;
    return QStringLiteral("({%1} : (%2))")
        .arg(muster.spalten.join(QLatin1Char(' ')), teile.join(QLatin1String(" AND ")));
}

std::optional<QString> Ausdruck(const Suchanfrage& anfrage,
                                QStringList (*teile_von)(const QString&)) {
    QStringList alternativen;
    for (const Musterverbund& verbund : anfrage.alternativen) {
        QStringList teile;
        for (const Spaltenmuster& muster : verbund) {
            if (auto ausdruck = Muster_Ausdruck(muster, teile_von))
                teile << *ausdruck;
        }
        // An alternative with no usable pattern would match any row, so no expression can narrow
        // the whole OR.
        if (teile.isEmpty())
            return std::nullopt;
        alternativen << QLatin1Char('(') + teile.join(QLatin1String(" AND ")) + QLatin1Char(')');
    }
    if (alternativen.isEmpty())
        return std::nullopt;
    return alternativen.join(QLatin1String(" OR "));
}

} // namespace

QString Sql_Bezeichner(const QString& name) {
    return QLatin1Char('"') + QString(name).replace(QLatin1Char('"'), QLatin1String("\"\"")) +
           QLatin1Char('"');
}

QString Bedingung_Sql(const Suchanfrage& anfrage, const QString& praefix) {
    QStringList alternativen;
    int nummer = 1;
    for (const Musterverbund& verbund : anfrage.alternativen) {
        QStringList teile;
        for (const Spaltenmuster& muster : verbund)
            teile << Muster_Sql(muster, praefix, nummer++);
        alternativen << QLatin1Char('(') + teile.join(QLatin1String(" AND ")) + QLatin1Char(')');
    }
    return alternativen.join(QLatin1String(" OR "));
}

QString Such_Sql(const Suchanfrage& anfrage) {
    return QStringLiteral("SELECT * FROM %1 WHERE %2 LIMIT %3")
        .arg(anfrage.tabelle, Bedingung_Sql(anfrage))
        .arg(anfrage.grenze);
}

QStringList Such_Parameter(const Suchanfrage& anfrage) {
    QStringList werte;
    for (const Musterverbund& verbund : anfrage.alternativen) {
        for (const Spaltenmuster& muster : verbund)
            werte << QLatin1Char('%') + Suchtext(muster) + QLatin1Char('%');
    }
    return werte;
}

std::optional<QString> Index_Ausdruck(const Suchanfrage& anfrage) {
    return Ausdruck(anfrage, Trigramm_Teile);
}

std::optional<QString> Kurz_Ausdruck(const Suchanfrage& anfrage) {
    return Ausdruck(anfrage, Kurz_Teile);
}
