#include "entry/entry_form.h"

#include "frame/application.h"

Form1::Form1(Anwendung& app, QWidget* parent) : QMainWindow(parent), m_App(app) {
    setWindowTitle(Programm_Titel);
    Laden();
}

void Form1::Laden() {
    Farben_Setzen(m_App.palette);
    Einstellungen_Starten(m_App);
}
