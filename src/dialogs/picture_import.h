// File dialogs of the picture commands, and the pixels of a window surface for the export.
#pragma once

#include <QImage>
#include <string>

#include "platform/dc.h"

class QWidget;

namespace picture_dialogs {

// Open dialog for a bitmap file: default extension "bmp", initial name "*.bmp", no filter
// list. On OK the file's folder becomes the current directory; path is the file to read and
// name its full path in Windows-1252, as a picture element keeps it. A path a schematic
// cannot hold is refused with a message.
bool ChooseBitmapFile(QWidget* parent, std::string& path, std::string& name);

// Save dialog of the sheet export: default extension "bmp", initial name "*.bmp", no filter
// list, a question before an existing file is replaced. On OK the file's folder becomes the
// current directory.
bool ChooseExportFile(QWidget* parent, std::string& path);

// The pixels of a surface image (what a window shows), top row first.
PixelImage PixelsOf(const QImage& image);

}  // namespace picture_dialogs
