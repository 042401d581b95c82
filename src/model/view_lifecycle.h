// Opening, saving and closing schematics: what the shell provides to the view's file and
// close commands, the document's close command, the application's answer to a request to
// close the main window, and the list of recent files.
#pragma once

#include <array>
#include <functional>
#include <string>

class CZentorvikDoc;
class CZentorvikView;
class ProfileStore;

// The question before a modified document is closed or replaced, Windows-1252 bytes.
inline const char* const kMsgSaveChanges = "\xBFGuardar cambios?";
// Title of the first new document of the program. The first view loads a file named on the
// command line when its document has a path name (CZentorvikDoc::GetPathName).
inline const char* const kFirstNewDocumentTitle = "Zentor1";
// Profile section of the recent files, entries "File1" to "File4".
inline const char* const kRecentFileSection = "Recent File List";

// What the shell provides to the lifecycle commands. Every hook may be left unset: the
// headless defaults are given with each.
struct LifecycleHooks {
    // The save dialog of File > Save As: shows it with `name` (the view's file, or "*.cad")
    // as the initial file, in that file's folder, and answers true with the chosen file (its
    // whole path; a relative one is taken in the current directory). Unset: the dialog counts
    // as cancelled.
    std::function<bool(CZentorvikView& view, std::string& name)> saveAsDialog;
    // Closes the window of the view's document; the view and the document go once the
    // running command has returned. The host then gives the focus to the view of the next
    // document window, if any (CZentorvikView::OnSetFocus). Unset: nothing happens.
    std::function<void(CZentorvikView& view)> closeDocument;
    // Asks the main window to close once the running command has returned. Unset: nothing.
    std::function<void()> postMainWindowClose;
    // The title of the next new document ("Zentor1", "Zentor2", ...): a document that was
    // titled by a file that could not be read takes one. Unset: kFirstNewDocumentTitle.
    std::function<std::string()> newDocumentTitle;
};
void SetLifecycleHooks(LifecycleHooks hooks);
const LifecycleHooks& GetLifecycleHooks();

// Installs the schematic reader's hooks: `openDialog` as its open dialog (same contract as
// SchematicLoadHooks::openDialog) and, after every load, the zoom step and, while the view
// simulates, a new start of the simulation with the loaded schematic.
void InstallSchematicLoadHooks(std::function<bool(CZentorvikView& view, std::string& name)> openDialog);

// The document's close command (File > Close, the close box of its window): closes that one
// document with its question through its first view. Does nothing while a close of this kind
// is already running. True when the document was closed.
bool DocFileClose(CZentorvikView& firstView);

// The application's answer to a request to close the main window.
enum class MainCloseAnswer {
    EndProgram,      // no document is open: the program ends
    CloseDocuments,  // the documents are now closed one after another, each with its question
    KeepOpen,        // nothing to do now (a close of all documents is already running)
};
// hasActiveDocument: the main window has an active document window.
MainCloseAnswer SaveAllModified(bool hasActiveDocument);

// Reads the schematic file at path (a full path, or a name in the current directory) into
// the view as a recent-file command does: a file that cannot be opened leaves the view as it
// is, a modified document is asked "¿Guardar cambios?" first (Yes saves it through Save As,
// Cancel or an unsaved Save As keep it). True when the file was read.
//
// Every read of a file into a view (this one, File > Open, the command line) that fails once
// the reader has started (the file cannot be opened, its tag is wrong, its content cannot be
// read) leaves the view bound to no file: no path, so that Save goes through Save As; a
// document title that named a file becomes a new document's title, the title block's file
// name likewise; the modified flag is as it was; the recent files do not change.
bool OpenSchematicPath(CZentorvikView& view, const std::string& path);

// Whether the schematic file at path can be opened and is no longer than a whole read takes
// in; says "No se puede abrir el archivo" or "No se puede leer el archivo" when not. Nothing of
// the file is read, so the schematic on show stays when it is refused.
bool CheckSchematicFileReadable(const std::string& path);

// The four most recent schematic files, most recent first, as full paths.
class RecentFileList {
public:
    static constexpr int kSize = 4;

    // Entries "File1" to "File4" of the section "Recent File List", each made whole
    // (WholeFilePath); empty entries and repeats are skipped.
    void Load(ProfileStore& profile);
    // Writes all four entries (empty ones as empty strings).
    void Save(ProfileStore& profile) const;
    // Puts path first; an equal entry moves up instead of repeating, the fifth drops out.
    void Add(const std::string& path);
    void Clear() { entries_.fill({}); }
    // Entry k = 1..4; empty when there is none.
    const std::string& Entry(int k) const;
    int Size() const;

private:
    std::array<std::string, kSize> entries_;
};

// The program's list.
RecentFileList& RecentFiles();
// Enters a schematic file that was opened or saved (a name in the current directory or a
// full path) as a full path, stores the list in the profile and tells the listener.
void NoteRecentFile(const std::string& path);
// Called after every change of the program's list (the shell rebuilds its menu entries).
void SetRecentFilesListener(std::function<void()> listener);

// Whether the document's sheet is wider than it is tall: the A4 landscape and both A3 formats,
// and a custom sheet whose width in model units exceeds its height. Print jobs start in the
// sheet's orientation, so that a page shows the whole sheet.
bool SheetIsLandscape(const CZentorvikDoc& doc);
