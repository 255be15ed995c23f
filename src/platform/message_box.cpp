#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>

namespace {

QMessageBox::Icon Icon_Von(Symbol symbol) {
    switch (symbol) {
    case Symbol::Information:
        return QMessageBox::Information;
    case Symbol::Ausruf:
        return QMessageBox::Warning;
    case Symbol::Kritisch:
        return QMessageBox::Critical;
    case Symbol::Frage:
        return QMessageBox::Question;
    case Symbol::Keins:
        break;
    }
    return QMessageBox::NoIcon;
}

} // namespace

void Nachrichtenfenster::Zeigen(const QString& text, Symbol symbol) {
    QMessageBox box(Icon_Von(symbol), Programm_Titel, text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

bool Nachrichtenfenster::Fragen(const QString& text, Vorgabe vorgabe) {
    QMessageBox box(QMessageBox::Question, Programm_Titel, text, QMessageBox::Yes | QMessageBox::No,
                    QApplication::activeWindow());
    box.setDefaultButton(vorgabe == Vorgabe::Nein ? QMessageBox::No : QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}
