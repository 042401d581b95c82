// zvsim render: a schematic drawn through the Qt device context into a PNG.
#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <stdexcept>

#include "model/globals.h"
#include "platform/qt/qt_dc.h"
#include "platform/qt/qt_services.h"
#include "probe_view.h"
#include "zvsim.h"

namespace zvsim {

namespace {

// The sheet's size in model units by its format (the scroll size of the view).
void SheetSize(const CZentorvikDoc& doc, int& w, int& h) {
    switch (doc.m_nPageFormat) {
    case 0: w = 237, h = 337; break;
    case 1: w = 337, h = 237; break;
    case 4: w = static_cast<int>(static_cast<float>(doc.m_nCustomWidth / 0.897435));
            h = static_cast<int>(static_cast<float>(doc.m_nCustomHeight / 0.891891));
            break;
    default: w = 470, h = 334; break;
    }
}

}  // namespace

int RunRender(const std::vector<std::string>& argvIn) {
    std::vector<std::string> argv;
    for (const std::string& a : argvIn) argv.push_back(a == "-o" ? "--output" : a);
    const Args args(argv, {"zoom", "output", "ticks", "width", "height"});
    if (args.Positional().size() != 1) throw UsageError("render takes exactly one .cad file");
    const double zoom = args.Double("zoom");
    if (!(zoom > 0 && zoom <= 100)) throw UsageError("--zoom must be greater than 0 and at most 100");
    const std::string output = AbsolutePath(args.Text("output"));
    const int ticks = args.Int("ticks", 0);
    if (ticks < 0) throw UsageError("--ticks must be 0 or more");
    if (args.Has("width") != args.Has("height")) throw UsageError("--width and --height go together");

    if (std::getenv("QT_QPA_PLATFORM") == nullptr) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    int qtArgc = 1;
    char name[] = "zvsim";
    char* qtArgv[] = {name, nullptr};
    QGuiApplication app(qtArgc, qtArgv);
    // Texts measured as the program measures them, in the fonts they are drawn with.
    platform::InstallQtTextMeasure();

    // The size is known only once the file is read: load into a first view, then size the
    // window and the image.
    int width = 0, height = 0;
    {
        ProbeView probe;
        probe.Load(args.Positional()[0]);
        probe.doc.m_dZoom = zoom;
        int w = 0, h = 0;
        SheetSize(probe.doc, w, h);
        width = args.Has("width") ? args.Int("width", 0) : static_cast<int>(w * zoom);
        height = args.Has("height") ? args.Int("height", 0) : static_cast<int>(h * zoom);
    }
    if (width < 1 || height < 1 || width > 20000 || height > 20000)
        throw UsageError("the image must be 1 to 20000 pixels wide and high");

    ProbeView p(CRect{0, 0, width, height});
    p.onMessage = [](const std::string& text, const std::string& caption) {
        std::printf("%s: %s\n", caption == "Error" ? "fault" : "message", text.c_str());
    };
    p.Load(AbsolutePath(args.Positional()[0]));
    p.doc.m_dZoom = zoom;
    p.window.SetScrollSizes(width, height);

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QtDC dc(image);
        const auto erase = [&] { image.fill(Qt::white); };
        p.window.Invalidate(true);
        p.PaintPending(dc, erase);
        if (ticks > 0) {
            p.Start(dc, erase);
            for (int t = 0; t < ticks; ++t) p.Tick(dc, erase);
        }
    }
    if (!image.save(QString::fromStdString(output), "PNG")) throw std::runtime_error(output + ": cannot be written");
    return kExitOk;
}

}  // namespace zvsim
