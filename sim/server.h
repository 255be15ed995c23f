#pragma once

#include "request_handler.h"
#include "sim_log.h"
#include "sim_options.h"

#include <QTcpServer>

// Accepts any number of clients and gives each its own connection object.
class Sim_Server : public QObject {
    Q_OBJECT
public:
    Sim_Server(Sim_Zentrale& zentrale, Stoerungen stoerungen, Log_Ausgabe& log);

    bool Starten(const QHostAddress& adresse, quint16 port);
    quint16 Port() const { return m_Server.serverPort(); }
    QString Fehler() const { return m_Server.errorString(); }

private:
    void Annehmen();

    QTcpServer m_Server;
    Sim_Zentrale& m_Zentrale;
    Stoerungen m_Stoerungen;
    Log_Ausgabe& m_Log;
    int m_Zaehler = 0;
};
