#include "server.h"

#include "connection.h"

Sim_Server::Sim_Server(Sim_Zentrale& zentrale, Stoerungen stoerungen, Log_Ausgabe& log)
    : m_Zentrale(zentrale), m_Stoerungen(stoerungen), m_Log(log) {
    connect(&m_Server, &QTcpServer::newConnection, this, &Sim_Server::Annehmen);
}

bool Sim_Server::Starten(const QHostAddress& adresse, quint16 port) {
    m_Server.setListenBacklogSize(1024); // bursts of clients that connect and drop at once
    return m_Server.listen(adresse, port);
}

void Sim_Server::Annehmen() {
    while (QTcpSocket* socket = m_Server.nextPendingConnection())
        new Sim_Verbindung(socket, ++m_Zaehler, m_Zentrale, m_Stoerungen, m_Log, this);
}
