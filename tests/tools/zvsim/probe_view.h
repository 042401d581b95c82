// zvsim: a view loaded from a .cad file as the program loads one, with a headless window,
// a status bar and a message box that reports instead of asking.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "model/doc.h"
#include "model/view.h"
#include "platform/services.h"
#include "platform/window.h"

namespace zvsim {

// The absolute form of a path given on the command line (relative to the starting folder).
std::string AbsolutePath(const std::string& path);

class ProbeView {
public:
    explicit ProbeView(CRect client = {0, 0, 1600, 1000});
    ~ProbeView();
    ProbeView(const ProbeView&) = delete;
    ProbeView& operator=(const ProbeView&) = delete;

    // Reads the file through the schematic reader without the open dialog. As the open dialog
    // does, the file's folder becomes the current directory and the view keeps the bare name.
    // Throws std::runtime_error with the reader's message when the file cannot be read.
    void Load(const std::string& path);
    // Writes the schematic to path (absolute, or relative to the folder zvsim started in).
    // Throws std::runtime_error when it cannot be written.
    void Save(const std::string& absolutePath);

    // Simulate, then the paint it asks for, as the program does before the first timer tick.
    void Start(CDC& dc, const std::function<void()>& erase = {});
    // One tick: the timer handler (whose UpdateWindow paints at once on dc, as the window
    // does), then the paint it asks for (if any).
    void Tick(CDC& dc, const std::function<void()>& erase = {});
    // A paint when one is pending; `erase` is called first when the window asked for an erase.
    void PaintPending(CDC& dc, const std::function<void()>& erase = {});

    // Called for every message box with its text converted to UTF-8 and its caption.
    std::function<void(const std::string& utf8, const std::string& caption)> onMessage;

    CZentorvikDoc doc;
    HeadlessWindow window;
    MemoryStatusBar status;
    CZentorvikView view;

private:
    RecordingMessageBox boxes_;
};

}  // namespace zvsim
