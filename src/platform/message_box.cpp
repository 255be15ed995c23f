#include "platform/message_box.h"

#include <QAbstractButton>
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

// A text, a server's words included, cut to what a box can show readably: at most
// Hoechste_Zeichen characters and Hoechste_Zeilen lines, the cut marked with "…". A box with
// a megabyte of text takes seconds to lay out and fills more than the screen.
constexpr qsizetype Hoechste_Zeichen = 2000;
constexpr qsizetype Hoechste_Zeilen = 40;

QString Lesbar(const QString& text) {
    qsizetype ende = qMin(text.size(), Hoechste_Zeichen);
    qsizetype zeilen = 1;
    for (qsizetype i = 0; i < ende; ++i)
        if (text[i] == u'\n' && ++zeilen > Hoechste_Zeilen)
            ende = i;
    if (ende == text.size())
        return text;
    if (text[ende - 1].isHighSurrogate())
        --ende;
    return text.first(ende) + u'…';
}

// The text readable as above, never read as markup (it may carry a server's words), and German
// buttons whether or not Qt's own translation is installed.
int Zeigen_Und_Warten(QMessageBox& box) {
    box.setTextFormat(Qt::PlainText);
    const std::pair<QMessageBox::StandardButton, QString> knoepfe[]{
        {QMessageBox::Ok, QStringLiteral("OK")},
        {QMessageBox::Yes, QStringLiteral("Ja")},
        {QMessageBox::No, QStringLiteral("Nein")}};
    for (const auto& [knopf, text] : knoepfe)
        if (QAbstractButton* b = box.button(knopf))
            b->setText(text);
    return box.exec();
}

} // namespace

void Nachrichtenfenster::Zeigen(const QString& text, Symbol symbol) {
    QMessageBox box(Icon_Von(symbol), Programm_Titel, Lesbar(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    Zeigen_Und_Warten(box);
}

bool Nachrichtenfenster::Fragen(const QString& text, Vorgabe vorgabe) {
    QMessageBox box(QMessageBox::Question, Programm_Titel, Lesbar(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setDefaultButton(vorgabe == Vorgabe::Nein ? QMessageBox::No : QMessageBox::Yes);
    return Zeigen_Und_Warten(box) == QMessageBox::Yes;
}
