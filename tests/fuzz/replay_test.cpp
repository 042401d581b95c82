// Replays every file of tests/data/hostile: files that once made the program misbehave and
// the cases the fuzz targets found. A schematic is read, painted (headless and on an image),
// simulated, selected, cut, pasted, copied and undone; the other files go through their own
// reader. Each test runs in its own process (ctest) under a memory bound, so a file that makes
// the program take more memory fails instead of passing slowly: natively an address-space limit,
// under the address sanitizer (which reserves its shadow memory up front, so that no such limit
// can be set) the sanitizer's own limits (below).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QGuiApplication>
#include <QImage>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../test_clock.h"
#include "../under_asan.h"
#include "app/composition.h"
#include "exercise.h"
#include "model/dib.h"
#include "model/doc.h"
#include "model/library.h"
#include "model/settings_file.h"
#include "model/view.h"
#include "platform/file_io.h"
#include "platform/qt/qt_dc.h"
#include "platform/services.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> HostileFiles() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(ZV_HOSTILE_DATA))
        if (e.is_regular_file() && e.path().filename() != "README.md") names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string n = info.param;
    for (char& c : n)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) c = '_';
    return n;
}

class HostileFile : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        // Pictures are named relative to the schematic's folder; read without a file of its
        // own, a schematic finds them in the folder the program started in.
        fs::current_path(ZV_HOSTILE_DATA);
        SetStartDirectoryForTesting(std::string(ZV_HOSTILE_DATA));
        ASSERT_TRUE(ReadWholeFile(GetParam(), bytes_));
        msgbox::SetBackend(&boxes_);
    }
    void TearDown() override {
        msgbox::SetBackend(nullptr);
        SetStartDirectoryForTesting(std::nullopt);
    }

    bool Is(const char* ext) const { return fs::path(GetParam()).extension() == ext; }

    std::string bytes_;
    RecordingMessageBox boxes_;
};

TEST_P(HostileFile, ReadsDrawsSimulatesAndEdits) {
    if (Is(".cad")) {
        ExerciseSchematic(bytes_);
        ExerciseSchematic(bytes_, [](CZentorvikView& view) {
            QImage image(640, 480, QImage::Format_RGB32);
            image.fill(Qt::white);
            QtDC dc(image);
            view.OnDraw(dc);
        });
    } else if (Is(".bmp")) {
        CDIB dib;
        if (dib.Read(bytes_)) {
            const PixelImage& img = dib.GetImage();
            EXPECT_EQ(img.pixels.size(), static_cast<size_t>(img.width) * static_cast<size_t>(img.height));
        } else {
            EXPECT_FALSE(boxes_.Boxes().empty());  // refused with its message
        }
    } else if (GetParam().find("config") != std::string::npos) {
        // The settings line: whatever it holds, the next line written has its fixed columns and
        // reads back to the same.
        AppSettings s;
        ParseSettingsText(bytes_, s);
        const std::string line = FormatSettingsText(s);
        EXPECT_EQ(line.size(), 64u);
        AppSettings back;
        ParseSettingsText(line, back);
        EXPECT_EQ(FormatSettingsText(back), line);
    } else if (Is(".lib")) {
        std::vector<std::string> symbols;
        ParseLibraryFile(bytes_, symbols);
    } else {
        // A library list: the table it gives is written and read back the same.
        if (ParseLibraryList(bytes_)) {
            const std::string text = FormatLibraryList();
            ASSERT_TRUE(ParseLibraryList(text));
            EXPECT_EQ(FormatLibraryList(), text);
        }
        ClearLibraryTable();
    }
}

INSTANTIATE_TEST_SUITE_P(Replay, HostileFile, ::testing::ValuesIn(HostileFiles()), TestName);

}  // namespace

#ifdef ZV_UNDER_ASAN
// The memory bound under the address sanitizer, which reads these as the program starts (what
// ASAN_OPTIONS says comes on top). No single allocation larger than the native run's address
// space: malloc returns null there as it would natively, and operator new ends the test with the
// sanitizer's out-of-memory report. And no more than 400 MiB in all, checked ten times a second:
// the largest file here (F13_big_rle.bmp, 64 MiB of pixels) peaks at about 200 MiB under the
// sanitizer, whose shadow memory and quarantine of freed blocks count too.
extern "C" const char* __asan_default_options() {
    return "max_allocation_size_mb=200:allocator_may_return_null=1:hard_rss_limit_mb=400";
}
#endif

int main(int argc, char** argv) {
    ComposeProgram();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
#ifndef ZV_UNDER_ASAN
    constexpr rlim_t kAddressSpaceLimit = rlim_t{200} << 20;
    const rlimit limit{kAddressSpaceLimit, kAddressSpaceLimit};
    setrlimit(RLIMIT_AS, &limit);
#endif
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    testclock::InstallForEveryTest();
    return RUN_ALL_TESTS();
}
