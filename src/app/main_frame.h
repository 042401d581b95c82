// The application's main window: a multiple-document area holding one child window per
// schematic, the menus and accelerators, and the three-pane status bar the views write.
//
// Commands: every menu entry, button and shortcut carries a command id (app/command_ids.h).
// A command is either the frame's or the application's (RegisterCommand: enabled whenever
// it has a handler) or the active document's view's (RegisterViewCommand: greyed while no
// document window is open, and subject to its own state rule). A command without a handler
// is greyed. The menus themselves are built from the tables in app/main_menus.cpp.
#pragma once

#include <QMainWindow>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/window.h"

class QAction;
class QMdiArea;
class QMenu;
class QPrinter;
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
    // A document opened for a file path (the command line): its title is the path and it
    // does not read config.cfg; the program's first view reads the file itself.
    CChildFrame* OpenDocumentByPath(const std::string& path);
    // The active document window, or the most recent one when none is active.
    CChildFrame* ActiveChild() const;
    QList<CChildFrame*> Children() const;
    CChildFrame* ChildOfView(const CZentorvikView& view) const;
    // The last step of a close command: the view's document window goes (later, once the
    // running command has returned) and the next document's view receives the focus.
    void CloseDocumentWindow(CZentorvikView& view);
    // Window titles after a document's title changed: each document window shows its
    // document's title, the main window its own title and the active document's.
    void UpdateTitles();

    // ---- commands ----------------------------------------------------------------------
    using Handler = std::function<void()>;
    using ViewHandler = std::function<void(CChildFrame&)>;
    using ViewState = std::function<bool(CChildFrame&)>;
    // enabled: the command's state rule for the active view; unset: always enabled. A frame
    // command follows its rule only while a document window is open.
    void RegisterCommand(int id, Handler handler, ViewState enabled = {});
    void RegisterViewCommand(int id, ViewHandler handler, ViewState enabled = {});
    // The action that menus and buttons show for the command (made on first use).
    QAction* Action(int id);
    bool IsCommandEnabled(int id) const;
    // Runs the command as its menu entry would; false when it is greyed.
    bool RunCommand(int id);
    // Rebuilds the menu bar: the document menus while a document window is open, the
    // frame's own menus otherwise; then the enabled states.
    void UpdateMenus();
    void UpdateCommandStates();

    // The printer of the print commands and of the printer set-up.
    QPrinter& Printer();

    // What ends the program when the main window closes with no document open
    // (default: the application's event loop ends with code 0).
    std::function<void()> m_fnEndProgram;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // app/main_menus.cpp
    void BuildMenuBar(bool withDocument);
    void BuildAccelerators();
    void AddRecentFileEntries(QMenu* menu);

    CChildFrame* AddDocumentWindow(std::unique_ptr<CZentorvikDoc> doc);
    void RegisterFileCommands();
    // Gives the focus to the next document's view, which goes on with a running close of
    // all documents.
    void ContinueCloseChain();
    void OpenRecentFile(int k);

    struct Command {
        Handler handler;
        ViewHandler viewHandler;
        ViewState enabled;
    };
    std::map<int, Command> m_commands;
    std::map<int, QAction*> m_actions;

    QMdiArea* m_pMdiArea = nullptr;
    QtStatusBar* m_barStatus = nullptr;
    std::unique_ptr<QPrinter> m_pPrinter;
    int m_nNewDocuments = 0;  // running number of the titles of new documents
    int m_nMenuKind = -1;     // menu bar built: 0 without document, 1 with, -1 none yet
};
