#include <QApplication>

#include "app/app.h"

int main(int argc, char** argv) {
    QApplication qapp(argc, argv);
    CZentorvikApp app;
    if (!app.InitInstance()) return 0;
    return qapp.exec();
}
