/*
 * Converts texts through the cp1252 table, one character at a time in both directions.
 */
#include "platform/qt/qt_text.h"

#include <QList>

#include "platform/cp1252.h"

namespace platform {

QString FromCp1252(std::string_view bytes) {
    QString s;
    s.reserve(static_cast<qsizetype>(bytes.size()));
    // Without the unsigned cast, bytes from 0x80 up could reach the table as negative values.
    for (char c : bytes) s.append(QChar(static_cast<char16_t>(cp1252::ToUnicode(static_cast<unsigned char>(c)))));
    return s;
}

std::string ToCp1252(const QString& text, bool* ok) {
    std::string out;
    out.reserve(static_cast<size_t>(text.size()));
    bool all = true;
    // As UCS-4, a surrogate pair counts as one character and gives one '?', not two.
    for (char32_t cp : text.toUcs4()) {
        int b = cp1252::FromUnicode(cp);
        if (b < 0) {
            all = false;
            out += '?';
        } else {
            out += static_cast<char>(b);
        }
    }
    // True means nothing was replaced; a '?' already in the text does not count.
    if (ok) *ok = all;
    return out;
}

bool CanEncodeCp1252(const QString& text) {
    for (char32_t cp : text.toUcs4())
        if (cp1252::FromUnicode(cp) < 0) return false;
    return true;
}

}  // namespace platform
