#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

// A zorna-sim process on a free loopback port (with --fast unless schnell is false) and a fresh
// data folder; the master database it serves is Stammdaten_Pfad(), which the test writes or
// leaves missing. deskriptoren > 0 limits the descriptors the process may open.
class Sim_Prozess {
public:
    explicit Sim_Prozess(const QStringList& weitere_argumente = {}, bool schnell = true,
                         int deskriptoren = 0);
    ~Sim_Prozess();

    bool Laeuft() const { return m_Prozess.state() == QProcess::Running && m_Port != 0; }
    quint16 Port() const { return m_Port; }
    QString Ordner() const { return m_Ordner.path(); }
    QString Stammdaten_Pfad() const { return m_Ordner.filePath("master/Stammdaten.db3"); }
    QString Zustand_Pfad() const { return m_Ordner.filePath("zustand.db3"); }
    // Everything the server has logged so far; its standard output goes to a file, so it
    // never waits for the test to read it.
    QString Log() const;
    qsizetype Anzahl(const QString& text) const { return Log().count(text); }
    // Resident memory in KiB and processor time used so far in seconds.
    qint64 Speicher_kB() const;
    double Rechenzeit_s() const;

private:
    QTemporaryDir m_Ordner;
    QProcess m_Prozess;
    quint16 m_Port = 0;
};

// A request: keyword and fields joined by tabs, in Windows-1252.
QByteArray Anfrage_Bytes(const QStringList& teile);

// A list of `anzahl` values, each followed by the list separator; unset numbers are empty.
QString Liste(int anzahl, const QMap<int, QString>& werte = {});

// MOBILE_ERFASSUNG with scrambled login block and lists.
QByteArray Erfassung_Bytes(const QString& login, const QString& passwort, const QString& einsatz,
                           const QString& patient, const QString& flags = "000",
                           const QString& dispo = "0");

// Sends one request on a fresh connection and returns the bytes received until `endemarken`
// end markers have arrived, the server has closed or 5 s have passed.
QByteArray Roh_Strom(quint16 port, const QByteArray& anfrage, int endemarken);

// Sends one request on a fresh connection and returns the answer texts without their markers
// (a missing start marker costs the text its first byte), once `anzahl` answers are complete,
// the server has closed or 5 s have passed.
QList<QByteArray> Roh_Anfrage(quint16 port, const QByteArray& anfrage, int anzahl = 1);

// The first column of the first row of a query on an SQLite file, "(keine Zeile)" without.
QString Sql_Wert(const QString& pfad, const QString& sql);
