/*
 * Stores master databases received from the server. Datenbank_Eingang streams the parts into a
 * QSaveFile and tracks their length and first header bytes; Abschliessen checks them and then
 * commits or discards. Stammdaten_Ablage plugs this into the dispatcher, starting one
 * Datenbank_Eingang per file and reporting each outcome through Ergebnis_Melden.
 * Datenbank_Speichern does the same for a file already held whole.
 */
#include "link/database_store.h"

#include "frame/application.h"
#include "link/dispatcher.h"

#include <QDir>
#include <optional>

namespace {

constexpr qsizetype Mindestlaenge = 1001; // 1000 bytes or fewer are refused
// The explicit length keeps the terminating zero byte as the 16th header byte.
const QByteArray SQLite_Kopf("SQLite format 3\0", 16);
const QString CRLF = QStringLiteral("\r\n");

QString Pruefen(qint64 laenge, const QByteArray& kopf, qint64 groesse) {
    // A length mismatch is reported before the header is looked at.
    if (groesse != laenge)
        return QStringLiteral("Die Datei hat %1 Bytes, angekündigt waren %2.")
            .arg(laenge)
            .arg(groesse);
    if (!kopf.startsWith(SQLite_Kopf))
        return QStringLiteral("Die Datei ist keine SQLite-3-Datenbank.");
    return {};
}

// The dispatcher's store: one Datenbank_Eingang per arriving file.
class Stammdaten_Ablage : public Datenbank_Ablage {
public:
    Stammdaten_Ablage(Antwortverteiler& verteiler, Anwendung& app)
        : m_Verteiler(verteiler), m_App(app) {}

    // emplace replaces an unfinished Eingang; its QSaveFile is destroyed uncommitted, so the
    // target stays as it was.
    void Beginnen() override { m_Eingang.emplace(m_App.ordner.Stammdaten_Pfad()); }
    void Anhaengen(QByteArrayView teil) override {
        // Parts or a final write that arrive without a prior Beginnen still open an Eingang, so
        // such a file is stored all the same.
        if (!m_Eingang)
            Beginnen();
        m_Eingang->Anhaengen(teil);
    }
    void Schreiben(qint64 groesse) override {
        if (!m_Eingang)
            Beginnen();
        const Speicher_Ergebnis e = m_Eingang->Abschliessen(groesse);
        // Reset before the messages, so the next file starts with a fresh Eingang.
        m_Eingang.reset();
        Ergebnis_Melden(e, m_App.ordner.Stammdaten_Pfad(), m_App.meldungen, [this] {
            // The window is looked up when the store succeeds, not when the file began.
            if (Antwort_Fenster* f = m_Verteiler.Fenster())
                f->Fortschritt_Wert(0);
        });
    }
    void Verwerfen() override { m_Eingang.reset(); }

private:
    Antwortverteiler& m_Verteiler;
    Anwendung& m_App;
    std::optional<Datenbank_Eingang> m_Eingang;
};

} // namespace

Datenbank_Eingang::Datenbank_Eingang(const QString& ziel_pfad) : m_Datei(ziel_pfad) {
    if (!m_Datei.open(QIODevice::WriteOnly))
        m_Fehler = m_Datei.errorString();
}

void Datenbank_Eingang::Anhaengen(QByteArrayView teil) {
    if (m_Kopf.size() < SQLite_Kopf.size())
        m_Kopf += teil.first(qMin(teil.size(), SQLite_Kopf.size() - m_Kopf.size()));
    m_Laenge += teil.size();
    // After the first failure nothing more is written, but the length keeps counting, so the size
    // check still sees every byte received.
    if (m_Fehler.isEmpty() && m_Datei.write(teil.data(), teil.size()) != teil.size())
        m_Fehler = m_Datei.errorString();
}

// commit() flushes, syncs and renames; after cancelWriting() it removes the temporary file.
Speicher_Ergebnis Datenbank_Eingang::Abschliessen(qint64 groesse) {
    Speicher_Ergebnis e{Speicher_Ergebnis::Gespeichert, {}};
    // A short file is Zu_Kurz whatever else is wrong; it keeps an empty grund, so the step below
    // leaves it Zu_Kurz.
    if (m_Laenge < Mindestlaenge)
        e.art = Speicher_Ergebnis::Zu_Kurz;
    else if (e.grund = Pruefen(m_Laenge, m_Kopf, groesse); e.grund.isEmpty())
        e.grund = m_Fehler;
    if (e.art == Speicher_Ergebnis::Gespeichert && e.grund.isEmpty() && !m_Datei.commit())
        e.grund = m_Datei.errorString();
    if (!e.grund.isEmpty())
        e.art = Speicher_Ergebnis::Fehler;
    // Any refused file is discarded, so the target remains unchanged.
    if (e.art != Speicher_Ergebnis::Gespeichert && m_Datei.isOpen()) {
        m_Datei.cancelWriting();
        m_Datei.commit();
    }
    return e;
}

Speicher_Ergebnis Datenbank_Speichern(QByteArrayView inhalt, qint64 groesse,
                                      const QString& ziel_pfad) {
    Datenbank_Eingang eingang(ziel_pfad);
    eingang.Anhaengen(inhalt);
    return eingang.Abschliessen(groesse);
}

void Datenbank_Schreiben(QByteArrayView inhalt, qint64 groesse, const QString& ziel_pfad,
                         Meldungen& meldungen, const std::function<void()>& balken_auf_null) {
    Ergebnis_Melden(Datenbank_Speichern(inhalt, groesse, ziel_pfad), ziel_pfad, meldungen,
                    balken_auf_null);
}

void Ergebnis_Melden(const Speicher_Ergebnis& e, const QString& ziel_pfad, Meldungen& meldungen,
                     const std::function<void()>& balken_auf_null) {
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
        // balken_auf_null may be empty.
        if (balken_auf_null)
            balken_auf_null();
        meldungen.Zeigen(QString::fromUtf8("Datei übertragen!"), Symbol::Information);
        break;
    }
}

void Datenbank_Speicher_Anschliessen(Antwortverteiler& verteiler, Anwendung& app) {
    verteiler.Ablage = std::make_unique<Stammdaten_Ablage>(verteiler, app);
}
