// Qt's own texts (the standard buttons of message boxes, the file and print dialogs) in
// Spanish, like the rest of the interface: the translation Qt ships for its base module.
#pragma once

#include <QString>

class QCoreApplication;

// Loads qtbase_es from `directory` (by default Qt's translations folder) and installs it in the
// application; call it before the first window. Answers whether it was installed: without the
// file (the translations package not installed) Qt's texts stay in English and the program
// goes on as usual.
bool InstallQtTranslations(QCoreApplication& app, const QString& directory = QString());
