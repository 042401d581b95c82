#include "dialogs/file_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <algorithm>

#include "model/doc.h"
#include "model/schematic_file.h"
#include "model/view.h"
#include "model/view_lifecycle.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_text.h"
#include "platform/services.h"

namespace file_dialogs {

namespace {

// A print job starts in the orientation of the sheet; the dialogs may change it.
void OrientToSheet(const CZentorvikView& view, QPrinter& printer) {
    const CZentorvikDoc* doc = view.GetDocument();
    if (!doc) return;
    printer.setPageOrientation(SheetIsLandscape(*doc) ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// The view keeps a file by its whole path and opens it by those bytes; the file's name is
// also a Windows-1252 text of the document (title, title block). Only plain ASCII names are
// the same bytes both ways; a wildcard is a pattern, never a file's name.
bool IsWildcard(QChar c) { return c == u'*' || c == u'?'; }

bool IsPlainName(const QString& name) {
    if (name.isEmpty()) return false;
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() > 0x7E || IsWildcard(c)) return false;
    return true;
}

bool Run(QWidget* parent, QFileDialog::AcceptMode mode, const std::string& initial, std::string& path) {
    const bool open = mode == QFileDialog::AcceptOpen;
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilters({QStringLiteral("Archivos Zentorvik (*.cad)"), QStringLiteral("Todos los archivos (*)")});
    // The view's file, as the view keeps it (whole, or relative to the current directory).
    const QFileInfo initialFile(QFile::decodeName(QByteArray::fromStdString(initial)));
    const QString initialName = initialFile.fileName();
    // A view without a file offers "*.cad": that pattern is the dialog's filter already, and
    // the name field starts empty in the current directory instead of holding a name that
    // would be saved literally. A view with a file starts in that file's folder.
    const bool hasFile = !initialName.isEmpty() && std::none_of(initialName.begin(), initialName.end(), IsWildcard);
    dialog.setDirectory(hasFile && initialFile.absoluteDir().exists() ? initialFile.absoluteDir() : QDir::current());
    if (hasFile) dialog.selectFile(initialName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    const QFileInfo chosen(dialog.selectedFiles().constFirst());
    if (!IsPlainName(chosen.fileName())) {
        msgbox::Show(open ? kMsgCannotOpenFile : kMsgCannotSaveFile);
        return false;
    }
    // The settings and library files are looked for in the current directory: it follows the
    // folder chosen last. The view keeps its own file whole, wherever that goes later.
    QDir::setCurrent(chosen.absolutePath());
    path = QFile::encodeName(chosen.absoluteFilePath()).toStdString();
    return true;
}

}  // namespace

bool ChooseSchematicToOpen(QWidget* parent, const std::string& initial, std::string& path) {
    return Run(parent, QFileDialog::AcceptOpen, initial, path);
}

bool ChooseSchematicToSave(QWidget* parent, const std::string& initial, std::string& path) {
    return Run(parent, QFileDialog::AcceptSave, initial, path);
}

// ---- printing -----------------------------------------------------------------------------------

void PreparePrinter(QPrinter& printer) { printer.setResolution(kPrintResolution); }

QImage RenderPrintPage(CZentorvikView& view, QSize pixels) {
    QImage image(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    image.fill(Qt::white);
    view.OnBeginPrinting();
    {
        QtDC dc(image);
        view.OnDraw(dc);
    }
    view.OnEndPrinting();
    return image;
}

bool PrintPage(CZentorvikView& view, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    // The printable area in device units; the page's origin is its top-left corner.
    const QRect page = painter.viewport();
    const QImage image = RenderPrintPage(view, page.size());
    painter.drawImage(QPoint(0, 0), image);
    painter.end();
    return true;
}

void PrintWithDialog(QWidget* parent, CZentorvikView& view, QPrinter& printer) {
    if (view.m_bSimulating) return;
    OrientToSheet(view, printer);
    QPrintDialog dialog(&printer, parent);
    dialog.setMinMax(1, 1);
    dialog.setFromTo(1, 1);
    if (dialog.exec() != QDialog::Accepted) return;
    PrintPage(view, printer);
}

void PrintPreview(QWidget* parent, CZentorvikView& view, QPrinter& printer) {
    if (view.m_bSimulating) return;
    OrientToSheet(view, printer);
    QPrintPreviewDialog preview(&printer, parent);
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&view](QPrinter* target) { PrintPage(view, *target); });
    preview.exec();
}

void PrinterSetup(QWidget* parent, QPrinter& printer) {
    QPageSetupDialog dialog(&printer, parent);
    dialog.exec();
}

}  // namespace file_dialogs
