/*
 * Copies the text between %N matches unchanged and appends wert(N) for each, so "%12" is read as
 * 12, never as 1 followed by "2".
 */
#include "frame/template_text.h"

#include <QRegularExpression>

QString Vorlage_Fuellen(const QString& vorlage, const std::function<QString(int)>& wert) {
    static const QRegularExpression platzhalter(QStringLiteral("%(\\d+)"));
    QString text;
    qsizetype bis = 0;
    for (const auto& treffer : platzhalter.globalMatch(vorlage)) {
        text += QStringView(vorlage).mid(bis, treffer.capturedStart() - bis);
        text += wert(treffer.captured(1).toInt());
        bis = treffer.capturedEnd();
    }
    return text + vorlage.mid(bis);
}
