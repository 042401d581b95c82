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

#include "app/main_frame.h"
#include "editing/command_ids.h"
#include "model/schematic_file.h"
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
        {"条形图", {{"工具栏", ID_VIEW_TOOLBAR}, {"状态栏", ID_VIEW_STATUS_BAR}}},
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
        {"编辑",
         {
             {"撤销\tCtrl+Z", ID_EDIT_UNDO},
             {"重做\tCtrl+Y", ID_EDIT_REDO},
             {nullptr, kSeparator},
             {"剪切\tCtrl+X", ID_EDIT_CUT},
             {"复制\tCtrl+C", ID_EDIT_COPY},
             {"粘贴\tCtrl+V", ID_EDIT_PASTE},
             {nullptr, kSeparator},
             {"全选", ID_EDIT_SELECT_ALL_ELEMENTS},
             {nullptr, kSeparator},
             {"图框", ID_EDIT_TITLE_BLOCK},
         }},
        {"绘图",
         {
             {"重绘", ID_DRAW_REDRAW},
             {"直线", ID_DRAW_LINE},
             {"矩形", ID_DRAW_RECTANGLE},
             {"椭圆", ID_DRAW_ELLIPSE},
             {"彩色的矩形", ID_DRAW_FILLED_RECTANGLE},
             {"彩色的椭圆", ID_DRAW_FILLED_ELLIPSE},
             {"填充颜色", ID_DRAW_FILL},
             {"颜色", ID_DRAW_PICK_COLOUR},
             {"文本", ID_DRAW_TEXT},
             {nullptr, kSeparator},
             {"书店", ID_DRAW_LIBRARY},
         }},
        {"模式",
         {
             {"停止", ID_MODE_STOP},
             {"模拟", ID_MODE_SIMULATE},
             {"暂停", ID_MODE_PAUSE},
             {"分步", ID_MODE_STEP},
             {"文件模拟", ID_MODE_SIMULATE_FILE},
             {"所有文件模拟", ID_MODE_SIMULATE_ALL_FILES},
             {nullptr, kSeparator},
             {"交换 E / S (PLC)", ID_MODE_PLC_EXCHANGE},
         }},
        {"查看",
         {
             {"以前的缩放", ID_VIEW_ZOOM_PREVIOUS},
             {"正常缩放 ", ID_VIEW_ZOOM_NORMAL},
             {"放大 +", ID_VIEW_ZOOM_IN},
             {"缩小 -", ID_VIEW_ZOOM_OUT},
             {"窗口缩放", ID_VIEW_ZOOM_WINDOW},
             {"全图", ID_VIEW_ZOOM_ALL},
             {nullptr, kSeparator},
             {"网格", ID_VIEW_GRID},
         }},
        // The toggles of pages 15 to 17 follow those of the pages the selector has always had.
        {"条形图",
         {
             {"工具栏", ID_VIEW_TOOLBAR},
             {"状态栏", ID_VIEW_STATUS_BAR},
             {nullptr, kSeparator},
             {"电源条形图", ID_BAR_SUPPLIES},
             {"保险丝条形图", ID_BAR_FUSES},
             {"自动栏条形图", ID_BAR_BREAKERS},
             {"联接点条形图", ID_BAR_CONTACTORS},
             {"联接点条形图", ID_BAR_MOTORS},
             {"电源条形图", ID_BAR_DRIVES},
             {"开关条形图", ID_BAR_CONTACTS},
             {"操作机构条形图", ID_BAR_BUTTONS},
             {"Detektor 条形图", ID_BAR_SENSORS},
             {"继电器条形图", ID_BAR_COILS},
             {"逻辑条形图", ID_BAR_LOGIC},
             {"Grafcet 条形图", ID_BAR_GRAFCET},
             {"输入/输出 条形图", ID_BAR_IO},
             {"连接条形图", ID_BAR_WIRES},
             {"气动条形图", ID_BAR_PNEUMATICS},
             {"固态器件条形图", ID_BAR_SOLID_STATE},
             {"逻辑触点条形图", ID_BAR_LOGIC_CONTACTS},
         }},
        {"窗口",
         {
             {"新建窗口", ID_WINDOW_NEW},
             {"层叠", ID_WINDOW_CASCADE},
             {"水平平铺", ID_WINDOW_TILE_HORZ},
             {"垂直平铺", ID_WINDOW_TILE_VERT_NO_HANDLER},
             {"排列图标", ID_WINDOW_ARRANGE},
         }},
        {"帮助", {{"关于 Zentorvik 中文版...", ID_APP_ABOUT}}},
    };
    return menus;
}

// The accelerator table: the keys that run commands, whatever the menus show. Every
// shortcut text a menu entry shows is among them.
struct Accelerator {
    QKeyCombination keys;
    int id;
};
const std::vector<Accelerator>& Accelerators() {
    static const std::vector<Accelerator> table = {
        {Qt::CTRL | Qt::Key_N, ID_FILE_NEW},
        {Qt::CTRL | Qt::Key_O, ID_FILE_OPEN},
        {Qt::CTRL | Qt::Key_A, ID_FILE_OPEN},
        {Qt::CTRL | Qt::Key_S, ID_FILE_SAVE},
        {Qt::CTRL | Qt::Key_G, ID_FILE_SAVE},
        {Qt::CTRL | Qt::Key_P, ID_FILE_PRINT},
        {Qt::CTRL | Qt::Key_I, ID_FILE_PRINT},
        {Qt::CTRL | Qt::Key_Z, ID_EDIT_UNDO},
        {Qt::ALT | Qt::Key_Backspace, ID_EDIT_UNDO},
        {Qt::CTRL | Qt::Key_Y, ID_EDIT_REDO},
        {Qt::CTRL | Qt::Key_X, ID_EDIT_CUT},
        {Qt::SHIFT | Qt::Key_Delete, ID_EDIT_CUT},
        {Qt::CTRL | Qt::Key_C, ID_EDIT_COPY},
        {Qt::CTRL | Qt::Key_Insert, ID_EDIT_COPY},
        {Qt::CTRL | Qt::Key_V, ID_EDIT_PASTE},
        {Qt::SHIFT | Qt::Key_Insert, ID_EDIT_PASTE},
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
        // The entry shows the file's name; the command opens the whole path it stands for.
        QString shown = QFile::decodeName(QByteArray::fromStdString(DocumentTitleOf(path)));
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
        shortcut->setProperty("commandId", id);
        connect(shortcut, &QShortcut::activated, this, [this, id] { RunCommand(id); });
    }
}
