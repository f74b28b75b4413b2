#include "frontends/web/web_machine.h"

#include <emscripten.h>

#include <algorithm>
#include <new>

#include "engine/machine_state.h"
#include "frontends/common/close_mark.h"
#include "frontends/common/commands.h"
#include "frontends/common/pc_key_lookup.h"
#include "frontends/common/window_region.h"
#include "frontends/web/drawn_bounds.h"
#include "pictures/resource_ids.h"

namespace zantor::web {

namespace {

constexpr size_t kPixelCount = static_cast<size_t>(kWindowWidth) * kWindowHeight;

}  // namespace

uint32_t BrowserClock::nowMs() const {
    // The tick count wraps as the PC's does.
    return static_cast<uint32_t>(static_cast<uint64_t>(emscripten_get_now()));
}

WebMachine::WebMachine(const ResourceSource& resources)
    : resources_(resources), canvas_(kWindowWidth, kWindowHeight), rgba_(kPixelCount) {
    auto region = makeWindowRegion(resources, IDB_FACE);
    if (region) {
        runs_ = std::move(*region);
    } else {
        // Without an outline to cut, the whole rectangle shows.
        runs_.reserve(kWindowHeight);
        for (int32_t y = 0; y < kWindowHeight; ++y)
            runs_.push_back(Rect{0, y, kWindowWidth, y + 1});
    }
    // The runs come row by row from the top; each row's first run, and the end.
    size_t run = 0;
    for (int32_t y = 0; y <= kWindowHeight; ++y) {
        while (run < runs_.size() && runs_[run].top < y) ++run;
        rowRuns_[static_cast<size_t>(y)] = run;
    }
}

bool WebMachine::start() {
    auto fresh = std::unique_ptr<Calculator>(new (std::nothrow) Calculator(clock_));
    if (!fresh || !fresh->load(resources_)) return false;
    fresh->setWindow(this);
    calculator_ = std::move(fresh);
    off_ = false;
    wholeFace_ = true;
    return true;
}

bool WebMachine::pressAt(int32_t x, int32_t y) {
    if (!calculator_) return false;
    if (off_) {
        // Only ON does anything now, and it is a new start of the program.
        if (!keyRect(calculator_->keys, key::kON).contains(x, y) || !start()) return false;
        calculator_->pressAt(x, y);
        return true;
    }
    if (calculator_->pressAt(x, y)) return true;
    if (inCloseMark(x, y)) return switchOff();
    // The body: there is no window to drag.
    return false;
}

bool WebMachine::release() {
    return calculator_ && calculator_->releaseKey();
}

bool WebMachine::tick() {
    return calculator_ && !off_ && calculator_->tick();
}

Outcome WebMachine::settle(Outcome outcome) {
    if (outcome != Outcome::Exit) return outcome;
    return switchOff() ? Outcome::Repaint : Outcome::Nothing;
}

Outcome WebMachine::runCommand(int command) {
    if (!calculator_) return Outcome::Nothing;
    // Off, the keys are dead (and Exit finds nothing to switch off).
    if (off_ && command >= IDM_KEY_FIRST && command <= IDM_KEY_LAST) return Outcome::Nothing;
    return settle(zantor::runCommand(*calculator_, command));
}

Outcome WebMachine::runPcKey(const PcKeyEvent& event) {
    const PcKeyMeaning meaning = lookUpPcKey(event);
    if (meaning.command != 0) return runCommand(meaning.command);
    if (meaning.entry == nullptr) return Outcome::NotOurs;
    if (!calculator_) return Outcome::Nothing;
    if (off_) {
        const bool on = meaning.entry->action == PcAction::Key &&
                        meaning.entry->stroke == KeyStroke{ShiftState::kNone, key::kON};
        return on && start() ? Outcome::Repaint : Outcome::Nothing;
    }
    return settle(runKeyboardEntry(*calculator_, *meaning.entry));
}

bool WebMachine::paste(std::string_view text) {
    return calculator_ && !off_ && pasteNumber(*calculator_, text);
}

NumberText WebMachine::copyText() const {
    if (!calculator_ || off_ || !calculator_->display) return NumberText{};
    return zantor::copyText(*calculator_->display);
}

bool WebMachine::switchOff() {
    if (!calculator_ || off_) return false;
    calculator_->releaseKey();
    // OFF is the orange shift and ON; the machine then asks to be closed.
    calculator_->pressKey(key::kOrange);
    calculator_->pressKey(key::kOFF.code);
    off_ = true;
    return true;
}

std::string WebMachine::saveState() const {
    if (!calculator_ || off_) return std::string();
    return zantor::saveState(*calculator_);
}

bool WebMachine::loadState(std::string_view text) {
    if (!calculator_ || off_) return false;
    wholeFace_ = true;
    // A refused text leaves the machine fresh; why does not matter to the page's user.
    std::string reason;
    return zantor::loadState(*calculator_, text, reason);
}

const Boxes& WebMachine::paint() {
    Boxes overFace;
    if (calculator_) {
        DrawnBounds drawn;
        calculator_->paint(drawn, Rect{});
        overFace = drawn.boxes();
    }
    painted_ = Boxes{};
    if (wholeFace_) {
        painted_.add(Rect{0, 0, kWindowWidth, kWindowHeight});
    } else {
        painted_.add(overFace_);
        painted_.add(overFace);
    }
    wholeFace_ = false;
    overFace_ = overFace;
    for (int i = 0; i < painted_.count(); ++i) {
        // The face under the box, then the display and the held key (whole, wherever they are).
        if (calculator_) calculator_->paint(canvas_, painted_[i]);
    }
    for (int i = 0; i < painted_.count(); ++i) convert(painted_[i]);
    return painted_;
}

// Pixels outside the outline stay (0, 0, 0, 0), as the buffer started.
void WebMachine::convert(const Rect& box) {
    const std::vector<uint32_t>& pixels = canvas_.pixels();
    for (int32_t y = box.top; y < box.bottom; ++y) {
        const size_t row = static_cast<size_t>(y) * kWindowWidth;
        for (size_t i = rowRuns_[static_cast<size_t>(y)]; i < rowRuns_[static_cast<size_t>(y) + 1];
             ++i) {
            const int32_t left = std::max(runs_[i].left, box.left);
            const int32_t right = std::min(runs_[i].right, box.right);
            for (int32_t x = left; x < right; ++x) {
                // 0x00RRGGBB to the bytes R, G, B, 255 (little-endian).
                const uint32_t rgb = pixels[row + static_cast<size_t>(x)];
                rgba_[row + static_cast<size_t>(x)] =
                    0xFF000000u | (rgb & 0x00FF00u) | (rgb >> 16 & 0xFFu) | (rgb & 0xFFu) << 16;
            }
        }
    }
}

}  // namespace zantor::web
