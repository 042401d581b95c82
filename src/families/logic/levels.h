// The logic levels: '+' is 1, every other letter 0; and the mark a direct join leaves.
#pragma once

namespace logic {

// The direct-join mark of an input pin's net member (a touching block passes a 1), and the
// powered flag of a logic contact (m_nNet3) while it passes a 1.
constexpr int kDirectOne = -1;

// The logic level of a letter: '+' is 1, every other letter 0.
constexpr bool IsOne(char letter) { return letter == '+'; }

}  // namespace logic
