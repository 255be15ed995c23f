#include "link/database_store.h"

#include "frame/application.h"
#include "link/dispatcher.h"

#include <QDir>
#include <QSaveFile>

namespace {

constexpr qsizetype Mindestlaenge = 1001; // 1000 bytes or fewer are refused
const QByteArray SQLite_Kopf("SQLite format 3\0", 16);
const QString CRLF = QStringLiteral("\r\n");

QString Pruefen(QByteArrayView inhalt, qint64 groesse) {
    if (groesse != inhalt.size())
        return QStringLiteral("Die Datei hat %1 Bytes, angekündigt waren %2.")
            .arg(inhalt.size())
            .arg(groesse);
    if (!inhalt.startsWith(SQLite_Kopf))
        return QStringLiteral("Die Datei ist keine SQLite-3-Datenbank.");
    return {};
}

} // namespace

Speicher_Ergebnis Datenbank_Speichern(QByteArrayView inhalt, qint64 groesse,
                                      const QString& ziel_pfad) {
    if (inhalt.size() < Mindestlaenge)
        return {Speicher_Ergebnis::Zu_Kurz, {}};
    if (const QString fehler = Pruefen(inhalt, groesse); !fehler.isEmpty())
        return {Speicher_Ergebnis::Fehler, fehler};
    QSaveFile datei(ziel_pfad);
    if (!datei.open(QIODevice::WriteOnly))
        return {Speicher_Ergebnis::Fehler, datei.errorString()};
    // commit() flushes, syncs and renames; after a short write it is not called and the
    // temporary file is dropped.
    const bool ganz = datei.write(inhalt.data(), inhalt.size()) == inhalt.size();
    if (!ganz || !datei.commit())
        return {Speicher_Ergebnis::Fehler, datei.errorString()};
    return {Speicher_Ergebnis::Gespeichert, {}};
}

void Datenbank_Schreiben(QByteArrayView inhalt, qint64 groesse, const QString& ziel_pfad,
                         Meldungen& meldungen, const std::function<void()>& balken_auf_null) {
    const Speicher_Ergebnis e = Datenbank_Speichern(inhalt, groesse, ziel_pfad);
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

void Datenbank_Speicher_Anschliessen(Antwortverteiler& verteiler, Anwendung& app) {
    verteiler.Datenbank_Schreiben = [&verteiler, &app](const QByteArray& inhalt, qint64 groesse) {
        Datenbank_Schreiben(inhalt, groesse, app.ordner.Stammdaten_Pfad(), app.meldungen, [&] {
            if (Antwort_Fenster* f = verteiler.Fenster())
                f->Fortschritt_Wert(0);
        });
    };
}
