#pragma once

#include "frame/application.h"
#include "support/recording_messages.h"

#include <QTemporaryDir>

// A fresh process state over two temporary folders and a message recorder.
struct Test_Anwendung {
    Test_Anwendung();

    QTemporaryDir programm;
    QTemporaryDir daten;
    Meldungs_Rekorder meldungen;
    Anwendung app;
};
