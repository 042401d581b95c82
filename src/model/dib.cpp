#include "model/dib.h"

bool CDIB::Read(std::string_view fileBytes) {
    m_bytes.assign(fileBytes);
    return !m_bytes.empty();
}
