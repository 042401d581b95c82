#include "app/main_frame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMenuBar>
#include <QPrinter>
#include <QResizeEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <algorithm>

#include "app/child_frame.h"
#include "app/splash.h"
#include "dialogs/file_dialogs.h"
#include "editing/command_ids.h"
#include "editing/command_state.h"
#include "editing/tool_commands.h"
#include "model/doc.h"
#include "model/schematic_file.h"
#include "model/view.h"
#include "model/view_lifecycle.h"
#include "platform/file_io.h"
#include "platform/qt/qt_status_bar.h"
#include "platform/qt/qt_text.h"
#include "platform/qt/surface_widget.h"
#include "platform/services.h"

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QString::fromLatin1(kAppTitle));
    m_pMdiArea = new QMdiArea(this);
    m_pMdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pMdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setCentralWidget(m_pMdiArea);
    m_barStatus = new QtStatusBar(this);
    setStatusBar(m_barStatus);
    // The bars have no menu of their own: the Bars menu shows and hides them.
    setContextMenuPolicy(Qt::PreventContextMenu);
    resize(1024, 720);

    m_fnEndProgram = [] { QCoreApplication::exit(0); };
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this, [this] {
        UpdateTitles();
        UpdateCommandStates();
    });
    RegisterFileCommands();
    RegisterViewCommands();
    BuildToolbars();
    RegisterFrameBarCommands();
    // The saved bar layout, then no palette page until the user chooses one.
    RestoreBarLayout();
    for (int page = 1; page <= kPaletteBarCount; ++page) PaletteBar(page)->hide();
    m_nPalettePage = 0;
    BuildAccelerators();
    UpdateMenus();
    // The buttons follow the view's mode, tool and pick as they change.
    m_pStateTimer = new QTimer(this);
    connect(m_pStateTimer, &QTimer::timeout, this, [this] { UpdateCommandStates(); });
    m_pStateTimer->start(200);
    // New recent files show in the menus at once.
    SetRecentFilesListener([this] {
        m_nMenuKind = -1;
        UpdateMenus();
    });
}

CMainFrame::~CMainFrame() {
    m_pStateTimer->stop();
    SetRecentFilesListener(nullptr);
    m_pMdiArea->disconnect(this);
    // The document windows go first: their views still reach the status bar.
    for (QMdiSubWindow* w : m_pMdiArea->subWindowList()) {
        w->disconnect(this);
        delete w;
    }
}

StatusBar* CMainFrame::GetStatusBar() { return m_barStatus; }

QPrinter& CMainFrame::Printer() {
    if (!m_pPrinter) {
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
        file_dialogs::PreparePrinter(*m_pPrinter);
    }
    return *m_pPrinter;
}

// ---- documents -------------------------------------------------------------------------------

CChildFrame* CMainFrame::NewDocument() {
    auto doc = std::make_unique<CZentorvikDoc>();
    doc->SetTitle(NextNewDocumentTitle());
    doc->OnNewDocument();
    return AddDocumentWindow(std::move(doc));
}

std::string CMainFrame::NextNewDocumentTitle() { return "Zentor" + std::to_string(++m_nNewDocuments); }

CChildFrame* CMainFrame::OpenDocumentByPath(const std::string& path) {
    auto doc = std::make_unique<CZentorvikDoc>();
    doc->SetTitle(DocumentTitleOf(path));
    doc->SetPathName(path);
    return AddDocumentWindow(std::move(doc));
}

CChildFrame* CMainFrame::AddDocumentWindow(std::unique_ptr<CZentorvikDoc> doc) {
    auto* child = new CChildFrame(*this, std::move(doc));
    m_pMdiArea->addSubWindow(child);
    // Maximising and restoring change who shows the document's title (UpdateTitles).
    connect(child, &QMdiSubWindow::windowStateChanged, this, [this] { UpdateTitles(); });
    child->setGeometry(NextCascadeRect(child));
    child->show();
    m_pMdiArea->setActiveSubWindow(child);
    UpdateMenus();
    // The view sets itself up; File > Open shows its dialog from here.
    child->View().OnInitialUpdate();
    UpdateTitles();
    return child;
}

QRect CMainFrame::NextCascadeRect(QWidget* child) {
    // A new document window takes most of the area, and never more than the area.
    const QSize area = m_pMdiArea->viewport()->size();
    const bool roomy = area.width() > 320 && area.height() > 240;
    QSize size = roomy ? QSize(area.width() * 3 / 4, area.height() * 3 / 4) : area;
    size = size.expandedTo(child->minimumSizeHint()).boundedTo(area);
    // Each window opens one title bar lower and further right than the one before; one that
    // would leave the area starts again at the top left, so its title bar stays in view.
    const int step = std::max(16, child->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, child));
    QPoint at(m_nCascade * step, m_nCascade * step);
    if (at.x() + size.width() > area.width() || at.y() + size.height() > area.height()) {
        m_nCascade = 0;
        at = QPoint(0, 0);
    }
    ++m_nCascade;
    return QRect(at, size);
}

QList<CChildFrame*> CMainFrame::Children() const {
    QList<CChildFrame*> list;
    for (QMdiSubWindow* w : m_pMdiArea->subWindowList())
        if (auto* c = qobject_cast<CChildFrame*>(w); c && !c->IsDetached()) list.append(c);
    return list;
}

CChildFrame* CMainFrame::ActiveChild() const {
    auto* active = qobject_cast<CChildFrame*>(m_pMdiArea->activeSubWindow());
    if (active && !active->IsDetached()) return active;
    const QList<CChildFrame*> list = Children();
    return list.isEmpty() ? nullptr : list.last();
}

CChildFrame* CMainFrame::ChildOfView(const CZentorvikView& view) const {
    for (CChildFrame* c : Children())
        if (&c->View() == &view) return c;
    return nullptr;
}

void CMainFrame::CloseDocumentWindow(CZentorvikView& view) {
    CChildFrame* child = ChildOfView(view);
    if (!child) return;
    child->Detach();
    child->hide();
    m_pMdiArea->removeSubWindow(child);
    // The close command that got here is still running on this window's view.
    child->deleteLater();
    UpdateMenus();
    UpdateTitles();
    QMetaObject::invokeMethod(this, [this] { ContinueCloseChain(); }, Qt::QueuedConnection);
}

void CMainFrame::ContinueCloseChain() {
    CChildFrame* next = ActiveChild();
    if (!next) return;
    // The document about to be asked is the one in front.
    m_pMdiArea->setActiveSubWindow(next);
    next->View().OnSetFocus();
}

void CMainFrame::UpdateTitles() {
    for (CChildFrame* c : Children()) {
        const QString title = platform::FromCp1252(c->Document().GetTitle());
        if (c->windowTitle() != title) c->setWindowTitle(title);
    }
    QString title = QString::fromLatin1(kAppTitle);
    if (CChildFrame* active = ActiveChild()) {
        const QString document = platform::FromCp1252(active->Document().GetTitle());
        // A maximised document window's title stands in brackets. Qt adds it so to the title
        // this window is given, unless that title has it already: this window gives it
        // itself, so that it shows once, also where Qt's own adding lapses (a menu bar built
        // again while the window is maximised).
        title += active->isMaximized() ? QStringLiteral(" - [%1]").arg(document) : QStringLiteral(" - ") + document;
    }
    if (windowTitle() != title) setWindowTitle(title);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    switch (SaveAllModified(ActiveChild() != nullptr)) {
    case MainCloseAnswer::EndProgram:
        SaveBarLayout();
        event->accept();
        if (m_fnEndProgram) m_fnEndProgram();
        return;
    case MainCloseAnswer::CloseDocuments:
        // The active document window goes to an icon; then every document is asked in turn,
        // starting with that one.
        event->ignore();
        if (CChildFrame* active = ActiveChild()) active->showMinimized();
        QMetaObject::invokeMethod(this, [this] { ContinueCloseChain(); }, Qt::QueuedConnection);
        return;
    case MainCloseAnswer::KeepOpen: event->ignore(); return;
    }
}

// ---- commands --------------------------------------------------------------------------------

void CMainFrame::RegisterCommand(int id, Handler handler, ViewState enabled) {
    Command& c = m_commands[id];
    c.handler = std::move(handler);
    c.viewHandler = nullptr;
    c.enabled = std::move(enabled);
    UpdateCommandStates();
}

void CMainFrame::RegisterViewCommand(int id, ViewHandler handler, ViewState enabled) {
    Command& c = m_commands[id];
    c.handler = nullptr;
    c.viewHandler = std::move(handler);
    c.enabled = std::move(enabled);
    UpdateCommandStates();
}

void CMainFrame::SetCommandCheck(int id, std::function<int()> check) {
    m_checks[id] = std::move(check);
    UpdateCommandStates();
}

QAction* CMainFrame::Action(int id) {
    QAction*& a = m_actions[id];
    if (!a) {
        a = new QAction(this);
        a->setData(id);
        connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
        a->setEnabled(IsCommandEnabled(id));
    }
    return a;
}

bool CMainFrame::IsCommandEnabled(int id) const { return IsCommandEnabledFor(id, ActiveChild()); }

bool CMainFrame::IsCommandEnabledFor(int id, CChildFrame* child) const {
    auto it = m_commands.find(id);
    if (it == m_commands.end()) return false;
    const Command& c = it->second;
    if (!c.handler && (!c.viewHandler || !child)) return false;
    if (!child) return true;
    if (c.enabled) return c.enabled(*child);
    CommandUiState state;
    return !QueryCommandState(child->View(), id, state) || state.enabled;
}

int CMainFrame::CommandCheck(int id) const { return CommandCheckFor(id, ActiveChild()); }

int CMainFrame::CommandCheckFor(int id, CChildFrame* child) const {
    if (auto it = m_checks.find(id); it != m_checks.end()) return it->second ? it->second() : -1;
    if (!child || !m_commands.count(id)) return -1;
    CommandUiState state;
    return QueryCommandState(child->View(), id, state) ? state.check : -1;
}

bool CMainFrame::RunCommand(int id) {
    if (!IsCommandEnabled(id)) return false;
    // A copy: the handler may register commands or close the window it runs for.
    const Command c = m_commands.at(id);
    if (c.handler) {
        c.handler();
    } else if (CChildFrame* child = ActiveChild()) {
        c.viewHandler(*child);
    }
    UpdateTitles();
    UpdateCommandStates();
    return true;
}

void CMainFrame::UpdateCommandStates() {
    CChildFrame* child = ActiveChild();
    for (auto& [id, action] : m_actions) {
        const bool enabled = IsCommandEnabledFor(id, child);
        if (action->isEnabled() != enabled) action->setEnabled(enabled);
        const int check = CommandCheckFor(id, child);
        if (check >= 0) {
            if (!action->isCheckable()) action->setCheckable(true);
            if (action->isChecked() != (check == 1)) action->setChecked(check == 1);
        } else if (action->isCheckable()) {
            action->setChecked(false);
            action->setCheckable(false);
        }
    }
    if (child && child->Surface()) child->Surface()->UpdateCursor();
}

void CMainFrame::UpdateMenus() {
    const int kind = Children().isEmpty() ? 0 : 1;
    if (kind != m_nMenuKind) {
        m_nMenuKind = kind;
        BuildMenuBar(kind == 1);
    }
    UpdateCommandStates();
}

// ---- palette pages -----------------------------------------------------------------------------

QToolBar* CMainFrame::Toolbar(int index) const {
    return index >= 0 && index < kToolbarCount ? m_barTool[static_cast<size_t>(index)] : nullptr;
}

QToolBar* CMainFrame::PaletteBar(int page) const {
    if (page < 1 || page > kPaletteBarCount) return nullptr;
    return Toolbar(PalettePages()[static_cast<size_t>(page - 1)].barIndex);
}

void CMainFrame::OnPage(int page) {
    if (page < 1 || page > kPaletteBarCount) return;
    QToolBar* shown = PaletteBar(page);
    for (int k = 2; k < 2 + kPaletteBarCount; ++k) {
        QToolBar* bar = m_barTool[static_cast<size_t>(k)];
        bar->setVisible(bar == shown);
    }
    m_nPalettePage = page;
}

void CMainFrame::OnToggleBar(int page) {
    QToolBar* bar = PaletteBar(page);
    if (!bar) return;
    int& f = m_bBarToggled[static_cast<size_t>(PalettePages()[static_cast<size_t>(page - 1)].barIndex - 2)];
    f = f ? 0 : 1;
    bar->setVisible(f == 1);
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    QToolBar* shown = PaletteBar(m_nPalettePage);
    for (int k = 2; k < 2 + kPaletteBarCount; ++k) {
        QToolBar* bar = m_barTool[static_cast<size_t>(k)];
        if (bar && bar->isHidden() == (bar == shown)) bar->setVisible(bar == shown);
    }
}

void CMainFrame::RestoreBarLayout() {
    const std::string saved = services::Profile().GetString(kBarSection, kBarEntry, "");
    if (!saved.empty()) restoreState(QByteArray::fromBase64(QByteArray::fromStdString(saved)));
}

void CMainFrame::SaveBarLayout() {
    services::Profile().WriteString(kBarSection, kBarEntry, saveState().toBase64().toStdString());
}

// ---- splash ------------------------------------------------------------------------------------

void CMainFrame::ShowSplash() {
    // A message box or dialog that is up (a file named on the command line that could not be
    // read) stays in front: the splash waits until no modal window is left.
    if (QApplication::activeModalWidget()) {
        QTimer::singleShot(kSplashRetryMs, this, [this] { ShowSplash(); });
        return;
    }
    CPresenta splash(nullptr);
    splash.exec();
}

// ---- file commands -----------------------------------------------------------------------------

void CMainFrame::RegisterFileCommands() {
    // The states follow the view's rules (editing/command_state.h).
    RegisterCommand(ID_APP_EXIT, [this] { close(); });
    RegisterViewCommand(ID_FILE_CLOSE, [](CChildFrame& c) { DocFileClose(c.View()); });
    RegisterViewCommand(ID_FILE_SAVE, [](CChildFrame& c) { c.View().OnFileSave(); });
    RegisterViewCommand(ID_FILE_SAVE_AS, [](CChildFrame& c) { c.View().OnFileSaveAs(); });
    RegisterViewCommand(ID_FILE_EXIT, [](CChildFrame& c) { c.View().OnFileExit(); });
    RegisterViewCommand(ID_FILE_PRINT,
                        [this](CChildFrame& c) { file_dialogs::PrintWithDialog(this, c.View(), Printer()); });
    RegisterViewCommand(ID_FILE_PRINT_PREVIEW,
                        [this](CChildFrame& c) { file_dialogs::PrintPreview(this, c.View(), Printer()); });
    for (int k = 1; k <= RecentFileList::kSize; ++k)
        RegisterCommand(ID_FILE_MRU_FILE1 + k - 1, [this, k] { OpenRecentFile(k); });
}

void CMainFrame::OpenRecentFile(int k) {
    if (CChildFrame* child = ActiveChild()) {
        child->View().OnFileMruFile(k);
        return;
    }
    // No document open: a new document for the file, which its view reads.
    const std::string path = RecentFiles().Entry(k);
    if (!CheckSchematicFileReadable(path)) return;
    CChildFrame* child = OpenDocumentByPath(path);
    OpenSchematicPath(child->View(), path);
    UpdateTitles();
}
