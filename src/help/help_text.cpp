/*
 * Builds the help page from the HTML resource by filling its placeholders: %1 with one table row
 * per status, %2 and %3 with the data and program folders, each in native separators and
 * HTML-escaped.
 */
#include "help/help_text.h"

#include "followup/status_meanings.h"
#include "frame/folders.h"
#include "frame/template_text.h"

#include <QDir>
#include <QFile>

namespace {

// One row per status 0 to 9: the number, its meaning, the statuses it may change to.
QString Statuszeilen() {
    QString zeilen;
    for (qint16 status = 0; status <= 9; ++status) {
        QStringList ziele;
        for (qint16 ziel : Erlaubte_Ziele(status))
            ziele << QString::number(ziel);
        const QString bedeutung = Status_Bedeutung(status);
        zeilen +=
            QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td></tr>\n")
                .arg(status)
                .arg(bedeutung.isEmpty() ? QStringLiteral("(hier nicht wählbar)") : bedeutung,
                     ziele.isEmpty() ? QStringLiteral("–") : ziele.join(QStringLiteral(", ")));
    }
    return zeilen;
}

QString Vorlage() {
    QFile datei(QStringLiteral(":/hilfe/hilfe.html"));
    // A missing resource gives an empty template and so an empty page.
    return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()) : QString();
}

} // namespace

QString Hilfe_Html(const Ordner& ordner) {
    const QStringList werte{Statuszeilen(),
                            QDir::toNativeSeparators(ordner.Daten_Ordner).toHtmlEscaped(),
                            QDir::toNativeSeparators(ordner.Programm_Ordner).toHtmlEscaped()};
    return Vorlage_Fuellen(
        Vorlage(), [&](int n) { return n >= 1 && n <= werte.size() ? werte[n - 1] : QString(); });
}
