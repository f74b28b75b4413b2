// Feeds the saved-state reader any bytes, and good saved states (of this version and the ones
// before) with edits the input gives. A text it refuses must leave a fresh machine; a text it
// takes must save back to the same text (an older one as the newest, and one whose tape's
// section was dropped as one without it, each of which then saves back unchanged), and the
// machine loaded from it must keep its invariants under every key.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "display/clock.h"
#include "engine/calculator.h"
#include "engine/key_script.h"
#include "engine/machine_state.h"
#include "frontends/common/tape.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/machine_invariants.h"
#include "pictures/resource_ids.h"

namespace zantor {
namespace {

using fuzz::breach;

// Machines a user could leave behind: each reaches fields the others leave at their start.
constexpr const char* kScripts[] = {
    "",
    "360 N 6 I/YR 100000 PV PMT AMORT = =",
    "BEG/END 1000 +/- CFj 300 CFj 4 Nj CFj 10 I/YR NPV RCL CFj .",
    "1 INPUT 2 Σ+ 2 INPUT 4 Σ+ 3 INPUT 7 Σ+ x̄,ȳ",
    "DISP 4 ./, 2 × ( 3 + ( 4 - 5 STO + 3 RCL",
    "7 STO 9 3 →M 2 × K 3 = 200 + 10 % 1234.5 E 7 +/-",
    "1 ÷ 3 = DISP = ORANGE",
    "9 n! 171 n! 1 E 99 x² x² x² ( 2 y^x",
};

const std::string& freshText() {
    static const std::string text = [] {
        ManualClock clock;
        Calculator calc(clock);
        calc.loadWithoutPictures();
        return saveState(calc);
    }();
    return text;
}

const std::vector<std::string>& goodTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        for (const char* script : kScripts) {
            ManualClock clock;
            Calculator calc(clock);
            calc.loadWithoutPictures();
            const Tape tape(calc);  // the keys' own tape, for the edits to reach too
            if (!runKeys(calc, clock, script)) breach("a seed script names an unknown key");
            out.push_back(saveState(calc));
        }
        // The statistics machine as version 2 wrote it, without the tape's section after the
        // fields, and as version 1 wrote it, without the sums about the mean too.
        std::string second = out[3];
        const size_t tapeStart = second.find("\ntape ");
        if (tapeStart == std::string::npos) breach("the tape's section is not in its text");
        second.erase(tapeStart + 1, second.size() - tapeStart - 1 - 4);  // up to "end\n"
        std::string older = second;
        second.replace(0, kStateHeader.size(), "pc-zantor-state 2");
        out.push_back(second);
        for (const char* name :
             {"meanX", "meanXRest", "meanY", "meanYRest", "momentXX", "momentXXRest", "momentYY",
              "momentYYRest", "momentXY", "momentXYRest"}) {
            const size_t start = older.find("\n" + std::string(name) + " ");
            if (start == std::string::npos) breach("a field of version 2 is not in its text");
            older.erase(start, older.find('\n', start + 1) - start);
        }
        older.replace(0, kStateHeader.size(), "pc-zantor-state 1");
        out.push_back(older);
        return out;
    }();
    return texts;
}

// Every key under every shift, with the message time passing now and then.
void pressEveryKey(Calculator& calc, ManualClock& clock) {
    for (int shift : {-1, key::kOrange, key::kPurple}) {
        for (KeyCode code = 0; code < kKeyCount; ++code) {
            if (shift >= 0) calc.pressCommand(IDM_KEY_FIRST + shift);
            calc.pressCommand(IDM_KEY_FIRST + code);
            if (!calc.isOn) calc.pressCommand(IDM_KEY_FIRST + key::kON);
            if (code % 8 == 0) {
                clock.advance(900);
                calc.tick();
            }
            checkInvariants(calc);
        }
    }
}

void check(std::string_view text, bool keysAfter) {
    ManualClock clock;
    clock.set(4000000000u);  // near the tick count's wrap
    Calculator calc(clock);
    calc.loadWithoutPictures();
    // Something to lose: a refused text must not leave any of it behind.
    runKeys(calc, clock, "5 STO 1 2 + DISP 3");
    std::string reason;
    if (!loadState(calc, text, reason)) {
        if (reason.empty() || reason.find('\n') != std::string::npos) {
            breach("a refusal without its one line of reason");
        }
        if (saveState(calc) != freshText()) breach("a refused text left more than a fresh machine");
        return;
    }
    const std::string saved = saveState(calc);
    const std::string newest = std::string(kStateHeader) + "\n";
    if (reason.find('\n') != std::string::npos) breach("a dropped tape's reason of lines");
    if (!reason.empty() && calc.tape && !calc.tape->empty()) breach("a dropped tape left lines");
    if (reason.empty() && text.substr(0, newest.size()) == newest) {
        if (saved != text) breach("an accepted text does not save back unchanged");
    } else {
        // An older text, or one whose tape's section was dropped: it saves as the newest with
        // what was kept, and that text saves back unchanged.
        if (saved.substr(0, newest.size()) != newest) breach("an older text saves as no newest");
        ManualClock againClock;
        againClock.set(clock.nowMs());
        Calculator again(againClock);
        again.loadWithoutPictures();
        if (!loadState(again, saved, reason) || !reason.empty() || saveState(again) != saved) {
            breach("a text saves as a text that does not save back unchanged");
        }
    }
    checkInvariants(calc);
    if (keysAfter) pressEveryKey(calc, clock);
}

// Edits as the input gives them, four bytes each: what, where (two bytes), which byte.
std::string edited(const std::string& good, const uint8_t* data, size_t size) {
    std::string text = good;
    for (size_t i = 0; i + 4 <= size; i += 4) {
        const size_t at = (data[i + 1] | data[i + 2] << 8) % (text.size() + 1);
        const char byte = static_cast<char>(data[i + 3]);
        switch (data[i] % 4) {
            case 0:
                if (at < text.size()) text[at] = byte;
                break;
            case 1:
                text.insert(at, 1, byte);
                break;
            case 2:
                text.erase(at, std::min<size_t>(1 + data[i + 3] % 16, text.size() - at));
                break;
            default:
                text.resize(at);
                break;
        }
    }
    return text;
}

}  // namespace
}  // namespace zantor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const zantor::fuzz::SlowestInput timed;
    using namespace zantor;
    check(std::string_view(reinterpret_cast<const char*>(data), size), false);
    if (size >= 1) {
        const std::vector<std::string>& good = goodTexts();
        check(edited(good[data[0] % good.size()], data + 1, size - 1), true);
    }
    return 0;
}
