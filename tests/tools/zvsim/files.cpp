// zvsim roundtrip and zvsim sheet: schematic files read and written by the program's own
// reader and writer.
#include <stdexcept>

#include "probe_view.h"
#include "sample_sheets.h"
#include "zvsim.h"

namespace zvsim {

int RunRoundtrip(const std::vector<std::string>& argv) {
    const Args args(argv, {});
    if (args.Positional().size() != 2) throw UsageError("roundtrip takes an input and an output file");
    const std::string output = AbsolutePath(args.Positional()[1]);
    ProbeView p;
    p.Load(args.Positional()[0]);
    p.Save(output);
    return kExitOk;
}

int RunSheet(const std::vector<std::string>& argvIn) {
    std::vector<std::string> argv;
    for (const std::string& a : argvIn) argv.push_back(a == "-o" ? "--output" : a);
    const Args args(argv, {"output", "slots"});
    if (args.Positional().size() != 1) throw UsageError("sheet takes one kind: grid or nets");
    const std::string& kind = args.Positional()[0];
    const std::string output = AbsolutePath(args.Text("output"));
    ProbeView p;
    if (kind == "grid") {
        const int slots = args.Int("slots", 999);
        if (slots < 1 || slots > CZentorvikView::kMaxCount) throw UsageError("--slots must be 1 to 999");
        sample::Place(p.view, sample::WireGrid(slots, 3000));
        p.doc.m_nPageFormat = 2;
    } else if (kind == "nets") {
        if (args.Has("slots")) throw UsageError("--slots is for grid sheets");
        sample::Place(p.view, sample::NetFixture());
        p.doc.m_nPageFormat = 2;
    } else {
        throw UsageError("unknown sheet kind \"" + kind + "\" (grid or nets)");
    }
    const size_t slash = output.find_last_of('/');
    p.doc.m_strFile = output.substr(slash + 1);
    p.Save(output);
    return kExitOk;
}

}  // namespace zvsim
