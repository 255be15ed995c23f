#pragma once

#include <QMainWindow>

class Anwendung;

// The entry form: the main window; its construction performs the whole start-up.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(Anwendung& app, QWidget* parent = nullptr);

private:
    void Laden();

    Anwendung& m_App;
};
