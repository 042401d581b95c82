/*
 * Converts text between single bytes and UTF-8 through one 32-entry table, with no state kept
 * between calls. Towards UTF-8, each byte becomes a code point and is then appended as one to
 * three bytes. The other way, a strict decoder takes one character at a time and a table search
 * finds its byte; the lossy conversion and the encodability test rest on the same two steps.
 */
#include "platform/cp1252.h"

namespace cp1252 {
namespace {

// 0x80..0x9F; the rest of the code page equals Unicode's first 256 characters.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // Two bytes carry 5 + 6 bits: 0xE9 gives C3 A9.
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        // The table holds nothing above the basic plane.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Decodes one character at text[i], advancing i. Answers false on malformed input
// (bad lead or continuation byte, truncation, overlong form, surrogate, above U+10FFFF);
// i then moves past the offending byte only.
bool DecodeUtf8(std::string_view text, size_t& i, char32_t& cp) {
    // Unsigned, because where char is signed a byte such as 0xC3 would be negative and pass the
    // ASCII test below.
    auto b = static_cast<unsigned char>(text[i]);
    int extra;
    char32_t min;
    if (b < 0x80) {
        cp = b;
        ++i;
        return true;
    } else if ((b & 0xE0) == 0xC0) {
        extra = 1, min = 0x80, cp = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        extra = 2, min = 0x800, cp = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        extra = 3, min = 0x10000, cp = b & 0x07;
    } else {
        ++i;
        return false;
    }
    // The last continuation byte sits at i + extra, so that index must lie inside the text before
    // the loop reads it.
    if (i + extra >= text.size()) {  // truncated
        ++i;
        return false;
    }
    for (int k = 1; k <= extra; ++k) {
        auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return false;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += extra + 1;
    // The range is tested once i has passed the whole sequence, so the overlong C0 80 counts as
    // one bad character, not two.
    return cp >= min && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
}

}  // namespace

char32_t ToUnicode(unsigned char byte) {
    return (byte >= 0x80 && byte < 0xA0) ? kHigh[byte - 0x80] : static_cast<char32_t>(byte);
}

int FromUnicode(char32_t cp) {
    // U+0080 to U+009F must go through the table: U+0081 is found there, U+0080 is not and gives
    // -1.
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int k = 0; k < 32; ++k)
        if (kHigh[k] == cp) return 0x80 + k;
    return -1;
}

std::string ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 4);
    for (char c : bytes) AppendUtf8(out, ToUnicode(static_cast<unsigned char>(c)));
    return out;
}

bool FromUtf8(std::string_view utf8, std::string& out) {
    out.clear();
    out.reserve(utf8.size());
    bool ok = true;
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        // Malformed input and a character without a byte both become -1, so each yields one '?'.
        // Only the result tells these from a '?' in the input.
        int byte = DecodeUtf8(utf8, i, cp) ? FromUnicode(cp) : -1;
        if (byte < 0) {
            ok = false;
            out += '?';
        } else {
            out += static_cast<char>(byte);
        }
    }
    return ok;
}

std::string FromUtf8Lossy(std::string_view utf8) {
    std::string out;
    FromUtf8(utf8, out);
    return out;
}

// Stops at the first failure; empty text passes.
bool CanEncode(std::string_view utf8) {
    size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = 0;
        if (!DecodeUtf8(utf8, i, cp) || FromUnicode(cp) < 0) return false;
    }
    return true;
}

}  // namespace cp1252
