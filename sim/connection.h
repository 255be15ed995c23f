#pragma once

#include "answer_pieces.h"
#include "request_handler.h"
#include "sim_log.h"
#include "sim_options.h"

#include <QObject>
#include <QTcpSocket>
#include <QTimer>

// One client connection. Requests carry no end marker, so a request is taken as complete
// when the client goes quiet: 20 ms after the last bytes once the keyword's fields are all
// there, 200 ms otherwise, or when the client closes the connection. Later bytes start the
// next request. One request's answers are in flight at a time: until they have gone out, later
// requests wait in the socket, whose read buffer is bounded, so a client that never reads
// cannot pile up answers. A connection without traffic for leerlauf_ms is closed. The
// connection deletes itself when the client has gone.
class Sim_Verbindung : public QObject {
    Q_OBJECT
public:
    Sim_Verbindung(QTcpSocket* socket, int nummer, Sim_Zentrale& zentrale,
                   const Stoerungen& stoerungen, int leerlauf_ms, Log_Ausgabe& log,
                   QObject* parent);

    // Closes the connection when the client has closed or reset it though the server has
    // not read that yet, so that the connection no longer counts against the limit.
    void Schliessen_Falls_Verlassen();

signals:
    void Beendet();

private:
    void Lesen();
    void Anfrage_Beenden();
    void Senden_Fortsetzen();
    bool Datei_Senden(Sendestueck& stueck);
    void Geschrieben();
    bool Sendet() const;
    void Leerlauf();
    void Getrennt();

    QTcpSocket* m_Socket;
    int m_Nummer;
    Sim_Zentrale& m_Zentrale;
    const Stoerungen& m_Stoerungen;
    Log_Ausgabe& m_Log;
    QByteArray m_Puffer;
    QTimer m_Ruhe;
    QTimer m_Leerlauf;
    QList<Sendestueck> m_Ausgang;
    bool m_Wartet = false; // a piece waits for its pause to pass
};
