#include "platform/file_io.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace zvt_platform_file_io_test {
namespace {

namespace fs = std::filesystem;

namespace {

class FileIo : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zv_file_io_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    static void Put(const std::string& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string Get(const std::string& path) {
        std::string b;
        EXPECT_TRUE(ReadWholeFile(path, b)) << path;
        return b;
    }
    // Names in the directory: a failed or finished write leaves no temporary file.
    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

// Makes every write beyond `limit` bytes fail (as a full disk would) while it lives.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &old);
        oldHandler = signal(SIGXFSZ, SIG_IGN);
        rlimit lim = old;
        lim.rlim_cur = limit;
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, oldHandler);
    }
    rlimit old{};
    sighandler_t oldHandler;
};

}  // namespace

TEST_F(FileIo, ReadsWholeRegularFilesOnly) {
    std::string big(200000, 'x');
    big[5] = '\0';
    big[199999] = '\xF3';
    Put(Path("big.cad"), big);
    Put(Path("empty.cad"), "");
    std::string bytes = "stale";
    EXPECT_TRUE(ReadWholeFile(Path("big.cad"), bytes));
    EXPECT_EQ(bytes, big);
    EXPECT_TRUE(ReadWholeFile(Path("empty.cad"), bytes));
    EXPECT_TRUE(bytes.empty());

    bytes = "stale";
    EXPECT_FALSE(ReadWholeFile(Path("missing.cad"), bytes));
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(ReadWholeFile(dir_.string(), bytes));  // a directory
    EXPECT_FALSE(ReadWholeFile("", bytes));
}

// A file longer than a whole read takes in is refused from its length, whatever it holds;
// its length is still told without reading it.
TEST_F(FileIo, WholeReadRefusesAFileLongerThanItsBound) {
    for (const std::uint64_t size : {kWholeFileMax, kWholeFileMax + 1, std::uint64_t{64} << 30}) {
        SCOPED_TRACE(size);
        Put(Path("long.cad"), "Zentorvik");
        fs::resize_file(Path("long.cad"), size);  // sparse
        EXPECT_EQ(OpenableFileLength(Path("long.cad")), size);
        if (size > kWholeFileMax) {
            std::string bytes = "stale";
            bool tooLong = false;
            EXPECT_FALSE(ReadWholeFile(Path("long.cad"), bytes, &tooLong));
            EXPECT_TRUE(tooLong);
            EXPECT_TRUE(bytes.empty());
        }
    }
    // Within the bound, and a file that cannot be opened, are not "too long".
    bool tooLong = true;
    std::string bytes;
    Put(Path("short.cad"), "abc");
    EXPECT_TRUE(ReadWholeFile(Path("short.cad"), bytes, &tooLong));
    EXPECT_FALSE(tooLong);
    EXPECT_FALSE(ReadWholeFile(Path("missing.cad"), bytes, &tooLong));
    EXPECT_FALSE(tooLong);
    EXPECT_EQ(OpenableFileLength(Path("missing.cad")), std::nullopt);
    EXPECT_EQ(OpenableFileLength(dir_.string()), std::nullopt);
}

// The three ways in (a whole read, the length alone, the start) take a regular file alike and
// refuse alike what is none: a missing file, a folder, a FIFO (held open at both ends here,
// so that no read can wait on it), a device, an empty name; each answers empty then.
TEST_F(FileIo, EveryReadTakesRegularFilesOnly) {
    Put(Path("plain.cad"), "0123456789");
    ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
    const int fifo = ::open(Path("fifo").c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(fifo, 0);
    ASSERT_EQ(::write(fifo, "xyz", 3), 3);
    for (const std::string& path : {Path("missing.cad"), dir_.string(), Path("fifo"), std::string("/dev/zero"),
                                    std::string()}) {
        SCOPED_TRACE(path);
        std::string bytes = "stale";
        std::uint64_t length = 7;
        EXPECT_FALSE(ReadWholeFile(path, bytes));
        EXPECT_TRUE(bytes.empty());
        EXPECT_EQ(OpenableFileLength(path), std::nullopt);
        bytes = "stale";
        EXPECT_FALSE(ReadFileStart(path, 4, bytes, length));
        EXPECT_TRUE(bytes.empty());
        EXPECT_EQ(length, 0u);
    }
    ::close(fifo);

    // The start: as far as asked, the whole of a shorter file, and the whole length either way.
    for (const std::uint64_t want : {std::uint64_t{0}, std::uint64_t{4}, std::uint64_t{10}, std::uint64_t{1} << 40}) {
        SCOPED_TRACE(want);
        std::string bytes = "stale";
        std::uint64_t length = 0;
        EXPECT_TRUE(ReadFileStart(Path("plain.cad"), want, bytes, length));
        EXPECT_EQ(bytes, std::string("0123456789").substr(0, static_cast<size_t>(std::min<std::uint64_t>(want, 10))));
        EXPECT_EQ(length, 10u);
    }
    EXPECT_EQ(OpenableFileLength(Path("plain.cad")), 10u);
    EXPECT_EQ(Get(Path("plain.cad")), "0123456789");
}

TEST_F(FileIo, WriteCreatesAndReplacesWholeFile) {
    const std::string p = Path("a.cad");
    ASSERT_TRUE(WriteFileAtomic(p, "first, rather long text"));
    EXPECT_EQ(Get(p), "first, rather long text");
    // A shorter text replaces the file entirely: no tail of the older text stays.
    ASSERT_TRUE(WriteFileAtomic(p, "short"));
    EXPECT_EQ(Get(p), "short");
    ASSERT_TRUE(WriteFileAtomic(p, ""));
    EXPECT_EQ(Get(p), "");
    EXPECT_EQ(Entries(), std::vector<std::string>{"a.cad"});
}

TEST_F(FileIo, WriteKeepsPermissionsAndFollowsLinks) {
    const std::string p = Path("perm.cad");
    Put(p, "old");
    chmod(p.c_str(), 0640);
    ASSERT_TRUE(WriteFileAtomic(p, "new"));
    struct stat st {};
    ASSERT_EQ(stat(p.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    fs::create_symlink(p, Path("link.cad"));
    ASSERT_TRUE(WriteFileAtomic(Path("link.cad"), "through the link"));
    EXPECT_TRUE(fs::is_symlink(Path("link.cad")));
    EXPECT_EQ(Get(p), "through the link");
}

TEST_F(FileIo, FailedWriteLeavesOldFileAndNoTemporary) {
    const std::string p = Path("keep.cad");
    Put(p, "the old text");
    {
        FileSizeLimit limit(16);
        EXPECT_FALSE(WriteFileAtomic(p, std::string(4096, 'n')));
    }
    EXPECT_EQ(Get(p), "the old text");
    EXPECT_EQ(Entries(), std::vector<std::string>{"keep.cad"});

    EXPECT_FALSE(WriteFileAtomic(Path("no/such/dir/x.cad"), "text"));
    EXPECT_FALSE(WriteFileAtomic("", "text"));
    // A directory in the target's place is never replaced.
    fs::create_directory(Path("sub"));
    EXPECT_FALSE(WriteFileAtomic(Path("sub"), "text"));
    EXPECT_TRUE(fs::is_directory(Path("sub")));
    EXPECT_EQ(Entries(), (std::vector<std::string>{"keep.cad", "sub"}));
}

TEST_F(FileIo, RelativeNamesGoThroughCurrentDirectory) {
    const fs::path before = fs::current_path();
    fs::current_path(dir_);
    bool wrote = WriteFileAtomic("rel.cad", "relative");
    std::string bytes;
    bool read = ReadWholeFile("rel.cad", bytes);
    fs::current_path(before);
    EXPECT_TRUE(wrote);
    EXPECT_TRUE(read);
    EXPECT_EQ(bytes, "relative");
    EXPECT_EQ(Get(Path("rel.cad")), "relative");
}

}  // namespace
}  // namespace zvt_platform_file_io_test
