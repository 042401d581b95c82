// Reading and writing files. A regular file is read whole, up to a bound, or only its start,
// as far as the caller asks, and its length can be had without reading any of it; a FIFO, a
// device or a folder is refused without waiting on it. A file is written whole: the write goes
// to a temporary file beside the target, which then replaces the target by a rename, so the
// target holds either its old text or the complete new one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The longest file a whole read takes in. No schematic, settings or library file comes near
// it; a longer one is refused from its length, before any of it is read, so a file of any
// size costs no memory.
inline constexpr std::uint64_t kWholeFileMax = std::uint64_t{256} << 20;

// Reads the whole regular file at path (relative names go through the current directory).
// Answers false, with bytes emptied, when it cannot be opened or read, or is longer than
// kWholeFileMax (then *tooLong, when given, is set).
bool ReadWholeFile(const std::string& path, std::string& bytes, bool* tooLong = nullptr);

// The length of the regular file at path when it can be opened for reading, nullopt when it
// cannot; nothing of it is read.
std::optional<std::uint64_t> OpenableFileLength(const std::string& path);

// Reads at most the first maxBytes bytes of the regular file at path, so that a file of any
// length costs no more than that; `length` is the file's whole length. Answers false, with
// bytes emptied, when it cannot be opened or read.
bool ReadFileStart(const std::string& path, std::uint64_t maxBytes, std::string& bytes, std::uint64_t& length);

// Writes bytes as the whole content of the file at path. The text goes to a temporary file
// in the same directory, is flushed to disk and renamed over the target; on any failure the
// temporary file is removed and the target is left as it was. A target that exists but may
// not be written is refused. A symbolic link is followed, so the file it names is replaced.
bool WriteFileAtomic(const std::string& path, std::string_view bytes);

// The directory the program started in, whole, as the file system spells it: taken before
// anything can change the current directory, and kept whatever directory a dialog makes
// current later. Files of older versions name some files relative to it.
const std::string& StartDirectory();
// Tests stand the program's start in a directory of their own; nullopt goes back to the real one.
void SetStartDirectoryForTesting(std::optional<std::string> dir);
