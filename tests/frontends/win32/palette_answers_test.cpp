// The palette messages' answers on palette-based and true-colour devices.
#include "frontends/win32/palette_answers.h"

#include <gtest/gtest.h>

#include <string>

#include "display/test_names.h"

namespace zantor {
namespace {

// A device that records every step, so a test sees the order of the calls and that the
// device context is always given back.
class RecordingDevice : public PaletteDevice {
  public:
    // The first three fields script the device's replies and are set before the call under test;
    // log gathers the steps in order.
    bool paletteDevice = true;
    bool selectionWorks = true;
    unsigned entriesChanged = 0;
    std::string log;

    // Steps end in a space except release, so an expected string ends in "release", and a step
    // logged after it would break the comparison.
    void acquire() override { log += "get "; }
    void release() override { log += "release"; }
    // Leaves no trace in the log, so the expected steps do not fix when or how often this is
    // asked.
    bool paletteBased() override { return paletteDevice; }
    bool selectPalette(bool background) override {
        log += background ? "select-bg " : "select-fg ";
        // The step is logged even when the selection fails, so that row shows a select with no
        // realize or restore after it.
        return selectionWorks;
    }
    unsigned realizePalette() override {
        log += "realize ";
        return entriesChanged;
    }
    void restorePalette(bool background) override {
        log += background ? "restore-bg " : "restore-fg ";
    }
    void invalidate() override { log += "invalidate "; }
};

// One row runs through all three tests; the last three fields are the expected results.
struct DeviceCase {
    const char* what;
    // Goes to the answer function as an argument, whereas paletteDevice describes the device
    // itself.
    bool hasPalette;
    bool paletteDevice;
    bool selectionWorks;
    unsigned entriesChanged;
    // The realised count where realising happens; a failed selection or a true-colour device gives
    // 0 even though entriesChanged is 37.
    int queryAnswer;
    const char* foregroundSteps;  // WM_QUERYNEWPALETTE and WM_PALETTECHANGED
    // Never holds an invalidate, even with 37 entries changed.
    const char* activateSteps;
};

class PaletteAnswersTest : public ::testing::TestWithParam<DeviceCase> {
  protected:
    // Returns a fresh device for each call, so every test starts with an empty log.
    RecordingDevice device() const {
        RecordingDevice d;
        d.paletteDevice = GetParam().paletteDevice;
        d.selectionWorks = GetParam().selectionWorks;
        d.entriesChanged = GetParam().entriesChanged;
        return d;
    }
};

TEST_P(PaletteAnswersTest, QueryNewPaletteRealisesInTheForeground) {
    const DeviceCase& c = GetParam();
    RecordingDevice d = device();
    EXPECT_EQ(answerQueryNewPalette(d, c.hasPalette), c.queryAnswer) << c.what;
    EXPECT_EQ(d.log, c.foregroundSteps) << c.what;
}

TEST_P(PaletteAnswersTest, PaletteChangedRealisesAgainAndSaysWhetherThereIsAPalette) {
    const DeviceCase& c = GetParam();
    RecordingDevice d = device();
    // The answer follows hasPalette alone: a failed selection or a true-colour device still gives
    // true.
    EXPECT_EQ(answerPaletteChanged(d, c.hasPalette), c.hasPalette) << c.what;
    EXPECT_EQ(d.log, c.foregroundSteps) << c.what;
}

TEST_P(PaletteAnswersTest, ActivateRealisesInTheBackgroundWithoutRepainting) {
    const DeviceCase& c = GetParam();
    RecordingDevice d = device();
    // True in every row, even without a palette, where the context is still taken and given back.
    EXPECT_TRUE(answerActivate(d, c.hasPalette)) << c.what;
    EXPECT_EQ(d.log, c.activateSteps) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Devices, PaletteAnswersTest,
    ::testing::Values(DeviceCase{"palette device, system palette moved", true, true, true, 37, 37,
                                 "get select-fg realize invalidate restore-fg release",
                                 "get select-bg realize restore-bg release"},
                      DeviceCase{"palette device, nothing changed: no repaint", true, true, true, 0,
                                 0, "get select-fg realize restore-fg release",
                                 "get select-bg realize restore-bg release"},
                      DeviceCase{"palette device, selection failed", true, true, false, 37, 0,
                                 "get select-fg release", "get select-bg release"},
                      DeviceCase{"true-colour device: only the context is taken", true, false, true,
                                 37, 0, "get release", "get release"},
                      // Without a palette the foreground answers do not even take the context.
                      DeviceCase{"no palette", false, true, true, 37, 0, "", "get release"}),
    [](const auto& info) { return testing::nameOfText(info.param.what); });

}  // namespace
}  // namespace zantor
