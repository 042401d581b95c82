// The life of a schematic view: its initial update, the file commands Save, Save As and the
// recent files, the print job's settings, and the closing of documents one by one or all in
// turn with the question "¿Guardar cambios?".
#include "model/view_lifecycle.h"

#include <algorithm>
#include <utility>

#include "model/doc.h"
#include "model/globals.h"
#include "model/schematic_file.h"
#include "model/shared_signals.h"
#include "model/view.h"
#include "platform/file_io.h"
#include "platform/services.h"
#include "platform/program_state.h"

namespace {

LifecycleHooks g_hooks;
RecentFileList g_recentFiles;
std::function<void()> g_recentListener;
ZV_PROGRAM_STATE(g_hooks, g_recentFiles, g_recentListener);

void ClearCloseFlags() {
    g_bCloseFromDoc = 0;
    g_bExitPending = 0;
    g_bCloseAnswered = 0;
    g_bCloseStarted = 0;
}

// What binds a view to its file, taken before a read.
struct Binding {
    std::string path, title, file;
    bool modified = false;
};

Binding BindingOf(CZentorvikView& v) {
    Binding b;
    b.path = v.m_strPath;
    if (const CZentorvikDoc* doc = v.GetDocument()) {
        b.title = doc->GetTitle();
        b.file = doc->m_strFile;
        b.modified = doc->IsModified();
    }
    return b;
}

std::string NewDocumentTitle() {
    return g_hooks.newDocumentTitle ? g_hooks.newDocumentTitle() : std::string(kFirstNewDocumentTitle);
}

// After a read that failed: the view is bound to no file. Texts that named the file it was
// bound to, or the file that failed, give way to a new document's title.
void Unbind(CZentorvikView& v, const Binding& before, std::string failed) {
    v.m_strPath.clear();
    CZentorvikDoc* doc = v.GetDocument();
    if (!doc) return;
    // The title and the title block's file row name a file by its name.
    auto namesFile = [&](const std::string& text, auto form) {
        return !text.empty() && ((text == form(before.path) && before.path != "*.cad") || text == form(failed));
    };
    doc->SetTitle(namesFile(before.title, DocumentTitleOf) ? NewDocumentTitle() : before.title);
    doc->m_strFile = namesFile(before.file, TitleBlockFileName) ? TitleBlockFileName(doc->GetTitle()) : before.file;
    doc->SetModifiedFlag(before.modified);
}

// Runs the reader on the view, on the file at path or, with an empty path, on the file the
// open dialog gives. True when the file was read; then it heads the recent files. A
// cancelled dialog changes nothing; a read that failed unbinds the view.
bool ReadIntoView(CZentorvikView& v, std::string path) {
    const Binding before = BindingOf(v);
    g_bOpenWithoutDialog = path.empty() ? 0 : 1;
    if (!path.empty()) v.m_strPath = path;
    const CZentorvikView::LoadOutcome outcome = v.LoadSchematic();
    if (outcome == CZentorvikView::LoadOutcome::Read) NoteRecentFile(v.m_strPath);
    else if (outcome == CZentorvikView::LoadOutcome::Failed) Unbind(v, before, v.m_strPath);
    return outcome == CZentorvikView::LoadOutcome::Read;
}

// The end steps of every load: the zoom step (the zoom lowered by one, then zoom in, which
// leaves it whole and sets the scroll sizes of the sheet); then, while the view simulates,
// the simulation starts again with the loaded schematic: its nets are numbered and its
// devices start from their rest states, in all-files mode and in file mode alike.
void AfterSchematicLoad(CZentorvikView& v) {
    if (CZentorvikDoc* doc = v.GetDocument()) {
        doc->m_dZoom -= 1.0;
        v.OnViewZoomIn();
    }
    if (v.m_bSimulating == 1) {
        if (g_bAllFilesMode == 1) {
            g_nEditPosition = 0;
            g_nEditValue = 0;
        }
        g_bIncrementalPaint = 0;
        g_nPass = 0;
        v.OnModeSimulate();
    }
}

// The tables all views share: the signal table of all-files mode (but what views that are
// simulating published) and the I/O images. (The edge memory of the GRAFCET receptivities is
// kept per view by their family and dropped at every start and stop of a run.)
void ClearSharedState(const CZentorvikView& v) {
    ClearSharedSignalsForStart(&v);
    for (int b = 0; b < 8; ++b) {
        g_nInByte[b] = g_nOutByte[b] = 0;
        for (int k = 0; k < 8; ++k) g_nInBit[b][k] = g_nOutBit[b][k] = 0;
    }
}

void SetPanes(CZentorvikView& v) {
    if (!v.m_pStatusBar) return;
    v.m_pStatusBar->SetPaneText(0, kAppTitle);
    v.m_pStatusBar->SetPaneText(1, "Edici\xF3n");
    v.m_pStatusBar->SetPaneText(2, "Stop");
}

// The start values of the view's scalars; the drag point parks at (zoom x 20, zoom x 10).
void ResetViewScalars(CZentorvikView& v, double zoom) {
    v.m_bZoomWindow = 0;
    v.m_nPressX = v.m_nPressY = 0;
    v.m_nDragX = static_cast<int>(zoom * 20);
    v.m_nDragY = static_cast<int>(zoom * 10);
    v.m_nMarkerX = v.m_nMarkerY = -10;
    v.m_nZoomStartX = v.m_nZoomStartY = 0;
    v.m_nCursorX = v.m_nCursorY = 0;
    v.m_bZoomDragging = 0;
    v.m_bSnap = 1;
    v.m_nPicked = 0;
    v.m_bEditEnabled = 1;
    v.m_nCount = 0;
    v.m_nCur = 0;
    v.m_nGhostX1 = v.m_nGhostY1 = v.m_nGhostX2 = v.m_nGhostY2 = 0;
    v.m_nHiliteX1 = v.m_nHiliteY1 = v.m_nHiliteX2 = v.m_nHiliteY2 = 0;
    v.m_crCurrent = 0;
    v.m_crPen = 0;
    v.m_bPlacing = 0;
    v.m_bHideGhost = 0;
    v.m_nExchangeFlag = 0;
    v.m_nGhostPosX = v.m_nGhostPosY = -1000;
    v.m_nGhostEndX = v.m_nGhostEndY = 0;
    v.m_bPrinting = 0;
    v.m_nPenWidth = 1;
    v.m_nToolOrientation = 0;
    v.m_nToolMirror = 0;
    v.m_bDrawPlaced = 0;
    v.m_nLastKey = 0;
    v.m_bKeepSelection = 0;
    v.m_nGrabX = v.m_nGrabY = 0;
    v.m_bRubberBand = 0;
    v.m_bGroupSelected = 0;
    v.m_nGroupX1 = v.m_nGroupY1 = v.m_nGroupX2 = v.m_nGroupY2 = 0;
    v.m_bSelectAll = 0;
    v.m_bPastePending = 0;
    v.m_bSimulating = v.m_bPaused = v.m_bStepMode = 0;
    v.m_bRunStartDue = v.m_bTickDue = v.m_bStepPending = 0;
}

}  // namespace

// ---- hooks ------------------------------------------------------------------------------------

void SetLifecycleHooks(LifecycleHooks hooks) { g_hooks = std::move(hooks); }
const LifecycleHooks& GetLifecycleHooks() { return g_hooks; }

void InstallSchematicLoadHooks(std::function<bool(CZentorvikView& view, std::string& name)> openDialog) {
    SchematicLoadHooks h;
    h.openDialog = std::move(openDialog);
    h.afterLoad = AfterSchematicLoad;
    SetSchematicLoadHooks(std::move(h));
}

// ---- initial update ----------------------------------------------------------------------------

void CZentorvikView::OnInitialUpdate() {
    CZentorvikDoc* doc = GetDocument();
    if (!doc) return;

    // The A4 portrait sheet until the zoom step sets the document's own.
    if (m_pWindow)
        m_pWindow->SetScrollSizes(static_cast<int>(237 * doc->m_dZoom), static_cast<int>(337 * doc->m_dZoom));
    doc->m_dZoom -= 1.0;
    OnViewZoomIn();

    m_pStatusBar = m_pMainFrame ? m_pMainFrame->GetStatusBar() : nullptr;
    SetPanes(*this);

    ResetViewScalars(*this, doc->m_dZoom);
    g_bGridDrawn = 0;

    ClearSlotTable();
    m_nNextNet = 1;
    m_nNextPipeNet = 1;
    ClearSharedState(*this);

    // File > Open made this document: the open dialog.
    if (g_bFileOpenRequested == 1) {
        ReadIntoView(*this, {});
        g_bFileOpenRequested = 0;
    }
    // The program's first document, opened for a file named on the command line.
    if (g_nOpenViews == 0 && g_bFirstViewDone == 0 && !doc->GetPathName().empty())
        ReadIntoView(*this, doc->GetPathName());
    g_bFirstViewDone = 1;

    if (doc->m_strFile.empty()) doc->m_strFile = TitleBlockFileName(doc->GetTitle());
    if (doc->m_strDate.empty()) doc->m_strDate = TodaySheetDate();
    if (doc->m_strSheetNo.empty()) doc->m_strSheetNo = "1";
    if (doc->m_strSheetCount.empty()) doc->m_strSheetCount = "1";

    if (m_pWindow) m_pWindow->SetTimer(1, 250);
    ApplySheetScrollSizes();

    ++g_nOpenViews;
    if (m_pWindow) m_pWindow->Invalidate(true);
}

// ---- Save and Save As ------------------------------------------------------------------------------

bool CZentorvikView::OnFileSave() {
    if (m_strPath.empty() || m_strPath == "*.cad") return OnFileSaveAs();
    return WriteSchematic();
}

bool CZentorvikView::OnFileSaveAs() {
    CZentorvikDoc* doc = GetDocument();
    if (!doc) return false;
    if (m_strPath.empty()) m_strPath = "*.cad";
    std::string name = m_strPath;
    if (!g_hooks.saveAsDialog || !g_hooks.saveAsDialog(*this, name)) return false;
    // Kept whole, as a read keeps it: later saves go to this file wherever the current
    // directory is then. The pictures whose files could not be read go on naming them.
    const std::string before = m_strPath;
    m_strPath = WholeFilePath(name);
    RebaseUnreadPictures(*this, before);
    if (!WriteSchematic()) return false;
    doc->SetTitle(DocumentTitleOf(m_strPath));
    doc->m_strFile = TitleBlockFileName(m_strPath);
    if (m_pWindow) m_pWindow->Invalidate(true);
    NoteRecentFile(m_strPath);
    return true;
}

// ---- closing -------------------------------------------------------------------------------------------

bool CZentorvikView::OnFileExit() {
    CZentorvikDoc* doc = GetDocument();
    g_bCloseStarted = 1;
    g_bExitPending = 0;
    g_bCloseAnswered = 0;

    if (doc && doc->IsModified()) {
        switch (msgbox::Show(kMsgSaveChanges, MB_YESNOCANCEL)) {
        case IDYES:
            doc->SetModifiedFlag(false);
            if (!OnFileSaveAs()) {
                // Not saved (dialog cancelled or file not written): the document keeps its
                // changes and stays open, and a close of all documents stops here.
                doc->SetModifiedFlag(true);
                ClearCloseFlags();
                return false;
            }
            g_bCloseAnswered = 1;
            break;
        case IDNO:
            g_bCloseStarted = 0;
            doc->SetModifiedFlag(false);
            g_bCloseAnswered = 1;
            break;
        default:
            ClearCloseFlags();
            return false;
        }
    } else {
        g_bCloseAnswered = 1;
    }

    --g_nOpenViews;
    if (g_nOpenViews <= 0 && g_bCloseFromDoc == 0) {
        ClearCloseFlags();
        g_nOpenViews = 0;
        if (g_hooks.postMainWindowClose) g_hooks.postMainWindowClose();
    }
    // The window goes; the next document's view may receive the focus inside this call and
    // go on closing. Nothing of this view is touched afterwards.
    if (g_hooks.closeDocument) g_hooks.closeDocument(*this);
    if (g_bCloseFromDoc == 1) ClearCloseFlags();
    return true;
}

void CZentorvikView::OnSetFocus() {
    if ((g_bCloseAnswered == 1 || g_bExitPending == 1) && g_bCloseFromDoc == 0) {
        g_bCloseStarted = 0;
        g_bCloseAnswered = 0;
        g_bExitPending = 0;
        OnFileExit();
    }
}

bool DocFileClose(CZentorvikView& firstView) {
    if (g_bCloseFromDoc != 0) return false;
    g_bCloseStarted = 0;
    g_bExitPending = 0;
    g_bCloseFromDoc = 1;
    return firstView.OnFileExit();
}

MainCloseAnswer SaveAllModified(bool hasActiveDocument) {
    if (g_nOpenViews <= 0) return MainCloseAnswer::EndProgram;
    if (g_bExitPending == 0 && hasActiveDocument) {
        g_bExitPending = 1;
        return MainCloseAnswer::CloseDocuments;
    }
    return MainCloseAnswer::KeepOpen;
}

// ---- recent files ------------------------------------------------------------------------------------------

void CZentorvikView::OnFileMruFile(int k) { OpenSchematicPath(*this, RecentFiles().Entry(k)); }

bool CheckSchematicFileReadable(const std::string& path) {
    const std::optional<std::uint64_t> length = OpenableFileLength(path);
    if (!length) {
        msgbox::Show(kMsgCannotOpenFile);
        return false;
    }
    if (*length > kWholeFileMax) {
        msgbox::Show(kMsgCannotReadFile);
        return false;
    }
    return true;
}

bool OpenSchematicPath(CZentorvikView& v, const std::string& path) {
    CZentorvikDoc* doc = v.GetDocument();
    if (!doc) return false;
    // The reader empties the view before it opens the file: a file that cannot be read must
    // not cost the schematic shown.
    if (!CheckSchematicFileReadable(path)) return false;
    if (doc->IsModified()) {
        switch (msgbox::Show(kMsgSaveChanges, MB_YESNOCANCEL)) {
        case IDYES:
            if (!v.OnFileSaveAs()) return false;
            break;
        case IDNO: break;
        default: return false;
        }
    }
    if (!ReadIntoView(v, path)) return false;
    // The view now shows the file as it is stored.
    doc->SetModifiedFlag(false);
    return true;
}

void RecentFileList::Load(ProfileStore& profile) {
    Clear();
    int n = 0;
    for (int k = 1; k <= kSize; ++k) {
        // An entry stored as a bare name names the file in the current directory at start-up;
        // it is kept whole from then on, like the entries the program enters itself.
        std::string e = WholeFilePath(profile.GetString(kRecentFileSection, "File" + std::to_string(k), ""));
        if (e.empty() || std::find(entries_.begin(), entries_.end(), e) != entries_.end()) continue;
        entries_[static_cast<size_t>(n++)] = std::move(e);
    }
}

void RecentFileList::Save(ProfileStore& profile) const {
    for (int k = 1; k <= kSize; ++k)
        profile.WriteString(kRecentFileSection, "File" + std::to_string(k), entries_[static_cast<size_t>(k - 1)]);
}

void RecentFileList::Add(const std::string& path) {
    if (path.empty()) return;
    size_t at = kSize - 1;  // without an equal entry the last one drops out
    for (size_t i = 0; i < kSize; ++i)
        if (entries_[i] == path) {
            at = i;
            break;
        }
    for (size_t i = at; i > 0; --i) entries_[i] = std::move(entries_[i - 1]);
    entries_[0] = path;
}

const std::string& RecentFileList::Entry(int k) const {
    static const std::string kNone;
    return k >= 1 && k <= kSize ? entries_[static_cast<size_t>(k - 1)] : kNone;
}

int RecentFileList::Size() const {
    int n = 0;
    for (const std::string& e : entries_)
        if (!e.empty()) ++n;
    return n;
}

RecentFileList& RecentFiles() { return g_recentFiles; }

void NoteRecentFile(const std::string& path) {
    if (path.empty()) return;
    g_recentFiles.Add(WholeFilePath(path));
    g_recentFiles.Save(services::Profile());
    if (g_recentListener) g_recentListener();
}

void SetRecentFilesListener(std::function<void()> listener) { g_recentListener = std::move(listener); }

// ---- printing ---------------------------------------------------------------------------------------------

void CZentorvikView::OnBeginPrinting() {
    CZentorvikDoc* doc = GetDocument();
    if (!doc) return;
    doc->m_dSavedZoom = doc->m_dZoom;
    const bool a3 = doc->m_nPageFormat == 2 || doc->m_nPageFormat == 3;
    doc->m_dZoom = static_cast<double>(doc->m_fPrintScale) * (a3 ? 7.1 : 10.0);
    doc->m_bSavedGrid = doc->m_bGrid;
    doc->m_bGrid = 0;
    doc->m_bSavedCrossHair = doc->m_bCrossHair;
    doc->m_bCrossHair = 0;
    m_bPrinting = 1;
    g_nCurrentTool = 0;
}

bool SheetIsLandscape(const CZentorvikDoc& doc) {
    switch (doc.m_nPageFormat) {
    case 1:
    case 2:
    case 3: return true;
    // The custom size is stored in millimetres of paper; each side has its own frame factor.
    case 4: return doc.m_nCustomWidth / 0.897435 > doc.m_nCustomHeight / 0.891891;
    default: return false;
    }
}

void CZentorvikView::OnEndPrinting() {
    CZentorvikDoc* doc = GetDocument();
    if (!doc) return;
    doc->m_dZoom = doc->m_dSavedZoom;
    doc->m_bGrid = doc->m_bSavedGrid;
    doc->m_bCrossHair = doc->m_bSavedCrossHair;
    m_bPrinting = 0;
}
