// zvsim, the headless probe of the program's core: a subcommand per kind of check.
// A subcommand is a function in its own file (declared in zvsim.h) and one entry in
// kSubcommands below, whose help text is the subcommand's documentation.
#include <cstdio>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "app/composition.h"
#include "families/plc/plc_link.h"
#include "zvsim.h"

namespace {

using zvsim::kExitFailure;
using zvsim::kExitOk;
using zvsim::kExitUsage;

// One row of the table. The four members are filled by position, so two swapped texts would still
// compile and show up only in the printed help. The pointers refer to string literals, which live
// as long as the program, so nothing here owns memory.
struct Subcommand {
    // Find compares this whole and case-sensitively with the typed word. It is also the prefix of
    // error messages and is padded to ten columns in the overview: "roundtrip" has nine letters
    // and fits, while a name longer than ten would push its synopsis out of line.
    const char* name;
    // Holds no line break of its own, because PrintOverview adds one after it.
    const char* synopsis;  // one line for the overview
    // Must end with a newline, since the places that print it add none. It is printed as an
    // argument of "%s" and not as a format, so percent signs such as those in the iorecord text
    // come out as written.
    const char* help;      // full usage and output format
    // Gets the words after the subcommand name only. The value returned becomes the exit code of
    // the process; a failure may also be thrown, and main then turns a UsageError into kExitUsage
    // and other standard exceptions into kExitFailure.
    int (*run)(const std::vector<std::string>& args);
};

// The order of the rows is the order in the overview and in the full help. A row is all that
// dispatch and help need. Each help text is a raw literal that starts right after the opening
// parenthesis, so no blank line precedes "usage:". It ends at the first closing parenthesis
// followed directly by a double quote, so that pair must not occur inside a text. The names
// "help", "--help" and "-h" would be unreachable, because main tests for them before it searches
// the table.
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
    {"run", "simulate a schematic headless, tick by tick, and print the slots",
     R"(usage: zvsim run FILE.cad [--ticks N] [--speed S] [--zoom Z] [--click NAME@T]...
                 [--release NAME@T]... [--partner IN/OUT[/WORDS]@T]... [--dump]
                 [--dump-io] [--status] [--plc-port P] [--plc-timeout MS]
                 [--clock HH:MM/W] [--save OUT.cad]

Loads FILE.cad through the schematic reader (no open dialog; the file's folder becomes
the current directory, as the open dialog makes it) into a view on a device context
that draws nothing, starts the simulation (Simulate and the paint it asks for, as the
program runs it before the first timer tick), then runs N ticks; a tick is the view's
timer handler followed by the paint it causes (none once the simulation has stopped).

  --ticks N          number of ticks (0 or more)                        default 1
  --speed S          simulation speed g_nSimSpeed (brought into 1..100
                     by the timer)                                      default 50
  --zoom Z           document zoom after loading (fractional zooms
                     allowed)                                           the file's
  --click NAME@T     before tick T (1 = the first), presses the first
                     live slot designated NAME through the view's own
                     left-button-down handler, at the middle of its hit
                     box (repeatable)
  --release NAME@T   the same through the left-button-up handler, which
                     lets momentary devices go (repeatable)
  --partner IN/OUT[/WORDS]@T
                     before tick T, puts a record of the separate I/O
                     simulator on the clipboard (writer mark 1): IN and
                     OUT eight bytes 0..255, WORDS sixteen output words
                     0..99999 (default 0), comma lists (repeatable)
  --dump             after the last tick, one line per live slot
  --dump-io          after the last tick (and the --dump lines), the I/O
                     images of the clipboard exchange and the PLC link:
                       in=B0,..,B7      g_nInByte
                       out=B0,..,B7     g_nOutByte
                       words=W0,..,W15  the output words (g_nXchgOutWord)
                     then the bit images, byte 0 first, bit 0 first in
                     each group:
                       inbits=b0..b7,..  g_nInBit (the LOGO! module's
                                         inputs I1..I8 are byte 0)
                       outbits=b0..b7,.. g_nOutBit
                     then the clipboard's text as the exchange left it:
                       clipboard=TEXT   (none: clipboard=)
  --status           after the last tick (before the --dump lines), the three
                     status panes in one line
  --plc-port P       the TCP port the PLC links connect to (1..65535), for a
                     controller or a test peer on another port than 102    default 102
  --plc-timeout MS   the most each PLC link waits for an answer, in ms
                     (1..60000), for a peer slower than the links' own
                     bounds                              5000 LOGO!, 50 S7-1200
  --clock HH:MM/W    the local time and weekday (0 = Sunday .. 6) the time
                     switches read at every tick       the computer's clock
  --save OUT.cad     after the last tick, writes the schematic to OUT.cad
Options may also be written --name=value. NAME is UTF-8.

Output:
  fault: MESSAGE     at once, for every fault stop (message-box text, UTF-8);
                     the run goes on in edit mode, as the program does
  message: MESSAGE   any other message box
With --status, one line:
  status: PANE0 | PANE1 | PANE2
                     pane 0 messages ("Error comunicación" after a PLC link
                     failure), pane 1 the mode or the PLC link ("Simulación",
                     "Conexión LOGO", "Sin conexión S7-1200", ...), pane 2 the
                     run state ("Run", "Stop", ...); UTF-8
A LOGO!, S7-1200 or CPU module whose connect setting asks for a link connects at
the start to the address it holds, and exchanges in every pass as in the program;
the probe refuses every address outside 127.0.0.0/8 as a malformed one.
With --dump, one line per live slot (type not 0, not removed), in slot order:
  slot=I type=T name=NAME state=S pot=C terms=CCCCCCCCC net1=A net2=B value=V
       nets=N3,N4,N5,N6,N7,N8,N9 prev=P variant=R position=F aux=A1,A2,A3,A4
    pot    the slot's potential letter (first character of m_szPotential)
    terms  the first letter of m_szTerm1 .. m_szTerm9
    net1, net2, value   m_nNet1, m_nNet2, m_nValue
    nets   m_nNet3 .. m_nNet9 (the net records of terminals 3 to 9; a GRAFCET
           action: N6 1 once its timers are loaded in this activation, N7 the
           delay ticks left, N8 1 while it is in effect, N9 the limit ticks
           left, and its value 1 once its limit has run out)
    prev   m_nPrevState (the state last drawn; -1 after an erase)
    variant    m_nVariant (a drive control unit's stored set point, raised to its
               minimum while it runs)
    position   m_fPosition (the part of a hundredth that a d.c. drive's
               voltage ramp has gathered; pneumatic components: pos= below)
    aux    m_nAux1 .. m_nAux4, run-time memories of the families (a.c. drive
           control unit: fraction of the frequency below a hundredth, fed state
           at the last pass 7, power part found + 1, lookup stamp; a.c. power
           part: the output letters it wrote in this tick, one byte each, and
           the output mode the tick began with, as a character code)
  A LOGO! module (10202) adds one field at the end of its line:
    inputs=CCCCCCCC   m_strText9, its input levels '1'/'0' from I1 (line
                      drawing only), "-" while empty
  Its terms hold the letters last sampled at Q1 first, Q1 second, .., Q4
  second, its net1, net2 and nets N3..N8 their net numbers.
  Pneumatic components and the electric actuator (types 10500..10509, 10550)
  end their line with pos=F.F aux=DDDDDDD instead of position= and aux=:
    pos    m_fPosition to one decimal (a cylinder's stroke, 0.0 retracted to
           105.0 extended; the rotary actuator's swing, 0.0 start to 105.0
           end; a clamp's jaw stroke, 0.0 open to 15.0 closed; an air
           motor's rotation phase, 0.0 <= pos < 80.0; the electric
           actuator's carriage, 222.0 left end to 483.0 right end; a suction
           cup keeps 0.0)
    aux    m_nAux1 .. m_nAux7 as seven digits ('?' for a value outside 0..9):
           the indicators of the sensors 3..9 (magnetic sensors at the
           retracted end, middle, extended end, then the limit switches; a
           suction cup's first digit is its vacuum switch). The electric
           actuator: digits 1..5 its sensors 1..5, digit 6 the driver mode
           found (0 coils, 1 speed drive, 2 two-speed motor)
    The other run-time members of these types are the common fields: state
    (suction cup: vacuum on; electric actuator: carriage running), net1 and
    net2 (valve side a / b; electric actuator: extend / retract commanded),
    value (electric actuator: the driver's speed value) and nets (net3..net5:
    an air motor's motion flags)
Exit code 1 (message on stderr) when the file cannot be read or written, NAME names
no live slot, or the view has no pointer handlers for --click / --release.
)",
     zvsim::RunRun},
    {"bench", "time the headless simulation of a schematic",
     R"(usage: zvsim bench FILE.cad [--ticks N] [--zoom Z]

Loads FILE.cad as zvsim run does, starts the simulation, then times N ticks (timer
handler and paint on a device context that draws nothing).

  --ticks N   number of timed ticks (1 or more)      default 1000
  --zoom Z    document zoom after loading            the file's

Output, one line:
  slots=C ticks=N seconds=S ticks_per_second=R
)",
     zvsim::RunBench},
    {"render", "draw a schematic into a PNG through the Qt device context",
     R"(usage: zvsim render FILE.cad --zoom Z -o OUT.png [--ticks N] [--width W --height H]

Loads FILE.cad as zvsim run does and paints it in edit mode through the Qt device
context into an offscreen image, white before the paint, texts measured in the fonts
they are drawn with as the program measures them; the image is the sheet's size
at zoom Z (its format's width and height in model units times Z), or W x H pixels.
With --ticks N the simulation is then started and N ticks are painted on the same
image (erased white where the program erases), so the PNG shows the state after
N ticks. Needs no display: QT_QPA_PLATFORM is set to offscreen unless already set.

  --zoom Z           zoom (greater than 0, at most 100)              required
  -o, --output PNG   the image file to write                         required
  --ticks N          ticks to simulate before saving (0: edit mode)  default 0
  --width W, --height H   image size in pixels (both or neither, 1..20000)
Fault and other messages are printed as zvsim run prints them.
)",
     zvsim::RunRender},
    {"roundtrip", "read a schematic and write it again",
     R"(usage: zvsim roundtrip IN.cad OUT.cad

Reads IN.cad through the schematic reader (as zvsim run loads it) and writes it to
OUT.cad through the schematic writer. Prints nothing; exit code 1 with a message on
stderr when IN.cad cannot be read or OUT.cad cannot be written.
)",
     zvsim::RunRoundtrip},
    {"sheet", "write a sample schematic built in code",
     R"(usage: zvsim sheet KIND -o OUT.cad [--slots N]

Builds a sample schematic in code and writes it through the schematic writer (A3
sheet; the title block's file field is OUT's name).

  KIND          grid: a supply L (3000) at (20, 20) feeding rows of wires joined end
                      to end, with wires between the rows (joint to joint, and middle
                      to middle through junction dots), and per row a hose with two
                      same-named inlets; every element after the supply in a shuffled
                      slot order (fixed seed), N slots in all
                nets: the probe's net fixture (a chain in reverse slot order, T-joins
                      with and without a junction dot, a round terminal on an earth
                      wire, a hose with two inlets, a GRAFCET AND bar with links)
  -o, --output OUT.cad   the file to write                                 required
  --slots N     grid only: number of slots, 1..999                       default 999
)",
     zvsim::RunSheet},
    {"iorecord", "write or read the I/O exchange record of the clipboard",
     R"(usage: zvsim iorecord write --in B0,..,B7 --out B0,..,B7 [--words W0,..,W15]
       zvsim iorecord read < RECORD

write  prints the record exactly as the program puts it on the clipboard: the text
       (261 characters: "E/S", the eight input bytes " %3d", sixteen input words
       " %5d" all 0, the eight output bytes " %3d", the sixteen output words " %5d"
       and the writer mark " 0"), then its terminating zero written as \0, then a
       newline. Bytes 0..255, words 0..99999 (default all 0).
read   takes a text on standard input and prints what the program takes in from it:
         in=B0,..,B7
         out=B0,..,B7
         words=W0,..,W15
       or the one line "refused" when it is no record of the other program: shorter
       than 261 characters, a tag other than "E/S", a field that is not one blank
       followed by blanks and right-aligned digits (bytes 0..255, words 0..99999), or
       a writer mark other than " 1". What follows the 261st character is not read.
)",
     zvsim::RunIoRecord},
};

// The caller picks the stream: stdout when the overview was asked for, stderr when it stands in
// for missing arguments. The list is built from the table, so a new row appears without a change
// here.
void PrintOverview(std::FILE* out) {
    std::fprintf(out,
                 "usage: zvsim <subcommand> [arguments]\n"
                 "       zvsim <subcommand> --help\n"
                 "       zvsim --help\n\n"
                 "The headless probe of the program's core.\n\nSubcommands:\n");
    // Two blanks, the name padded to ten and one more blank put each synopsis after 13 characters:
    // "run" is followed by eight blanks, "roundtrip" by two.
    for (const Subcommand& c : kSubcommands) std::fprintf(out, "  %-10s %s\n", c.name, c.synopsis);
    // The numbers are plain text, while the code returns the constants of zvsim.h. A change to
    // those constants has to be repeated here by hand.
    std::fprintf(out,
                 "\nExit codes: 0 success, 1 failure, 2 bad arguments (message on stderr).\n");
}

// Joins the overview and every help text into one document on stdout. Only an explicit request for
// help leads here, so stdout is the right stream.
void PrintFullHelp() {
    PrintOverview(stdout);
    // The leading line break sets each section off from the one before. None follows the last
    // "%s", because the help text brings its own.
    for (const Subcommand& c : kSubcommands) std::printf("\n---- %s ----\n%s", c.name, c.help);
}

// Linear search for an exact match; "Run" or "ru" finds nothing. The result points into the
// constant table, so it stays valid for the whole run and must not be freed.
const Subcommand* Find(std::string_view name) {
    // The loop variable has to be a reference. With a copy, the address returned below would be
    // that of a local object that is gone once the function returns.
    for (const Subcommand& c : kSubcommands)
        if (name == c.name) return &c;
    // Null is the only sign of an unknown name, and an empty word ends here too, since no row has
    // an empty name. Both callers test for it before they use the result.
    return nullptr;
}

// Looks through the raw words before the subcommand parses them, so help wins over wrong or
// incomplete options: "run --ticks --help" prints the help although --ticks lacks its value.
bool AsksForHelp(const std::vector<std::string>& args) {
    for (const std::string& a : args) {
        // A bare "--" ends the search, so words behind it reach the subcommand even if they look
        // like a request for help: "draw -- --help" gives false, while "draw --help --" gives true
        // because the request comes first.
        if (a == "--") return false;
        // The whole word has to match, so "--help=1" does not count. Neither does a plain "help",
        // which has its meaning only as the first word on the command line.
        if (a == "--help" || a == "-h") return true;
    }
    // Also the answer for an empty list, so a subcommand given no arguments is still run and can
    // report for itself what it lacks.
    return false;
}

}  // namespace

// Sorts the command line into three cases: no words, a request for help, or a subcommand to run.
// Results and requested help go to stdout and complaints to stderr, so a script can capture the
// output and judge success by the exit code.
int main(int argc, char** argv) {
    // Runs before the arguments are looked at, and so on every path, including those that only
    // print help.
    ComposeProgram();
    // The probe's PLC links reach only this machine.
    SetPlcLinkLoopbackOnly(true);
    // Guards the use of argv[1] below: with no arguments that entry is a null pointer, from which
    // a string_view must not be built.
    if (argc < 2) {
        // Goes to stderr because the call counts as an error here, which leaves stdout empty for
        // whoever reads the results.
        PrintOverview(stderr);
        // The same overview under --help ends with kExitOk; here nothing was asked for, so the
        // call counts as wrong usage.
        return kExitUsage;
    }
    // A view of the program's own argument text, which lives until the process ends, so no copy is
    // needed.
    const std::string_view first = argv[1];
    // Tested before the table is searched, so these three words are always a request for help and
    // never looked up as a subcommand.
    if (first == "--help" || first == "-h" || first == "help") {
        // A second word selects one topic: "zvsim help run" prints the help of run alone. Words
        // after the second are ignored.
        if (argc >= 3) {
            // The same lookup as for running a subcommand, so each row is a help topic as well.
            if (const Subcommand* c = Find(argv[2])) {
                std::printf("%s", c->help);
                return kExitOk;
            }
            // An unknown topic is reported and does not fall back to the full help, so a typing
            // error is not buried under long output.
            std::fprintf(stderr, "zvsim: unknown subcommand \"%s\"\n", argv[2]);
            return kExitUsage;
        }
        // Reached only when no topic follows, because both outcomes of the branch above return.
        PrintFullHelp();
        return kExitOk;
    }
    // The word was no request for help, so it has to name a subcommand.
    const Subcommand* command = Find(first);
    // From here on command is used without a further test, in the error handlers too, so null must
    // not get past this point.
    if (!command) {
        // The quotes make an empty or blank word visible: an empty first argument is reported as
        // "".
        std::fprintf(stderr, "zvsim: unknown subcommand \"%s\" (see zvsim --help)\n", argv[1]);
        return kExitUsage;
    }
    // Copies the words from the third on: "zvsim run a.cad --ticks 5" gives "a.cad", "--ticks" and
    // "5". With only a subcommand given, both ends of the range are equal and the list is empty.
    const std::vector<std::string> args(argv + 2, argv + argc);
    // Asked before the subcommand starts, so "zvsim render --help" works without a file and
    // without the required --zoom.
    if (AsksForHelp(args)) {
        std::printf("%s", command->help);
        return kExitOk;
    }
    // Turns exceptions into a message and an exit code, so a subcommand can give up from deep
    // inside its helpers without passing error codes back.
    try {
        // The subcommand's own result is passed on unchanged; after a throw one of the handlers
        // below chooses the code.
        return command->run(args);
    } catch (const zvsim::UsageError& e) {
        // Handlers are tried in order, so this one has to stay ahead of the general one, which
        // would otherwise take every UsageError that derives from std::exception and report it
        // with the wrong code.
        std::fprintf(stderr, "zvsim %s: %s\n", command->name, e.what());
        // Points to the help of this one subcommand, since the mistake lies in its arguments.
        std::fprintf(stderr, "see zvsim %s --help\n", command->name);
        return kExitUsage;
    } catch (const std::exception& e) {
        // A file that cannot be read arrives here as the std::runtime_error of ProbeView::Load,
        // for example. There is no pointer to the help, because the command line itself was
        // accepted.
        std::fprintf(stderr, "zvsim %s: %s\n", command->name, e.what());
        // Differs from the usage code, so a script can tell a failed job from a mistyped command.
        return kExitFailure;
    }
}
