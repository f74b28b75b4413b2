// The program core against a host that writes down what it is asked: what each key, command
// and pointer press makes the program do, the keys that wait for a paste, the key tips' rule,
// and when the display is announced. Every program relies on these, so they are tested here.
#include "frontends/common/program_core.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "display/display_text.h"
#include "frontends/common/close_mark.h"
#include "frontends/common/keyboard_map.h"
#include "frontends/common/software_canvas.h"
#include "frontends/common/window_placement.h"
#include "frontends/common/window_size.h"
#include "pictures/resource_ids.h"
#include "support/scratch_folder.h"

namespace zantor {
namespace {

// Each request of the core as one line ("repaint", "announce Display is 5"), in order.
class RecordingHost : public ProgramHost {
  public:
    std::vector<std::string> calls;
    std::string clipboard;
    bool timerRunning = false;
    std::vector<Rect> repainted;

    // One line a repaint; its rectangles are kept in `repainted`.
    void repaint(std::span<const Rect> rects) override {
        repainted.assign(rects.begin(), rects.end());
        calls.push_back("repaint");
    }
    void showAbout() override { calls.push_back("about"); }
    void showLicence() override { calls.push_back("licence"); }
    void showMessage(std::string_view title, std::string_view text) override {
        calls.push_back("message " + std::string(title) + ": " + std::string(text));
    }
    void reportProblem(std::string_view line) override {
        calls.push_back("problem " + std::string(line));
    }
    void putOnClipboard(std::string_view text) override {
        clipboard = text;
        calls.push_back("copy " + std::string(text));
    }
    void requestClipboardText() override { calls.push_back("read clipboard"); }
    void closeProgram() override { calls.push_back("close"); }
    void beginWindowDrag() override { calls.push_back("drag"); }
    void beep() override { calls.push_back("beep"); }
    void announce(std::string_view spoken) override {
        calls.push_back("announce " + std::string(spoken));
    }
    void showFocus(KeyCode code) override { calls.push_back("focus " + std::to_string(code)); }
    void startTimer(ProgramTimer timer, uint32_t periodMs) override {
        if (timer == ProgramTimer::Display) timerRunning = true;
        calls.push_back("start timer " + std::to_string(periodMs));
    }
    void stopTimer(ProgramTimer timer) override {
        if (timer == ProgramTimer::Display) timerRunning = false;
        calls.push_back("stop timer");
    }
    void menuChanged() override { calls.push_back("menu changed"); }
    void showTape(bool shown) override { calls.push_back(shown ? "tape shown" : "tape hidden"); }
    void refreshTape() override { calls.push_back("tape refreshed"); }

    // The calls since the last take, and a fresh record.
    std::vector<std::string> take() { return std::exchange(calls, {}); }
};

// A resource source with nothing in it: the pictures are missing.
class NoResources : public ResourceSource {
  public:
    ResourceBytes find(int, ResourceKind) const override { return {}; }
};

const std::string kRepaint = "repaint";

PcKeyEvent typed(char32_t c) {
    PcKeyEvent event;
    event.character = c;
    return event;
}

PcKeyEvent control(char32_t letter) {
    PcKeyEvent event = typed(letter);
    event.control = true;
    return event;
}

PcKeyEvent alt(char32_t letter) {
    PcKeyEvent event = typed(letter);
    event.latin = letter;
    event.alt = true;
    return event;
}

class ProgramCoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(core.start(embeddedResources()));
        host.take();
    }
    void type(std::string_view keys) {
        for (char c : keys)
            if (c != ' ') core.runPcKey(typed(static_cast<unsigned char>(c)));
    }
    std::string screen() const { return screenLine(*core.calculator()->display); }
    Point centreOf(KeyCode code) const {
        const Rect r = keyRect(core.calculator()->keys, code);
        return Point{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }

    ManualClock clock;
    RecordingHost host;
    ProgramCore core{host, clock, ""};
};

TEST(ProgramCoreStart, MissingPicturesShowTheBoxAndStartNothing) {
    ManualClock clock;
    RecordingHost host;
    ProgramCore core(host, clock, "");
    EXPECT_FALSE(core.start(NoResources{}));
    EXPECT_EQ(host.take(),
              (std::vector<std::string>{"message PC Zantor: Can't create calculator!"}));
    EXPECT_FALSE(core.running());
    // Nothing is run or kept without a machine.
    EXPECT_FALSE(core.runPcKey(typed('x')));
    core.runCommand(IDM_KEY_FIRST + key::k5);
    core.end();
    EXPECT_TRUE(host.take().empty());
}

TEST(ProgramCoreStart, StartsTheTickAndSaysNothingOfTheFirstDisplay) {
    ManualClock clock;
    RecordingHost host;
    ProgramCore core(host, clock, "");
    ASSERT_TRUE(core.start(embeddedResources()));
    EXPECT_EQ(host.take(), (std::vector<std::string>{"start timer 500"}));
    EXPECT_EQ(core.spokenDisplay(), "Display is 0.00");
    core.end();
    EXPECT_EQ(host.take(), (std::vector<std::string>{"stop timer"}));
    EXPECT_FALSE(core.running());
}

// What each kind of key or command asks of the program.
TEST_F(ProgramCoreTest, EachOutcomeAsksTheHost) {
    struct Case {
        const char* name;
        PcKeyEvent key;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"a digit repaints and announces", typed('5'), {kRepaint, "announce Display is 5"}},
        {"Alt+/ opens About", alt('/'), {"about"}},
        {"Alt+L opens the licence", alt('l'), {"licence"}},
        {"Ctrl+C copies the display", control('c'), {"copy 5"}},
        {"Ctrl+V asks for the clipboard", control('v'), {"read clipboard"}},
    };
    for (const Case& c : cases) {
        core.runPcKey(c.key);
        EXPECT_EQ(host.take(), c.calls) << c.name;
    }
    // Not ours: nothing at all, and the host lets the system have the key.
    core.pasteFailed();
    host.take();
    EXPECT_FALSE(core.runPcKey(control('q')));
    EXPECT_TRUE(host.take().empty());
}

TEST_F(ProgramCoreTest, CommandsOfTheMenu) {
    core.runCommand(IDM_ABOUT);
    core.runCommand(IDM_LICENCE);
    core.runCommand(IDM_COPY);
    core.runCommand(IDM_PASTE);
    EXPECT_EQ(host.take(),
              (std::vector<std::string>{"about", "licence", "copy 0.00", "read clipboard"}));
    core.pasteArrived("42");
    EXPECT_EQ(host.take(), (std::vector<std::string>{kRepaint, "announce Display is 42"}));
    // A refused text: the error sound and the words, and the display as it was.
    core.runCommand(IDM_PASTE);
    host.take();
    core.pasteArrived("1 234 567,89");
    EXPECT_EQ(host.take(),
              (std::vector<std::string>{"beep", "announce nothing pasted: not a number"}));
    EXPECT_EQ(screen(), " 42_");
    // A key command repaints even when nothing changed, and says nothing then.
    core.runCommand(IDM_KEY_FIRST + key::kRM);
    core.runCommand(IDM_KEY_FIRST + key::kRM);
    EXPECT_EQ(host.take(),
              (std::vector<std::string>{kRepaint, "announce Display is 0.00", kRepaint}));
}

TEST_F(ProgramCoreTest, ExitAndOffCloseOnceAndTakeNoMoreInput) {
    core.runPcKey(alt('x'));
    EXPECT_EQ(host.take(), (std::vector<std::string>{"close"}));
    type("5");
    core.runCommand(IDM_EXIT);
    core.pointerDown(kWindowWidth - 1, 0, PointerButton::Primary);
    EXPECT_TRUE(host.take().empty()) << "nothing runs while the window closes";

    ManualClock clock2;
    RecordingHost host2;
    ProgramCore core2(host2, clock2, "");
    ASSERT_TRUE(core2.start(embeddedResources()));
    host2.take();
    core2.runCommand(IDM_KEY_FIRST + key::kOrange);
    core2.runCommand(IDM_KEY_FIRST + key::kON);
    const std::vector<std::string> calls = host2.take();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "close"), 1) << "OFF closes the window";
}

TEST_F(ProgramCoreTest, KeysTypedDuringAPasteRunAfterItInOrder) {
    core.runPcKey(control('v'));
    type("+ 3 =");
    EXPECT_EQ(host.take(), (std::vector<std::string>{"read clipboard"}))
        << "the keys wait for the clipboard";
    core.pasteArrived("5");
    EXPECT_EQ(screen(), " 8.00");
    // The last key's announcement is the display at the end.
    ASSERT_FALSE(host.calls.empty());
    EXPECT_EQ(host.calls.back(), "announce Display is 8.00");
}

TEST_F(ProgramCoreTest, APasteAmongTheWaitingKeysWaitsAgain) {
    core.runPcKey(control('v'));
    type("2 +");
    core.runPcKey(control('v'));
    type("=");
    host.take();
    core.pasteArrived("1");
    EXPECT_EQ(screen(), " 12.00  PEND") << "2 keys on after the pasted 1; the second paste asks";
    EXPECT_EQ(host.calls.back(), "read clipboard");
    host.take();
    core.pasteArrived("3");
    EXPECT_EQ(screen(), " 15.00");
}

TEST_F(ProgramCoreTest, AFailedOrRefusedPasteStillRunsTheWaitingKeys) {
    for (bool refused : {false, true}) {
        core.runPcKey(control('v'));
        type("7");
        if (refused) {
            core.pasteArrived("not a number");
        } else {
            core.pasteFailed();
        }
        EXPECT_EQ(screen(), refused ? " 77_" : " 7_") << refused;
    }
    // An answer nobody asked for changes nothing.
    host.take();
    core.pasteArrived("9");
    EXPECT_TRUE(host.take().empty());
}

// The ring holds 64 keys; the ones after are dropped. 35 times "1 +" is 70 keys: 32 of the
// sums run, the last keys are lost.
TEST_F(ProgramCoreTest, WaitingKeysAreBoundedAndTheRestDropped) {
    static_assert(ProgramCore::kWaitingKeyCapacity == 64);
    core.runPcKey(control('v'));
    for (int i = 0; i < 35; ++i) type("1 +");
    type("=");
    core.pasteFailed();
    EXPECT_EQ(screen(), " 32.00  PEND");
    // Typed with no paste waiting, every key runs.
    type("1 =");
    EXPECT_EQ(screen(), " 33.00");
}

TEST_F(ProgramCoreTest, OnlyAChangedDisplayIsAnnounced) {
    struct Step {
        const char* keys;
        std::vector<std::string> announced;
    };
    const Step steps[] = {
        {"1", {"Display is 1"}},
        {"2", {"Display is 12"}},
        {"+", {"Display is 12.00, pending plus"}},
        {"\x1b", {"Display is 0.00"}},
        {"\x1b", {}},  // C again: the same words, nothing said
    };
    for (const Step& step : steps) {
        if (step.keys[0] == '\x1b') {
            PcKeyEvent escape;
            escape.named = NamedKey::Escape;
            core.runPcKey(escape);
        } else {
            type(step.keys);
        }
        std::vector<std::string> announced;
        for (const std::string& call : host.take())
            if (call.starts_with("announce ")) announced.push_back(call.substr(9));
        EXPECT_EQ(announced, step.announced) << step.keys;
    }
    EXPECT_EQ(core.spokenDisplay(), "Display is 0.00");
}

TEST_F(ProgramCoreTest, TheTickRepaintsOnlyWhenTheDisplayChanged) {
    core.timerFired(ProgramTimer::Display);
    EXPECT_TRUE(host.take().empty());
}

TEST_F(ProgramCoreTest, PointerPressesGoToKeysThenTheCloseMarkThenTheDrag) {
    const Point five = centreOf(key::k5);
    core.pointerDown(five.x, five.y, PointerButton::Primary);
    EXPECT_EQ(host.take(), (std::vector<std::string>{kRepaint, "announce Display is 5"}));
    core.pointerUp(five.x, five.y, PointerButton::Primary);
    EXPECT_EQ(host.take(), (std::vector<std::string>{kRepaint}));
    core.pointerUp(five.x, five.y, PointerButton::Primary);
    EXPECT_TRUE(host.take().empty()) << "no key is held";

    // The secondary button is the host's (its menu).
    core.pointerDown(five.x, five.y, PointerButton::Secondary);
    EXPECT_TRUE(host.take().empty());

    // A point of the body: on no key and off the close mark.
    const Point body{4, kWindowHeight / 2};
    ASSERT_LT(keyAtPoint(core.calculator()->keys, body.x, body.y), 0);
    core.pointerDown(body.x, body.y, PointerButton::Primary);
    EXPECT_EQ(host.take(), (std::vector<std::string>{"drag"}));

    ASSERT_TRUE(inCloseMark(kWindowWidth - 1, 0));
    core.pointerDown(kWindowWidth - 1, 0, PointerButton::Primary);
    EXPECT_EQ(host.take(), (std::vector<std::string>{"close"}));
}

// A repaint asks for every pixel the step changed, and for little else: the face rendered
// whole before and after each step differs only inside the rectangles asked for, and a typed
// digit asks for at most a fifth of the face.
TEST_F(ProgramCoreTest, RepaintsCoverEveryChangedPixelAndLittleElse) {
    const Rect whole{0, 0, kWindowWidth, kWindowHeight};
    auto render = [&] {
        SoftwareCanvas canvas(kWindowWidth, kWindowHeight);
        core.paint(canvas, whole);
        return canvas.pixels();
    };
    const Point seven = centreOf(key::k7);
    const Point offKey = centreOf(key::kON);
    struct Step {
        const char* name;
        std::function<void()> run;
        bool small;  // at most a fifth of the face
    };
    const Step steps[] = {
        {"a typed digit", [&] { type("5"); }, true},
        {"a pressed key", [&] { core.pointerDown(seven.x, seven.y, PointerButton::Primary); },
         true},
        {"the key let go", [&] { core.pointerUp(seven.x, seven.y, PointerButton::Primary); }, true},
        {"an operator", [&] { type("+"); }, true},
        {"the orange shift", [&] { core.runCommand(IDM_KEY_FIRST + key::kOrange); }, true},
        {"OFF pressed", [&] { core.pointerDown(offKey.x, offKey.y, PointerButton::Primary); },
         false},
    };
    for (const Step& step : steps) {
        const std::vector<uint32_t> before = render();
        host.repainted.clear();
        step.run();
        const std::vector<uint32_t> after = render();
        int64_t asked = 0;
        for (const Rect& r : host.repainted) asked += int64_t{r.width()} * r.height();
        int missed = 0;
        for (int32_t y = 0; y < kWindowHeight; ++y) {
            for (int32_t x = 0; x < kWindowWidth; ++x) {
                const size_t i = static_cast<size_t>(y) * kWindowWidth + static_cast<size_t>(x);
                if (before[i] == after[i]) continue;
                missed += std::none_of(host.repainted.begin(), host.repainted.end(),
                                       [&](const Rect& r) { return r.contains(x, y); });
            }
        }
        EXPECT_EQ(missed, 0) << step.name << ": changed pixels outside the repaint";
        EXPECT_FALSE(host.repainted.empty()) << step.name;
        if (step.small) {
            EXPECT_LE(asked * 5, int64_t{kWindowWidth} * kWindowHeight) << step.name;
        }
    }
}

TEST_F(ProgramCoreTest, KeyTipsWaitForThePointerToMoveAfterEachPress) {
    const Point five = centreOf(key::k5);
    auto tipAtFive = [&] { return core.keyTipAt(five.x, five.y).has_value(); };
    EXPECT_FALSE(tipAtFive()) << "not before the pointer has moved";
    core.pointerEntered(10, 10);
    EXPECT_FALSE(tipAtFive()) << "entering is no move";
    core.pointerMoved(10, 10);
    EXPECT_FALSE(tipAtFive()) << "a motion where the pointer already was is no move";
    core.pointerMoved(11, 10);
    ASSERT_TRUE(tipAtFive());
    const KeyTipText tip = *core.keyTipAt(five.x, five.y);
    EXPECT_EQ(tip.code, key::k5);
    EXPECT_EQ(tip.area, keyRect(core.calculator()->keys, key::k5));
    EXPECT_NE(tip.text.find("5"), std::string::npos) << tip.text;
    EXPECT_FALSE(core.keyTipAt(4, kWindowHeight / 2).has_value()) << "off the keys";

    // A press of either button, a typed key, or a key's command (an accelerator, a reader's
    // press) pauses the tips until the pointer moves.
    const auto pauses = {+[](ProgramCore& c) { c.pointerDown(4, 400, PointerButton::Secondary); },
                         +[](ProgramCore& c) { c.runPcKey(typed('1')); },
                         +[](ProgramCore& c) { c.runCommand(IDM_KEY_1); }};
    double x = 11;
    for (auto pause : pauses) {
        pause(core);
        EXPECT_FALSE(tipAtFive());
        core.pointerMoved(x, 10);
        EXPECT_FALSE(tipAtFive());
        core.pointerMoved(++x, 10);
        EXPECT_TRUE(tipAtFive());
    }
}

// Copy and Paste lead the menu with the clipboard's first PC keys, and do what those keys do.
TEST_F(ProgramCoreTest, TheMenuStartsWithCopyAndPasteAndTheirKeys) {
    const auto items = core.menuItems();
    ASSERT_GE(items.size(), 3u);
    EXPECT_STREQ(items[0].text, "Copy");
    EXPECT_EQ(items[0].command, IDM_COPY);
    EXPECT_STREQ(items[0].pcKey, "Ctrl+C");
    EXPECT_STREQ(items[1].text, "Paste");
    EXPECT_EQ(items[1].command, IDM_PASTE);
    EXPECT_STREQ(items[1].pcKey, "Ctrl+V");
    EXPECT_EQ(items[2].text, nullptr) << "a separator before the resource menu's items";
    // The keys the menu shows are the keys that do it.
    for (int i : {0, 1}) {
        const KeyboardEntry* entry = keyboardEntryNamed(items[i].pcKey);
        ASSERT_NE(entry, nullptr) << items[i].pcKey;
        EXPECT_EQ(entry->action, i == 0 ? PcAction::Copy : PcAction::Paste);
    }
    type("12");
    host.take();
    core.runCommand(items[0].command);
    EXPECT_EQ(host.take(), (std::vector<std::string>{"copy 12"}));
}

// A refused paste beeps and says so; the display's words come back with the next input,
// even one that changes nothing, and not with the display's tick.
TEST_F(ProgramCoreTest, ARefusedPasteBeepsAndSaysNothingWasPasted) {
    type("12");
    core.runCommand(IDM_PASTE);
    host.take();
    core.pasteArrived("1 234 567,89");
    EXPECT_EQ(host.take(),
              (std::vector<std::string>{"beep", "announce nothing pasted: not a number"}));
    EXPECT_EQ(core.spokenDisplay(), "nothing pasted: not a number");
    EXPECT_EQ(screen(), " 12_") << "the machine is as it was";
    clock.advance(kDisplayTickMs);
    core.timerFired(ProgramTimer::Display);
    EXPECT_TRUE(host.take().empty()) << "the tick leaves the notice to be heard";
    core.runCommand(IDM_KEY_FIRST + key::kRM);
    core.runCommand(IDM_KEY_FIRST + key::kRM);
    EXPECT_EQ(host.take(),
              (std::vector<std::string>{kRepaint, "announce Display is 0.00", kRepaint}));
    // A paste that is taken says nothing of the kind.
    core.runCommand(IDM_PASTE);
    core.pasteArrived("7");
    EXPECT_EQ(host.take(),
              (std::vector<std::string>{"read clipboard", kRepaint, "announce Display is 7"}));
}

// Ctrl+T and the menu's tape item show and hide the tape window; while it shows, every key
// refreshes it; the item's tick follows, whichever way it was closed.
TEST_F(ProgramCoreTest, TheTapeWindowOpensAndClosesAndIsRefreshedAfterEveryKey) {
    const auto tapeItem = [this]() -> const ProgramMenuItem& {
        for (const ProgramMenuItem& item : core.menuItems())
            if (item.command == IDM_TAPE) return item;
        ADD_FAILURE() << "no tape item";
        return core.menuItems()[0];
    };
    EXPECT_NE(std::string(tapeItem().text).find("tape"), std::string::npos);
    EXPECT_STREQ(tapeItem().pcKey, "Ctrl+T");
    EXPECT_TRUE(tapeItem().checkable);
    EXPECT_FALSE(tapeItem().checked);
    type("5");
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "tape refreshed"), 0)
        << "nothing to refresh while the window is hidden";
    host.take();
    EXPECT_TRUE(core.runPcKey(control('t')));
    std::vector<std::string> calls = host.take();
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(calls.begin(), calls.begin() + 3),
              (std::vector<std::string>{"menu changed", "tape shown", "tape refreshed"}));
    EXPECT_TRUE(core.tapeShown());
    EXPECT_TRUE(tapeItem().checked);
    type("+");
    calls = host.take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "tape refreshed"), 1) << "once a key";
    core.pointerDown(centreOf(key::k3).x, centreOf(key::k3).y, PointerButton::Primary);
    core.pointerUp(centreOf(key::k3).x, centreOf(key::k3).y, PointerButton::Primary);
    calls = host.take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "tape refreshed"), 2) << "press and release";
    // Space on the focused key (N, one Tab from the display) is a key like the others.
    PcKeyEvent tab;
    tab.named = NamedKey::Tab;
    EXPECT_TRUE(core.runPcKey(tab));
    host.take();
    EXPECT_TRUE(core.runPcKey(typed(U' ')));
    calls = host.take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "tape refreshed"), 1) << "Space";
    core.runCommand(IDM_TAPE);
    calls = host.take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "tape hidden"), calls.end());
    EXPECT_FALSE(tapeItem().checked);
    // Shown again, then closed by the window's own Escape: the core takes it as hidden.
    core.runCommand(IDM_TAPE);
    host.take();
    core.tapeClosed();
    EXPECT_EQ(host.take(), (std::vector<std::string>{"menu changed", "tape hidden"}));
    EXPECT_FALSE(core.tapeShown());
    core.tapeClosed();
    EXPECT_TRUE(host.take().empty()) << "closed already";
}

// The core records the tape from its start, whether or not the window shows; the registers
// view is brought up to date before each refresh; Copy tape, Save tape and Clear tape.
TEST_F(ProgramCoreTest, TheTapeAndTheRegistersForTheTapeWindow) {
    type("360n6i100000v0fp");
    ASSERT_NE(core.calculator()->tape, nullptr);
    EXPECT_EQ(core.calculator()->tape->size(), 5) << "recorded with the window hidden";
    EXPECT_EQ(core.registers().find("PV"), nullptr) << "the view is not kept up while hidden";
    core.runPcKey(control('t'));
    ASSERT_NE(core.registers().find("PV"), nullptr);
    EXPECT_STREQ(core.registers().find("PV")->value, "100,000.00");
    PcKeyEvent sto = typed('r');
    sto.shift = true;
    type("5");
    core.runPcKey(sto);
    EXPECT_STREQ(core.registers().find("R1")->value, "0.00") << "STO waits for its digit";
    core.runPcKey(typed('1'));
    EXPECT_STREQ(core.registers().find("R1")->value, "5.00");

    host.take();
    core.copyTape();
    ASSERT_EQ(host.take().size(), 1u);
    EXPECT_TRUE(
        host.clipboard.starts_with("360 N\t360.00\n6 I/YR\t6.00\n100,000 PV\t100,000.00\n"
                                   "0 FV\t0.00\nPMT\t-599.55\n"))
        << host.clipboard;

    ScratchFolder scratch{"program_core_tape"};
    const std::string path = scratch.in("tape.txt");
    EXPECT_TRUE(core.saveTape(path));
    EXPECT_TRUE(contents(path).starts_with("360 N: 360.00\n6 I/YR: 6.00\n")) << contents(path);
    EXPECT_FALSE(core.saveTape(scratch.in("no/such/folder/tape.txt")));
    const std::vector<std::string> calls = host.take();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0], "message PC Zantor: The tape could not be saved.\n\n" +
                            scratch.in("no/such/folder/tape.txt") + ": No such file or directory");

    core.runCommand(IDM_CLEAR_TAPE);
    EXPECT_EQ(core.calculator()->tape->size(), 0);
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "tape refreshed"), 2)
        << "the clear and the command's own";
    // Cleared, the next line is the first again.
    type("2+");
    EXPECT_EQ(core.calculator()->tape->size(), 1);
}

TEST_F(ProgramCoreTest, TheMenuHasTheKeepItemBeforeExit) {
    const auto items = core.menuItems();
    ASSERT_GE(items.size(), 2u);
    EXPECT_EQ(items[items.size() - 1].command, IDM_EXIT);
    const ProgramMenuItem& keep = items[items.size() - 2];
    EXPECT_EQ(keep.command, IDM_KEEP_MACHINE);
    EXPECT_STREQ(keep.text, "Keep the machine when closed");
    EXPECT_TRUE(keep.checkable);
    EXPECT_FALSE(keep.checked) << "nowhere to keep it";
}

// The kept machine in a folder of the test's own, and one run of the program on it.
class ProgramCoreKept : public ::testing::Test {
  protected:
    struct Run {
        Run(const Clock& clock, const std::string& folder) : core(host, clock, folder) {
            EXPECT_TRUE(core.start(embeddedResources()));
        }
        bool keeping() const { return core.menuItems()[core.menuItems().size() - 2].checked; }
        RecordingHost host;
        ProgramCore core;
    };

    ScratchFolder scratch{"program_core_kept"};
    const std::string folder = scratch.in("config");
    const std::string machine = folder + "/machine.state";
    ManualClock clock;
};

TEST_F(ProgramCoreKept, TheCheckItemKeepsTheMachineFromEndToStart) {
    {
        Run first(clock, folder);
        first.host.take();
        first.core.runCommand(IDM_KEEP_MACHINE);
        EXPECT_EQ(first.host.take(),
                  (std::vector<std::string>{"menu changed", "start timer 1000"}));
        EXPECT_TRUE(first.keeping());
        first.core.runPcKey(typed('4'));
        first.core.runPcKey(typed('2'));
        first.core.end();
        first.core.end();
        for (const std::string& call : first.host.take())
            EXPECT_FALSE(call.starts_with("problem")) << call;
    }
    EXPECT_TRUE(std::filesystem::exists(machine));
    Run next(clock, folder);
    EXPECT_EQ(screenLine(*next.core.calculator()->display), " 42_");
    EXPECT_EQ(next.core.spokenDisplay(), "Display is 42");
    EXPECT_TRUE(next.keeping());
}

// While the machine is kept it is saved a second after a change, from the timer, never
// inside the key; steady typing saves once a second; an unchanged machine writes nothing.
TEST_F(ProgramCoreKept, SavedAMomentAfterEachChange) {
    Run run(clock, folder);
    ProgramCore& core = run.core;
    RecordingHost& host = run.host;
    core.runPcKey(typed('1'));
    EXPECT_EQ(std::count(host.calls.begin(), host.calls.end(), "start timer 1000"), 0)
        << "nothing to save while the choice is off";
    core.runCommand(IDM_KEEP_MACHINE);
    core.timerFired(ProgramTimer::Save);
    ASSERT_TRUE(std::filesystem::exists(machine)) << "ticked, the machine is kept at once";
    host.take();

    core.runPcKey(typed('7'));
    core.runPcKey(typed('+'));
    EXPECT_EQ(host.take(),
              (std::vector<std::string>{kRepaint, "announce Display is 17", "start timer 1000",
                                        kRepaint, "announce Display is 17.00, pending plus"}))
        << "the first change starts the timer, the next ones find it running";
    const std::string before = contents(machine);
    core.timerFired(ProgramTimer::Save);
    EXPECT_EQ(host.take(), (std::vector<std::string>{"stop timer"}));
    EXPECT_NE(contents(machine), before) << "the keys are saved by the timer, not by the keys";

    // Keys that change nothing saved (the shift on and off again, which the tape joins to the
    // next line): the timer runs, the file is left alone.
    std::filesystem::remove(machine);
    core.runCommand(IDM_KEY_FIRST + key::kOrange);
    core.runCommand(IDM_KEY_FIRST + key::kOrange);
    core.timerFired(ProgramTimer::Save);
    EXPECT_FALSE(std::filesystem::exists(machine)) << "the same text is not written again";

    // The end saves what changed since the last save.
    core.runPcKey(typed('5'));
    core.end();
    EXPECT_TRUE(std::filesystem::exists(machine));
}

TEST_F(ProgramCoreKept, AFailingSaveIsToldOnce) {
    Run run(clock, folder);
    run.core.runCommand(IDM_KEEP_MACHINE);
    // The machine's file cannot be written: a folder stands in its place.
    std::filesystem::create_directories(machine + "/x");
    run.host.take();
    for (char digit : {'1', '2', '3'}) {
        run.core.runPcKey(typed(static_cast<unsigned char>(digit)));
        run.core.timerFired(ProgramTimer::Save);
    }
    run.core.end();
    const std::vector<std::string> calls = run.host.take();
    const auto told = [&calls](const std::string& start) {
        return std::count_if(calls.begin(), calls.end(),
                             [&start](const std::string& c) { return c.starts_with(start); });
    };
    EXPECT_EQ(told("problem " + machine + ": "), 1) << "the file and the system's reason";
    EXPECT_EQ(told("message PC Zantor: The machine could not be kept.\n\n" + machine + ": "), 1);
    EXPECT_EQ(told("menu changed"), 1);
    EXPECT_FALSE(run.keeping()) << "the item shows that nothing is kept";
}

// Chosen again once the place can hold the file, keeping works again.
TEST_F(ProgramCoreKept, AfterAFailedSaveKeepingCanBeChosenAgain) {
    Run run(clock, folder);
    run.core.runCommand(IDM_KEEP_MACHINE);
    std::filesystem::create_directories(machine + "/x");
    run.core.runPcKey(typed('1'));
    run.core.timerFired(ProgramTimer::Save);
    ASSERT_FALSE(run.keeping());
    std::filesystem::remove_all(machine);
    run.core.runCommand(IDM_KEEP_MACHINE);
    EXPECT_TRUE(run.keeping());
    run.core.timerFired(ProgramTimer::Save);
    EXPECT_TRUE(std::filesystem::is_regular_file(machine));
}

// The choice to keep cannot be written where a file stands in the folder's place: a box names
// the file and the reason, the item stays unticked, and nothing else is tried.
TEST_F(ProgramCoreKept, APlaceThatCannotHoldAFileLeavesTheItemUnticked) {
    put(folder, "not a folder");
    Run run(clock, folder);
    for (const std::string& call : run.host.take())
        EXPECT_FALSE(call.starts_with("message") || call.starts_with("problem")) << call;
    run.core.runCommand(IDM_KEEP_MACHINE);
    EXPECT_EQ(run.host.take(),
              (std::vector<std::string>{
                  "menu changed", "problem " + folder + "/settings: Not a directory",
                  "message PC Zantor: The machine cannot be kept there.\n\n" + folder +
                      "/settings: Not a directory\n\nKeeping is off."}));
    EXPECT_FALSE(run.keeping());
    run.core.runPcKey(typed('4'));
    run.core.end();
    for (const std::string& call : run.host.take())
        EXPECT_FALSE(call.starts_with("message")) << call;
}

TEST_F(ProgramCoreKept, AFileThatDoesNotLoadIsReported) {
    std::filesystem::create_directories(folder);
    put(folder + "/settings", "keepMachine yes\n");
    put(machine, "not a machine\n");
    Run run(clock, folder);
    const std::vector<std::string> calls = run.host.take();
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(calls.front().starts_with("problem " + machine + ": ")) << calls.front();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_TRUE(
        calls[1].starts_with("message PC Zantor: The kept machine could not be read, so "
                             "this start is fresh.\n\n" +
                             machine + ": "))
        << calls[1];
    EXPECT_NE(calls[1].find("kept as " + machine + ".bad"), std::string::npos) << calls[1];
    EXPECT_TRUE(std::filesystem::exists(machine + ".bad"));
}

// While the machine is kept the window opens where it was left, inside the work area as the
// screen is now; a move is written with the machine's save, not at each move. Not kept, every
// start is at the reference's place and nothing is written.
TEST_F(ProgramCoreKept, TheWindowOpensWhereItWasLeftWhileKept) {
    const Rect screen{0, 0, 1280, 1024};
    const Point first = windowPosition(screen);
    {
        Run run(clock, folder);
        run.core.windowMoved(Point{633, 322});
        run.core.timerFired(ProgramTimer::Save);
        run.core.end();
        EXPECT_FALSE(std::filesystem::exists(folder)) << "nothing is written while not keeping";
    }
    {
        Run run(clock, folder);
        EXPECT_EQ(run.core.startPosition(screen, kWindowWidth, kWindowHeight), first);
        EXPECT_EQ(run.core.keptPlace(), std::nullopt);
        run.core.runCommand(IDM_KEEP_MACHINE);
        run.core.windowMoved(first);
        run.core.timerFired(ProgramTimer::Save);
        EXPECT_EQ(contents(folder + "/settings"), "keepMachine yes\ntapeShown no\n")
            << "appearing where it was put is no move";
        run.core.runCommand(IDM_KEEP_MACHINE);
        run.core.windowMoved(Point{100, 100});
        run.core.runCommand(IDM_KEEP_MACHINE);
        EXPECT_EQ(contents(folder + "/settings"),
                  "keepMachine yes\nwindowPlace 100 100\ntapeShown no\n")
            << "ticked, the place it stands at is kept";
        run.core.timerFired(ProgramTimer::Save);
        run.host.take();
        for (int x = 101; x <= 633; ++x) run.core.windowMoved(Point{x, 322});
        EXPECT_EQ(run.host.take(), (std::vector<std::string>{"start timer 1000"}))
            << "a drag's moves wait for one save";
        run.core.timerFired(ProgramTimer::Save);
        EXPECT_EQ(contents(folder + "/settings"),
                  "keepMachine yes\nwindowPlace 633 322\ntapeShown no\n");
        run.host.take();
        run.core.windowMoved(Point{633, 322});
        EXPECT_TRUE(run.host.take().empty()) << "the same place asks for no save";
        run.core.windowMoved(Point{1500, 900});
        run.core.end();
    }
    Run next(clock, folder);
    EXPECT_EQ(next.core.keptPlace(), (Point{1500, 900})) << "the end wrote the last place";
    EXPECT_EQ(next.core.startPosition(screen, kWindowWidth, kWindowHeight), (Point{966, 464}))
        << "moved inside a screen smaller than the one it was left on";
    EXPECT_EQ(
        next.core.startPosition(Rect{0, 0, 1280, 994}, 2 * kWindowWidth, 2 * kWindowHeight, 2),
        (Point{652, 0}))
        << "doubled and taller than the work area, at its top";
}

// Whether the tape window was open is kept with the settings while the machine is kept, and
// the next start opens it again; not kept, a start never opens it.
TEST_F(ProgramCoreKept, TheTapeWindowIsKeptOpenWhileKeeping) {
    {
        Run run(clock, folder);
        run.core.runCommand(IDM_TAPE);
        run.core.end();
    }
    {
        Run run(clock, folder);
        EXPECT_FALSE(run.core.tapeShown()) << "not kept";
        run.core.runCommand(IDM_KEEP_MACHINE);
        run.core.runCommand(IDM_TAPE);
        run.core.timerFired(ProgramTimer::Save);
        EXPECT_EQ(contents(folder + "/settings"), "keepMachine yes\ntapeShown yes\n");
        run.core.end();
    }
    ManualClock clock2;
    RecordingHost host;
    ProgramCore core(host, clock2, folder);
    ASSERT_TRUE(core.start(embeddedResources()));
    EXPECT_TRUE(core.tapeShown());
    const std::vector<std::string> calls = host.take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "tape shown"), calls.end());
    EXPECT_NE(std::find(calls.begin(), calls.end(), "tape refreshed"), calls.end());
}

// The tape is kept with the machine: a start brings its lines back, and Clear tape is saved
// like any change.
TEST_F(ProgramCoreKept, TheTapeIsKeptWithTheMachine) {
    {
        Run run(clock, folder);
        run.core.runCommand(IDM_KEEP_MACHINE);
        for (char c : std::string("2+3=")) run.core.runPcKey(typed(static_cast<unsigned char>(c)));
        run.core.end();
    }
    {
        Run run(clock, folder);
        ASSERT_NE(run.core.calculator()->tape, nullptr);
        ASSERT_EQ(run.core.calculator()->tape->size(), 2);
        EXPECT_EQ(run.core.calculator()->tape->keys(1), "3 =");
        EXPECT_EQ(run.core.calculator()->tape->result(1), "5.00");
        run.core.runPcKey(typed('+'));
        EXPECT_EQ(run.core.calculator()->tape->size(), 3) << "the kept tape goes on";
        run.core.runCommand(IDM_CLEAR_TAPE);
        run.core.timerFired(ProgramTimer::Save);
    }
    Run next(clock, folder);
    EXPECT_TRUE(next.core.calculator()->tape == nullptr || next.core.calculator()->tape->empty());
}

}  // namespace
}  // namespace zantor
