#pragma once

#include <QString>

// A Windows-style profile file: [sections] of KEY=value lines, Windows-1252; a line ends at
// CR LF, LF or CR alike.
// Sections and keys match without regard to case; values are trimmed of blanks.
class IniDatei {
public:
    explicit IniDatei(QString pfad) : m_Pfad(std::move(pfad)) {}

    // The value of key in section, at most max_zeichen characters; empty when absent.
    QString Lesen(const QString& abschnitt, const QString& schluessel, int max_zeichen) const;

    // Replaces the key's line or adds it, keeping every other byte of the file.
    // Writes a temporary file and renames it, so a crash never truncates the file.
    bool Schreiben(const QString& abschnitt, const QString& schluessel, const QString& wert) const;

private:
    QString m_Pfad;
};
