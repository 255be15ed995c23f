#pragma once

class Anwendung;
class Verbindung;
class QWidget;

// The entry form's toolbar key "settings": closes the master database, shows Form2 modally
// and opens the master database again, so a file downloaded meanwhile is used at once.
void Einstellungen_Zeigen(Anwendung& app, Verbindung& verbindung, QWidget* parent);
