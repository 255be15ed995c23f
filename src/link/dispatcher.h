#pragma once

#include "frame/messages.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <functional>
#include <memory>

class Anwendung;
struct Antwortzustand;

// What the dispatcher may write into an open dialog: the settings dialog's Label_Status and
// progress bar, the follow-up dialog's Label_EM(1). Unused parts keep the empty defaults.
class Antwort_Fenster {
public:
    virtual ~Antwort_Fenster() = default;
    virtual void Status_Setzen(const QString& text) { Q_UNUSED(text) }               // Label_Status
    virtual void Einsatzmittel_Status_Setzen(const QString& text) { Q_UNUSED(text) } // Label_EM(1)
    virtual void Fortschritt_Maximum(qint64 wert) { Q_UNUSED(wert) }
    virtual void Fortschritt_Wert(qint64 wert) { Q_UNUSED(wert) }
};

// Where the file of a database answer goes: its bytes arrive piece by piece, then the whole
// is stored (with the user's messages) or dropped.
class Datenbank_Ablage {
public:
    virtual ~Datenbank_Ablage() = default;
    virtual void Beginnen() = 0; // a new file; a former one not stored is dropped
    virtual void Anhaengen(QByteArrayView teil) = 0;
    virtual void Schreiben(qint64 groesse) = 0; // complete; groesse is the size field
    virtual void Verwerfen() = 0;
};

// Antwort_Auswerten: turns one complete answer (without its markers) into state, captions,
// stored files and messages, walking one table of keywords.
class Antwortverteiler {
public:
    enum class Aktion {
        Keine,
        Antwort_Text_Setzen,
        Status_Setzen,
        Datenbank_Speichern,
        Socket_Schliessen,
        Archivieren,
        Einsatzmittel_Status_Setzen
    };

    // One row of the answer table. The message may hold %1 (answer field 1) and %2 (the
    // archive path); an empty message shows nothing.
    struct Regel {
        QString schluessel;
        Aktion aktion;
        QString meldung;
        Symbol symbol;
        QString caption; // Status_Setzen: the caption written
    };

    static const QList<Regel>& Tabelle();

    // Keeps Antwort_Text and Archiv_Zeile in the shared response state.
    Antwortverteiler(Anwendung& app, std::function<void()> socket_schliessen);
    // Keeps them in a response state of its own connection.
    Antwortverteiler(Anwendung& app, Antwortzustand& zustand,
                     std::function<void()> socket_schliessen);

    void Antwort_Auswerten(const QByteArray& antwort);

    // The dialog that is open now, or nullptr; captions for a closed dialog are dropped.
    void Fenster_Setzen(Antwort_Fenster* fenster) { m_Fenster = fenster; }
    Antwort_Fenster* Fenster() const { return m_Fenster; }

    // The file of a database answer while it arrives, before the answer itself is complete.
    void Datenbank_Beginnen();
    void Datenbank_Teil(QByteArrayView teil);
    // The database answer broke off after empfangen of groesse bytes (-1: size unknown): the
    // file is dropped, the socket closed, the bar reset and the user told.
    void Datenbank_Abgebrochen(qint64 empfangen, qint64 groesse);
    // An answer ran past its bound of grenze bytes and was dropped: the socket is closed and the
    // user told; for a database answer the file is dropped and the bar reset too.
    void Antwort_Zu_Gross(bool datenbank, qint64 grenze);
    // Takes that message instead of showing it, for a requester that waits under the busy
    // pointer and shows it once its wait is over.
    std::function<void(const QString& meldung)> Verworfen_Melden;

    // Stores received master databases; none: they are dropped.
    std::unique_ptr<Datenbank_Ablage> Ablage;

    // Told of every answer with a keyword, before the answer is handled and its message shown;
    // feld1 is empty for the database answer.
    std::function<void(const QString& schluessel, const QString& feld1)> Eingang;

private:
    void Ausfuehren(const Regel& regel, const QByteArray& antwort);

    Anwendung& m_App;
    Antwortzustand& m_Zustand;
    std::function<void()> m_Socket_Schliessen;
    Antwort_Fenster* m_Fenster = nullptr;
};
