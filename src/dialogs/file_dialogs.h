// The file dialogs of schematics (.cad) and the print job of a view: print dialog, print
// preview and printer set-up.
#pragma once

#include <QImage>
#include <QSize>
#include <string>

class CZentorvikView;
class QPrinter;
class QWidget;

namespace file_dialogs {

// Open dialog of a schematic, with "initial" as the initial file (the view's file: the
// dialog starts in its folder with its name; a pattern such as "*.cad" starts in the current
// directory with the name field empty). On OK path is the chosen file's whole path, as the
// view keeps it, and the file's folder becomes the current directory (where the settings and
// library files are looked for). A file name that is not plain ASCII, or holds a wildcard,
// cannot be a document's title: "No se puede abrir el archivo", and the dialog counts as
// cancelled.
bool ChooseSchematicToOpen(QWidget* parent, const std::string& initial, std::string& path);
// Save dialog of a schematic: the same, asking before an existing file is replaced; a name
// that cannot be kept: "No se puede guardar el archivo".
bool ChooseSchematicToSave(QWidget* parent, const std::string& initial, std::string& path);

// Dots per inch that print jobs ask the printer for: at the print zoom of 10 the A4 sheet
// then fills an A4 page.
constexpr int kPrintResolution = 300;
// A printer set up for print jobs.
void PreparePrinter(QPrinter& printer);

// The print page of the view: an image of `pixels` (printer device units) on which the
// paint routine drew the sheet with the print settings (OnBeginPrinting .. OnEndPrinting).
QImage RenderPrintPage(CZentorvikView& view, QSize pixels);
// Prints the view's sheet as the one page of a job on printer, the page rendered at the
// printer's resolution and drawn unscaled. False when the printer could not start.
bool PrintPage(CZentorvikView& view, QPrinter& printer);

// File > Print: the print dialog (one page), then the page. Refused while the view simulates.
// The dialog starts in the orientation of the sheet (SheetIsLandscape); the user may change it.
void PrintWithDialog(QWidget* parent, CZentorvikView& view, QPrinter& printer);
// File > Print preview, starting in the orientation of the sheet as well.
void PrintPreview(QWidget* parent, CZentorvikView& view, QPrinter& printer);
// File > Printer set-up: the page set-up dialog of printer.
void PrinterSetup(QWidget* parent, QPrinter& printer);

}  // namespace file_dialogs
