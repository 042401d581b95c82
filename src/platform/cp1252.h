// Windows-1252 text: the model and the files hold texts as bytes of this code page; the
// widgets speak Unicode. Conversion goes through our own table, nothing else.
//
// The five bytes the code page leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the
// control characters of the same value, so every byte string survives a round trip.
#pragma once

#include <string>
#include <string_view>

namespace cp1252 {

// The Unicode character of one byte.
char32_t ToUnicode(unsigned char byte);

// The byte of one Unicode character, or -1 when the code page has none.
int FromUnicode(char32_t cp);

// Bytes to UTF-8.
std::string ToUtf8(std::string_view bytes);

// UTF-8 to bytes. Answers false when the input is not valid UTF-8 or holds a character the
// code page has no byte for; out then holds '?' in place of each such character.
bool FromUtf8(std::string_view utf8, std::string& out);

// UTF-8 to bytes with '?' in place of what cannot be converted.
std::string FromUtf8Lossy(std::string_view utf8);

// Whether valid UTF-8 whose every character has a byte in the code page.
bool CanEncode(std::string_view utf8);

}  // namespace cp1252
