// A header with an inline shortcut check.
#pragma once
inline int Checked() {
#ifdef ZV_VERIFY_SHORTCUTS
    return 1;
#else
    return 0;
#endif
}
