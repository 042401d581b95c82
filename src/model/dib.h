// A picture held as the complete bytes of a Windows bitmap file.
#pragma once

#include <string>
#include <string_view>

class CDIB {
public:
    CDIB() = default;
    // Takes the whole content of a bitmap file. Shows its own message and answers false when
    // the bytes are not a bitmap it can use.
    bool Read(std::string_view fileBytes);
    // [further CDIB declarations]

private:
    std::string m_bytes;
};
