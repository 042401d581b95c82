#include <QApplication>
#include <QFile>
#include <string>
#include <vector>

#include "app/app.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    // The arguments after the program's name, as the file system spells them.
    std::vector<std::string> commandLine;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) commandLine.push_back(QFile::encodeName(args[i]).toStdString());
    CZentorvikApp app;
    if (!app.InitInstance(commandLine)) return 0;
    return qapp.exec();
}
