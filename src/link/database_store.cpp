#include "link/database_store.h"

#include "frame/ansi_text.h"
#include "frame/number_value.h"

#include <QByteArrayView>
#include <QDir>
#include <QSaveFile>
#include <limits>
#include <optional>

namespace {

constexpr qsizetype Mindestlaenge = 1001; // 1000 bytes or fewer are refused
const QByteArray SQLite_Kopf("SQLite format 3\0", 16);
const QString CRLF = QStringLiteral("\r\n");

struct Datenbank_Antwort {
    QByteArrayView inhalt; // everything after the second tab
    std::optional<qint64> groesse;
};

Datenbank_Antwort Zerlegen(const QByteArray& antwort) {
    const qsizetype tab1 = antwort.indexOf('\t');
    if (tab1 < 0)
        return {};
    const qsizetype tab2 = antwort.indexOf('\t', tab1 + 1);
    const QByteArrayView feld1 =
        QByteArrayView(antwort).sliced(tab1 + 1, (tab2 < 0 ? antwort.size() : tab2) - tab1 - 1);
    const auto groesse =
        Ganzzahl_Im_Bereich(Ansi_Text(feld1.toByteArray()), 0, std::numeric_limits<qint64>::max());
    if (tab2 < 0)
        return {{}, groesse};
    return {QByteArrayView(antwort).sliced(tab2 + 1), groesse};
}

QString Pruefen(const Datenbank_Antwort& a) {
    if (!a.groesse || *a.groesse != a.inhalt.size())
        return QStringLiteral("Die Datei hat %1 Bytes, angekündigt waren %2.")
            .arg(a.inhalt.size())
            .arg(a.groesse ? QString::number(*a.groesse) : QStringLiteral("?"));
    if (!a.inhalt.startsWith(SQLite_Kopf))
        return QStringLiteral("Die Datei ist keine SQLite-3-Datenbank.");
    return {};
}

} // namespace

Speicher_Ergebnis Datenbank_Speichern(const QByteArray& antwort, const QString& ziel_pfad) {
    const Datenbank_Antwort a = Zerlegen(antwort);
    if (a.inhalt.size() < Mindestlaenge)
        return {Speicher_Ergebnis::Zu_Kurz, {}};
    if (const QString fehler = Pruefen(a); !fehler.isEmpty())
        return {Speicher_Ergebnis::Fehler, fehler};
    QSaveFile datei(ziel_pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return {Speicher_Ergebnis::Fehler, datei.errorString()};
    // commit() flushes, syncs and renames; an unfinished write makes it fail and drops the
    // temporary file.
    const bool ganz = datei.write(a.inhalt.data(), a.inhalt.size()) == a.inhalt.size();
    if (!ganz || !datei.commit())
        return {Speicher_Ergebnis::Fehler, datei.errorString()};
    return {Speicher_Ergebnis::Gespeichert, {}};
}

void Datenbank_Schreiben(const QByteArray& antwort, const QString& ziel_pfad, Meldungen& meldungen,
                         const std::function<void()>& balken_auf_null) {
    const Speicher_Ergebnis e = Datenbank_Speichern(antwort, ziel_pfad);
    switch (e.art) {
    case Speicher_Ergebnis::Zu_Kurz:
        meldungen.Zeigen(QStringLiteral("Datei zu kurz!"), Symbol::Information);
        break;
    case Speicher_Ergebnis::Fehler:
        meldungen.Zeigen(QStringLiteral("ACHTUNG: ") + CRLF + u'<' +
                             QDir::toNativeSeparators(ziel_pfad) + u'>' + CRLF + e.grund,
                         Symbol::Kritisch);
        break;
    case Speicher_Ergebnis::Gespeichert:
        if (balken_auf_null)
            balken_auf_null();
        meldungen.Zeigen(QString::fromUtf8("Datei übertragen!"), Symbol::Information);
        break;
    }
}
