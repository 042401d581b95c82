#include "model/settings_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "model/doc.h"
#include "model/globals.h"
#include "platform/file_io.h"
#include "platform/services.h"

namespace zvt_model_settings_file_test {
namespace {

namespace fs = std::filesystem;

namespace {

const std::string kFactoryLine = "Zentorvik*1*1*0*1*0*0*1*0*  0*  0*1.0000*2*1*210*297*1*2*  50$$$";
// Every setting different from its default.
const std::string kCustomLine = "Zentorvik*4*0*1*0*1*1*0*1* 12*100*2.5000*5*0*800* 95*0*0* 105$$$";

// Runs in an empty current directory, where config.cfg is looked for.
class SettingsFile : public ::testing::Test {
protected:
    void SetUp() override {
        char tmpl[] = "/tmp/zv_settings_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        oldCwd_ = fs::current_path();
        fs::current_path(dir_);
        msgbox::SetBackend(&boxes_);
        oldSpeed_ = g_nSimSpeed;
        g_nSimSpeed = 50;
    }
    void TearDown() override {
        g_nSimSpeed = oldSpeed_;
        msgbox::SetBackend(nullptr);
        fs::current_path(oldCwd_);
        fs::remove_all(dir_);
    }
    static void PutConfig(const std::string& bytes) {
        std::ofstream("config.cfg", std::ios::binary) << bytes;
    }
    static std::string GetConfig() {
        std::string b;
        EXPECT_TRUE(ReadWholeFile("config.cfg", b));
        return b;
    }
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const auto& b : boxes_.Boxes()) {
            EXPECT_EQ(b.caption, "Zentorvik");
            texts.push_back(b.text);
        }
        return texts;
    }

    fs::path dir_, oldCwd_;
    int oldSpeed_ = 50;
    RecordingMessageBox boxes_;
};

// One setting: its columns in the file, the document member it feeds (or the speed), the
// value in kCustomLine and its value in a new document without a file.
struct Field {
    const char* name;
    size_t col, width;
    std::function<double(const CZentorvikDoc&)> get;
    double custom, fallback;
};

std::vector<Field> Fields() {
    using D = const CZentorvikDoc&;
    return {
        {"page format", 10, 1, [](D d) { return d.m_nPageFormat; }, 4, 1},
        {"frame outline", 12, 1, [](D d) { return d.m_bFrameOutline; }, 0, 1},
        {"reference orientation", 14, 1, [](D d) { return d.m_nRefOrientation; }, 1, 0},
        {"show references", 16, 1, [](D d) { return d.m_bShowRefs; }, 0, 1},
        {"connection points", 18, 1, [](D d) { return d.m_bShowConnections; }, 1, 0},
        {"wire numbers", 20, 1, [](D d) { return d.m_bShowWireNumbers; }, 1, 0},
        {"auto junction", 22, 1, [](D d) { return d.m_bAutoJunction; }, 0, 1},
        {"cross hair", 24, 1, [](D d) { return d.m_bCrossHair; }, 1, 0},
        {"offset x", 26, 3, [](D d) { return d.m_nOffsetX; }, 12, 0},
        {"offset y", 30, 3, [](D d) { return d.m_nOffsetY; }, 100, 0},
        {"print scale", 34, 6, [](D d) { return d.m_fPrintScale; }, 2.5, 1.0},
        {"print line width", 41, 1, [](D d) { return d.m_nPrintLineWidth; }, 5, 2},
        {"colour print", 43, 1, [](D d) { return d.m_bColorPrint; }, 0, 1},
        {"custom width", 45, 3, [](D d) { return d.m_nCustomWidth; }, 800, 210},
        {"custom height", 49, 3, [](D d) { return d.m_nCustomHeight; }, 95, 297},
        {"frame references", 53, 1, [](D d) { return d.m_bFrameRefs; }, 0, 1},
        {"title block", 55, 1, [](D d) { return d.m_nTitleBlock; }, 0, 2},
        {"speed", 57, 4, [](D) { return g_nSimSpeed; }, 100, 50},  // 105 in the file, clamped
    };
}

}  // namespace

TEST_F(SettingsFile, WritesTheFixedColumns) {
    EXPECT_EQ(FormatSettingsText(AppSettings{}), kFactoryLine);
    EXPECT_EQ(kFactoryLine.size(), 64u);

    AppSettings s;
    s.nPageFormat = 4, s.bFrameOutline = 0, s.nRefOrientation = 1, s.bShowRefs = 0;
    s.bShowConnections = 1, s.bShowWireNumbers = 1, s.bAutoJunction = 0, s.bCrossHair = 1;
    s.nOffsetX = 12, s.nOffsetY = 100, s.fPrintScale = 2.5f, s.nPrintLineWidth = 5, s.bColorPrint = 0;
    s.nCustomWidth = 800, s.nCustomHeight = 95, s.bFrameRefs = 0, s.nTitleBlock = 0, s.nSimSpeed = 105;
    EXPECT_EQ(FormatSettingsText(s), kCustomLine);

    // Scales with four decimals; a speed taken below zero by page steps.
    s.fPrintScale = 0.1f;
    s.nSimSpeed = -5;
    const std::string line = FormatSettingsText(s);
    EXPECT_EQ(line.substr(34, 6), "0.1000");
    EXPECT_EQ(line.substr(57, 4), "  -5");
}

TEST_F(SettingsFile, SaveWritesWholeFileOrReportsFailure) {
    // An older, longer file leaves no tail behind.
    PutConfig(kFactoryLine + "old tail of a longer file");
    AppSettings s;
    s.nSimSpeed = 105;
    ASSERT_TRUE(SaveSettingsFile(s));
    EXPECT_EQ(GetConfig(), FormatSettingsText(s));
    EXPECT_TRUE(Messages().empty());

    // A folder in the file's place cannot be replaced.
    fs::remove("config.cfg");
    fs::create_directory("config.cfg");
    EXPECT_FALSE(SaveSettingsFile(s));
    EXPECT_EQ(Messages(), std::vector<std::string>{"No se puede guardar la configuraci\xF3n del programa"});
    EXPECT_TRUE(fs::is_directory("config.cfg"));
    EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1);
}

TEST_F(SettingsFile, NewDocumentWithoutFileOrWithWrongTag) {
    // "long" is a settings file of 64 GiB (sparse) that starts as one: refused from its length.
    for (const char* content : {static_cast<const char*>(nullptr), "", "Zentorvi", "zentorvik*4*0*1", "long"}) {
        SCOPED_TRACE(content ? content : "(no file)");
        boxes_.Clear();
        fs::remove_all("config.cfg");
        if (content && std::string(content) == "long") {
            PutConfig("Zentorvik*4*0*1");
            fs::resize_file("config.cfg", std::uintmax_t{64} << 30);
        } else if (content) {
            PutConfig(content);
        }
        g_nSimSpeed = 77;
        CZentorvikDoc d;
        d.m_nOffsetX = 40, d.m_nOffsetY = 41, d.m_fPrintScale = 3, d.m_nPrintLineWidth = 4, d.m_bColorPrint = 0;
        d.SetModifiedFlag(true);
        EXPECT_TRUE(d.OnNewDocument());
        EXPECT_FALSE(d.IsModified());
        if (content) {
            EXPECT_EQ(Messages(), std::vector<std::string>{"El archivo de configuraci\xF3n no es valido"});
        } else {
            EXPECT_TRUE(Messages().empty());
        }
        for (const Field& f : Fields()) {
            if (std::string(f.name) == "speed") continue;
            EXPECT_EQ(f.get(d), f.fallback) << f.name;
        }
        EXPECT_EQ(d.m_dZoom, 2.0);
        EXPECT_EQ(g_nSimSpeed, 77);  // the speed keeps its value
    }
}

TEST_F(SettingsFile, NewDocumentTakesTheColumns) {
    PutConfig(kCustomLine + "tail left by an older program");
    CZentorvikDoc d;
    EXPECT_TRUE(d.OnNewDocument());
    EXPECT_TRUE(Messages().empty());
    for (const Field& f : Fields()) EXPECT_EQ(f.get(d), f.custom) << f.name;

    // Whatever the dialog saves comes back in the next document.
    AppSettings s = SettingsOfDocument(d, g_nSimSpeed);
    s.fPrintScale = 0.1f;
    ASSERT_TRUE(SaveSettingsFile(s));
    CZentorvikDoc d2;
    d2.OnNewDocument();
    const AppSettings back = SettingsOfDocument(d2, g_nSimSpeed);
    EXPECT_EQ(FormatSettingsText(back), FormatSettingsText(s));
    EXPECT_FLOAT_EQ(d2.m_fPrintScale, 0.1f);

    // Values are brought into the dialog's ranges; a letter in a one-column field reads 0.
    std::string odd = kFactoryLine;
    odd[10] = '7';
    odd[12] = 'x';
    odd[57] = ' ', odd[58] = '9', odd[59] = 'a', odd[60] = '1';
    PutConfig(odd);
    CZentorvikDoc d3;
    d3.OnNewDocument();
    EXPECT_EQ(d3.m_nPageFormat, 4);
    EXPECT_EQ(d3.m_bFrameOutline, 0);
    EXPECT_EQ(g_nSimSpeed, 9);
}

// A print scale of "-0.000" is read as zero, not as a negative zero that would be written one
// column too wide; values the dialog never gives still leave every field in its columns.
TEST_F(SettingsFile, WrittenLineKeepsItsColumnsWhateverItHolds) {
    PutConfig(kFactoryLine.substr(0, 34) + "-0.000" + kFactoryLine.substr(40));
    CZentorvikDoc d;
    d.OnNewDocument();
    EXPECT_EQ(d.m_fPrintScale, 0.0f);
    EXPECT_FALSE(std::signbit(d.m_fPrintScale));
    const std::string line = FormatSettingsText(SettingsOfDocument(d, g_nSimSpeed));
    EXPECT_EQ(line, kFactoryLine.substr(0, 34) + "0.0000" + kFactoryLine.substr(40));

    AppSettings s;
    s.nPageFormat = -3, s.nOffsetX = 123456, s.nOffsetY = -5000, s.fPrintScale = -0.0f;
    s.nCustomWidth = 1 << 30, s.nSimSpeed = -2147483647 - 1;
    for (float scale : {-0.0f, -1.0f, 1e30f, std::nanf("")}) {
        s.fPrintScale = scale;
        const std::string odd = FormatSettingsText(s);
        ASSERT_EQ(odd.size(), 64u) << odd;
        for (size_t k = 0; k < odd.size(); ++k) {
            if (kFactoryLine[k] == '*' || kFactoryLine[k] == '$') {
                EXPECT_EQ(odd[k], kFactoryLine[k]) << odd;
            }
        }
        EXPECT_EQ(odd.substr(34, 6), scale > 1 ? "5.0000" : (scale == 0 ? "0.0000" : (scale < 0 ? "0.0000" : "1.0000")));
    }
}

// A file cut anywhere behind the tag: the fields it still holds whole are taken, the others
// keep the values of a new document, and nothing past the end is read.
TEST_F(SettingsFile, ShortFileTakesOnlyWholeFields) {
    for (size_t len = 9; len < kCustomLine.size(); ++len) {
        SCOPED_TRACE(len);
        PutConfig(kCustomLine.substr(0, len));
        g_nSimSpeed = 50;
        CZentorvikDoc d;
        EXPECT_TRUE(d.OnNewDocument());
        EXPECT_TRUE(Messages().empty());
        for (const Field& f : Fields())
            EXPECT_EQ(f.get(d), f.col + f.width <= len ? f.custom : f.fallback) << f.name;
    }
}

}  // namespace
}  // namespace zvt_model_settings_file_test
