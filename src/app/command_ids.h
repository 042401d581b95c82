// Command ids of the menus, toolbar buttons and accelerators. Menu entries, buttons and
// shortcuts address their command by these numbers; the main frame routes each to the
// handler registered for it (CMainFrame::RegisterCommand, RegisterViewCommand).
#pragma once

enum CommandId : int {
    // File menu.
    ID_FILE_NEW = 57600,
    ID_FILE_OPEN = 57601,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_FILE_SAVE_AS = 57604,
    ID_FILE_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_FILE_PRINT_PREVIEW = 57609,
    ID_FILE_MRU_FILE1 = 57616,
    ID_FILE_MRU_FILE2 = 57617,
    ID_FILE_MRU_FILE3 = 57618,
    ID_FILE_MRU_FILE4 = 57619,
    ID_FILE_SETTINGS = 32784,
    ID_FILE_IMPORT_IMAGE = 33040,
    ID_FILE_EXPORT_IMAGE = 33041,
    ID_FILE_OPEN_NO_DOCUMENT = 33215,  // Open of the menu shown without a document: no handler
    ID_FILE_EXIT = 33222,              // Exit of a document window's menu: closes the documents

    // Application.
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
};
