#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// The request texts for ZORNA: the keyword, then each field after one tab.

QString Anfrage_Testbutton(const QString& login, const QString& passwort);
QString Anfrage_Datenbank(const QString& login, const QString& passwort);
QString Anfrage_Status(qint32 id, const QString& login, const QString& passwort,
                       const QString& rufname);
QString Anfrage_Einsatzende(qint32 id, const QString& login, const QString& passwort);
QString Anfrage_Text(qint32 id, const QString& login, const QString& passwort, const QString& text);
QString Anfrage_Verbleib(qint32 id, const QString& login, const QString& passwort,
                         const QString& verbleib);
QString Anfrage_Statusaenderung(qint32 id, const QString& login, const QString& passwort,
                                const QString& rufname, int status);

// Each value followed by the list separator (code 7).
QString Liste_Bauen(const QStringList& werte);

// MOBILE_ERFASSUNG: the scrambled login block, the scrambled incident list (56 values) and
// patient list (109 values), the three flags written together ("000") and the dispatch flag.
QString Anfrage_Erfassung(const QString& login, const QString& passwort,
                          const QStringList& einsatz_werte, const QStringList& patient_werte,
                          const QString& flags, const QString& dispo);

// The archive line of the same incident: time, login, plain incident list, scrambled patient
// list, the three flags.
QString Archiv_Zeile_Bauen(const QDateTime& jetzt, const QString& login,
                           const QStringList& einsatz_werte, const QStringList& patient_werte,
                           const QString& flags);
