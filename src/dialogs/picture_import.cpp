#include "dialogs/picture_import.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

#include "editing/forms/element_form.h"
#include "platform/qt/qt_text.h"
#include "platform/services.h"

namespace picture_dialogs {

namespace {

bool Run(QWidget* parent, QFileDialog::AcceptMode mode, QString& chosen) {
    QFileDialog dialog(parent);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("bmp"));
    dialog.setDirectory(QDir::current());
    dialog.selectFile(QStringLiteral("*.bmp"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    chosen = dialog.selectedFiles().constFirst();
    QDir::setCurrent(QFileInfo(chosen).absolutePath());
    return true;
}

}  // namespace

bool ChooseBitmapFile(QWidget* parent, std::string& path, std::string& name) {
    QString chosen;
    if (!Run(parent, QFileDialog::AcceptOpen, chosen)) return false;
    const QString full = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    bool ok = false;
    name = platform::ToCp1252(full, &ok);
    if (!ok || name.find_first_of("#*$") != std::string::npos) {
        msgbox::Show(kMsgBadPicturePath);
        return false;
    }
    if (name.size() > kPicturePathMax) {
        msgbox::Show(kMsgLongPicturePath);
        return false;
    }
    path = QFile::encodeName(full).toStdString();
    return true;
}

bool ChooseExportFile(QWidget* parent, std::string& path) {
    QString chosen;
    if (!Run(parent, QFileDialog::AcceptSave, chosen)) return false;
    path = QFile::encodeName(chosen).toStdString();
    return true;
}

PixelImage PixelsOf(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    PixelImage out;
    out.width = rgb.width();
    out.height = rgb.height();
    out.pixels.reserve(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) out.pixels.push_back(RGB(qRed(line[x]), qGreen(line[x]), qBlue(line[x])));
    }
    return out;
}

}  // namespace picture_dialogs
