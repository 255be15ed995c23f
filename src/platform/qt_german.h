#pragma once

class QCoreApplication;

// Qt's own texts (a text field's context menu, standard buttons) in German, from Qt's
// translations folder. False when the translation is not installed; the texts stay English
// then, while the message boxes keep German buttons of their own.
bool Qt_Deutsch_Laden(QCoreApplication& app);
