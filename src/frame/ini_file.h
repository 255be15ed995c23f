#pragma once

#include <QString>
#include <QStringList>

// The lines of a profile file and, beside each, the end it had: CR LF, LF or CR (none for the
// last).
struct Ini_Zeilen {
    QStringList zeilen;
    QStringList enden;
    QString ende = QStringLiteral("\r\n"); // for new lines: the file's first line end
};

// A Windows-style profile file: [sections] of KEY=value lines, Windows-1252; a line ends at
// CR LF, LF or CR alike. Read once when made; values are set in memory and saved in one write.
// Sections and keys match without regard to case; values are trimmed of blanks.
class IniDatei {
public:
    // A larger file is no profile file: it is not read, and reading it would hold up the start.
    static constexpr qint64 Hoechste_Groesse = qint64(1) << 20;

    // Reads the file; one that is missing, unreadable or too large reads as empty.
    explicit IniDatei(QString pfad);

    // The value of key in section, at most max_zeichen characters; empty when absent.
    QString Lesen(const QString& abschnitt, const QString& schluessel, int max_zeichen) const;

    // Replaces the key's line or adds it, keeping every other byte of the file; line breaks in
    // the value become blanks.
    void Setzen(const QString& abschnitt, const QString& schluessel, const QString& wert);

    // Writes a temporary file and renames it, so a crash never truncates the file. A file too
    // large to be read is never overwritten: it is first kept unchanged under a free name
    // beside it. Returns what the user must be told of that or of a failure, else empty.
    QString Speichern() const;

private:
    QString m_Pfad;
    Ini_Zeilen m_Zeilen;
    qint64 m_Zu_Gross = -1; // the size of a file too large to be read, else -1
};
