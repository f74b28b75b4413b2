#include "frontends/web/web_machine.h"

#include <emscripten.h>

#include <algorithm>

#include "engine/machine_state.h"
#include "frontends/common/commands.h"
#include "frontends/common/spoken_display.h"
#include "frontends/common/window_region.h"
#include "frontends/web/face_rgba.h"
#include "pictures/resource_ids.h"

// The page's side of the host: each call goes to the function of the same name on the
// object the page hands the module (Module.zantorHost, in app.js). Texts go as UTF-8
// bytes with their length.
// clang-format off
EM_JS(void, zw_host_repaint, (const int32_t* boxes), { Module.zantorHost.repaint(boxes); });
EM_JS(void, zw_host_show_about, (), { Module.zantorHost.showAbout(); });
EM_JS(void, zw_host_show_licence, (), { Module.zantorHost.showLicence(); });
EM_JS(void, zw_host_show_message, (const char* title, int titleSize, const char* text, int textSize), {
    Module.zantorHost.showMessage(Module.zantorHost.text(title, titleSize), Module.zantorHost.text(text, textSize));
});
EM_JS(void, zw_host_report_problem, (const char* line, int size), {
    Module.zantorHost.reportProblem(Module.zantorHost.text(line, size));
});
EM_JS(void, zw_host_put_on_clipboard, (const char* text, int size), {
    Module.zantorHost.putOnClipboard(Module.zantorHost.text(text, size));
});
EM_JS(void, zw_host_request_clipboard_text, (), { Module.zantorHost.requestClipboardText(); });
EM_JS(void, zw_host_announce, (const char* text, int size), {
    Module.zantorHost.announce(Module.zantorHost.text(text, size));
});
EM_JS(void, zw_host_start_timer, (int timer, int periodMs), { Module.zantorHost.startTimer(timer, periodMs); });
EM_JS(void, zw_host_stop_timer, (int timer), { Module.zantorHost.stopTimer(timer); });
EM_JS(void, zw_host_menu_changed, (), { Module.zantorHost.menuChanged(); });
EM_JS(void, zw_host_show_tape, (int shown), { Module.zantorHost.showTape(shown !== 0); });
EM_JS(void, zw_host_refresh_tape, (), { Module.zantorHost.refreshTape(); });
// clang-format on

namespace zantor::web {

namespace {

constexpr size_t kPixelCount = static_cast<size_t>(kWindowWidth) * kWindowHeight;

int sizeOf(std::string_view text) {
    return static_cast<int>(std::min<size_t>(text.size(), INT32_MAX));
}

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

WebMachine::~WebMachine() = default;

bool WebMachine::start() {
    // (The old core's last calls may still tell of its tape: they are not this one's.)
    const bool tapeWasShown = tapeShown_;
    const bool again = core_ != nullptr;
    // The old machine and its pictures go before the new one's come: the page's memory, which
    // never grows, holds one machine (two at once, over and over, leave it too cut up to).
    core_.reset();
    auto fresh =
        std::make_unique<ProgramCore>(static_cast<ProgramHost&>(*this), clock_, std::string());
    if (!fresh->start(resources_)) return false;
    core_ = std::move(fresh);
    off_ = false;
    closeAsked_ = false;
    // The tape shown before OFF shows again (the new core starts with it hidden).
    if (again && tapeWasShown) core_->runCommand(IDM_TAPE);
    paintWhole();
    sinceLoad_ = Boxes{};
    // A new start after OFF: the display is news to whoever heard it go dark.
    if (again && core_->spokenDisplay() != said_) announce(core_->spokenDisplay());
    said_ = core_->spokenDisplay();
    pointerGone();
    settle();
    return true;
}

bool WebMachine::pressAt(int32_t x, int32_t y) {
    if (!core_) return false;
    if (off_) {
        // Only ON does anything now, and it is a new start of the program.
        const Calculator* dark = core_->calculator();
        if (!keyRect(dark->keys, key::kON).contains(x, y) || !start()) return false;
    }
    dragAsked_ = false;
    core_->pointerDown(x, y, PointerButton::Primary);
    settle();
    // The body asks for a drag: there is no window to drag, and the press took nothing.
    return !dragAsked_;
}

void WebMachine::release() {
    if (!core_) return;
    if (off_) {
        // OFF itself, or the close mark, held as the machine went dark: it comes up.
        if (core_->calculator()->releaseKey()) paintWhole();
    } else {
        core_->pointerUp(0, 0, PointerButton::Primary);
    }
    settle();
}

void WebMachine::pointerMoved(double x, double y) {
    if (core_) core_->pointerMoved(x, y);
}

void WebMachine::pointerGone() {
    // Seen again, anywhere, the pointer has moved.
    if (core_) core_->pointerEntered(-1e9, -1e9);
}

bool WebMachine::runPcKey(const PcKeyEvent& event) {
    if (!core_) return false;
    if (off_) return runWhileOff(zantor::runPcKey(*core_->calculator(), event));
    const bool ours = core_->runPcKey(event);
    settle();
    return ours;
}

void WebMachine::runCommand(int command) {
    if (!core_) return;
    if (off_) {
        // The keys are dead (and Exit finds nothing to switch off).
        if (command < IDM_KEY_FIRST || command > IDM_KEY_LAST)
            runWhileOff(zantor::runCommand(*core_->calculator(), command));
        return;
    }
    core_->runCommand(command);
    settle();
}

bool WebMachine::runWhileOff(Outcome outcome) {
    if (core_->calculator()->isOn) {
        start();
        return true;
    }
    if (outcome == Outcome::About) showAbout();
    if (outcome == Outcome::Licence) showLicence();
    return outcome != Outcome::NotOurs;
}

void WebMachine::timerFired(ProgramTimer timer) {
    if (!core_ || off_) return;
    core_->timerFired(timer);
    settle();
}

void WebMachine::pasteArrived(std::string_view text) {
    if (!core_ || off_) return;
    core_->pasteArrived(text);
    settle();
}

void WebMachine::pasteFailed() {
    if (!core_ || off_) return;
    core_->pasteFailed();
    settle();
}

std::string WebMachine::keyTip(int32_t x, int32_t y) const {
    if (!core_) return std::string();
    auto tip = core_->keyTipAt(x, y);
    return tip ? std::move(tip->text) : std::string();
}

std::vector<ProgramMenuItem> WebMachine::menuItems() const {
    std::vector<ProgramMenuItem> items;
    if (!core_) return items;
    for (const ProgramMenuItem& item : core_->menuItems()) {
        if (item.command != IDM_KEEP_MACHINE) items.push_back(item);
    }
    return items;
}

std::string WebMachine::saveState() const {
    const Calculator* calculator = this->calculator();
    if (!calculator || off_) return std::string();
    return zantor::saveState(*calculator);
}

bool WebMachine::loadState(std::string_view text, std::string& reason) {
    if (!core_ || off_) return false;
    // A refused text leaves the machine fresh.
    const bool loaded = zantor::loadState(*core_->calculator(), text, reason);
    paintWhole();
    // The core knows the face it started with: its next repaint takes in what this one drew.
    DrawnBounds drawn;
    core_->calculator()->paint(drawn, Rect{});
    sinceLoad_ = drawn.boxes();
    // One tick of the display's clock: the core then speaks of the machine it now holds.
    core_->timerFired(ProgramTimer::Display);
    settle();
    return loaded;
}

void WebMachine::settle() {
    if (closeAsked_ && !off_) {
        closeAsked_ = false;
        Calculator& calculator = *core_->calculator();
        // Exit and the close mark are OFF on the page: the display goes dark and the machine
        // waits for ON. (After the OFF key itself it is dark already.)
        if (calculator.isOn) {
            calculator.releaseKey();
            calculator.pressKey(key::kOrange);
            calculator.pressKey(key::kOFF.code);
        }
        core_->end();
        off_ = true;
        paintWhole();
        const std::string dark = zantor::spokenDisplay(calculator);
        if (dark != said_) announce(dark);
    }
    if (wholeFace_ || toPaint_.count() > 0) {
        paint();
        zw_host_repaint(painted_.data());
    }
}

// --- ProgramHost ---

void WebMachine::repaint(std::span<const Rect> rects) {
    for (const Rect& rect : rects) toPaint_.add(rect);
    toPaint_.add(sinceLoad_);
    sinceLoad_ = Boxes{};
}

void WebMachine::showAbout() {
    zw_host_show_about();
}

void WebMachine::showLicence() {
    zw_host_show_licence();
}

void WebMachine::showMessage(std::string_view title, std::string_view text) {
    zw_host_show_message(title.data(), sizeOf(title), text.data(), sizeOf(text));
}

void WebMachine::reportProblem(std::string_view line) {
    zw_host_report_problem(line.data(), sizeOf(line));
}

void WebMachine::putOnClipboard(std::string_view text) {
    zw_host_put_on_clipboard(text.data(), sizeOf(text));
}

void WebMachine::requestClipboardText() {
    zw_host_request_clipboard_text();
}

void WebMachine::closeProgram() {
    // Inside the core's own call: switched off once it returns (settle).
    closeAsked_ = true;
}

void WebMachine::beginWindowDrag() {
    dragAsked_ = true;
}

void WebMachine::beep() {}

void WebMachine::announce(std::string_view spoken) {
    said_.assign(spoken);
    zw_host_announce(spoken.data(), sizeOf(spoken));
}

void WebMachine::showFocus(KeyCode) {}

void WebMachine::startTimer(ProgramTimer timer, uint32_t periodMs) {
    zw_host_start_timer(static_cast<int>(timer), static_cast<int>(periodMs));
}

void WebMachine::stopTimer(ProgramTimer timer) {
    zw_host_stop_timer(static_cast<int>(timer));
}

void WebMachine::menuChanged() {
    zw_host_menu_changed();
}

void WebMachine::showTape(bool shown) {
    tapeShown_ = shown;
    zw_host_show_tape(shown ? 1 : 0);
}

void WebMachine::refreshTape() {
    zw_host_refresh_tape();
}

void WebMachine::copyTape() {
    if (core_ && !off_) core_->copyTape();
}

void WebMachine::clearTape() {
    runCommand(IDM_CLEAR_TAPE);
}

void WebMachine::showTapeView(bool shown) {
    if (core_ && !off_ && core_->tapeShown() != shown) runCommand(IDM_TAPE);
}

const RegistersView* WebMachine::registers() const {
    return core_ ? &core_->registers() : nullptr;
}

// --- The face ---

void WebMachine::paintWhole() {
    wholeFace_ = true;
}

void WebMachine::paint() {
    Boxes painted;
    if (wholeFace_) {
        painted.add(Rect{0, 0, kWindowWidth, kWindowHeight});
    } else {
        painted = toPaint_;
    }
    wholeFace_ = false;
    toPaint_ = Boxes{};
    for (int i = 0; i < painted.count(); ++i) {
        // The face under the box, then the display and the held key (whole, wherever they are).
        core_->paint(canvas_, painted[i]);
    }
    for (int i = 0; i < painted.count(); ++i) convert(painted[i]);
    painted_[0] = painted.count();
    for (int i = 0; i < painted.count(); ++i) {
        int32_t* out = &painted_[static_cast<size_t>(1 + 4 * i)];
        out[0] = painted[i].left;
        out[1] = painted[i].top;
        out[2] = painted[i].right - painted[i].left;
        out[3] = painted[i].bottom - painted[i].top;
    }
}

// Pixels outside the outline stay (0, 0, 0, 0), as the buffer started.
void WebMachine::convert(const Rect& box) {
    convertToRgba(canvas_.pixels().data(), rgba_.data(), kWindowWidth, Outline{runs_, rowRuns_},
                  box);
}

}  // namespace zantor::web
