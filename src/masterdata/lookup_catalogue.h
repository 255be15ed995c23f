#pragma once

#include "entry/record_access.h"
#include "masterdata/search_index.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// Which field searches which table: the typed text t must occur in one of the columns.
struct Nachschlagefeld {
    Feldgruppe gruppe;
    int feld;
    QString tabelle;
    QStringList spalten;
    int suchart;
    int mindestlaenge;
};

// How a lookup kind lays out the grid. Row cells are templates in which %N stands for
// column N of a result row; widths are (grid column from 1, twips).
struct Suchart {
    int nummer;
    QList<QPair<int, int>> breiten;
    bool id_verbergen;
    QStringList zeile;
    // With a # in t: "place#street" searches places in Plz/Ort/Stadtteil and t's second part
    // in this column; empty for kinds without that form.
    QString rautenspalte;
    // Kind 12 lists matching objects below the streets.
    bool mit_objekten;
    // The grid column the user picks a row by (the street, the place, the name ...).
    int suchspalte;
};

// One step of a take-over. wert is a template in which %N stands for grid column N.
enum class Schritt_Art {
    Text,            // field text := wert
    Nation_Standard, // nation choice := Listen_Index(list, Standard_Nation)
    Nation,          // nation choice := Listen_Index(list, wert)
    Auswahl,         // choice position := number value of wert, rounded
    Haken,           // check state := number value of wert, rounded
    Dispo_Vorschlag, // the dispatch suggestion of the taken-over report picture
};
struct Uebernahme_Schritt {
    Schritt_Art art;
    int feld;
    QString wert;
};
struct Uebernahme {
    Feldgruppe gruppe;
    int index;
    QList<Uebernahme_Schritt> schritte;
};

// Grid rows of the objects that kind 12 lists below the streets: f0..f8 of tab_objekte
// placed so that the street take-over fills the object's fields.
extern const QStringList Objekt_Zeile;
extern const QString Objekt_Tabelle;

const Nachschlagefeld* Nachschlagefeld_Zu(Feldgruppe gruppe, int feld);
const Suchart* Suchart_Zu(int nummer);
const Uebernahme* Uebernahme_Zu(Feldgruppe gruppe, int index);
// The field after a lookup field in the tab order, under which its row is taken over;
// the field itself when it has none.
int Nachfolger(Feldgruppe gruppe, int feld);

const QList<Nachschlagefeld>& Nachschlagefelder();
