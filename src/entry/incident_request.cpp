/*
 * Reads the form's record into the value lists of the incident request: for each group, every
 * number from 0 up to a fixed count, with choice fields read by position where their definition
 * asks for it. Erfassung_Bauen turns the two lists and the check-box states into the request, the
 * archive line and a plain content text. Erfassungsinhalt builds that content text on its own, so
 * comparing it with an earlier inhalt tells whether the form's content is the same.
 */
#include "entry/incident_request.h"

#include "entry/choice_lists.h"
#include "link/requests.h"

namespace {

constexpr int Einsatz_Anzahl = 56;
constexpr int Patient_Anzahl = 109;
constexpr int Karten_Nr = 21;

QString Wert(const Einsatzmaske& maske, Feldgruppe gruppe, int nr) {
    const Auswahlfeld* wahl = Auswahlfeld_Von(gruppe, nr);
    // Choice fields marked per_position send their selected index as a number; every other field
    // sends its text.
    if (wahl && wahl->per_position)
        return QString::number(maske.Auswahl(gruppe, nr));
    return maske.Text(gruppe, nr);
}

QStringList Werte(const Einsatzmaske& maske, Feldgruppe gruppe, int anzahl) {
    QStringList werte;
    werte.reserve(anzahl);
    // Every number gets a slot, so a value's position in the list equals its field number.
    for (int nr = 0; nr < anzahl; ++nr)
        werte.append(Wert(maske, gruppe, nr));
    return werte;
}

QString Inhalt(const QStringList& einsatz, const QStringList& patient, const Merker& merker) {
    // Values within a group are joined by \a and the four parts by \t. For example, ticks {0,1,0}
    // with dispo 1 end the text in "\t010\t1".
    return QStringList{einsatz.join(u'\a'), patient.join(u'\a'), merker.Sonst_Text(),
                       QString::number(merker.dispo)}
        .join(u'\t');
}

} // namespace

QStringList Einsatz_Werte(const Einsatzmaske& maske) {
    return Werte(maske, Einsatzfelder, Einsatz_Anzahl);
}

QStringList Patient_Werte(const Einsatzmaske& maske, const QString& prefix) {
    QStringList werte = Werte(maske, Patientenfelder, Patient_Anzahl);
    // The prefix goes in front of value 21 only: prefix "AB" and card "123" are sent as "AB123".
    werte[Karten_Nr].prepend(prefix);
    return werte;
}

QString Merker::Sonst_Text() const {
    QString text;
    for (int zustand : sonst)
        text += QString::number(zustand);
    return text;
}

Erfassung Erfassung_Bauen(const Einsatzmaske& maske, const QString& prefix,
                          const Einstellungen& einstellungen, const Merker& merker,
                          const QDateTime& jetzt) {
    const QStringList einsatz = Einsatz_Werte(maske);
    const QStringList patient = Patient_Werte(maske, prefix);
    Erfassung e;
    e.anfrage = Anfrage_Erfassung(einstellungen.Login, einstellungen.Passwort, einsatz, patient,
                                  merker.Sonst_Text(), QString::number(merker.dispo));
    e.archiv_zeile =
        Archiv_Zeile_Bauen(jetzt, einstellungen.Login, einsatz, patient, merker.Sonst_Text());
    e.inhalt = Inhalt(einsatz, patient, merker);
    return e;
}

QString Erfassungsinhalt(const Einsatzmaske& maske, const QString& prefix, const Merker& merker) {
    return Inhalt(Einsatz_Werte(maske), Patient_Werte(maske, prefix), merker);
}
