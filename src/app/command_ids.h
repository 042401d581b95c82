// Command ids of the menus, toolbar buttons and accelerators (the table lives with the
// editing code, whose command-state rules use it too). The main frame routes each id to the
// handler registered for it (CMainFrame::RegisterCommand, RegisterViewCommand).
#pragma once

#include "editing/command_ids.h"
