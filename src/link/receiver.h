#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QTimer>
#include <functional>

struct Antwortzustand;
class Antwortverteiler;

// Daten_Empfangen: collects the received bytes in Empfangs_Puffer and hands on every complete
// answer, without its markers, as soon as its end marker is there. An answer that starts with
// the database keyword travels by its size: once the size digits and the second tab have arrived,
// exactly that many bytes are passed on as the file while they arrive, whatever they contain, and
// then the end marker is expected; the answer itself is then handed on without the file's bytes.
// An answer past its bound is dropped and reported, and so is the rest of its connection.
class Daten_Empfaenger {
public:
    using Auswerten = std::function<void(const QByteArray& antwort)>;
    using Fortschritt = std::function<void(qint64 wert)>;

    // The longest answer between its markers, and the largest database file.
    static constexpr qint64 Hoechste_Antwort = qint64(1) << 20;
    static constexpr qint64 Hoechste_Datenbank = qint64(2) << 30;

    Daten_Empfaenger(Antwortzustand& zustand, Auswerten auswerten);
    // Hands answers, file bytes and the progress to the dispatcher and its window.
    Daten_Empfaenger(Antwortzustand& zustand, Antwortverteiler& verteiler);

    void Daten_Empfangen(const QByteArray& chunk);

    // A new connection: whatever a former connection left half-collected is dropped; a
    // database answer that was arriving is reported as broken off.
    void Zuruecksetzen();
    // The connection ended (closed by the server or failed): a database answer that was
    // arriving is broken off; other half answers stay until the next connection.
    void Verbindung_Beendet();

    Fortschritt Fortschritt_Maximum;
    Fortschritt Fortschritt_Wert;
    // The file of a database answer: it starts, a piece of its bytes arrived, it broke off
    // after empfangen of the announced groesse bytes (groesse -1 when none was announced).
    std::function<void()> Datei_Beginnen;
    std::function<void(QByteArrayView teil)> Datei_Teil;
    std::function<void(qint64 empfangen, qint64 groesse)> Datei_Abgebrochen;
    // An answer ran past its bound (grenze bytes): what came of it is dropped, and so is every
    // byte until the next connection. datenbank: it was a database answer.
    std::function<void(bool datenbank, qint64 grenze)> Zu_Gross;

    // How long the bytes may rest after an end marker that came before the announced size,
    // before the transfer counts as broken off.
    int Nachlauf_ms = 2000;

private:
    enum class Datei { Keine, Nach_Groesse, Nach_Marke };

    void Verarbeiten();
    bool Datenbank_Kopf_Lesen();
    bool Datei_Weiter();
    void Datei_Schreiben(qsizetype n);
    void Datei_Fertig();
    void Abbrechen();
    void Ueberlauf(qint64 grenze);
    void Leeren();
    void Datei_Zuruecksetzen();
    bool Auswerten_Bis(qsizetype ende);

    Antwortzustand& m_Zustand;
    Auswerten m_Auswerten;

    Datei m_Datei = Datei::Keine;
    QByteArray m_Groessenfeld;   // field 1 of the database answer as it came
    qint64 m_Groesse = -1;       // the announced size; -1 when unreadable
    qint64 m_Geschrieben = 0;    // file bytes passed on so far
    QByteArray m_Schluss;        // the last bytes passed on, to see an end marker among them
    bool m_Ohne_Groesse = false; // the database answer before the next end marker has no size
    qsizetype m_Gesucht = 0;     // the buffer holds no end marker before this position
    QTimer m_Nachlauf;
    bool m_Beschaeftigt = false;
    bool m_Beendet_Nachholen = false;
    bool m_Verworfen = false; // an answer ran past its bound: bytes are dropped until reset
};
