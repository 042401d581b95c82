// Texts at the widget boundary: Windows-1252 bytes of the model <-> QString.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace platform {

QString FromCp1252(std::string_view bytes);
// Characters without a Windows-1252 byte become '?'; ok (when given) tells whether any did.
std::string ToCp1252(const QString& text, bool* ok = nullptr);
// Whether every character of text has a Windows-1252 byte.
bool CanEncodeCp1252(const QString& text);

}  // namespace platform
