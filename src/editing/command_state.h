// Which commands the active view allows: the enabled state, and for the two simulation
// scopes the check mark, of every command the view has a state rule for. The rules keep a
// schematic from being edited while it is simulated. Nothing here writes any state.
#pragma once

class CZentorvikView;

struct CommandUiState {
    bool enabled = true;
    int check = -1;  // -1: the rule sets no check mark; 0 or 1 otherwise
};

// The view's state rule for command id, in out. False when the view has no rule for the
// command: then the command is enabled whenever something handles it.
bool QueryCommandState(const CZentorvikView& view, int id, CommandUiState& out);
