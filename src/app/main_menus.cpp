// The menus and accelerators of the main window. The menu bar shows the frame's own menus
// while no document window is open and the document menus otherwise; both are built from
// the tables below, entry by entry, each entry addressing its command by id.
#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <vector>

#include "app/command_ids.h"
#include "app/main_frame.h"
#include "model/view_lifecycle.h"

namespace {

// One menu entry: its caption (a tab separates the shortcut text it shows) and its command.
struct MenuEntry {
    const char* caption;
    int id;
};
constexpr int kSeparator = 0;
// Stands for the recent files: one entry per file, or a greyed placeholder with this
// caption while the list is empty.
constexpr int kRecentFiles = -1;

struct MenuPopup {
    const char* caption;
    std::vector<MenuEntry> entries;
};

// The menus shown while no document window is open.
const std::vector<MenuPopup>& FrameMenus() {
    static const std::vector<MenuPopup> menus = {
        {"文件",
         {
             {"新建\tCtrl+N", ID_FILE_NEW},
             {"打开...\tCtrl+A", ID_FILE_OPEN_NO_DOCUMENT},
             {nullptr, kSeparator},
             {"打印机设置", ID_FILE_PRINT_SETUP},
             {nullptr, kSeparator},
             {"最近使用过的文件", kRecentFiles},
             {nullptr, kSeparator},
             {"退出", ID_APP_EXIT},
         }},
        {"帮助", {{"关于 Zentorvik 中文版(&A)...", ID_APP_ABOUT}}},
    };
    return menus;
}

// The menus of a document window.
const std::vector<MenuPopup>& DocumentMenus() {
    static const std::vector<MenuPopup> menus = {
        {"文件",
         {
             {"新建\tCtrl+N", ID_FILE_NEW},
             {"打开...\tCtrl+A", ID_FILE_OPEN},
             {"关闭", ID_FILE_CLOSE},
             {"保存\tCtrl+G", ID_FILE_SAVE},
             {"另存为...", ID_FILE_SAVE_AS},
             {nullptr, kSeparator},
             {"导入图像", ID_FILE_IMPORT_IMAGE},
             {"导出图像", ID_FILE_EXPORT_IMAGE},
             {nullptr, kSeparator},
             {"打印...\tCtrl+I", ID_FILE_PRINT},
             {"预览", ID_FILE_PRINT_PREVIEW},
             {"打印机设置", ID_FILE_PRINT_SETUP},
             {nullptr, kSeparator},
             {"设置", ID_FILE_SETTINGS},
             {nullptr, kSeparator},
             {"最近使用过的文件", kRecentFiles},
             {nullptr, kSeparator},
             {"退出", ID_FILE_EXIT},
         }},
        {"帮助", {{"关于 Zentorvik 中文版...", ID_APP_ABOUT}}},
    };
    return menus;
}

// The accelerator table: the keys that run commands, whatever the menus show.
struct Accelerator {
    QKeyCombination keys;
    int id;
};
const std::vector<Accelerator>& Accelerators() {
    static const std::vector<Accelerator> table = {
        {Qt::CTRL | Qt::Key_N, ID_FILE_NEW},
        {Qt::CTRL | Qt::Key_O, ID_FILE_OPEN},
        {Qt::CTRL | Qt::Key_S, ID_FILE_SAVE},
        {Qt::CTRL | Qt::Key_P, ID_FILE_PRINT},
    };
    return table;
}

}  // namespace

void CMainFrame::BuildMenuBar(bool withDocument) {
    // The old bar goes once control is back in the event loop (a command of its menus may
    // be running).
    auto* bar = new QMenuBar(this);
    for (const MenuPopup& popup : withDocument ? DocumentMenus() : FrameMenus()) {
        QMenu* menu = bar->addMenu(QString::fromUtf8(popup.caption));
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateCommandStates(); });
        for (const MenuEntry& e : popup.entries) {
            if (e.id == kSeparator) {
                menu->addSeparator();
            } else if (e.id == kRecentFiles) {
                if (RecentFiles().Size() == 0) {
                    QAction* placeholder = menu->addAction(QString::fromUtf8(e.caption));
                    placeholder->setEnabled(false);
                } else {
                    AddRecentFileEntries(menu);
                }
            } else {
                QAction* a = Action(e.id);
                a->setText(QString::fromUtf8(e.caption));
                menu->addAction(a);
            }
        }
    }
    setMenuBar(bar);
}

void CMainFrame::AddRecentFileEntries(QMenu* menu) {
    for (int k = 1; k <= RecentFileList::kSize; ++k) {
        const std::string& path = RecentFiles().Entry(k);
        if (path.empty()) continue;
        QString shown = QFile::decodeName(QByteArray::fromStdString(path));
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction* a = Action(ID_FILE_MRU_FILE1 + k - 1);
        a->setText(QStringLiteral("&%1 %2").arg(k).arg(shown));
        menu->addAction(a);
    }
}

void CMainFrame::BuildAccelerators() {
    for (const Accelerator& acc : Accelerators()) {
        auto* shortcut = new QShortcut(QKeySequence(acc.keys), this);
        const int id = acc.id;
        connect(shortcut, &QShortcut::activated, this, [this, id] { RunCommand(id); });
    }
}
