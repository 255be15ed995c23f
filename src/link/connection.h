#pragma once

#include "link/dispatcher.h"
#include "link/receiver.h"
#include "link/winsock.h"

#include <QObject>
#include <functional>

class Anwendung;

// The server link: one socket, a fresh connection per request, the bounded waits of connecting
// and sending, and the path of received bytes through the collector to the dispatcher.
class Verbindung : public QObject {
    Q_OBJECT
public:
    enum class Ergebnis { Verbunden, Keine_Verbindung, Belegt, Abgebrochen };

    // The shared connection: its response state is the shared one.
    explicit Verbindung(Anwendung& app, QObject* parent = nullptr);
    // A connection of its own, whose buffers, flags and archive line live in zustand.
    Verbindung(Anwendung& app, Antwortzustand& zustand, QObject* parent = nullptr);

    // Closes any former connection (waiting up to 5-6 s) and connects to Server_Host (waiting
    // up to 2-3 s). Belegt: another requester is still inside a wait; nothing was done.
    // Abgebrochen: Verbinden_Abbrechen was called during the waits.
    Ergebnis Verbinden();
    // Gives a running Verbinden up at once: its wait ends and the socket is closed. Does
    // nothing at any other time, so a request already being sent goes out whole.
    void Verbinden_Abbrechen();
    // Sends one request on the connected socket and waits until it is written; past the
    // send limit the socket is closed. Does nothing when not connected or while another
    // requester waits.
    void Senden(const QString& anfrage);
    // Verbinden, then Senden when connected.
    Ergebnis Anfrage(const QString& anfrage);

    int Zustand() const { return m_Socket.State(); }
    // Shutdown: closes the socket unless it is closed.
    void Schliessen();

    Winsock_Klein& Socket() { return m_Socket; }
    Antwortverteiler& Verteiler() { return m_Verteiler; }

    // The longest wait for the send-complete notification.
    int Sende_Grenze_ms = 10000;

private:
    bool Warten_Bis(const std::function<bool()>& ziel, int ms);
    void Daten_Abholen();
    void Ende_Pruefen();

    Anwendung& m_App;
    Antwortzustand& m_Zustand;
    Winsock_Klein m_Socket;
    Antwortverteiler m_Verteiler;
    Daten_Empfaenger m_Empfaenger;
    bool m_Wartet = false;
    bool m_Verbindet = false;   // inside Verbinden
    bool m_Abgebrochen = false; // Verbinden_Abbrechen was called during this Verbinden
};
