// zvsim, the headless probe of the program's core: a subcommand per kind of check.
// A subcommand is a function in its own file (declared in zvsim.h) and one entry in
// kSubcommands below, whose help text is the subcommand's documentation.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "zvsim.h"

namespace {

using zvsim::kExitFailure;
using zvsim::kExitOk;
using zvsim::kExitUsage;

struct Subcommand {
    const char* name;
    const char* synopsis;  // one line for the overview
    const char* help;      // full usage and output format
    int (*run)(const std::vector<std::string>& args);
};

constexpr Subcommand kSubcommands[] = {
    {"draw", "run one symbol-language command line and print what it drew",
     R"(usage: zvsim draw "<command line>" --origin X,Y --scale S [--orient O] [--type T]
                  [--placed 0|1] [--markers 0|1] [--simulating 0|1]

Runs DrawSymbolCommand once on a recording device context, with a fresh document
(labels shown, horizontal labels, not printing) and a black pen.

  "<command line>"  the fixed-column line, e.g. "LINE,+000,-010,+000,+000" or
                    "NUME,+005,+045,13"; quote it (it may contain blanks)
  --origin X,Y      symbol origin in logical units (integers)        required
  --scale S         scale s = zoom / 5 (greater than 0)               required
  --orient O        orientation (0..7; other values are passed on)    default 0
  --type T          component type code (supplies 3000..3011 and the
                    side-connected types change the terminal point)   default 0
  --placed 0|1      1: a placed slot of type T in orientation O is
                    drawn (slot 0, m_nCount 1, m_bDrawPlaced 1); its
                    model position is the model point whose image at
                    zoom 5*S is the origin (trunc(model * zoom) ==
                    origin), else the nearest one.
                    0: the tool preview (m_nCur = m_nCount = 0,
                    g_nCurrentTool T, tool orientation O)             default 1
  --markers 0|1     the document shows connection markers             default 0
  --simulating 0|1  the view is simulating                            default 0
Options may also be written --name=value.

Output, one primitive per line, in drawing order (logical units):
  line X1 Y1 X2 Y2
  ellipse X1 Y1 X2 Y2
  arc X1 Y1 X2 Y2 XS YS XE YE
  chord X1 Y1 X2 Y2 XS YS XE YE
  polygon X1 Y1 X2 Y2 X3 Y3 X4 Y4
  pixel X Y
  fill X Y
  text X Y ALIGN ESCAPEMENT "TEXT"     ALIGN is left, right or center
When a terminal point was published (NUME of a placed component while markers
are shown or simulating, in orientations 0..7), two more lines follow:
  pin X Y          the screen point (g_nPinX, g_nPinY)
  pinmodel MX MY   the same point in model units (g_nPinModelX, g_nPinModelY)
)",
     zvsim::RunDraw},
};

void PrintOverview(std::FILE* out) {
    std::fprintf(out,
                 "usage: zvsim <subcommand> [arguments]\n"
                 "       zvsim <subcommand> --help\n"
                 "       zvsim --help\n\n"
                 "The headless probe of the program's core.\n\nSubcommands:\n");
    for (const Subcommand& c : kSubcommands) std::fprintf(out, "  %-10s %s\n", c.name, c.synopsis);
    std::fprintf(out,
                 "\nExit codes: 0 success, 1 failure, 2 bad arguments (message on stderr).\n");
}

void PrintFullHelp() {
    PrintOverview(stdout);
    for (const Subcommand& c : kSubcommands) std::printf("\n---- %s ----\n%s", c.name, c.help);
}

const Subcommand* Find(std::string_view name) {
    for (const Subcommand& c : kSubcommands)
        if (name == c.name) return &c;
    return nullptr;
}

bool AsksForHelp(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        if (a == "--") return false;
        if (a == "--help" || a == "-h") return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintOverview(stderr);
        return kExitUsage;
    }
    const std::string_view first = argv[1];
    if (first == "--help" || first == "-h" || first == "help") {
        if (argc >= 3) {
            if (const Subcommand* c = Find(argv[2])) {
                std::printf("%s", c->help);
                return kExitOk;
            }
            std::fprintf(stderr, "zvsim: unknown subcommand \"%s\"\n", argv[2]);
            return kExitUsage;
        }
        PrintFullHelp();
        return kExitOk;
    }
    const Subcommand* command = Find(first);
    if (!command) {
        std::fprintf(stderr, "zvsim: unknown subcommand \"%s\" (see zvsim --help)\n", argv[1]);
        return kExitUsage;
    }
    const std::vector<std::string> args(argv + 2, argv + argc);
    if (AsksForHelp(args)) {
        std::printf("%s", command->help);
        return kExitOk;
    }
    try {
        return command->run(args);
    } catch (const zvsim::UsageError& e) {
        std::fprintf(stderr, "zvsim %s: %s\n", command->name, e.what());
        std::fprintf(stderr, "see zvsim %s --help\n", command->name);
        return kExitUsage;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zvsim %s: %s\n", command->name, e.what());
        return kExitFailure;
    }
}
