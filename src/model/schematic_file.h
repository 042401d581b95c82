// The schematic file (.cad): helpers around the view's reader and writer
// (CZentorvikView::WriteSchematic, LoadSchematic), the shell's hooks into loading, and the
// date text of the title block.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

class CZentorvikView;

// Messages of the schematic file, Windows-1252 bytes.
inline const char* const kMsgCannotOpenFile = "No se puede abrir el archivo";
inline const char* const kMsgCannotReadFile = "No se puede leer el archivo";
inline const char* const kMsgInvalidFile = "El archivo no es valido";
inline const char* const kMsgCannotSaveFile = "No se puede guardar el archivo";

// The product tag that starts every schematic and settings file.
inline constexpr const char kProductTag[] = "Zentorvik";

// Positions, pick-box extents and line sizes read from a file are held within
// -kCoordinateLimit..kCoordinateLimit. The limit is a thousand times the largest sheet, so no
// file the program writes is changed by it, and a position times the largest zoom (printing
// at the largest scale), plus a pick box, a paste offset or a label offset, stays far inside
// the int range.
inline constexpr int kCoordinateLimit = 1000000;

// What the shell provides to LoadSchematic.
struct SchematicLoadHooks {
    // The open dialog: shows it with `name` as the initial file name and answers true with
    // the chosen file (its whole path; a relative one is taken in the current directory).
    // Not installed: the dialog counts as cancelled.
    std::function<bool(CZentorvikView& view, std::string& name)> openDialog;
    // Runs at the end of every load that was not stopped by an unreadable file: the zoom
    // step (zoom lowered by one, then zoom in) and, in all-files mode while simulating, the
    // restart of the simulation.
    std::function<void(CZentorvikView& view)> afterLoad;
};
void SetSchematicLoadHooks(SchematicLoadHooks hooks);
const SchematicLoadHooks& GetSchematicLoadHooks();

// The file a view is bound to, as it keeps it: path made whole (the current directory before
// a relative one) and without "." or ".." steps, so that the binding does not follow later
// changes of the current directory. Empty stays empty.
std::string WholeFilePath(const std::string& path);
// After Save As moved the view's file from oldPath to its m_strPath in another folder: every
// picture element whose file could not be read, whose path the file stores as the record held
// it, names the same file as before: a relative path is re-based on the new folder (with ".."
// steps where that fits a picture's path, whole otherwise). A whole path, and every path when
// the folder stays the same or oldPath named no file, stays as it is.
void RebaseUnreadPictures(CZentorvikView& view, const std::string& oldPath);
// The name of the file at path without its folder: what a document's title shows.
std::string DocumentTitleOf(const std::string& path);
// The width of the title block's file row, as the title-block dialog and the reader hold it.
inline constexpr std::size_t kTitleFileWidth = 20;
// What the title block's file row shows for the file at path: the file's name without its
// folder, cut to kTitleFileWidth characters.
std::string TitleBlockFileName(const std::string& path);

// A calendar date.
struct SheetDate {
    int year;
    int month;  // 1..12
    int day;    // 1..31
};

// The title block's date text, "%d-%b-%Y" with English month names whatever the locale:
// 10-Dec-2026, 05-Jan-2027.
std::string FormatSheetDate(const SheetDate& date);
// Today's local date as FormatSheetDate writes it; tests can fix "today".
std::string TodaySheetDate();
void SetTodayForTesting(std::optional<SheetDate> date);
