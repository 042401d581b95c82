/*
 * Tests the library list file, the symbol library files, the library dialog's actions and the
 * symbol editor, mostly by comparing file text, message boxes and recorded drawing calls with
 * exact expected values. The library table and the primitive table are globals that outlive a
 * test, so the list tests clear theirs by hand and the two fixtures reset state in SetUp. Parser
 * tests work on strings alone, while the dialog tests go through real files in a temporary current
 * directory. The editor tests feed mouse events to CSymbolEditor and then read the primitive
 * table, where entries 0 to 99 hold the OFF symbol and 100 to 199 the ON symbol, or the calls that
 * Paint made on a RecordingDC.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "model/library.h"
#include "platform/file_io.h"
#include "platform/recording_dc.h"
#include "platform/services.h"

namespace zvt_model_library_test {
namespace {

namespace fs = std::filesystem;

namespace {

// Copies the rows below g_nLibraryCount into strings, so a result stays valid after the table is
// parsed or cleared again. Rows past the count are not seen here and need their own check.
std::vector<std::string> TableRows() {
    std::vector<std::string> rows;
    for (int r = 0; r < g_nLibraryCount; ++r) rows.emplace_back(g_szLibraryName[r]);
    return rows;
}

// Padding for the rows left empty: the file has one '*' in front of each of the 20 rows, so two
// names need Stars(18). n must not be negative, since the cast would turn it into a huge length.
std::string Stars(int n) { return std::string(static_cast<size_t>(n), '*'); }

// Runs each test in its own empty current directory, with message boxes recorded.
class LibraryFiles : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = fs::current_path();
        // mkdtemp writes the chosen name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/zv_library_XXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        dir_ = tmpl;
        fs::current_path(dir_);
        msgbox::SetBackend(&boxes_);
        ClearLibraryTable();
    }
    // The backend is dropped first because boxes_ dies with the fixture while the message box hook
    // is global. The old directory is restored before the temporary one is removed, or the process
    // would be left in a deleted directory and the next SetUp could not read its current path.
    void TearDown() override {
        msgbox::SetBackend(nullptr);
        fs::current_path(old_);
        fs::remove_all(dir_);
        ClearLibraryTable();
    }
    // A failed ASSERT leaves only this helper, not the calling test, so the test goes on after the
    // failure has been recorded.
    static void Write(const std::string& name, const std::string& text) { ASSERT_TRUE(WriteFileAtomic(name, text)); }
    // Uses EXPECT because an ASSERT cannot be used in a function that returns a value. After a
    // failed read the caller still gets a string to compare, and the file name is in the failure
    // output.
    static std::string Read(const std::string& name) {
        std::string s;
        EXPECT_TRUE(ReadWholeFile(name, s)) << name;
        return s;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> t;
        for (const auto& b : boxes_.Boxes()) t.push_back(b.text);
        return t;
    }

    fs::path old_, dir_;
    RecordingMessageBox boxes_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// LIBRERIAS.CFG

TEST(LibraryList, WritesTagTwentyRowsAndTrailer) {
    // No fixture resets the table for this test, so it clears the global before and after its own
    // use.
    ClearLibraryTable();
    std::snprintf(g_szLibraryName[0], sizeof g_szLibraryName[0], "Motores");
    std::snprintf(g_szLibraryName[1], sizeof g_szLibraryName[1], "Valv");
    g_nLibraryCount = 2;
    EXPECT_EQ(FormatLibraryList(), "Zentorvik*Motores*Valv" + Stars(18) + "#");

    ASSERT_TRUE(ParseLibraryList("Zentorvik*Motores*Valv" + Stars(18) + "#"));
    EXPECT_EQ(TableRows(), (std::vector<std::string>{"Motores", "Valv"}));
    ClearLibraryTable();
}

TEST(LibraryList, ReadingBoundsNamesAndCounts) {
    // Builds 25 names, L0 to L24, against a table of 20 rows. The expected result is the first 20
    // in file order, with the surplus dropped and the parse still successful.
    std::string many = "Zentorvik";
    for (int i = 0; i < 25; ++i) many += "*L" + std::to_string(i);
    many += "#";
    std::vector<std::string> first20;
    for (int i = 0; i < 20; ++i) first20.push_back("L" + std::to_string(i));

    struct Case {
        const char* what;
        std::string data;
        bool tagged;
        std::vector<std::string> rows;
    };
    // The tag alone decides the return value; a missing '#' or surplus names do not make the parse
    // fail. The 26-letter name keeps its first 14 letters, and the next name still starts after
    // the '*', not at the cut. The case with zero bytes passes the length 23 explicitly, because a
    // string built from the bare literal would end at the first zero byte.
    const std::vector<Case> cases = {
        {"names ended by '*'", "Zentorvik*Motores*Valv*#", true, {"Motores", "Valv"}},
        {"last name before '#'", "Zentorvik*Motores*Valv#", true, {"Motores", "Valv"}},
        {"empty rows skipped", "Zentorvik*A***B" + Stars(5) + "#", true, {"A", "B"}},
        {"text behind '#' ignored", "Zentorvik*A#*B*C*#", true, {"A"}},
        {"no '#': read to the end", "Zentorvik*A*B", true, {"A", "B"}},
        {"tag only", "Zentorvik", true, {}},
        {"empty file", "", false, {}},
        {"shorter than the tag", "Zentor", false, {}},
        {"wrong tag", "Xentorvik*Motores*#", false, {}},
        {"overlong name cut to the row", "Zentorvik*ABCDEFGHIJKLMNOPQRSTUVWXYZ*B*#", true, {"ABCDEFGHIJKLMN", "B"}},
        {"more names than rows", many, true, first20},
        {"a zero byte ends a name; a name it empties is skipped",
         std::string("Zentorvik*Mot\0or*\0Es*B#", 23), true, {"Mot", "B"}},
    };
    for (const auto& c : cases) {
        // Names of an earlier reading must not survive into this one.
        ParseLibraryList("Zentorvik*Old1*Old2*Old3*Old4*Old5*#");
        EXPECT_EQ(ParseLibraryList(c.data), c.tagged) << c.what;
        EXPECT_EQ(TableRows(), c.rows) << c.what;
        // Rows behind the count must be blank too, also after a refused file, because
        // FormatLibraryList writes all 20 rows and a leftover name would get back into the file.
        for (int r = g_nLibraryCount; r < kLibraryRows; ++r) EXPECT_STREQ(g_szLibraryName[r], "") << c.what;
    }
    ClearLibraryTable();
}

// With all rows filled there is no padding, so this checks the upper limit of the format: 20 names
// written, read back in the same order and formatted again to the same text.
TEST(LibraryList, TwentyLibrariesSurviveAWriteAndRead) {
    ClearLibraryTable();
    for (int r = 0; r < kLibraryRows; ++r) std::snprintf(g_szLibraryName[r], sizeof g_szLibraryName[r], "Lib%02d", r);
    g_nLibraryCount = kLibraryRows;
    const std::vector<std::string> before = TableRows();
    const std::string text = FormatLibraryList();
    ASSERT_TRUE(ParseLibraryList(text));
    EXPECT_EQ(TableRows(), before);
    EXPECT_EQ(FormatLibraryList(), text);
    ClearLibraryTable();
}

// ---------------------------------------------------------------------------------------------
// Library files

TEST(LibraryFile, ParsesSymbolNames) {
    // Fifty names are well above the 20 rows of the library table. The closing '*' before '#'
    // matters, as a symbol name still open at '#' is dropped and the last one would be lost.
    std::string many = "Zentorvik_LIB";
    std::vector<std::string> fifty;
    for (int i = 0; i < 50; ++i) {
        fifty.push_back("S" + std::to_string(i));
        many += "*S" + std::to_string(i);
    }
    many += "*#";

    struct Case {
        const char* what;
        std::string data;
        bool ok;
        std::vector<std::string> symbols;
    };
    // The rule for the last name differs from the library list: here a name counts only once a '*'
    // closes it, so "Motor*Bomba#" yields Motor alone, while the list parser would accept both.
    // Names are cut to ten characters, so "Interruptor1" becomes "Interrupto".
    const std::vector<Case> cases = {
        {"two symbols", "Zentorvik_LIB*Motor*Bomba*#", true, {"Motor", "Bomba"}},
        {"ten characters kept", "Zentorvik_LIB*Interruptor1*#", true, {"Interrupto"}},
        {"name open at '#' dropped", "Zentorvik_LIB*Motor*Bomba#", true, {"Motor"}},
        {"no '#': read to the end", "Zentorvik_LIB*Motor*Bomba*", true, {"Motor", "Bomba"}},
        {"no '#', name open at the end", "Zentorvik_LIB*Motor*Bomba", true, {"Motor"}},
        {"empty names skipped", "Zentorvik_LIB***A**#", true, {"A"}},
        {"list tag only", "Zentorvik*Motor*#", false, {}},
        {"tag cut short", "Zentorvik_LI", false, {}},
        {"empty file", "", false, {}},
        {"no symbols", "Zentorvik_LIB#", true, {}},
        {"many symbols", many, true, fifty},
    };
    // A full library table does not limit the symbols of a library.
    for (int r = 0; r < kLibraryRows; ++r) std::snprintf(g_szLibraryName[r], sizeof g_szLibraryName[r], "L%d", r);
    g_nLibraryCount = kLibraryRows;
    for (const auto& c : cases) {
        // Starts with a stale entry to prove that the output vector is emptied in every case,
        // including those where the parser returns false.
        std::vector<std::string> symbols{"stale"};
        EXPECT_EQ(ParseLibraryFile(c.data, symbols), c.ok) << c.what;
        EXPECT_EQ(symbols, c.symbols) << c.what;
    }
    ClearLibraryTable();
}

// ---------------------------------------------------------------------------------------------
// The library dialog's actions

TEST_F(LibraryFiles, OpeningWithoutAListShowsNothingAndForgetsOlderNames) {
    ParseLibraryList("Zentorvik*Other*#");  // names read in another folder
    CLibraryBrowser b;
    b.InitDialog();
    // A missing list file is a normal start, not an error: the table is emptied and no message
    // appears.
    EXPECT_TRUE(b.m_libraryList.empty());
    EXPECT_EQ(g_nLibraryCount, 0);
    EXPECT_TRUE(boxes_.Boxes().empty());

    // A new library now lists only itself.
    b.m_strLibrary = "Motores";
    b.NewLibrary();
    EXPECT_EQ(Read("LIBRERIAS.CFG"), "Zentorvik*Motores" + Stars(19) + "#");
}

TEST_F(LibraryFiles, OpeningListsLibrariesAndTheFirstLibrarysSymbols) {
    Write("LIBRERIAS.CFG", "Zentorvik*Valv*Motores" + Stars(18) + "#");
    Write("Valv.lib", "Zentorvik_LIB*Valvula5*bola*Antirretorno*#");
    Write("Motores.lib", "Zentorvik_LIB*Motor*#");
    CLibraryBrowser b;
    b.InitDialog();
    // The dialog list is sorted while the table keeps file order, so the two positions of a name
    // can differ. Here Valv is row 0 but second in the list.
    EXPECT_EQ(b.m_libraryList, (std::vector<std::string>{"Motores", "Valv"}));
    EXPECT_EQ(b.m_strLibrary, "Valv");  // row 0, not the first sorted entry
    // "bola" sorts between the capitalised names, so the order ignores case; a plain byte
    // comparison would put it last. "Antirretorno" is cut to ten characters on reading.
    EXPECT_EQ(b.m_symbolList, (std::vector<std::string>{"Antirretor", "bola", "Valvula5"}));
    EXPECT_EQ(b.m_strSymbol, "Antirretor");

    b.SelectLibrary("Motores");
    EXPECT_EQ(b.m_symbolList, (std::vector<std::string>{"Motor"}));
    EXPECT_EQ(b.m_strSymbol, "Motor");
    EXPECT_TRUE(boxes_.Boxes().empty());

    // Hands the current selection to the editor through the two global names.
    b.PrepareEdit();
    EXPECT_EQ(g_strLibraryName, "Motores");
    EXPECT_EQ(g_strSymbolName, "Motor");
}

TEST_F(LibraryFiles, LibraryFileFailuresAreReported) {
    Write("LIBRERIAS.CFG", "Zentorvik*Motores*Valv" + Stars(18) + "#");
    Write("Valv.lib", "Zentorvik*Valvula*#");
    CLibraryBrowser b;
    b.InitDialog();
    // Opening already tries the library in row 0, and Motores.lib does not exist, which gives the
    // first message. The library stays listed all the same.
    EXPECT_EQ(b.m_libraryList.size(), 2u);
    b.SelectLibrary("Valv");
    EXPECT_TRUE(b.m_symbolList.empty());
    ASSERT_EQ(boxes_.Boxes().size(), 2u);
    // The literal is split after \xED because the following 'a' is a hex digit and would otherwise
    // be read as part of the escape.
    EXPECT_EQ(Texts()[0], "No se puede abrir la librer\xED" "a \"Motores.lib\"");
    EXPECT_EQ(Texts()[1], "\"Valv.lib\" No es una librerias Zentorvik ");
    EXPECT_EQ(boxes_.Boxes()[0].caption, "Zentorvik");
}

// Row 0 is empty here, so opening must stop before building a file name from it; otherwise a
// message about a file that cannot be opened would appear.
TEST_F(LibraryFiles, AnEmptyListOpensNoLibraryFile) {
    Write("LIBRERIAS.CFG", "Zentorvik" + Stars(20) + "#");
    CLibraryBrowser b;
    b.InitDialog();
    EXPECT_TRUE(b.m_libraryList.empty());
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(LibraryFiles, NewLibrariesRewriteTheWholeList) {
    // An older, longer list must not leave its tail behind the new trailer.
    Write("LIBRERIAS.CFG", "Zentorvik*Motores" + Stars(19) + "#" + std::string(200, 'x'));
    Write("Motores.lib", "Zentorvik_LIB*#");
    CLibraryBrowser b;
    b.InitDialog();
    b.m_strLibrary = "Valv";
    b.NewLibrary();
    EXPECT_EQ(Read("LIBRERIAS.CFG"), "Zentorvik*Motores*Valv" + Stars(18) + "#");
    EXPECT_EQ(b.m_libraryList, (std::vector<std::string>{"Motores", "Valv"}));
    // Creating a library only adds its name to the list file. No library file is made for it at
    // this point.
    EXPECT_FALSE(fs::exists("Valv.lib"));

    struct Case {
        const char* name;
        const char* message;  // nullptr: silently ignored
    };
    // A name is refused in one of three ways: as a duplicate, silently when it starts with a digit
    // or underscore, or with the bad name text. '*' and '#' would act as separators in the list
    // file, and a slash would turn the name into a path once ".lib" is added. After each refusal
    // both the file and the count must be unchanged.
    const Case refused[] = {
        {"Valv", "Esa librer\xED" "a ya exite"},
        {"", "Esa librer\xED" "a ya exite"},  // an empty name equals an empty row
        {"9Bombas", nullptr},
        {"_Bombas", nullptr},
        {"Bo*mbas", BadLibraryNameText()},
        {"Bo#mbas", BadLibraryNameText()},
        {"a/../x", BadLibraryNameText()},
    };
    for (const auto& c : refused) {
        boxes_.Clear();
        b.m_strLibrary = c.name;
        b.NewLibrary();
        EXPECT_EQ(Read("LIBRERIAS.CFG"), "Zentorvik*Motores*Valv" + Stars(18) + "#") << c.name;
        EXPECT_EQ(g_nLibraryCount, 2) << c.name;
        if (c.message) {
            EXPECT_EQ(Texts(), std::vector<std::string>{c.message}) << c.name;
        } else {
            EXPECT_TRUE(boxes_.Boxes().empty()) << c.name;
        }
    }
}

TEST_F(LibraryFiles, TheTableHoldsTwentyLibraries) {
    CLibraryBrowser b;
    b.InitDialog();
    for (int i = 0; i < kLibraryRows; ++i) {
        b.m_strLibrary = "L" + std::to_string(i);
        b.NewLibrary();
    }
    EXPECT_EQ(g_nLibraryCount, kLibraryRows);
    EXPECT_TRUE(boxes_.Boxes().empty());
    // The full list is kept as text so that the refused 21st name can be shown to leave the file
    // as it was.
    const std::string full = Read("LIBRERIAS.CFG");
    b.m_strLibrary = "Extra";
    b.NewLibrary();
    EXPECT_EQ(Texts(), std::vector<std::string>{"Excedido el n\xFA" "mero m\xE1" "ximo de librerias"});
    EXPECT_EQ(Read("LIBRERIAS.CFG"), full);

    // All twenty read back.
    CLibraryBrowser again;
    again.InitDialog();
    // Only the list size is checked here: opening also tries L0.lib, which was never created, so a
    // message is to be expected.
    EXPECT_EQ(again.m_libraryList.size(), size_t(kLibraryRows));
}

TEST_F(LibraryFiles, DeletingEmptiesTheRowOfTheChosenName) {
    // The file order is chosen so that sorted positions and table rows disagree: Alfa is first in
    // the list but row 1 in the table. Deleting by list position would empty Zeta's row instead.
    Write("LIBRERIAS.CFG", "Zentorvik*Zeta*Alfa*Medio" + Stars(17) + "#");
    Write("Zeta.lib", "Zentorvik_LIB*S*#");
    CLibraryBrowser b;
    b.InitDialog();
    ASSERT_EQ(b.m_libraryList, (std::vector<std::string>{"Alfa", "Medio", "Zeta"}));
    ASSERT_EQ(b.m_symbolList.size(), 1u);

    b.DeleteLibrary("");  // nothing selected: nothing happens
    EXPECT_EQ(b.m_libraryList.size(), 3u);
    EXPECT_EQ(b.m_symbolList.size(), 1u);

    b.DeleteLibrary("Alfa");  // first in the list, second row in the table
    EXPECT_EQ(b.m_libraryList, (std::vector<std::string>{"Medio", "Zeta"}));
    EXPECT_TRUE(b.m_symbolList.empty());
    // The emptied row keeps its '*', which leaves "Zeta**Medio" and still 20 stars in all. The
    // rows behind it do not move up, though a later reading would close the gap, since the parser
    // skips empty names.
    EXPECT_EQ(Read("LIBRERIAS.CFG"), "Zentorvik*Zeta**Medio" + Stars(17) + "#");
    EXPECT_TRUE(fs::exists("Zeta.lib"));

    // The count stays: the next library takes the row after the last one used.
    b.m_strLibrary = "Nueva";
    b.NewLibrary();
    EXPECT_EQ(Read("LIBRERIAS.CFG"), "Zentorvik*Zeta**Medio*Nueva" + Stars(16) + "#");
    EXPECT_TRUE(boxes_.Boxes().empty());
}

TEST_F(LibraryFiles, UnwritableListIsReported) {
    // A directory in the file's place makes the atomic write fail without depending on file
    // permissions, which would not stop a test run as root.
    fs::create_directory("LIBRERIAS.CFG");  // cannot be replaced by a file
    ParseLibraryList("Zentorvik*Motores*#");
    CLibraryBrowser b;
    // The dialog state is set by hand instead of through InitDialog, because the list file cannot
    // be read in this test. The two failures have different texts, so their order also shows which
    // action reported which.
    b.m_libraryList = {"Motores"};
    b.m_strLibrary = "Valv";
    b.NewLibrary();
    b.DeleteLibrary("Motores");
    EXPECT_EQ(Texts(), (std::vector<std::string>{"No se puede guardar la libreria", "No se puede borrar la libreria"}));
}

TEST_F(LibraryFiles, NewSymbolsAreListedOnly) {
    CLibraryBrowser b;
    b.m_symbolList = {"Motor"};
    b.m_strSymbol = "Bomba";
    b.NewSymbol();
    b.m_strSymbol = "2Bomba";
    b.NewSymbol();
    b.m_strSymbol = "Motor";
    b.NewSymbol();
    // "2Bomba" is dropped without a message because of its leading digit, while the repeated
    // "Motor" gives the only message box. The list is kept sorted after the insertion.
    EXPECT_EQ(b.m_symbolList, (std::vector<std::string>{"Bomba", "Motor"}));
    EXPECT_EQ(Texts(), std::vector<std::string>{"Ese s\xED" "mbolo ya exite"});
    EXPECT_TRUE(fs::is_empty(fs::current_path()));
}

// ---------------------------------------------------------------------------------------------
// Symbol editor

namespace {

struct Editor : ::testing::Test {
    // Open clears the global primitive table, so drawings of an earlier test do not shift the
    // entry numbers expected in the next one.
    void SetUp() override { ed.Open(); }
    // A drag with the current tool: press, motions, release.
    void Drag(CPoint from, std::vector<CPoint> path, CPoint to) {
        ed.LButtonDown(from);
        for (CPoint p : path) ed.MouseMove(dc, p, true);
        // The last motion is sent at the release point, as a real mouse would do, so the rubber
        // line and position text match the point passed to LButtonUp. The true argument marks the
        // button as held.
        ed.MouseMove(dc, to, true);
        ed.LButtonUp(dc, to);
    }
    // Collects the nine columns of entry k in storage order. Coordinates come out backwards:
    // column 1 is the direction, then y2, y1, x2, x1 in columns 2 to 5, with the kind in column 7
    // and the entry's own index in column 8. Numbers and texts use column 1 for their vertical
    // flag.
    static std::vector<int> Entry(int k) {
        std::vector<int> e;
        for (int c = 0; c < 9; ++c) e.push_back(g_nSymPrim[c][k]);
        return e;
    }
    CSymbolEditor ed;
    RecordingDC dc;
};

}  // namespace

TEST_F(Editor, OpeningClearsTheDrawing) {
    g_nSymPrim[SYM_KIND][5] = SYM_LINE;
    // Entry 150 lies in the ON half, so this shows that opening clears both symbols and not just
    // the one on show.
    g_nSymPrim[SYM_X1][150] = 7;
    ed.m_nZoom = 3;
    ed.Open();
    EXPECT_EQ(g_nSymPrim[SYM_KIND][5], 0);
    EXPECT_EQ(g_nSymPrim[SYM_X1][150], 0);
    EXPECT_EQ(ed.m_nZoom, 1);
    EXPECT_EQ(ed.m_nWidth, 100);
    EXPECT_EQ(ed.m_bSnap, 1);
    EXPECT_EQ(ed.PositionText(), "0, 0");
    EXPECT_EQ(ed.CounterText(), "0, 0");
}

TEST_F(Editor, SnapPutsPointsOnGridDots) {
    struct Case {
        int zoom;
        CPoint in, out;
    };
    // The expected points fit this rule: cut the window coordinate down to a multiple of 10 *
    // zoom, then add the origin's remainder for that step. At zoom 2 the step is 20: x 139 gives
    // 120 + 0, and y 89 gives 80 + 10 = 90. The point can therefore move up as well as down, so it
    // is not a plain truncation from the origin.
    const Case cases[] = {
        {1, {104, 57}, {100, 50}}, {1, {139, 61}, {130, 60}},  {2, {100, 50}, {100, 50}},
        {2, {139, 89}, {120, 90}}, {3, {129, 79}, {130, 80}},  {3, {119, 59}, {100, 50}},
        {4, {179, 129}, {180, 130}}, {4, {100, 50}, {100, 50}}, {5, {149, 99}, {100, 50}},
        {5, {150, 100}, {150, 100}},
    };
    for (const auto& c : cases) {
        ed.m_nZoom = c.zoom;
        const CPoint s = ed.SnapPoint(c.in);
        EXPECT_EQ(s, c.out) << "zoom " << c.zoom << " at " << c.in.x << "," << c.in.y;
        // Every snapped point is a grid dot: a multiple of 10 units from the origin.
        EXPECT_EQ((s.x - kSymOriginX) % (10 * c.zoom), 0);
        EXPECT_EQ((s.y - kSymOriginY) % (10 * c.zoom), 0);
    }
    ed.m_bSnap = 0;
    EXPECT_EQ(ed.SnapPoint({123, 77}), (CPoint{123, 77}));
}

TEST_F(Editor, LineRecordsItsBoxAndDragDirection) {
    ed.ChooseTool(SYM_LINE);
    Drag({180, 60}, {{160, 80}}, {130, 110});
    // kind 1, own index 0, x1 30 y1 10 x2 80 y2 60, direction 2
    EXPECT_EQ(Entry(0), (std::vector<int>{0, 2, 60, 10, 80, 30, 0, SYM_LINE, 0}));
    EXPECT_EQ(ed.CounterText(), "1, 0");
    EXPECT_EQ(ed.m_nTool, SYM_LINE);  // the line tool stays chosen

    struct Case {
        CPoint from, to;
        int dir;
    };
    // The direction records where the drag went, as the box itself is stored sorted: 1 right and
    // down, 2 left and down, 3 left and up, 4 right and up. An axis without movement counts as
    // right or down, so a vertical drag downwards gives 1 and a level drag to the left gives 2.
    const Case dirs[] = {{{110, 60}, {150, 90}, 1}, {{150, 90}, {110, 60}, 3}, {{110, 90}, {150, 60}, 4},
                         {{110, 60}, {110, 90}, 1}, {{150, 60}, {110, 60}, 2}};
    int k = 1;
    for (const auto& c : dirs) {
        Drag(c.from, {}, c.to);
        EXPECT_EQ(g_nSymPrim[SYM_DIR][k], c.dir) << k;
        EXPECT_EQ(g_nSymPrim[SYM_INDEX][k], k);
        ++k;
    }
}

TEST_F(Editor, ZoomAndSizeChangeTheUnits) {
    ed.SetZoom(2);
    ed.SetWidth(50);
    ed.ChooseTool(SYM_LINE);
    Drag({121, 71}, {}, {185, 131});
    // (120, 70) and (180, 130) at zoom 2 are units (10, 10) and (40, 40)
    EXPECT_EQ(Entry(0), (std::vector<int>{0, 1, 40, 10, 40, 10, 0, SYM_LINE, 0}));
    // An out of range value returns false but still takes effect as the nearest limit: zoom 9
    // becomes 5 and height 0 becomes 1.
    EXPECT_FALSE(ed.SetZoom(9));
    EXPECT_EQ(ed.m_nZoom, 5);
    EXPECT_FALSE(ed.SetHeight(0));
    EXPECT_EQ(ed.m_nHeight, 1);
    EXPECT_TRUE(ed.SetWidth(200));
}

TEST_F(Editor, DragLeavingTheAreaStoresAnEdgePoint) {
    ed.ChooseTool(SYM_LINE);
    Drag({150, 100}, {{190, 140}}, {900, 700});
    // Outside the area the pointer is placed at window point (2100, 2100), which reads as 2000,
    // 2050 after taking off the origin (100, 50). The stored end point must not use that value; it
    // is limited to the edge, here (100, 100).
    EXPECT_EQ(ed.PositionText(), "2000, 2050");  // pointer marks go far away
    EXPECT_EQ(Entry(0), (std::vector<int>{0, 1, 100, 50, 100, 50, 0, SYM_LINE, 0}));
}

TEST_F(Editor, EllipseOnlyTowardsTheLowerRight) {
    ed.ChooseTool(SYM_ELLIPSE);
    Drag({150, 100}, {}, {120, 130});  // to the left
    Drag({150, 100}, {}, {170, 80});   // upwards
    // A refused ellipse uses up no entry, so the valid one that follows still lands in entry 0.
    EXPECT_EQ(ed.CounterText(), "0, 0");
    EXPECT_EQ(g_nSymPrim[SYM_KIND][0], 0);
    Drag({120, 70}, {{140, 90}}, {170, 110});
    EXPECT_EQ(Entry(0), (std::vector<int>{0, 0, 60, 20, 70, 20, 0, SYM_ELLIPSE, 0}));
    EXPECT_EQ(ed.CounterText(), "1, 0");
}

TEST_F(Editor, ArcTakesThreeClicksAndThreeEntries) {
    ed.ChooseTool(SYM_ARC);
    Drag({150, 60}, {}, {150, 60});  // start point
    EXPECT_EQ(ed.CounterText(), "1, 0");
    Drag({150, 100}, {}, {150, 100});  // centre
    EXPECT_EQ(ed.CounterText(), "2, 0");
    // The first two clicks advance the counter but leave the kind at 0; only the third entry is
    // marked as an arc and holds all the points.
    EXPECT_EQ(g_nSymPrim[SYM_KIND][0] + g_nSymPrim[SYM_KIND][1], 0);
    Drag({190, 100}, {}, {190, 100});  // end direction
    EXPECT_EQ(ed.CounterText(), "3, 0");
    // The third point does not fit the usual columns, so its x 90 sits in the direction column and
    // its y 50 in column 0. The start (50, 10) is in the x1, y1 columns and the centre (50, 50) in
    // x2, y2.
    EXPECT_EQ(Entry(2), (std::vector<int>{50, 90, 50, 10, 50, 50, 0, SYM_ARC, 2}));
    EXPECT_EQ(ed.m_nArcClicks, 0);

    dc.Clear();
    ed.Paint(dc);
    const auto lines = dc.Lines();
    // The radius comes from the start point and the centre: 100 - 60 = 40, which gives the box 110
    // 60 to 190 140 around (150, 100). The start and end points follow.
    EXPECT_EQ(lines.back(), "arc 110 60 190 140 150 60 190 100");
}

TEST_F(Editor, FillNumberAndTextEndTheirTool) {
    ed.ChooseTool(SYM_FILL);
    dc.SetReadColour(RGB(255, 255, 255));
    ed.LButtonDown({133, 77});
    ed.LButtonUp(dc, {133, 77});  // the release point itself, not snapped
    EXPECT_EQ(Entry(0), (std::vector<int>{0, 0, 27, 27, 33, 33, 0, SYM_FILL, 0}));
    EXPECT_EQ(dc.Lines().back(), "fill 133 77");
    EXPECT_EQ(ed.m_nTool, 0);

    ed.ChooseTool(SYM_FILL);
    ed.LButtonDown({133, 77});
    ed.LButtonUp(dc, {500, 20});  // released beside the drawing area: its edge
    // Each axis is limited on its own: x 500 goes to the right edge at 100, and y 20, which is
    // above the origin at 50, goes to 0.
    EXPECT_EQ(g_nSymPrim[SYM_X1][1], 100);
    EXPECT_EQ(g_nSymPrim[SYM_Y1][1], 0);

    // The text and its vertical flag come from input globals, which are filled in before the tool
    // is chosen.
    g_strSymNumberInput = "13";
    g_bSymNumberVertical = 1;
    ed.ChooseTool(SYM_NUMBER);
    Drag({121, 118}, {{150, 140}}, {170, 140});  // the press point counts
    // The press at (121, 118) snaps to (120, 110), which is unit (20, 60). The release point is
    // not stored, and x2 and y2 stay 0. The text itself lies in g_strSymText under the same entry
    // number.
    EXPECT_EQ(Entry(2), (std::vector<int>{0, 1, 0, 60, 0, 20, 0, SYM_NUMBER, 2}));
    EXPECT_EQ(g_strSymText[2], "13");
    EXPECT_EQ(ed.m_nTool, 0);

    g_strSymTextInput = "ABC";
    g_bSymTextVertical = 0;
    ed.ChooseTool(SYM_TEXT);
    Drag({160, 60}, {}, {160, 60});
    EXPECT_EQ(Entry(3), (std::vector<int>{0, 0, 0, 10, 0, 60, 0, SYM_TEXT, 3}));
    EXPECT_EQ(g_strSymText[3], "ABC");
    EXPECT_EQ(ed.CounterText(), "4, 0");
}

TEST_F(Editor, CountersStopAtTheLastEntry) {
    ed.ChooseTool(SYM_LINE);
    for (int i = 0; i < 105; ++i) Drag({110, 60}, {}, {120 + i % 50, 70});
    // The counter stops at 99, the last index of a half, so 105 drags cannot run on into entry
    // 100, where the ON symbol begins. In the ON half the entry at 100 + 99 = 199 is still
    // written.
    EXPECT_EQ(ed.CounterText(), "99, 0");
    EXPECT_EQ(g_nSymPrim[SYM_KIND][100], 0);  // the ON symbol is untouched
    ed.ShowSymbol(true);
    EXPECT_EQ(ed.m_nTool, 0);
    ed.ChooseTool(SYM_LINE);
    for (int i = 0; i < 105; ++i) Drag({110, 60}, {}, {120, 70});
    EXPECT_EQ(ed.CounterText(), "99, 99");
    EXPECT_EQ(g_nSymPrim[SYM_INDEX][199], 199);
}

TEST_F(Editor, OnEqualsOffCopiesTheDrawing) {
    ed.ChooseTool(SYM_LINE);
    Drag({110, 60}, {}, {150, 80});
    Drag({110, 60}, {}, {150, 100});
    g_strSymText[1] = "X";
    ed.CopyOffToOn();
    // All nine columns are copied unchanged, the index column included, so copied entry 101 holds
    // index 1, whereas an entry drawn directly in the ON half holds its full number, such as 199.
    for (int c = 0; c < 9; ++c) EXPECT_EQ(g_nSymPrim[c][101], g_nSymPrim[c][1]) << c;
    EXPECT_EQ(g_strSymText[101], "X");
    EXPECT_EQ(ed.CounterText(), "2, 2");
}

TEST_F(Editor, PaintDrawsFrameGridAndTheShownSymbol) {
    ed.ChooseTool(SYM_LINE);
    Drag({180, 60}, {}, {130, 110});
    ed.ChooseTool(SYM_ELLIPSE);
    Drag({110, 60}, {}, {130, 80});
    g_strSymNumberInput = "7";
    g_bSymNumberVertical = 0;
    ed.ChooseTool(SYM_NUMBER);
    Drag({150, 100}, {}, {150, 100});
    g_strSymTextInput = "XYZ";
    g_bSymTextVertical = 1;
    ed.ChooseTool(SYM_TEXT);
    Drag({170, 120}, {}, {170, 120});

    dc.Clear();
    ed.Paint(dc);
    const auto lines = dc.Lines();
    // One frame and 11 by 11 grid dots, ten units apart from 0 to 100 on both axes, make 122
    // records. The symbol's own drawing calls therefore start at index 122.
    ASSERT_GE(lines.size(), 1u + 121u);
    EXPECT_EQ(lines[0], "rectangle 99 49 202 152");
    EXPECT_EQ(lines[1], "pixel 100 50");
    EXPECT_EQ(lines[121], "pixel 200 150");
    EXPECT_NE(dc.Records()[1].state.find("colour=808000"), std::string::npos);  // red 0, green 128, blue 128
    const std::vector<std::string> symbol(lines.begin() + 122, lines.end());
    // The line's direction 2 picks the diagonal from lower left to upper right of its stored box.
    // A level number is drawn as a ten pixel stub with the digits centred above it, and a vertical
    // text as one call per character, ten pixels apart.
    EXPECT_EQ(symbol, (std::vector<std::string>{
                          "line 130 110 180 60",
                          "ellipse 110 60 130 80",
                          "line 150 100 160 100",
                          "text 155 90 center 0 \"7\"",
                          "text 170 120 left 0 \"X\"",
                          "text 170 130 left 0 \"Y\"",
                          "text 170 140 left 0 \"Z\"",
                      }));
    // Colours in the recorded state are written blue, green, red, so FF0000 is blue for the OFF
    // symbol and 0000FF is red for the ON symbol.
    const auto& recs = dc.Records();
    EXPECT_NE(recs[122].state.find("pen=solid,1,FF0000"), std::string::npos);  // pure blue
    EXPECT_NE(recs[123].state.find("brush=null"), std::string::npos);
    EXPECT_NE(recs[125].state.find("font=-9,0,Arial"), std::string::npos);
    EXPECT_NE(recs[125].state.find("bk=transparent"), std::string::npos);

    // The ON symbol is empty and would be drawn in red.
    ed.ShowSymbol(true);
    dc.Clear();
    ed.Paint(dc);
    EXPECT_EQ(dc.Lines().size(), 122u);
    ed.CopyOffToOn();
    dc.Clear();
    ed.Paint(dc);
    EXPECT_NE(dc.Records()[122].state.find("pen=solid,1,0000FF"), std::string::npos);
}

TEST_F(Editor, PointerMarksAreDrawnInvertedAndRemoved) {
    ed.Paint(dc);
    ed.ChooseTool(SYM_LINE);
    dc.Clear();
    ed.MouseMove(dc, {121, 71}, false);
    ed.MouseMove(dc, {141, 71}, false);
    // The marks are drawn with an inverting raster mode, so drawing the same rectangle twice
    // restores the picture. The second move therefore repeats the old rectangle before it draws
    // the new one.
    EXPECT_EQ(dc.Lines(), (std::vector<std::string>{"rectangle 119 69 121 71", "rectangle 119 69 121 71",
                                                    "rectangle 139 69 141 71"}));
    for (const auto& r : dc.Records()) EXPECT_NE(r.state.find("rop=notxor"), std::string::npos);
    EXPECT_EQ(ed.PositionText(), "40, 20");
    EXPECT_TRUE(ed.WantsCrossCursor());

    ed.LButtonDown({141, 71});
    dc.Clear();
    ed.MouseMove(dc, {161, 91}, true);
    ed.MouseMove(dc, {181, 91}, true);
    // marker moves; the rubber line to the previous point goes, the new one comes
    EXPECT_EQ(dc.Lines(), (std::vector<std::string>{
                              "rectangle 139 69 141 71", "rectangle 159 89 161 91", "line 140 70 160 90",
                              "rectangle 159 89 161 91", "rectangle 179 89 181 91", "line 140 70 160 90",
                              "line 140 70 180 90"}));
    EXPECT_TRUE(ed.LButtonUp(dc, {181, 91}));

    // After a paint nothing of the old marks is removed again.
    ed.Paint(dc);
    dc.Clear();
    ed.MouseMove(dc, {400, 400}, false);
    // A single rectangle proves that the paint made the editor forget its old mark. Erasing it
    // after a repaint would draw it instead, as the picture no longer holds it. Its corners lie
    // one pixel around (2100, 2100), the point used outside the area.
    EXPECT_EQ(dc.Lines(), std::vector<std::string>{"rectangle 2099 2099 2101 2101"});
    EXPECT_FALSE(ed.WantsCrossCursor());
    EXPECT_TRUE(ed.RButtonDown());
    EXPECT_EQ(ed.m_nTool, 0);
}

}  // namespace
}  // namespace zvt_model_library_test
