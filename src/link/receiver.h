#pragma once

#include <QByteArray>
#include <functional>

struct Antwortzustand;
class Antwortverteiler;

// Daten_Empfangen: collects the received bytes in Empfangs_Puffer until complete answers can be
// handed on, one call per answer, without their markers. The database answer travels by its
// size: once its keyword, the size digits and the second tab have arrived, exactly that many
// bytes are taken as the file, whatever they contain, and then the end marker is expected.
class Daten_Empfaenger {
public:
    using Auswerten = std::function<void(const QByteArray& antwort)>;
    using Fortschritt = std::function<void(qint64 wert)>;

    Daten_Empfaenger(Antwortzustand& zustand, Auswerten auswerten);
    // Hands answers to the dispatcher and the progress to the dispatcher's window.
    Daten_Empfaenger(Antwortzustand& zustand, Antwortverteiler& verteiler);

    void Daten_Empfangen(const QByteArray& chunk);

    // A new connection: whatever a former connection left half-collected is dropped.
    void Zuruecksetzen();

    Fortschritt Fortschritt_Maximum;
    Fortschritt Fortschritt_Wert;

private:
    void Datenbank_Kopf_Lesen(qsizetype ab);
    void Datenbank_Fortschritt();
    void Datenbank_Abschliessen();
    void Aufteilen_Und_Auswerten(QByteArray text);

    Antwortzustand& m_Zustand;
    Auswerten m_Auswerten;

    // The database answer being collected by its size; m_Dateianfang < 0 while none is known.
    qsizetype m_Antwortanfang = -1; // position of its start marker in the buffer
    qsizetype m_Dateianfang = -1;   // position of the file's first byte in the buffer
    qint64 m_Groesse = 0;
    bool m_Ohne_Groesse = false; // the size was unreadable or wrong: collect by markers alone
};
