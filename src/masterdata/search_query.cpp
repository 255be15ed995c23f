#include "masterdata/search_query.h"

#include <QRegularExpression>

namespace {

constexpr int Trigramm_Laenge = 3;

QString Muster_Sql(const Spaltenmuster& muster, const QString& praefix, int nummer) {
    QStringList teile;
    for (const QString& spalte : muster.spalten)
        teile << QStringLiteral("%1%2 LIKE ?%3").arg(praefix, spalte).arg(nummer);
    return QLatin1Char('(') + teile.join(QLatin1String(" OR ")) + QLatin1Char(')');
}

QString Phrase(const QString& text) {
    QString innen = text;
    innen.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + innen + QLatin1Char('"');
}

// The literal runs between LIKE wildcards that are long enough to hold a trigram.
QStringList Feste_Teile(const QString& text) {
    static const QRegularExpression joker(QStringLiteral("[%_]"));
    QStringList teile;
    for (const QString& teil : text.split(joker, Qt::SkipEmptyParts)) {
        if (teil.toUcs4().size() >= Trigramm_Laenge)
            teile << Phrase(teil);
    }
    return teile;
}

std::optional<QString> Muster_Ausdruck(const Spaltenmuster& muster) {
    const QStringList teile = Feste_Teile(muster.text);
    if (teile.isEmpty())
        return std::nullopt;
    return QStringLiteral("({%1} : (%2))")
        .arg(muster.spalten.join(QLatin1Char(' ')), teile.join(QLatin1String(" AND ")));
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
            werte << QLatin1Char('%') + muster.text + QLatin1Char('%');
    }
    return werte;
}

std::optional<QString> Index_Ausdruck(const Suchanfrage& anfrage) {
    QStringList alternativen;
    for (const Musterverbund& verbund : anfrage.alternativen) {
        QStringList teile;
        for (const Spaltenmuster& muster : verbund) {
            if (auto ausdruck = Muster_Ausdruck(muster))
                teile << *ausdruck;
        }
        if (teile.isEmpty())
            return std::nullopt;
        alternativen << QLatin1Char('(') + teile.join(QLatin1String(" AND ")) + QLatin1Char(')');
    }
    if (alternativen.isEmpty())
        return std::nullopt;
    return alternativen.join(QLatin1String(" OR "));
}
