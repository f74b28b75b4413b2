// The keyboard focus on the face, run through the program core: Tab and the arrow keys walk
// the keys in the face's reading order, Space presses the focused key, Enter stays =, and the
// ring is drawn (and asked to be repainted) around the focused key only.
#include "frontends/common/key_focus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/display_text.h"
#include "frontends/common/program_core.h"
#include "frontends/common/software_canvas.h"
#include "frontends/common/window_size.h"
#include "pictures/resource_ids.h"
#include "tests/support/quiet_host.h"

namespace zantor {
namespace {

// Writes down the focus moves, the repaints and the announcements; nothing else is asked here.
class FocusHost : public QuietHost {
  public:
    std::vector<std::string> calls;
    std::vector<Rect> repainted;

    void repaint(std::span<const Rect> rects) override {
        repainted.assign(rects.begin(), rects.end());
        calls.push_back("repaint");
    }
    void showFocus(KeyCode code) override { calls.push_back("focus " + std::to_string(code)); }
    void announce(std::string_view spoken) override {
        calls.push_back("announce " + std::string(spoken));
    }

    std::vector<std::string> take() { return std::exchange(calls, {}); }
};

PcKeyEvent named(NamedKey key, bool shift = false) {
    PcKeyEvent event;
    event.named = key;
    event.shift = shift;
    return event;
}

PcKeyEvent typed(char32_t c) {
    PcKeyEvent event;
    event.character = c;
    return event;
}

const PcKeyEvent kTab = named(NamedKey::Tab), kBackTab = named(NamedKey::Tab, true);
const PcKeyEvent kLeft = named(NamedKey::Left), kRight = named(NamedKey::Right);
const PcKeyEvent kUp = named(NamedKey::Up), kDown = named(NamedKey::Down);
const PcKeyEvent kSpace = typed(U' ');

class KeyFocusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(core.start(embeddedResources()));
        host.take();
    }
    void press(const PcKeyEvent& event, int times = 1) {
        for (int i = 0; i < times; ++i) EXPECT_TRUE(core.runPcKey(event));
    }
    // Back to the display, then Tab into the keys and on to `code`.
    void focusOn(KeyCode code) {
        while (core.focusedKey() != kFocusOnDisplay) press(kBackTab);
        press(kTab, readingPlaceOfKey(code) + 1);
        ASSERT_EQ(core.focusedKey(), code);
        host.take();
    }
    std::string screen() const { return screenLine(*core.calculator()->display); }
    Rect rectOf(KeyCode code) const { return keyRect(core.calculator()->keys, code); }
    SoftwareCanvas painted() const {
        SoftwareCanvas canvas;
        core.paint(canvas, Rect{0, 0, kWindowWidth, kWindowHeight});
        return canvas;
    }

    ManualClock clock;
    FocusHost host;
    ProgramCore core{host, clock, ""};
};

TEST_F(KeyFocusTest, KeysAndArrowsWalkTheReadingOrder) {
    struct Step {
        const char* name;
        PcKeyEvent key;
        KeyCode focus;
    };
    const Step steps[] = {
        {"Tab enters the keys at the top left", kTab, key::kN},
        {"Tab goes on along the row", kTab, key::kIYR},
        {"Right", kRight, key::kPV},
        {"Down goes to the row below", kDown, key::kCST},
        {"Down again", kDown, key::kCFj},
        {"Left", kLeft, key::kPercent},
        {"Up", kUp, key::kMU},
        {"Left again", kLeft, key::kINPUT},
        {"Shift+Tab goes back in reading order", kBackTab, key::kFV},
        {"Tab at a row's end goes to the next row's start", kTab, key::kINPUT},
    };
    EXPECT_EQ(core.focusedKey(), kFocusOnDisplay) << "the display has the focus at the start";
    for (const Step& s : steps) {
        host.take();
        EXPECT_TRUE(core.runPcKey(s.key)) << s.name;
        EXPECT_EQ(core.focusedKey(), s.focus) << s.name;
        EXPECT_EQ(host.take(),
                  (std::vector<std::string>{"repaint", "focus " + std::to_string(s.focus)}))
            << s.name;
    }
    // Through the digit block's curve: the rows are the face's rows, not the keys' tops.
    focusOn(key::k7);
    press(kDown);
    EXPECT_EQ(core.focusedKey(), key::k4);
    press(kDown, 2);
    EXPECT_EQ(core.focusedKey(), key::k0);
}

TEST_F(KeyFocusTest, TheEdgesHoldAndTabReturnsToTheDisplay) {
    struct Edge {
        const char* name;
        KeyCode from;
        PcKeyEvent key;
    };
    const Edge edges[] = {
        {"Left at a row's start", key::kINPUT, kLeft},
        {"Right at a row's end", key::kMAR, kRight},
        {"Up on the top row", key::kPV, kUp},
        {"Down on the bottom row", key::kEquals, kDown},
    };
    for (const Edge& e : edges) {
        focusOn(e.from);
        // Still ours, so the system never moves its own focus out of the face.
        EXPECT_TRUE(core.runPcKey(e.key)) << e.name;
        EXPECT_EQ(core.focusedKey(), e.from) << e.name;
        EXPECT_TRUE(host.take().empty()) << e.name << ": no move, nothing to say or draw";
    }

    focusOn(key::kAdd);  // the last key
    press(kTab);
    EXPECT_EQ(core.focusedKey(), kFocusOnDisplay);
    EXPECT_EQ(host.take(), (std::vector<std::string>{"repaint", "focus -1"}));
    EXPECT_EQ(host.repainted, (std::vector<Rect>{rectOf(key::kAdd)}));
    press(kBackTab);
    EXPECT_EQ(core.focusedKey(), key::kAdd) << "Shift+Tab from the display takes the last key";
    press(kTab);
    press(kTab);
    press(kBackTab);
    EXPECT_EQ(core.focusedKey(), kFocusOnDisplay) << "Shift+Tab from the first key";

    // On the display the arrows and Space are nobody's here; Ctrl+Tab and Alt+Tab neither.
    PcKeyEvent controlTab = kTab, altTab = kTab;
    controlTab.control = true;
    altTab.alt = true;
    host.take();
    for (const PcKeyEvent& e : {kLeft, kRight, kUp, kDown, kSpace, controlTab, altTab})
        EXPECT_FALSE(core.runPcKey(e));
    EXPECT_TRUE(host.take().empty());
}

TEST_F(KeyFocusTest, SpacePressesTheFocusedKeyAsAClickDoes) {
    focusOn(key::k5);
    press(kSpace);
    EXPECT_EQ(host.take(), (std::vector<std::string>{"repaint", "announce Display is 5"}));
    EXPECT_EQ(core.focusedKey(), key::k5);
    // The orange key latches through its release, and the next key's release puts it out:
    // orange then − is √x, and − alone again waits for a number.
    press(kLeft, 2);
    ASSERT_EQ(core.focusedKey(), key::kOrange);
    press(kSpace);
    press(kRight, 4);
    ASSERT_EQ(core.focusedKey(), key::kMultiply);
    press(kDown);  // the − key, on the row below
    ASSERT_EQ(core.focusedKey(), key::kSubtract);
    press(kSpace);
    EXPECT_EQ(screen(), " 2.24");
    press(kSpace);
    EXPECT_TRUE(core.runPcKey(typed('1')));
    EXPECT_TRUE(core.runPcKey(named(NamedKey::Enter)));
    EXPECT_EQ(screen(), " 1.24");
    EXPECT_FALSE(core.calculator()->keyDown) << "no key is left held";
}

// Space typed while the clipboard is read waits for the paste, like every key.
TEST_F(KeyFocusTest, SpaceWaitsForAPasteInOrder) {
    focusOn(key::kAdd);
    PcKeyEvent paste = typed(U'v');
    paste.control = true;
    EXPECT_TRUE(core.runPcKey(paste));
    EXPECT_TRUE(core.runPcKey(kSpace));
    core.pasteArrived("7");
    core.runPcKey(typed(U'2'));
    core.runPcKey(named(NamedKey::Enter));
    EXPECT_EQ(screen(), " 9.00") << "7, then + by Space, then 2 =";
}

TEST_F(KeyFocusTest, EnterIsEqualsAndTypedKeysOrClicksLeaveTheFocus) {
    focusOn(key::k7);
    for (char32_t c : U"2+3") core.runPcKey(typed(c));
    EXPECT_TRUE(core.runPcKey(named(NamedKey::Enter)));
    EXPECT_EQ(screen(), " 5.00") << "Enter is =, not the focused 7";
    const Rect nine = rectOf(key::k9);
    core.pointerDown((nine.left + nine.right) / 2, (nine.top + nine.bottom) / 2,
                     PointerButton::Primary);
    core.pointerUp((nine.left + nine.right) / 2, (nine.top + nine.bottom) / 2,
                   PointerButton::Primary);
    EXPECT_EQ(screen(), " 9_");
    EXPECT_EQ(core.focusedKey(), key::k7);
    for (const std::string& call : host.take()) EXPECT_NE(call.rfind("focus", 0), 0u) << call;
}

TEST_F(KeyFocusTest, TheRingIsRepaintedWhereItWasAndIs) {
    press(kTab);
    EXPECT_EQ(host.repainted, (std::vector<Rect>{rectOf(key::kN)}));
    press(kDown);
    EXPECT_EQ(host.repainted, (std::vector<Rect>{rectOf(key::kN), rectOf(key::kINPUT)}));
}

TEST_F(KeyFocusTest, TheRingIsDrawnOnTheFocusedKeyAlone) {
    const SoftwareCanvas bare = painted();
    SoftwareCanvas face;
    core.calculator()->paint(face, Rect{0, 0, kWindowWidth, kWindowHeight});
    EXPECT_EQ(bare.pixels(), face.pixels()) << "no ring while the display has the focus";

    focusOn(key::kPV);
    const SoftwareCanvas ringed = painted();
    const Rect box = rectOf(key::kPV);
    int changed = 0;
    for (int32_t y = 0; y < kWindowHeight; ++y) {
        for (int32_t x = 0; x < kWindowWidth; ++x) {
            if (ringed.pixel(x, y) == bare.pixel(x, y)) continue;
            ++changed;
            ASSERT_TRUE(box.contains(x, y))
                << "a pixel outside the key changed at " << x << "," << y;
        }
    }
    EXPECT_GT(changed, box.width() * 2) << "the ring shows";
    EXPECT_EQ(ringed.pixel(box.left, box.top), 0xFFFFFFu);
    EXPECT_EQ(ringed.pixel(box.left + 2, box.top + 2), 0x000000u);
    EXPECT_EQ(ringed.pixel(box.left + 3, box.top + 3), bare.pixel(box.left + 3, box.top + 3));

    // A clip that misses the ring draws none of it.
    SoftwareCanvas clipped;
    core.paint(clipped, Rect{0, 0, kWindowWidth, box.top});
    SoftwareCanvas clippedBare;
    core.calculator()->paint(clippedBare, Rect{0, 0, kWindowWidth, box.top});
    EXPECT_EQ(clipped.pixels(), clippedBare.pixels());

    press(kBackTab, readingPlaceOfKey(key::kPV) + 1);
    EXPECT_EQ(painted().pixels(), bare.pixels()) << "back on the display, the face is bare";
}

}  // namespace
}  // namespace zantor
