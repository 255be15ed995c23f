#pragma once

#include "entry/incident_request.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <functional>

class Anwendung;

// How long a sent incident waits for ZORNA's confirmation before the user is told.
inline constexpr int Bestaetigungsfrist_ms = 20000;

// What became of the incident sent last.
struct Sendestand {
    enum class Art { Keiner, Wartet, Bestaetigt, Abgelehnt, Unbestaetigt };
    Art art = Art::Keiner;
    QDateTime zeit; // sent (Wartet, Unbestaetigt) or answered (Bestaetigt, Abgelehnt)
    QString wert;   // Bestaetigt: the LNr as received; Abgelehnt: the answer's keyword
};

// The text the form shows for a send state, e.g. "Bestätigt 14:05:13 – LNr 20260001".
QString Sendestand_Text(const Sendestand& stand);

// Sends incidents, each on a connection of its own that keeps its request's archive line
// until ZORNA answers: a second send neither closes the first one's connection nor takes its
// line. A send that gets no answer within Frist_ms, or whose connection ends first, is
// reported; its connection stays open, so a late confirmation is still archived.
class Einsatzversand : public QObject {
    Q_OBJECT
public:
    enum class Ergebnis { Gesendet, Keine_Verbindung, Belegt };

    explicit Einsatzversand(Anwendung& app, QObject* parent = nullptr);
    ~Einsatzversand() override;

    // A send is still connecting or handing its request over.
    bool Beschaeftigt() const { return m_Im_Senden != nullptr; }

    // While a send waits for its answer, or when this content was confirmed before, asks
    // first (No preset); true when sending may go on.
    bool Nochmals_Erlaubt(const QString& inhalt);

    // While a send waits for its answer, asks before the program ends (No preset).
    bool Beenden_Erlaubt();

    // Connects, then builds the request with bauen and sends it.
    Ergebnis Senden(const std::function<Erfassung()>& bauen);

    const Sendestand& Stand() const { return m_Stand; }

    int Frist_ms = Bestaetigungsfrist_ms;

signals:
    void Stand_Geaendert();

private:
    class Sendung;

    // Names the send that waits for its answer, empty when none does.
    QString Wartegrund() const;

    void Antwort(Sendung* s, const QString& schluessel, const QString& feld1);
    void Ohne_Bestaetigung(Sendung* s);
    void Verbindung_Beendet(Sendung* s);
    void Abschliessen(Sendung* s);
    void Stand_Setzen(const Sendung* s, const Sendestand& stand);

    Anwendung& m_App;
    QList<Sendung*> m_Offen; // sent, not yet answered or ended
    Sendung* m_Im_Senden = nullptr;
    int m_Gesendet = 0; // numbers the sends; the last one's state is shown
    Sendestand m_Stand;
    QHash<QString, QString> m_Bestaetigt; // LNr by confirmed content
};
