#pragma once

#include "followup/followup_dialog.h"
#include "link/connection.h"
#include "support/temp_app.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>
#include <memory>

// One archived incident as the entry form sent it: the cells the follow-up grid shows.
struct Archiv_Eintrag {
    qint32 id;
    qint32 lnr;
    QDateTime gesendet;
    QString strasse, hausnummer, ort, meldebild;
    QString vorname, nachname, geburtsdatum, tp_nummer, karte, rufname;
};

// The incident and patient lists of an entry, in the shape the incident request carries.
QStringList Einsatz_Werte(const Archiv_Eintrag& e);
QStringList Patient_Werte(const Archiv_Eintrag& e);

// Appends the entries to Log.dat with the program's own archive writer.
void Archivieren(Anwendung& app, const QList<Archiv_Eintrag>& eintraege);

// The follow-up dialog, shown over a fresh process state.
struct Dialog_Aufbau {
    explicit Dialog_Aufbau(quint16 port);

    void Oeffnen();

    template <typename W> W* Teil(const QString& name) const {
        W* w = dialog->findChild<W*>(name);
        if (!w)
            qFatal("no control %s", qPrintable(name));
        return w;
    }
    QTableWidget* Grid() const { return Teil<QTableWidget>(QStringLiteral("Grid_Daten")); }
    QString Label_EM(int i) const {
        return Teil<QLabel>(QStringLiteral("Label_EM(%1)").arg(i))->text();
    }
    // A mouse click on a button, on its indicator for check boxes and options.
    void Klicken(const QString& name) const;
    // A mouse click on the grid row (0 = first row under the heading).
    void Zeile_Klicken(int zeile) const;
    void Tippen(const QString& feld, const QString& text) const;

    Test_Anwendung t;
    Verbindung verbindung{t.app};
    std::unique_ptr<Form3> dialog;
};

// The ids listed in the grid, top to bottom.
QList<qint32> Gelistete_Ids(const QTableWidget* grid);
