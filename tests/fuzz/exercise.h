// Puts a schematic read from bytes through what a user does with an opened file: paint,
// a few simulated ticks, select all, cut, paint, paste, copy, undo and paint again.
// Shared by the fuzz targets and the replay of the hostile files.
#pragma once

#include <functional>
#include <string_view>

class CDC;
class CZentorvikView;

// `paint` draws the view once; without it the view is drawn on a NullDC. Message boxes are
// recorded, not shown; pictures named by the file are read relative to the current directory.
void ExerciseSchematic(std::string_view bytes, const std::function<void(CZentorvikView&)>& paint = {});
