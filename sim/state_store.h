#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

struct sqlite3;

// An incident as the stand-in server receives it, lists already unscrambled.
struct Neuer_Einsatz {
    QString login;
    QStringList einsatz; // 56 values
    QStringList patient; // 109 values
    QString flags;
    QString dispo;
    QDateTime zeit;
};

struct Einsatz_Nummern {
    qint64 lnr;
    qint64 id;
};

inline constexpr int Start_Status = 2; // every unit starts free on the radio

// The server's own state in an SQLite file: incidents with LNr, id and closed flag, the
// units with their status, the added texts and the patient's whereabouts.
class Zustands_DB {
public:
    Zustands_DB() = default;
    Zustands_DB(const Zustands_DB&) = delete;
    Zustands_DB& operator=(const Zustands_DB&) = delete;
    ~Zustands_DB();

    bool Oeffnen(const QString& pfad, QString& fehler);

    // The LNr counts per year: year * 10000 + running number.
    std::optional<Einsatz_Nummern> Einsatz_Anlegen(const Neuer_Einsatz& einsatz);
    bool Einsatz_Vorhanden(qint64 id);
    bool Hat_Patient(qint64 id);
    // The unit's status; a unit not known yet is entered with the start status.
    std::optional<int> Einheit_Status(qint64 id, const QString& rufname);
    bool Status_Setzen(qint64 id, const QString& rufname, int status);
    bool Text_Zufuegen(qint64 id, const QString& login, const QString& text, const QDateTime& zeit);
    bool Verbleib_Setzen(qint64 id, const QString& verbleib);
    bool Abschliessen(qint64 id, const QDateTime& zeit);

private:
    sqlite3* m_Db = nullptr;
};
