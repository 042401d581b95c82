// Where a picture element's bitmap file is kept in the schematic: relative to the schematic's
// folder when it lies inside that folder, as a full path otherwise, so that the picture is
// found again whatever the working directory is when the schematic is read.
#pragma once

#include <string>

// The text a picture element stores for the file at path (taken from the working directory
// when relative), for a schematic saved as schematicPath (empty: not saved yet, the full
// path is stored).
std::string StoredPicturePath(const std::string& schematicPath, const std::string& path);

// The file a stored picture text names: a full path as it is; a relative one inside the
// schematic's folder when the file exists there, else from the working directory (as older
// schematics were read).
std::string ResolvePicturePath(const std::string& schematicPath, const std::string& stored);
