// What a window shows, kept primitive by primitive from recorded paints, so that a paint can be
// compared with what the window showed before it.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/recording_dc.h"

namespace testwindow {

// What the window shows: per primitive drawn since the last erase (its geometry, or the place
// of a text), the look (and the text) the last paint that drew it there drew it in.
class Screen {
public:
    void Clear() { shown_.clear(); }
    // The primitives a paint drew over what the window shows.
    void Take(const RecordingDC& rec) {
        for (const std::string& line : rec.FullLines()) {
            const size_t bar = line.find(" | ");
            std::string what = line.substr(0, bar);
            const std::string state = bar == std::string::npos ? "" : line.substr(bar + 3);
            const size_t quote = what.find(" \"");
            std::string look;
            if (what.rfind("text ", 0) == 0 && quote != std::string::npos) {
                look = what.substr(quote + 1);  // a text hides the one it is drawn over
                what.resize(quote);
            }
            if (what.rfind("image ", 0) == 0) HideImagesUnder(what);
            shown_[what] = look + Look(what, state);
        }
    }
    // The first primitive where this screen differs from `want`, or "" when they agree. What
    // was last drawn in white (a moving part's old place) shows nothing. `drawnOnly`: only what
    // this screen shows is compared.
    std::string FirstDifference(const Screen& want, bool drawnOnly = false) const {
        for (const auto& [what, state] : want.shown_) {
            const auto it = shown_.find(what);
            if (it == shown_.end()) {
                if (!White(state) && !drawnOnly) return "missing: " + what + " | " + state;
            } else if (it->second != state) {
                return what + ": " + it->second + ", was " + state;
            }
        }
        for (const auto& [what, state] : shown_)
            if (want.shown_.count(what) == 0 && !White(state)) return "new: " + what + " | " + state;
        return "";
    }
    // The first primitive where this screen differs from both `a` and `b`, or "" when each one
    // looks as in the one or the other (shows nothing where that one shows nothing).
    std::string FirstDifferenceFromBoth(const Screen& a, const Screen& b) const {
        auto look = [](const Screen& s, const std::string& what) {
            const auto it = s.shown_.find(what);
            return it == s.shown_.end() || White(it->second) ? std::string() : it->second;
        };
        for (const Screen* s : {this, &a, &b})
            for (const auto& [what, state] : s->shown_) {
                const std::string got = look(*this, what);
                if (got != look(a, what) && got != look(b, what))
                    return what + ": " + (got.empty() ? "nothing" : got) + ", was " +
                           (look(a, what).empty() ? "nothing" : look(a, what)) + " (painted whole: " +
                           (look(b, what).empty() ? "nothing" : look(b, what)) + ")";
            }
        return "";
    }
    // What the window shows at a primitive ("text X Y ALIGN ESC" for a text: its text and
    // look), "" where nothing was drawn since the last erase.
    std::string Shown(const std::string& what) const {
        const auto it = shown_.find(what);
        return it == shown_.end() ? "" : it->second;
    }
    // The texts shown (their text in quotes and look), by place.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& [what, look] : shown_)
            if (what.rfind("text ", 0) == 0 && !White(look)) texts.push_back(what + " " + look);
        return texts;
    }

private:
    // A picture drawn over most of an earlier one of its size hides it (a carriage that moves a
    // little from sweep to sweep).
    void HideImagesUnder(const std::string& image) {
        int x, y, w, h;
        if (std::sscanf(image.c_str(), "image %d %d %d %d", &x, &y, &w, &h) != 4) return;
        std::erase_if(shown_, [&](const auto& e) {
            int ex, ey, ew, eh;
            if (e.first == image || std::sscanf(e.first.c_str(), "image %d %d %d %d", &ex, &ey, &ew, &eh) != 4)
                return false;
            return ew == w && eh == h && 2 * std::abs(ex - x) < w && 2 * std::abs(ey - y) < h;
        });
    }
    static bool White(const std::string& look) {
        std::istringstream in(look);
        bool drawn = false;
        for (std::string token; in >> token;) {
            if (token.rfind("pen=", 0) == 0 || token.rfind("textcolor=", 0) == 0 ||
                (token.rfind("brush=", 0) == 0 && token != "brush=null")) {
                if (token.find("FFFFFF") == std::string::npos) return false;
                drawn = true;
            }
        }
        return drawn;
    }
    // The part of the context's state that shows in a primitive: the pen of a line or arc, pen
    // and brush of a closed figure, the font and colour of a text, the raster operation of a
    // picture (its stretch mode is in its line); all of it for the others.
    static std::string Look(const std::string& what, const std::string& state) {
        const std::string kind = what.substr(0, what.find(' '));
        std::vector<std::string> keep;
        if (kind == "line" || kind == "arc")
            keep = {"pen=", "rop="};
        else if (kind == "rectangle" || kind == "ellipse" || kind == "polygon" || kind == "chord")
            keep = {"pen=", "brush=", "rop="};
        else if (kind == "text")
            keep = {"font=", "textcolor=", "bk="};
        else if (kind == "image")
            keep = {"rop="};
        else
            return state;
        std::istringstream in(state);
        std::string out;
        for (std::string token; in >> token;)
            for (const std::string& k : keep)
                if (token.rfind(k, 0) == 0) out += " " + token;
        return out;
    }

    std::map<std::string, std::string> shown_;
};

}  // namespace testwindow
