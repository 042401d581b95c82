// The 21 toolbars of the main window and the frame's own bar commands: the palette pages,
// the Bars menu toggles, the main bar and status bar entries and the Window menu.
#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QToolBar>
#include <vector>

#include "app/main_frame.h"
#include "app/palette_texts.h"
#include "app/toolbar_icons.h"
#include "app/toolbars.h"
#include "editing/command_ids.h"
#include "editing/tool_commands.h"
#include "platform/qt/qt_status_bar.h"

namespace {

// Shares the int lists with command ids, so a command with id 0 could not be put on a fixed bar:
// fill tests for this value first and never looks up an action for it.
constexpr int kSep = 0;  // a separator between buttons

// The bars whose buttons are not palette commands.
struct FixedBar {
    // Goes into the bar's object name, so each bar needs a different number.
    int resource;
    // Used twice: as the bar's icon size and as the size at which CommandIcon draws each button,
    // so the images need no scaling.
    QSize image;
    // Command ids in the order they appear on the bar, with kSep wherever a gap is wanted.
    std::vector<int> buttons;
};

const FixedBar kMainBar{128,
                        {17, 15},
                        {ID_FILE_NEW, ID_FILE_OPEN, ID_FILE_SAVE, ID_FILE_PRINT, kSep, ID_EDIT_CUT, ID_EDIT_COPY,
                         ID_EDIT_PASTE, kSep, ID_VIEW_ZOOM_IN, ID_VIEW_ZOOM_OUT, ID_VIEW_ZOOM_WINDOW, ID_VIEW_ZOOM_ALL,
                         ID_VIEW_ZOOM_PREVIOUS, kSep, ID_EDIT_UNDO, ID_EDIT_REDO, kSep, ID_ROTATE_LEFT, ID_ROTATE_RIGHT,
                         ID_MIRROR_VERTICAL, ID_MIRROR_HORIZONTAL, kSep, ID_MODE_SIMULATE, ID_MODE_STOP, ID_MODE_PAUSE,
                         ID_MODE_STEP, ID_MODE_SIMULATE_FILE, ID_MODE_SIMULATE_ALL_FILES, kSep, ID_APP_ABOUT}};

// Pages 15 to 17 follow page 14, so that every component can be placed.
const FixedBar kPageSelector{167,
                             {16, 15},
                             {ID_PAGE_SUPPLIES, ID_PAGE_FUSES, ID_PAGE_BREAKERS, ID_PAGE_CONTACTORS, ID_PAGE_MOTORS,
                              ID_PAGE_DRIVES, kSep, ID_PAGE_CONTACTS, ID_PAGE_BUTTONS, ID_PAGE_SENSORS, ID_PAGE_COILS,
                              kSep, ID_PAGE_LOGIC, ID_PAGE_GRAFCET, ID_PAGE_IO, kSep, ID_PAGE_WIRES, kSep,
                              ID_PAGE_PNEUMATICS, ID_PAGE_SOLID_STATE, ID_PAGE_LOGIC_CONTACTS}};

const FixedBar kDrawingBar{159,
                           {16, 15},
                           {ID_DRAW_REDRAW, ID_DRAW_LINE, ID_DRAW_RECTANGLE, ID_DRAW_ELLIPSE, ID_DRAW_FILLED_RECTANGLE,
                            ID_DRAW_FILLED_ELLIPSE, ID_DRAW_FILL, ID_DRAW_PICK_COLOUR, ID_DRAW_TEXT}};

const FixedBar kColourBar{171,
                          {16, 15},
                          {ID_COLOUR_BLACK, ID_COLOUR_WHITE, ID_COLOUR_GREY, ID_COLOUR_SILVER, ID_COLOUR_MAROON,
                           ID_COLOUR_RED, kSep, ID_COLOUR_OLIVE, ID_COLOUR_YELLOW, ID_COLOUR_GREEN, ID_COLOUR_LIME,
                           ID_COLOUR_TEAL, ID_COLOUR_AQUA, ID_COLOUR_CHOOSE, kSep, ID_LINE_SIZE_1, ID_LINE_SIZE_2,
                           ID_LINE_SIZE_3, ID_LINE_SIZE_4}};

// The image size of each palette page's buttons, by page.
constexpr QSize kPaletteImage[17] = {
    {31, 21}, {32, 21}, {37, 21}, {26, 21}, {21, 21}, {16, 21}, {16, 21}, {13, 21}, {23, 21},
    {20, 21}, {23, 21}, {16, 21}, {17, 21}, {20, 21}, {20, 21}, {20, 21}, {16, 21}};

// One tooltip, looked up by command id. The text is UTF-8 and has to be decoded with
// QString::fromUtf8 before it is shown.
struct Tip {
    int id;
    const char* text;
};
// Tooltips of the fixed bars' buttons (the page buttons' texts are those of the pages).
const Tip kTips[] = {
    {ID_FILE_NEW, "新建"},
    {ID_FILE_OPEN, "打开"},
    {ID_FILE_SAVE, "保存"},
    {ID_FILE_PRINT, "打印"},
    {ID_EDIT_CUT, "剪切"},
    {ID_EDIT_COPY, "复制"},
    {ID_EDIT_PASTE, "粘贴"},
    {ID_VIEW_ZOOM_IN, "放大"},
    {ID_VIEW_ZOOM_OUT, "缩小"},
    {ID_VIEW_ZOOM_WINDOW, "窗口缩放"},
    {ID_VIEW_ZOOM_ALL, "全图"},
    {ID_VIEW_ZOOM_PREVIOUS, "以前的缩放"},
    {ID_EDIT_UNDO, "撤销"},
    {ID_EDIT_REDO, "重做"},
    {ID_ROTATE_LEFT, "向左旋转"},
    {ID_ROTATE_RIGHT, "向右旋转"},
    {ID_MIRROR_VERTICAL, "左右镜像"},
    {ID_MIRROR_HORIZONTAL, "上下镜像"},
    {ID_MODE_SIMULATE, "模拟"},
    {ID_MODE_STOP, "停止"},
    {ID_MODE_PAUSE, "暂停"},
    {ID_MODE_STEP, "分步"},
    {ID_MODE_SIMULATE_FILE, "文件模拟"},
    {ID_MODE_SIMULATE_ALL_FILES, "所有文件模拟"},
    {ID_APP_ABOUT, "关于 Zentorvik"},
    {ID_DRAW_REDRAW, "重绘"},
    {ID_DRAW_LINE, "直线"},
    {ID_DRAW_RECTANGLE, "矩形"},
    {ID_DRAW_ELLIPSE, "椭圆"},
    {ID_DRAW_FILLED_RECTANGLE, "彩色的矩形"},
    {ID_DRAW_FILLED_ELLIPSE, "彩色的椭圆"},
    {ID_DRAW_FILL, "填充颜色"},
    {ID_DRAW_PICK_COLOUR, "取色"},
    {ID_DRAW_TEXT, "文本"},
    {ID_COLOUR_BLACK, "黑色"},
    {ID_COLOUR_WHITE, "白色"},
    {ID_COLOUR_GREY, "灰色"},
    {ID_COLOUR_SILVER, "银色"},
    {ID_COLOUR_MAROON, "褐红色"},
    {ID_COLOUR_RED, "红色"},
    {ID_COLOUR_OLIVE, "橄榄色"},
    {ID_COLOUR_YELLOW, "黄色"},
    {ID_COLOUR_GREEN, "绿色"},
    {ID_COLOUR_LIME, "浅绿色"},
    {ID_COLOUR_TEAL, "蓝绿色"},
    {ID_COLOUR_AQUA, "青色"},
    {ID_COLOUR_CHOOSE, "选择颜色..."},
    {ID_LINE_SIZE_1, "线宽 1"},
    {ID_LINE_SIZE_2, "线宽 2"},
    {ID_LINE_SIZE_3, "线宽 3"},
    {ID_LINE_SIZE_4, "线宽 4"},
    {ID_PAGE_SUPPLIES, "电源"},
    {ID_PAGE_FUSES, "熔断器、 断开连接"},
    {ID_PAGE_BREAKERS, "自动电磁式"},
    {ID_PAGE_CONTACTORS, "接触器， 开关"},
    {ID_PAGE_MOTORS, "电动机"},
    {ID_PAGE_CONTACTS, "辅助触头，定时接点"},
    {ID_PAGE_BUTTONS, "驱动器按钮"},
    {ID_PAGE_COILS, "线圈和信号"},
    {ID_PAGE_WIRES, "缆线和连接"},
    {ID_PAGE_DRIVES, "电源"},
    {ID_PAGE_SENSORS, "探测器"},
    {ID_PAGE_LOGIC, "逻辑"},
    {ID_PAGE_GRAFCET, "GRAFCET"},
    {ID_PAGE_IO, "输入 / 输出"},
    {ID_PAGE_PNEUMATICS, "气动执行器"},
    {ID_PAGE_SOLID_STATE, "固态器件和相位继电器"},
    {ID_PAGE_LOGIC_CONTACTS, "逻辑触点和线圈"},
};

// Searches the fixed table first and falls back on the palette texts, so an entry in kTips wins if
// an id has both. Callers must be ready for a null result, as addButton is.
const char* TipOf(int id) {
    for (const Tip& t : kTips)
        if (t.id == id) return t.text;
    return PaletteText(id);
}

}  // namespace

// Pages count from 1 while the table counts from 0: page 1 reads entry 0 (31 by 21) and page 17
// reads entry 16 (16 by 21). Any other number, such as 0 or 18, gets 16 by 15 instead of reading
// outside the table.
QSize PaletteImageSize(int page) {
    return page >= 1 && page <= 17 ? kPaletteImage[page - 1] : QSize(16, 15);
}

// Makes the lookup available to other source files, since TipOf itself is local to this one.
const char* CommandTip(int id) { return TipOf(id); }

void CMainFrame::BuildToolbars() {
    // The frame is the parent and so owns the bar; m_barTool only keeps a pointer to it at the
    // given index, which the docking code below and the command handlers rely on.
    auto makeBar = [this](int index, int resource, QSize image, const char* title) {
        auto* bar = new QToolBar(this);
        // QMainWindow's saveState and restoreState recognise toolbars by object name, so these
        // names must stay unique and unchanged between runs. Resource 128 gives "toolbar128".
        bar->setObjectName(QStringLiteral("toolbar%1").arg(resource));
        bar->setWindowTitle(QString::fromUtf8(title));
        bar->setIconSize(image);
        m_barTool[static_cast<size_t>(index)] = bar;
        return bar;
    };
    // Icon and tips are set on the action, not on the button, so they also show wherever else the
    // same QAction is used.
    auto addButton = [this](QToolBar* bar, int id, const QIcon& icon) {
        QAction* a = Action(id);
        a->setIcon(icon);
        // Without a text the action keeps the tooltip Qt derives from its own text.
        if (const char* tip = TipOf(id)) {
            a->setToolTip(QString::fromUtf8(tip));
            a->setStatusTip(QString::fromUtf8(tip));
        }
        bar->addAction(a);
    };
    auto fill = [&](QToolBar* bar, const FixedBar& def) {
        for (int id : def.buttons) {
            if (id == kSep)
                bar->addSeparator();
            else
                addButton(bar, id, icons::CommandIcon(id, def.image));
        }
    };

    fill(makeBar(0, kMainBar.resource, kMainBar.image, "工具栏"), kMainBar);
    fill(makeBar(1, kPageSelector.resource, kPageSelector.image, "条形图"), kPageSelector);
    // Palette symbols are drawn when their page is first shown.
    for (const ::PalettePage& page : PalettePages()) {
        const QSize image = PaletteImageSize(page.page);
        // The bar takes its title from the tip of the command that selects its page, so the
        // selector button and the bar read the same.
        QToolBar* bar = makeBar(page.barIndex, page.toolbar, image, TipOf(page.pageCommand));
        std::vector<int> ids;
        for (const PaletteButton& b : page.buttons) ids.push_back(b.id);
        // The whole page shares one drawing object, which needs the complete id list up front. The
        // list is moved away here, so the next loop walks page.buttons again.
        const auto drawings = icons::PalettePageIcons::Make(std::move(ids), image);
        for (const PaletteButton& b : page.buttons) {
            if (b.separatorBefore) bar->addSeparator();
            addButton(bar, b.id, drawings->Icon(b.id));
        }
    }
    fill(makeBar(19, kDrawingBar.resource, kDrawingBar.image, "绘图"), kDrawingBar);
    fill(makeBar(20, kColourBar.resource, kColourBar.image, "颜色"), kColourBar);

    // Docked in creation order, each top bar in a row of its own: the main bar, the page
    // selector, then the palette pages (one shown at a time); the drawing bar on the left,
    // the colours on the right.
    for (int k = 0; k < 2 + kPaletteBarCount; ++k) {
        // The first bar has nothing before it to break from; every later one starts a new row.
        if (k > 0) addToolBarBreak(Qt::TopToolBarArea);
        addToolBar(Qt::TopToolBarArea, m_barTool[static_cast<size_t>(k)]);
    }
    addToolBar(Qt::LeftToolBarArea, m_barTool[19]);
    addToolBar(Qt::RightToolBarArea, m_barTool[20]);
}

// The handlers capture the page numbers by value because they run long after the loop has ended.
// They read m_barTool and m_barStatus only when they run, so the bars must exist by then, not at
// registration.
void CMainFrame::RegisterFrameBarCommands() {
    for (const ::PalettePage& page : PalettePages()) {
        const int p = page.page;
        // The page commands are the frame's; the view disables them while it simulates.
        RegisterCommand(page.pageCommand, [this, p] { OnPage(p); });
        RegisterCommand(page.toggleCommand, [this, p] { OnToggleBar(p); });
        // Palette bars follow the main bar and the page selector, so bar index 2 becomes palette
        // bar 0.
        const int k = page.barIndex - 2;
        SetCommandCheck(page.toggleCommand, [this, k] { return BarToggled(k); });
    }
    // isHidden tells whether the bar itself was hidden; isVisible would also be false whenever the
    // frame is not shown, and the toggle would go wrong.
    RegisterCommand(ID_VIEW_TOOLBAR, [this] { m_barTool[0]->setVisible(m_barTool[0]->isHidden()); });
    SetCommandCheck(ID_VIEW_TOOLBAR, [this] { return m_barTool[0]->isHidden() ? 0 : 1; });
    RegisterCommand(ID_VIEW_STATUS_BAR, [this] { m_barStatus->setVisible(m_barStatus->isHidden()); });
    SetCommandCheck(ID_VIEW_STATUS_BAR, [this] { return m_barStatus->isHidden() ? 0 : 1; });

    RegisterCommand(ID_WINDOW_CASCADE, [this] { m_pMdiArea->cascadeSubWindows(); });
    // Tile horizontally: the open (not minimised) document windows one above the other, each
    // as wide as the area.
    RegisterCommand(ID_WINDOW_TILE_HORZ, [this] {
        QList<QMdiSubWindow*> open;
        // The list comes in creation order by default, so the oldest open window ends up at the
        // top.
        for (QMdiSubWindow* w : m_pMdiArea->subWindowList())
            if (w->isVisible() && !w->isMinimized()) open.append(w);
        if (open.isEmpty()) return;
        const QSize area = m_pMdiArea->viewport()->size();
        const int n = static_cast<int>(open.size());
        for (int k = 0; k < n; ++k) {
            QMdiSubWindow* w = open[k];
            // A maximised window goes back to its normal state first, so that the geometry set
            // below applies to it.
            if (w->isMaximized()) w->showNormal();
            // Both edges are computed from the full height, multiplying before dividing, so
            // rounding leaves no gap or overlap. With height 100 and 3 windows the tops are 0, 33
            // and 66 and the heights 33, 33 and 34.
            const int top = area.height() * k / n;
            w->setGeometry(0, top, area.width(), area.height() * (k + 1) / n - top);
        }
    });
    // Arrange icons: the minimised document windows in a row along the bottom of the area.
    RegisterCommand(ID_WINDOW_ARRANGE, [this] {
        int x = 0;
        const int bottom = m_pMdiArea->viewport()->height();
        for (QMdiSubWindow* w : m_pMdiArea->subWindowList())
            if (w->isMinimized()) {
                // Lines up the lower edges with the bottom of the area, whatever each window's
                // height; x then advances by the window's own width, so three windows 160 wide
                // start at 0, 160 and 320.
                w->move(x, bottom - w->height());
                x += w->width();
            }
    });
}
