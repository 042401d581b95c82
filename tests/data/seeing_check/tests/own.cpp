#ifdef ZV_VERIFY_SHORTCUTS
#endif
