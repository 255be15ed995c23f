/*
 * Holds the simulated server's request logic. Arten is a table of request kinds, each with its
 * keyword, the fields it needs, the keyword answered on a wrong login and the member function that
 * does the work. Verarbeiten splits the text at the field separator, finds the kind, checks the
 * field count, reads the login and checks it against Benutzerliste, checks that a named incident
 * exists, and only then calls the handler. Handlers read and change Zustands_DB and build answers
 * from a keyword and fields joined by the separator and turned into bytes by Ansi_Bytes.
 */
#include "request_handler.h"

#include "followup/status_transitions.h"
#include "frame/ansi_text.h"
#include "frame/crypt_text.h"
#include "frame/number_value.h"
#include "link/protocol.h"

#include <QFile>
#include <algorithm>

using namespace Protokoll;

namespace {

constexpr int Bauschritte = 10;    // HIER_MOBIL_DB_1 … HIER_MOBIL_DB_10
constexpr int Schritt_Pause = 100; // so that a person sees the build steps go by

// Example: Antwort(k, {"1", "2"}) gives k, "1" and "2" joined by the separator, with none after
// the last field.
Sim_Antwort Antwort(const QString& stichwort, const QStringList& felder = {}, int pause_ms = 0) {
    QStringList teile{stichwort};
    teile += felder;
    return {Ansi_Bytes(teile.join(Feldtrenner)), pause_ms};
}

Sim_Ergebnis Nur(const QString& stichwort, const QStringList& felder = {}) {
    return {{Antwort(stichwort, felder)}, {}};
}

// An empty answer list means nothing is sent; the note only reaches the log.
Sim_Ergebnis Keine_Antwort(const QString& hinweis) {
    return {{}, hinweis};
}

// The values of an unscrambled list: exactly `anzahl`, each followed by the separator.
std::optional<QStringList> Liste_Lesen(const QString& verschluesselt, int anzahl) {
    // Example: for anzahl 2 and separator S, "aSbS" splits into a, b and an empty last part, three
    // in all, and yields a and b; "aSb" or "aSbScS" is rejected.
    QStringList werte = Text_Entschluesseln(verschluesselt).split(Listentrenner);
    if (werte.size() != anzahl + 1 || !werte.last().isEmpty())
        return std::nullopt;
    werte.removeLast();
    return werte;
}

// A plain last field keeps tabs typed into it: everything from field `ab` on.
QString Rest(const Anfrage& a, int ab) {
    // Example: fields id, login, passwort, "x", "y" with ab 3 give "x", tab, "y" again.
    return a.felder.mid(ab).join(Feldtrenner);
}

} // namespace

Sim_Zentrale::Sim_Zentrale(const Benutzerliste& benutzer, Zustands_DB& zustand,
                           QString stammdaten_datei, bool schnell)
    : m_Benutzer(benutzer), m_Zustand(zustand), m_Stammdaten_Datei(std::move(stammdaten_datei)),
      m_Schritt_Pause_ms(schnell ? 0 : Schritt_Pause) {}

const QList<Anfrage_Art>& Sim_Zentrale::Arten() {
    using F = Feldart;
    const Feld id{"id", F::Einsatz_Id}, login{"login", F::Login}, passwort{"passwort", F::Passwort};
    // Built on the first call; Art_Suchen hands out pointers into this static list, which stay
    // valid for the whole run.
    static const QList<Anfrage_Art> arten = {
        {MOBILE_ERFASSUNG,
         {{"anmeldung", F::Anmeldeblock},
          {"einsatz", F::Liste},
          {"patient", F::Liste},
          {"flags", F::Klar},
          {"dispo", F::Klar}},
         ANTWORT3,
         &Sim_Zentrale::Einsatz_Erfassen},
        {MOBIL_GET_DB,
         {login, passwort},
         HIER_KEIN_MOBIL_LOGIN_FALSCH,
         &Sim_Zentrale::Datenbank_Senden},
        {MOBILE_TESTBUTTON, {login, passwort}, ANTWORT0, &Sim_Zentrale::Testknopf},
        {MOBILE_GET_STATUS,
         {id, login, passwort, {"rufname", F::Klar}},
         ANTWORT3,
         &Sim_Zentrale::Status_Holen},
        {MOBILE_ERFASS_EINSATZENDE,
         {id, login, passwort},
         ANTWORT3,
         &Sim_Zentrale::Einsatz_Beenden},
        {MOBILE_ERFASS_TEXT,
         {id, login, passwort, {"text", F::Freitext}},
         ANTWORT3,
         &Sim_Zentrale::Text_Zufuegen},
        {MOBILE_ERFASS_VERBLEIB,
         {id, login, passwort, {"verbleib", F::Freitext}},
         ANTWORT3,
         &Sim_Zentrale::Verbleib_Aendern},
        {MOBILE_STATUSAENDERUNG,
         {id, login, passwort, {"rufname", F::Klar}, {"status", F::Klar}},
         ANTWORT3,
         &Sim_Zentrale::Status_Aendern},
    };
    return arten;
}

const Anfrage_Art* Sim_Zentrale::Art_Suchen(const QString& stichwort) {
    for (const Anfrage_Art& art : Arten())
        if (art.stichwort == stichwort)
            return &art;
    return nullptr;
}

bool Sim_Zentrale::Felder_Vollstaendig(const QByteArray& bytes) {
    // Without a tab, left(-1) takes the whole text as the keyword; a kind needing login and
    // password counts as complete once two tabs have arrived, even while the last field is still
    // growing.
    const Anfrage_Art* art = Art_Suchen(Ansi_Text(bytes.left(bytes.indexOf('\t'))));
    return art && bytes.count('\t') >= art->felder.size();
}

// Reads id, login and password into the request; the password, or nothing when the login
// block holds no tab.
std::optional<QString> Sim_Zentrale::Anmeldung_Lesen(const Anfrage_Art& art, Anfrage& a) {
    QString passwort;
    for (int i = 0; i < art.felder.size(); ++i) {
        const QString& wert = a.felder[i];
        switch (art.felder[i].art) {
        case Feldart::Einsatz_Id:
            a.id = Ganzzahlwert(wert);
            break;
        case Feldart::Login:
            a.login = wert;
            break;
        case Feldart::Passwort:
            // Both login forms carry the password scrambled; it is unscrambled before the user
            // check.
            passwort = Text_Entschluesseln(wert);
            break;
        case Feldart::Anmeldeblock: {
            const QString block = Text_Entschluesseln(wert);
            // Example: a block unscrambling to "u", tab, "p", tab, "x" gives login "u" and
            // password "p", tab, "x", since section from 1 keeps every later tab.
            if (!block.contains(Feldtrenner))
                return std::nullopt;
            a.login = block.section(Feldtrenner, 0, 0);
            passwort = block.section(Feldtrenner, 1);
            break;
        }
        case Feldart::Klar:
        case Feldart::Freitext:
        case Feldart::Liste:
            break;
        }
    }
    // An empty password is still a value; only a login block without a tab yields nothing.
    return passwort;
}

Sim_Ergebnis Sim_Zentrale::Verarbeiten(const QString& text) {
    // split always yields at least one part, so teile[0] exists even for empty text.
    const QStringList teile = text.split(Feldtrenner);
    const Anfrage_Art* art = Art_Suchen(teile[0]);
    if (!art)
        return Keine_Antwort(QStringLiteral("unbekanntes Stichwort"));
    Anfrage a;
    a.felder = teile.mid(1);
    // More fields than the kind needs are allowed; Rest gathers the extra ones into the last
    // free-text field.
    if (a.felder.size() < art->felder.size())
        return Keine_Antwort(QStringLiteral("unvollständig: %1 von %2 Feldern")
                                 .arg(a.felder.size())
                                 .arg(art->felder.size()));
    const auto passwort = Anmeldung_Lesen(*art, a);
    if (!passwort)
        return Keine_Antwort(QStringLiteral("Anmeldeblock ohne Tab"));
    a.recht = m_Benutzer.Pruefen(a.login, *passwort);
    // A wrong login still gets the kind's own wrong-login keyword sent to the client, besides the
    // log note.
    if (a.recht == Benutzer_Recht::Keins)
        return {{Antwort(art->antwort_login_falsch)}, QStringLiteral("Login oder Passwort falsch")};
    // Only kinds with an Einsatz_Id field are checked against the stored incidents; for an unknown
    // incident nothing is sent.
    const bool nennt_einsatz =
        std::any_of(art->felder.begin(), art->felder.end(),
                    [](const Feld& f) { return f.art == Feldart::Einsatz_Id; });
    Sim_Ergebnis e = nennt_einsatz && !m_Zustand.Einsatz_Vorhanden(a.id)
                         ? Keine_Antwort(QStringLiteral("Einsatz %1 unbekannt").arg(a.id))
                         : (this->*art->aktion)(a);
    // Set once the login has passed, also when the incident is unknown or the handler sends
    // nothing.
    e.angemeldet = true;
    return e;
}

Sim_Ergebnis Sim_Zentrale::Testknopf(const Anfrage&) {
    return Nur(ANTWORT1);
}

Sim_Ergebnis Sim_Zentrale::Datenbank_Senden(const Anfrage& a) {
    // Only the Datenbank right may load the master file; any other right gets ANTWORT2.
    if (a.recht != Benutzer_Recht::Datenbank)
        return {{Antwort(ANTWORT2)}, QStringLiteral("kein Recht zum Laden der Datenbank")};
    // Opened now, so the bytes sent are those of this file even if it is replaced meanwhile.
    auto datei = std::make_shared<QFile>(m_Stammdaten_Datei);
    if (!datei->open(QIODevice::ReadOnly))
        return {{Antwort(HIER_KEIN_MOBIL_DB)},
                QStringLiteral("Stammdatenbank nicht lesbar: ") + m_Stammdaten_Datei};

    Sim_Ergebnis e;
    // Example: with the normal pause, the ten build steps and the file answer each wait 100 ms, so
    // the file starts after about 1.1 s.
    for (int n = 1; n <= Bauschritte; ++n)
        e.antworten.append(Antwort(HIER_MOBIL_DB_ + QString::number(n), {}, m_Schritt_Pause_ms));
    // The answer announces the file's size, so bytes that look like the end marker travel too.
    Sim_Antwort db =
        Antwort(HIER_MOBIL_DATENBANK, {QString::number(datei->size()), {}}, m_Schritt_Pause_ms);
    db.datei_bytes = datei->size();
    db.datei = std::move(datei);
    e.antworten.append(db);
    return e;
}

Sim_Ergebnis Sim_Zentrale::Einsatz_Erfassen(const Anfrage& a) {
    // felder[1] and felder[2] are the incident and patient lists of the table entry; felder[0] is
    // the login block.
    const auto einsatz = Liste_Lesen(a.felder[1], 56);
    const auto patient = Liste_Lesen(a.felder[2], 109);
    if (!einsatz || !patient)
        return Keine_Antwort(QStringLiteral("Listen ohne 56 Einsatz- und 109 Patientenwerte"));
    const auto nummern = m_Zustand.Einsatz_Anlegen(
        {a.login, *einsatz, *patient, a.felder[3], a.felder[4], QDateTime::currentDateTime()});
    if (!nummern)
        return Keine_Antwort(QStringLiteral("Einsatz konnte nicht gespeichert werden"));
    // The answer names the new incident's two numbers, lnr before id.
    return Nur(ANTWORT_ERZEUGT, {QString::number(nummern->lnr), QString::number(nummern->id)});
}

Sim_Ergebnis Sim_Zentrale::Status_Holen(const Anfrage& a) {
    // felder[3] is the rufname field of the table entry.
    const auto status = m_Zustand.Einheit_Status(a.id, a.felder[3]);
    if (!status)
        return Keine_Antwort(QStringLiteral("Status nicht lesbar"));
    return Nur(STATUS_IST_HIER, {QString::number(*status)});
}

// A refused change answers with the unchanged status, which the client shows as current.
Sim_Ergebnis Sim_Zentrale::Status_Aendern(const Anfrage& a) {
    const QString& rufname = a.felder[3];
    const auto aktuell = m_Zustand.Einheit_Status(a.id, rufname);
    if (!aktuell)
        return Keine_Antwort(QStringLiteral("Status nicht lesbar"));
    // A status text Ganzzahl_Im_Bereich does not accept is refused like a forbidden change; the
    // bounds keep the qint16 casts below exact.
    const auto neu = Ganzzahl_Im_Bereich(a.felder[4], -32768, 32767);
    if (!neu || !Statuswechsel_Erlaubt(qint16(*aktuell), qint16(*neu)))
        return {{Antwort(STATUS_IST_HIER, {QString::number(*aktuell)})},
                QStringLiteral("Statuswechsel von %1 nach %2 ist nicht möglich")
                    .arg(*aktuell)
                    .arg(a.felder[4])};
    if (!m_Zustand.Status_Setzen(a.id, rufname, int(*neu)))
        return Keine_Antwort(QStringLiteral("Status nicht gespeichert"));
    return Nur(STATUS_GEAENDERT, {QString::number(*neu)});
}

Sim_Ergebnis Sim_Zentrale::Text_Zufuegen(const Anfrage& a) {
    // Rest rejoins the fields from 3 on, so tabs typed into the text are stored and echoed back.
    const QString text = Rest(a, 3);
    if (!m_Zustand.Text_Zufuegen(a.id, a.login, text, QDateTime::currentDateTime()))
        return Keine_Antwort(QStringLiteral("Text nicht gespeichert"));
    return Nur(ANTWORT_ZUGEFUEGT, {text});
}

Sim_Ergebnis Sim_Zentrale::Verbleib_Aendern(const Anfrage& a) {
    // Without a patient nothing is stored and the client gets VERBLEIB_NICHT_GEAENDERT.
    if (!m_Zustand.Hat_Patient(a.id))
        return Nur(VERBLEIB_NICHT_GEAENDERT);
    const QString verbleib = Rest(a, 3);
    if (!m_Zustand.Verbleib_Setzen(a.id, verbleib))
        return Keine_Antwort(QStringLiteral("Verbleib nicht gespeichert"));
    return Nur(VERBLEIB_GEAENDERT, {verbleib});
}

Sim_Ergebnis Sim_Zentrale::Einsatz_Beenden(const Anfrage& a) {
    // The closing time is the server's clock when the request is handled.
    if (!m_Zustand.Abschliessen(a.id, QDateTime::currentDateTime()))
        return Keine_Antwort(QStringLiteral("Abschluss nicht gespeichert"));
    return Nur(ANTWORT_BEENDET);
}
