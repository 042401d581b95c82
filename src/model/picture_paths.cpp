/*
 * Converts picture paths between the form stored for a schematic and a usable one: relative for
 * pictures in or below the schematic's folder, absolute otherwise.
 */
#include "model/picture_paths.h"

#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// The folder of the schematic as a full, normal path; empty when it has none.
fs::path SchematicFolder(const std::string& schematicPath) {
    if (schematicPath.empty()) return {};
    std::error_code ec;
    const fs::path full = fs::absolute(fs::path(schematicPath), ec);
    // Normalised like the picture path, because the relative step compares names only and never
    // looks at the disk.
    return ec ? fs::path() : full.lexically_normal().parent_path();
}

}  // namespace

std::string StoredPicturePath(const std::string& schematicPath, const std::string& path) {
    if (path.empty()) return path;
    std::error_code ec;
    const fs::path full = fs::absolute(fs::path(path), ec).lexically_normal();
    if (ec) return path;
    const fs::path folder = SchematicFolder(schematicPath);
    if (!folder.empty()) {
        // With folder /a/b, /a/b/img/x.png gives img/x.png; /a/c/x.png gives ../c/x.png and stays
        // absolute. Empty when the roots differ, such as two drives.
        const fs::path rel = full.lexically_relative(folder);
        // Inside the folder: no step out of it.
        if (!rel.empty() && *rel.begin() != ".." && rel.is_relative()) return rel.string();
    }
    return full.string();
}

std::string ResolvePicturePath(const std::string& schematicPath, const std::string& stored) {
    const fs::path p(stored);
    if (stored.empty() || p.is_absolute()) return stored;
    const fs::path folder = SchematicFolder(schematicPath);
    if (!folder.empty()) {
        std::error_code ec;
        const fs::path inFolder = folder / p;
        // Without such a file, the stored text goes back unchanged.
        if (fs::is_regular_file(inFolder, ec)) return inFolder.string();
    }
    return stored;
}
