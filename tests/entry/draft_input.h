#pragma once

#include "entry/caption_field.h"
#include "entry/entry_form.h"

#include <QCheckBox>
#include <QtTest>

// What both the killed child and the restoring test know of the typed form: how each value
// is entered with keys, and what the field holds afterwards.
struct Entwurfs_Eingabe {
    Feldgruppe gruppe;
    int nr;
    QString tasten;   // typed character by character
    int pfeil_runter; // then this many Down presses
    QString text;     // the field's text afterwards; unchecked when empty and a choice
    int auswahl;      // the chosen position afterwards (-1: none)
};

inline const QList<Entwurfs_Eingabe>& Entwurfs_Eingaben() {
    static const QList<Entwurfs_Eingabe> e{
        {Einsatzfelder, 4, QStringLiteral("Weender Straße"), 0, QStringLiteral("Weender Straße"),
         -1},
        {Einsatzfelder, 14, QStringLiteral("Sturz von der Leiter"), 0,
         QStringLiteral("Sturz von der Leiter"), -1},
        {Einsatzfelder, 24, QStringLiteral("ja"), 0, QStringLiteral("ja"), -1},
        {Einsatzfelder, 16, {}, 3, {}, 2},
        {Patientenfelder, 1, QStringLiteral("Muster"), 0, QStringLiteral("Muster"), -1},
        {Patientenfelder, 2, {}, 2, {}, 1},
        {Patientenfelder, 3, QStringLiteral("01.02.1990"), 0, QStringLiteral("01.02.1990"), -1},
    };
    return e;
}
inline const QString Entwurfs_Prefix = QStringLiteral("KAT-");

// Types every value with key events into the real widgets; ticks "SR" and "Kind".
inline void Entwurf_Eintippen(Form1& form) {
    for (const Entwurfs_Eingabe& e : Entwurfs_Eingaben()) {
        QWidget* w = form.Feld(e.gruppe, e.nr)->Eingabe();
        w->setFocus();
        for (QChar c : e.tasten)
            QTest::sendKeyEvent(QTest::Click, w, Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
        for (int i = 0; i < e.pfeil_runter; ++i)
            QTest::keyClick(w, Qt::Key_Down);
    }
    QTest::keyClick(form.Feld(Einsatzfelder, 15)->Eingabe(), Qt::Key_Space);
    QTest::keyClick(form.Check_Sonst(1), Qt::Key_Space);
    QWidget* prefix = form.Prefixfeld()->Eingabe();
    prefix->setFocus();
    QTest::keyClicks(prefix, Entwurfs_Prefix);
}
