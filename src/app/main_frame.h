// The application's main window: a multiple-document area holding one child window per
// schematic, the 21 toolbars (main bar, page selector, 17 palette pages of which one is shown
// at a time, drawing bar, colour and line-size bar), the menus and accelerators, and the
// three-pane status bar the views write.
//
// Commands: every menu entry, button and shortcut carries a command id (app/command_ids.h).
// A command is either the frame's or the application's (RegisterCommand) or the active
// document's view's (RegisterViewCommand: greyed while no document window is open). While a
// document window is open, the view's command-state rules (editing/command_state.h) enable,
// disable and check the commands they name; a command without a handler is greyed. The menus
// are built from the tables in app/main_menus.cpp, the toolbars from app/toolbars.cpp.
#pragma once

#include <QMainWindow>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/window.h"

class QAction;
class QMdiArea;
class QMenu;
class QPrinter;
class QTimer;
class QToolBar;
class QtStatusBar;
class CChildFrame;
class CZentorvikDoc;
class CZentorvikView;

class CMainFrame : public QMainWindow, public FrameHost {
    Q_OBJECT
public:
    explicit CMainFrame(QWidget* parent = nullptr);
    ~CMainFrame() override;

    StatusBar* GetStatusBar() override;
    QtStatusBar* StatusBarWidget() const { return m_barStatus; }
    QMdiArea* MdiArea() const { return m_pMdiArea; }

    // ---- documents ---------------------------------------------------------------------
    // File > New: a new document ("Zentor1", "Zentor2", ...) that takes its settings from
    // config.cfg, in its own window, set up by its view's initial update.
    CChildFrame* NewDocument();
    // A document opened for a file path (the command line): its title is the file's name, the
    // path its path name, and it does not read config.cfg; the program's first view reads the
    // file itself.
    CChildFrame* OpenDocumentByPath(const std::string& path);
    // The title of the next new document: "Zentor1", "Zentor2", ...
    std::string NextNewDocumentTitle();
    // The active document window, or the most recent one when none is active.
    CChildFrame* ActiveChild() const;
    QList<CChildFrame*> Children() const;
    CChildFrame* ChildOfView(const CZentorvikView& view) const;
    // The last step of a close command: the view's document window goes (later, once the
    // running command has returned) and the next document's view receives the focus.
    void CloseDocumentWindow(CZentorvikView& view);
    // Window titles after a document's title changed: each document window shows its
    // document's title, the main window its own title and the active document's, once (in
    // brackets while that document's window is maximised).
    void UpdateTitles();

    // ---- commands ----------------------------------------------------------------------
    using Handler = std::function<void()>;
    using ViewHandler = std::function<void(CChildFrame&)>;
    using ViewState = std::function<bool(CChildFrame&)>;
    // enabled: the command's state rule for the active view; unset: the view's rule from
    // editing/command_state.h, if it has one, else always enabled. A frame command follows
    // its rule only while a document window is open.
    void RegisterCommand(int id, Handler handler, ViewState enabled = {});
    void RegisterViewCommand(int id, ViewHandler handler, ViewState enabled = {});
    // A check mark of a frame command: check() answers 0 or 1.
    void SetCommandCheck(int id, std::function<int()> check);
    // The action that menus and buttons show for the command (made on first use).
    QAction* Action(int id);
    bool IsCommandEnabled(int id) const;
    // The check mark the command shows: -1 none, 0 or 1.
    int CommandCheck(int id) const;
    bool HasHandler(int id) const { return m_commands.count(id) != 0; }
    // Runs the command as its menu entry would; false when it is greyed.
    bool RunCommand(int id);
    // Rebuilds the menu bar: the document menus while a document window is open, the
    // frame's own menus otherwise; then the enabled states.
    void UpdateMenus();
    // Enables, disables and checks every action by the rules, and gives the active view's
    // window its pointer shape. Runs after every command, when the active window changes and
    // a few times a second, so that the buttons follow the view's mode and pick.
    void UpdateCommandStates();

    // ---- toolbars and palette pages ----------------------------------------------------
    static constexpr int kToolbarCount = 21;
    static constexpr int kPaletteBarCount = 17;
    // Toolbar by creation index 0..20 (0 main bar, 1 page selector, 2..18 palette pages,
    // 19 drawing bar, 20 colour and line-size bar).
    QToolBar* Toolbar(int index) const;
    // The bar of palette page 1..17.
    QToolBar* PaletteBar(int page) const;
    // The palette page shown, 1..17, or 0 for none.
    int PalettePage() const { return m_nPalettePage; }
    // The toggle flag of palette bar k (k = toolbar index - 2).
    int BarToggled(int k) const { return k >= 0 && k < kPaletteBarCount ? m_bBarToggled[static_cast<size_t>(k)] : 0; }
    // The page command: shows page p's bar, hides every other palette bar.
    void OnPage(int page);
    // The Bars menu toggle of page p's bar: shows or hides it outside the page mechanism.
    void OnToggleBar(int page);

    // ---- splash ------------------------------------------------------------------------
    // Shows the splash window modally (the first paint asks for it; it runs once the paint
    // has returned). While another modal window is up the splash waits for it to close, so
    // that it never hides a message box.
    void ShowSplash();
    static constexpr int kSplashRetryMs = 100;

    // The printer of the print commands and of the printer set-up.
    QPrinter& Printer();

    // What ends the program when the main window closes with no document open
    // (default: the application's event loop ends with code 0).
    std::function<void()> m_fnEndProgram;

    // The profile section and entry that hold the toolbar layout.
    static constexpr const char* kBarSection = "AjustesDeBarrasDeHerrmientas";
    static constexpr const char* kBarEntry = "Estado";

protected:
    void closeEvent(QCloseEvent* event) override;
    // A resize keeps exactly the current page's palette bar shown.
    void resizeEvent(QResizeEvent* event) override;

private:
    // app/main_menus.cpp
    void BuildMenuBar(bool withDocument);
    void BuildAccelerators();
    void AddRecentFileEntries(QMenu* menu);
    // app/toolbars.cpp
    void BuildToolbars();
    void RegisterFrameBarCommands();
    // app/view_commands.cpp
    void RegisterViewCommands();

    CChildFrame* AddDocumentWindow(std::unique_ptr<CZentorvikDoc> doc);
    // Where a new document window opens in the document area: the next cascade position from
    // the top left, sized to fit inside the area.
    QRect NextCascadeRect(QWidget* child);
    void RegisterFileCommands();
    // Gives the focus to the next document's view, which goes on with a running close of
    // all documents.
    void ContinueCloseChain();
    void OpenRecentFile(int k);
    bool IsCommandEnabledFor(int id, CChildFrame* child) const;
    int CommandCheckFor(int id, CChildFrame* child) const;
    void RestoreBarLayout();
    void SaveBarLayout();

    struct Command {
        Handler handler;
        ViewHandler viewHandler;
        ViewState enabled;
    };
    std::map<int, Command> m_commands;
    std::map<int, std::function<int()>> m_checks;
    std::map<int, QAction*> m_actions;

    QMdiArea* m_pMdiArea = nullptr;
    QtStatusBar* m_barStatus = nullptr;
    std::array<QToolBar*, kToolbarCount> m_barTool{};
    std::array<int, kPaletteBarCount> m_bBarToggled{};
    int m_nPalettePage = 0;
    QTimer* m_pStateTimer = nullptr;
    std::unique_ptr<QPrinter> m_pPrinter;
    int m_nNewDocuments = 0;  // running number of the titles of new documents
    int m_nCascade = 0;       // cascade position of the next document window
    int m_nMenuKind = -1;     // menu bar built: 0 without document, 1 with, -1 none yet
};
