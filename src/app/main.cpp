#include <QApplication>
#include <QFile>
#include <QWindow>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/composition.h"
#include "app/qt_translations.h"
#include "platform/services.h"

namespace {

// Start-up measurement: with ZV_EXIT_WHEN_SHOWN set to the launch time (nanoseconds since the
// epoch, as `date +%s%N` prints it), the program prints the seconds from launch to the first
// top-level window on screen and ends there.
class ExitWhenShown final : public QObject {
public:
    explicit ExitWhenShown(long long launchNs) : launchNs_(launchNs) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = qobject_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window && window->isTopLevel() && window->isExposed()) {
            const long long now = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                      std::chrono::system_clock::now().time_since_epoch())
                                      .count();
            std::printf("%.4f %s\n", (now - launchNs_) / 1e9, qPrintable(window->objectName()));
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }

private:
    long long launchNs_;
};

// An event handler (a command, a key, a click, a timer) that runs out of memory stops there:
// the shortage is reported and the program goes on with what it had.
class ZentorvikApplication final : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::bad_alloc&) {
            msgbox::Show(kMsgOutOfMemory);
            return true;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    ComposeProgram();
    ZentorvikApplication qapp(argc, argv);
    // Qt's standard buttons and dialogs in Spanish when its translation is installed.
    InstallQtTranslations(qapp);
    const QByteArray launch = qgetenv("ZV_EXIT_WHEN_SHOWN");
    ExitWhenShown exitWhenShown(launch.toLongLong());
    if (!launch.isEmpty()) qapp.installEventFilter(&exitWhenShown);
    // The arguments after the program's name, as the file system spells them.
    std::vector<std::string> commandLine;
    const QStringList args = QCoreApplication::arguments();
    for (qsizetype i = 1; i < args.size(); ++i) commandLine.push_back(QFile::encodeName(args[i]).toStdString());
    CZentorvikApp app;
    if (!app.InitInstance(commandLine)) return 0;
    return qapp.exec();
}
