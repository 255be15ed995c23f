#include "support/recording_messages.h"

#include <QGuiApplication>
#include <QTest>

namespace {

// The busy pointer covers waits only: a message shown under it fails the running test.
void Ohne_Sanduhr(const QString& text) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) &&
        QGuiApplication::overrideCursor())
        QTest::qFail(qPrintable(QStringLiteral("busy pointer over \"%1\"").arg(text)), __FILE__,
                     __LINE__);
}

} // namespace

void Meldungs_Rekorder::Zeigen(const QString& text, Symbol symbol) {
    Ohne_Sanduhr(text);
    eintraege.append({text, symbol});
}

bool Meldungs_Rekorder::Fragen(const QString& text, Vorgabe vorgabe) {
    Ohne_Sanduhr(text);
    eintraege.append({text, Symbol::Frage, vorgabe});
    return m_Antworten.isEmpty() ? false : m_Antworten.takeFirst();
}
