#include "frontends/common/program_core.h"

#include <utility>

#include "engine/machine_state.h"
#include "frontends/common/clipboard_text.h"
#include "frontends/common/close_mark.h"
#include "frontends/common/commands.h"
#include "frontends/common/context_menu.h"
#include "frontends/common/keyboard_map.h"
#include "frontends/common/pc_key_lookup.h"
#include "frontends/common/spoken_display.h"
#include "frontends/common/spoken_words.h"
#include "frontends/common/strings.h"
#include "frontends/common/tape_text.h"
#include "frontends/common/window_place.h"
#include "frontends/common/window_size.h"
#include "pictures/resource_ids.h"

namespace zantor {

ProgramCore::ProgramCore(ProgramHost& host, const Clock& clock, std::string keepFolder)
    : host_(host), clock_(clock), kept_(std::move(keepFolder)) {
    rebuildMenu();
}

ProgramCore::~ProgramCore() {
    end();
}

bool ProgramCore::start(const ResourceSource& resources) {
    auto calculator = std::make_unique<Calculator>(clock_);
    if (!calculator->load(resources)) {
        host_.showMessage(loadString(IDS_TITLE), loadString(IDS_CANT_CREATE));
        return false;
    }
    calculator_ = std::move(calculator);
    calculator_->setWindow(this);
    std::string problem;
    if (kept_.start(*calculator_, problem)) {
        if (kept_.keeping()) saved_ = saveState(*calculator_);
    } else {
        tellKeepProblem(kept_.problem(), std::move(problem));
    }
    // The tape records every key from here on, into the ring the kept machine brought, if any.
    tape_ = std::make_unique<Tape>(*calculator_);
    // The tape window as it was left, while the machine is kept.
    tapeShown_ = kept_.keeping() && kept_.settings().tapeShown;
    rebuildMenu();
    if (tapeShown_) {
        registers_.refresh(*calculator_);
        host_.showTape(true);
        host_.refreshTape();
    }
    // The display as it starts is what a reader finds there, not news.
    spoken_ = zantor::spokenDisplay(*calculator_);
    displaySaid_ = spoken_;
    DrawnBounds drawn;
    calculator_->paint(drawn, Rect{});
    drawn_ = drawn.boxes();
    host_.startTimer(ProgramTimer::Display, kDisplayTickMs);
    return true;
}

void ProgramCore::end() {
    if (ended_) return;
    ended_ = true;
    waiting_.clear();
    if (!calculator_) return;
    host_.stopTimer(ProgramTimer::Display);
    // After OFF the machine saves as a fresh one.
    saveNow();
}

void ProgramCore::machineChanged() {
    if (savePending_ || ended_ || !kept_.keeping()) return;
    savePending_ = true;
    host_.startTimer(ProgramTimer::Save, kSaveDelayMs);
}

void ProgramCore::saveNow() {
    if (savePending_) host_.stopTimer(ProgramTimer::Save);
    savePending_ = false;
    if (!calculator_ || !kept_.keeping()) return;
    std::string problem;
    std::string text = saveState(*calculator_);
    if (text != saved_) {
        if (!kept_.save(text, problem)) {
            saveFailed(std::move(problem));
            return;
        }
        saved_ = std::move(text);
    }
    if (!kept_.saveSettings(problem)) {
        saveFailed(std::move(problem));
        return;
    }
    told_[static_cast<size_t>(KeepProblem::Unsaved)].clear();
}

void ProgramCore::saveFailed(std::string problem) {
    // Nothing is kept now: the check item says so, and a later key tries no more.
    kept_.stopKeeping();
    rebuildMenu();
    host_.menuChanged();
    tellKeepProblem(KeepProblem::Unsaved, std::move(problem));
}

void ProgramCore::tellKeepProblem(KeepProblem problem, std::string line) {
    std::string& told = told_[static_cast<size_t>(problem)];
    if (line == told) return;
    host_.reportProblem(line);
    host_.showMessage(loadString(IDS_TITLE), keepNoticeText(problem, line));
    told = std::move(line);
}

void ProgramCore::requestClose() {
    close();
}

void ProgramCore::close() {
    if (closing_) return;
    closing_ = true;
    host_.closeProgram();
}

bool ProgramCore::runPcKey(const PcKeyEvent& event) {
    pointerMovedSincePress_ = false;
    const bool focusKey = focus_.peek(event).kind != FocusStep::Kind::NotOurs;
    const PcKeyMeaning meaning = focusKey ? PcKeyMeaning{} : lookUpPcKey(event);
    const bool ours = focusKey || meaning.command != 0 || meaning.entry != nullptr;
    if (!ours || !running() || closing_) return ours;
    if (pasteWaiting_) {
        // Run after the paste; past the ring's bound the key is dropped.
        waiting_.push(event);
        return true;
    }
    runKeyNow(event);
    return true;
}

void ProgramCore::runKeyNow(const PcKeyEvent& event) {
    if (runFocusKey(event)) return;
    act(zantor::runPcKey(*calculator_, event));
    announceIfChanged();
    keyDone();
}

void ProgramCore::runCommand(int command) {
    if (!running() || closing_) return;
    if (command == IDM_KEEP_MACHINE) {
        toggleKeeping();
        return;
    }
    act(zantor::runCommand(*calculator_, command));
    announceIfChanged();
    keyDone();
}

void ProgramCore::toggleKeeping() {
    std::string problem;
    const bool chosen = kept_.choose(!kept_.keeping(), problem);
    rebuildMenu();
    host_.menuChanged();
    if (!chosen) tellKeepProblem(kept_.problem(), std::move(problem));
    // Ticked, the machine is kept from now on; unticked, a save on its way is dropped.
    if (kept_.keeping()) {
        saved_.clear();
        machineChanged();
    } else if (savePending_) {
        host_.stopTimer(ProgramTimer::Save);
        savePending_ = false;
    }
}

void ProgramCore::act(Outcome outcome) {
    switch (outcome) {
        case Outcome::Repaint:
            repaintFace();
            break;
        case Outcome::About:
            host_.showAbout();
            break;
        case Outcome::Licence:
            host_.showLicence();
            break;
        case Outcome::Exit:
            close();
            break;
        case Outcome::Copy:
            if (calculator_->display) host_.putOnClipboard(copyText(*calculator_->display).view());
            break;
        case Outcome::Paste:
            // The keys typed until the clipboard answers wait for the paste.
            pasteWaiting_ = true;
            host_.requestClipboardText();
            break;
        case Outcome::Tape:
            showTapeWindow(!tapeShown_);
            break;
        case Outcome::ClearTape:
            clearTape();
            break;
        case Outcome::NotOurs:
        case Outcome::Nothing:
            break;
    }
}

void ProgramCore::keyDone() {
    if (tapeShown_) {
        registers_.refresh(*calculator_);
        host_.refreshTape();
    }
    machineChanged();
}

void ProgramCore::showTapeWindow(bool shown) {
    if (shown == tapeShown_) return;
    tapeShown_ = shown;
    kept_.showTape(shown);
    rebuildMenu();
    host_.menuChanged();
    host_.showTape(shown);
    if (shown) {
        registers_.refresh(*calculator_);
        host_.refreshTape();
    }
    if (kept_.keeping() && kept_.settingsChanged()) machineChanged();
}

void ProgramCore::tapeClosed() {
    if (running() && !closing_) showTapeWindow(false);
}

void ProgramCore::clearTape() {
    tape_->clear();
    if (tapeShown_) host_.refreshTape();
    // The tape is kept with the machine: cleared, it is saved so.
    machineChanged();
}

void ProgramCore::copyTape() {
    if (running()) host_.putOnClipboard(tapeCopyText(*calculator_));
}

bool ProgramCore::saveTape(const std::string& path) {
    if (!running()) return false;
    std::string message;
    if (saveTapeFile(*calculator_, path, message) == WriteStatus::kOk) return true;
    host_.showMessage(loadString(IDS_TITLE),
                      "The tape could not be saved.\n\n" + path + ": " + message);
    return false;
}

void ProgramCore::pasteArrived(std::string_view text) {
    if (!pasteWaiting_ || !running()) return;
    pasteWaiting_ = false;
    // A text refused changes nothing, so there is nothing to paint either: the error sound,
    // and words for a screen reader.
    if (pasteNumber(*calculator_, text)) {
        repaintFace();
        keyDone();
        announceIfChanged();
    } else {
        host_.beep();
        announceNotice(spokenWords().nothingPasted);
    }
    runWaitingKeys();
}

void ProgramCore::pasteFailed() {
    if (!pasteWaiting_) return;
    pasteWaiting_ = false;
    runWaitingKeys();
}

void ProgramCore::runWaitingKeys() {
    // Then the keys that came meanwhile, until one of them pastes again or closes.
    PcKeyEvent key;
    while (!pasteWaiting_ && running() && !closing_ && waiting_.pop(key)) runKeyNow(key);
}

void ProgramCore::pointerDown(int32_t x, int32_t y, PointerButton button) {
    pointerMovedSincePress_ = false;
    if (button != PointerButton::Primary || !running() || closing_) return;
    // Keys first, then the close mark, then the drag: a key press never moves the window.
    if (calculator_->pressAt(x, y)) {
        repaintFace();
        announceIfChanged();
        keyDone();
    } else if (inCloseMark(x, y)) {
        close();
    } else {
        host_.beginWindowDrag();
    }
}

void ProgramCore::pointerUp(int32_t, int32_t, PointerButton button) {
    if (button != PointerButton::Primary || !running()) return;
    if (calculator_->releaseKey()) {
        repaintFace();
        keyDone();
    }
    announceIfChanged();
}

void ProgramCore::pointerMoved(double x, double y) {
    // Hosts also report motions where the pointer already was (a grab ending, the window
    // appearing under it); only a change of place is a user moving it.
    if (pointerPlaced_ && (x != pointerX_ || y != pointerY_)) pointerMovedSincePress_ = true;
    pointerEntered(x, y);
}

void ProgramCore::pointerEntered(double x, double y) {
    pointerPlaced_ = true;
    pointerX_ = x;
    pointerY_ = y;
}

std::optional<KeyTipText> ProgramCore::keyTipAt(int32_t x, int32_t y) const {
    if (!pointerMovedSincePress_ || !calculator_) return std::nullopt;
    const KeyCode code = keyAtPoint(calculator_->keys, x, y);
    if (code < 0) return std::nullopt;
    return KeyTipText{code, keyRect(calculator_->keys, code), pcKeysOfKey(code)};
}

void ProgramCore::timerFired(ProgramTimer timer) {
    if (!running()) return;
    switch (timer) {
        case ProgramTimer::Display:
            if (calculator_->tick()) repaintFace();
            announceIfChanged(false);
            break;
        case ProgramTimer::Save:
            saveNow();
            break;
    }
}

void ProgramCore::windowMoved(Point topLeft) {
    if (!kept_.settings().windowPlace && startedAt_ == topLeft) return;
    kept_.placeWindow(topLeft);
    if (kept_.keeping() && kept_.settingsChanged()) machineChanged();
}

std::optional<Point> ProgramCore::keptPlace() const {
    if (!kept_.keeping()) return std::nullopt;
    return kept_.settings().windowPlace;
}

Point ProgramCore::startPosition(const Rect& workArea, int32_t width, int32_t height,
                                 int32_t scale) const {
    if (const std::optional<Point> place = keptPlace())
        return *(startedAt_ = placeInside(*place, workArea, width, height));
    return *(startedAt_ = firstPlace(workArea, width, height, scale));
}

void ProgramCore::paint(Canvas& canvas, const Rect& clip) const {
    if (!calculator_) return;
    calculator_->paint(canvas, clip);
    focus_.paintRing(canvas, calculator_->keys, clip);
}

// What was drawn over the face before and what is drawn now: the face shows through where the
// held key or a display picture has gone.
void ProgramCore::repaintFace() {
    DrawnBounds now;
    calculator_->paint(now, Rect{});
    Boxes changed = drawn_;
    changed.add(now.boxes());
    drawn_ = now.boxes();
    Rect rects[Boxes::kMax];
    for (int i = 0; i < changed.count(); ++i) rects[i] = changed[i];
    host_.repaint(std::span<const Rect>(rects, static_cast<size_t>(changed.count())));
}

void ProgramCore::announceIfChanged(bool afterInput) {
    if (!calculator_) return;
    std::string now = zantor::spokenDisplay(*calculator_);
    if (now == displaySaid_ && (!afterInput || now == spoken_)) return;
    displaySaid_ = now;
    spoken_ = std::move(now);
    host_.announce(spoken_);
}

void ProgramCore::announceNotice(const char* words) {
    if (spoken_ == words) return;
    spoken_ = words;
    host_.announce(spoken_);
}

std::span<const ProgramMenuItem> ProgramCore::menuItems() const {
    return std::span<const ProgramMenuItem>(menu_, menuCount_);
}

// The clipboard's items and a separator, the resource menu's items, with the tape's items and
// the keep item just before Exit.
void ProgramCore::rebuildMenu() {
    menuCount_ = 0;
    auto add = [this](const MenuItem& item, bool checkable, bool checked,
                      const char* pcKey = nullptr) {
        if (menuCount_ == kMaxMenuItems) return;
        menu_[menuCount_++] =
            ProgramMenuItem{item.text, item.command, item.mnemonic, checkable, checked, pcKey};
    };
    const auto keyOf = [](PcAction action) {
        const KeyboardEntry* entry = firstEntryOf(action);
        return entry != nullptr ? entry->name : nullptr;
    };
    add(kCopyItem, false, false, keyOf(PcAction::Copy));
    add(kPasteItem, false, false, keyOf(PcAction::Paste));
    add(MenuItem{nullptr, 0, 0}, false, false);
    for (const MenuItem& item : contextMenu()) {
        if (item.command == IDM_EXIT) {
            add(kTapeItem, true, tapeShown_, keyOf(PcAction::Tape));
            add(kClearTapeItem, false, false);
            add(kKeepMachineItem, true, kept_.keeping());
        }
        add(item, false, false);
    }
}

}  // namespace zantor
