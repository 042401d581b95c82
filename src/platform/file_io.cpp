/*
 * Wraps POSIX calls to read files whole or in part and to replace them, and remembers the
 * directory current at load. The readers share OpenRegularFile, which leaves the descriptor in the
 * caller's Fd, so it is closed on whichever path they return. A write fills a temporary file and
 * renames it over the target only after the text, the mode, the flush and the close have all
 * succeeded.
 */
#include "platform/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <new>
#include <utility>
#include "platform/program_state.h"

namespace {

// Closes a descriptor on every path out of a function.
struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    int Release() {
        int f = fd;
        fd = -1;
        return f;
    }
};

// A write may take fewer bytes than offered: if 4 of 10 go out, the next round offers the
// remaining 6. Zero taken counts as failure, since retrying could loop forever; empty input
// succeeds without a call.
bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// The file a write must replace: the target itself, or the file a symbolic link names.
std::string ResolveTarget(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        // Given no buffer, realpath allocates its result, hence the free. Renaming over the
        // unresolved path would replace the link itself.
        char* real = ::realpath(path.c_str(), nullptr);
        if (real) {
            std::string r(real);
            std::free(real);
            return r;
        }
    }
    return path;
}

// Opens the regular file at path for reading into f, without waiting on a FIFO or a device,
// and answers its length; nullopt when it cannot be opened or is no regular file.
std::optional<std::uint64_t> OpenRegularFile(const std::string& path, Fd& f) {
    if (path.empty()) return std::nullopt;
    do {
        f.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    } while (f.fd < 0 && errno == EINTR);
    if (f.fd < 0) return std::nullopt;
    struct stat st {};
    // Checking the open descriptor, not the path, ties the answer to the file that will be read,
    // even if the name changes meanwhile.
    if (::fstat(f.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size < 0) return std::nullopt;
    return static_cast<std::uint64_t>(st.st_size);
}

std::optional<std::string> g_startForTesting;
ZV_PROGRAM_STATE(g_startForTesting);

std::string CurrentDirectoryNow() {
    std::error_code ec;
    const std::filesystem::path p = std::filesystem::current_path(ec);
    return ec ? std::string() : p.string();
}

const std::string& RealStartDirectory() {
    // Evaluated once, at the first call, so another static initializer that asks early still gets
    // a ready value; empty on failure.
    static const std::string dir = CurrentDirectoryNow();
    return dir;
}

// Taken as the program is loaded, before main runs.
[[maybe_unused]] const bool g_startTaken = !RealStartDirectory().empty();

}  // namespace

// During a test override the reference points into g_startForTesting, so it holds only until the
// next SetStartDirectoryForTesting.
const std::string& StartDirectory() { return g_startForTesting ? *g_startForTesting : RealStartDirectory(); }

void SetStartDirectoryForTesting(std::optional<std::string> dir) { g_startForTesting = std::move(dir); }

bool ReadWholeFile(const std::string& path, std::string& bytes, bool* tooLong) {
    bytes.clear();
    if (tooLong) *tooLong = false;
    Fd f;
    const std::optional<std::uint64_t> length = OpenRegularFile(path, f);
    if (!length) return false;
    const auto refuseTooLong = [&] {
        bytes.clear();
        bytes.shrink_to_fit();
        if (tooLong) *tooLong = true;
        return false;
    };
    if (*length > kWholeFileMax) return refuseTooLong();
    try {
        // The length only sizes the buffer; reading goes on until read answers 0, so bytes added
        // meanwhile are taken in too.
        bytes.reserve(static_cast<size_t>(*length));
        char buf[65536];
        for (;;) {
            ssize_t n = ::read(f.fd, buf, sizeof buf);
            if (n < 0) {
                if (errno == EINTR) continue;
                bytes.clear();
                return false;
            }
            if (n == 0) break;
            // A file that grows while it is read is held to the same bound.
            if (bytes.size() + static_cast<size_t>(n) > kWholeFileMax) return refuseTooLong();
            bytes.append(buf, static_cast<size_t>(n));
        }
    } catch (const std::bad_alloc&) {
        // Running out of memory is reported as a file that is too long.
        return refuseTooLong();
    }
    return true;
}

std::optional<std::uint64_t> OpenableFileLength(const std::string& path) {
    Fd f;
    return OpenRegularFile(path, f);
}

bool ReadFileStart(const std::string& path, std::uint64_t maxBytes, std::string& bytes, std::uint64_t& length) {
    bytes.clear();
    length = 0;
    Fd f;
    const std::optional<std::uint64_t> whole = OpenRegularFile(path, f);
    if (!whole) return false;
    length = *whole;
    const std::uint64_t want = std::min(maxBytes, length);
    try {
        bytes.resize(static_cast<size_t>(want));
    } catch (const std::exception&) {
        bytes.clear();
        return false;
    }
    size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(f.fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            bytes.clear();
            return false;
        }
        if (n == 0) break;  // shorter than it was a moment ago
        got += static_cast<size_t>(n);
    }
    // length keeps the size seen at opening, while bytes is cut to what arrived: 64 wanted and 40
    // read leaves 40.
    bytes.resize(got);
    return true;
}

bool WriteFileAtomic(const std::string& path, std::string_view bytes) {
    if (path.empty()) return false;
    const std::string target = ResolveTarget(path);

    // An existing target keeps its permissions; one that may not be written is refused,
    // as is anything that is not a regular file.
    struct stat old {};
    bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode)) return false;
        // A rename needs write permission on the directory, not on the file, so without this test
        // a read-only target would be replaced.
        if (::access(target.c_str(), W_OK) != 0) return false;
    }

    size_t slash = target.find_last_of('/');
    // The slash stays with the directory: "/a/b.txt" gives "/a/" and "b.txt", a bare name gives an
    // empty directory, and a trailing slash leaves no base.
    std::string dir = slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    if (base.empty()) return false;

    static std::atomic<unsigned> counter{0};
    std::string temp;
    Fd f;
    for (int attempt = 0; attempt < 100 && f.fd < 0; ++attempt) {
        // The process id keeps processes apart and the counter keeps calls within one apart; a
        // name already taken moves on to the next number.
        temp = dir + "." + base + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(counter++);
        f.fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (f.fd < 0 && errno != EEXIST && errno != EINTR) return false;
    }
    if (f.fd < 0) return false;

    bool ok = WriteAll(f.fd, bytes);
    if (ok && exists) ok = ::fchmod(f.fd, old.st_mode & 07777) == 0;
    if (ok) ok = ::fsync(f.fd) == 0;
    // Closed before the rename because close can still report a write error; Release keeps Fd from
    // closing it again.
    if (::close(f.Release()) != 0) ok = false;
    if (ok) ok = ::rename(temp.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}
