/*
 * A top-level window holding only a text browser that shows the filled-in help page, sized to fit
 * the screen and closed by a plain Esc.
 */
#include "help/help_window.h"

#include "help/help_text.h"

#include <QKeyEvent>
#include <QScreen>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

constexpr QSize Wunschgroesse{660, 620};

} // namespace

Hilfefenster::Hilfefenster(const Ordner& ordner, QWidget* parent)
    : QWidget(parent, Qt::Window), m_Browser(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("Hilfe"));
    setWindowTitle(QStringLiteral("Hilfe"));
    // Links clicked in the page do not replace the help text.
    m_Browser->setOpenLinks(false);
    m_Browser->setHtml(Hilfe_Html(ordner));
    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(0, 0, 0, 0);
    anordnung->addWidget(m_Browser);
    // On a screen with 600 pixels of usable height this gives 660 by 600.
    resize(Wunschgroesse.boundedTo(screen()->availableGeometry().size()));
}

void Hilfefenster::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier)
        close();
    else
        QWidget::keyPressEvent(event);
}
