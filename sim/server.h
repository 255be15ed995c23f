#pragma once

#include "request_handler.h"
#include "sim_log.h"
#include "sim_options.h"

#include <QSet>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTimer>

class Sim_Verbindung;

// Accepts clients up to a limit of open connections, closing further ones at once, and gives
// each its own connection object. It accepts by itself on the listening socket, so that an
// accept that fails for want of descriptors pauses accepting for a moment instead of being
// retried at once in a busy loop.
class Sim_Server : public QObject {
    Q_OBJECT
public:
    Sim_Server(Sim_Zentrale& zentrale, Stoerungen stoerungen, Grenzen grenzen, Log_Ausgabe& log);

    bool Starten(const QHostAddress& adresse, quint16 port);
    quint16 Port() const { return m_Server.serverPort(); }
    QString Fehler() const { return m_Server.errorString(); }

private:
    void Annehmen();
    void Aufnehmen(int deskriptor);
    // True while fewer connections than the limit are open, counting none whose client has
    // gone unnoticed.
    bool Platz_Frei();

    QTcpServer m_Server; // listens; its own accepting stays paused
    QSocketNotifier m_Annahme{QSocketNotifier::Read};
    QTimer m_Pause;
    Sim_Zentrale& m_Zentrale;
    Stoerungen m_Stoerungen;
    Grenzen m_Grenzen;
    Log_Ausgabe& m_Log;
    int m_Zaehler = 0;
    QSet<Sim_Verbindung*> m_Offen;
};
