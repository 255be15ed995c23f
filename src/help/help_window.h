#pragma once

#include <QWidget>

struct Ordner;
class QTextBrowser;

// "Hilfe": the help page in a window of its own that stays open beside the entry form.
// Esc closes it.
class Hilfefenster : public QWidget {
    Q_OBJECT
public:
    Hilfefenster(const Ordner& ordner, QWidget* parent = nullptr);

    QTextBrowser* Browser() const { return m_Browser; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTextBrowser* m_Browser = nullptr;
};
