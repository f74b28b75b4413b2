/*
 * Translates between key strokes and their written names, in both directions, from one constant
 * table. Each entry pairs a name with a shift and key code, and an alias also points to the label
 * it stands for. Going from stroke to text, the aliases are skipped so that a stroke has one
 * label; going from text to stroke, labels and aliases count alike. The text search compares names
 * through a helper that ignores spaces, first exactly and then without regard to case.
 */
#include "engine/key_names.h"

#include <array>
#include <cctype>

namespace zantor {
namespace {

// Wraps a bare white-label code as a stroke, as key::orange and key::purple do for the shifted
// labels.
constexpr KeyStroke plain(KeyCode code) {
    return KeyStroke{ShiftState::kNone, code};
}

// The third field is null for a label and holds the label's text for an alias, which is how
// keyLabel tells them apart. An alias must repeat the stroke of its label. The array deduces its
// size from the entries, so a new name needs no count changed.
constexpr std::array kNames = {
    // The white labels.
    KeyName{"ON", plain(key::kON), nullptr},
    KeyName{"0", plain(key::k0), nullptr},
    KeyName{".", plain(key::kPoint), nullptr},
    KeyName{"=", plain(key::kEquals), nullptr},
    KeyName{"+", plain(key::kAdd), nullptr},
    KeyName{"C", plain(key::kC), nullptr},
    KeyName{"1", plain(key::k1), nullptr},
    KeyName{"2", plain(key::k2), nullptr},
    KeyName{"3", plain(key::k3), nullptr},
    KeyName{"-", plain(key::kSubtract), nullptr},
    KeyName{"ORANGE", plain(key::kOrange), nullptr},
    KeyName{"4", plain(key::k4), nullptr},
    KeyName{"5", plain(key::k5), nullptr},
    KeyName{"6", plain(key::k6), nullptr},
    KeyName{"×", plain(key::kMultiply), nullptr},
    KeyName{"PURPLE", plain(key::kPurple), nullptr},
    KeyName{"7", plain(key::k7), nullptr},
    KeyName{"8", plain(key::k8), nullptr},
    KeyName{"9", plain(key::k9), nullptr},
    KeyName{"÷", plain(key::kDivide), nullptr},
    KeyName{"+/-", plain(key::kChangeSign), nullptr},
    KeyName{"RCL", plain(key::kRCL), nullptr},
    KeyName{"→M", plain(key::kToM), nullptr},
    KeyName{"RM", plain(key::kRM), nullptr},
    KeyName{"M+", plain(key::kMPlus), nullptr},
    KeyName{"K", plain(key::kK), nullptr},
    KeyName{"%", plain(key::kPercent), nullptr},
    KeyName{"CFj", plain(key::kCFj), nullptr},
    KeyName{"Σ+", plain(key::kSigmaPlus), nullptr},
    KeyName{"←", plain(key::kBackspace), nullptr},
    KeyName{"INPUT", plain(key::kINPUT), nullptr},
    KeyName{"MU", plain(key::kMU), nullptr},
    KeyName{"CST", plain(key::kCST), nullptr},
    KeyName{"PRC", plain(key::kPRC), nullptr},
    KeyName{"MAR", plain(key::kMAR), nullptr},
    KeyName{"N", plain(key::kN), nullptr},
    KeyName{"I/YR", plain(key::kIYR), nullptr},
    KeyName{"PV", plain(key::kPV), nullptr},
    KeyName{"PMT", plain(key::kPMT), nullptr},
    KeyName{"FV", plain(key::kFV), nullptr},
    // The orange labels.
    KeyName{"OFF", key::kOFF, nullptr},
    KeyName{"./,", key::kMarks, nullptr},
    KeyName{"DISP", key::kDISP, nullptr},
    KeyName{"x²", key::kSquare, nullptr},
    KeyName{"C ALL", key::kCALL, nullptr},
    KeyName{"e^x", key::kExp, nullptr},
    KeyName{"LN", key::kLN, nullptr},
    KeyName{"n!", key::kFactorial, nullptr},
    KeyName{"√x", key::kSquareRoot, nullptr},
    KeyName{"x̂,r", key::kXHatR, nullptr},
    KeyName{"ŷ,m", key::kYHatM, nullptr},
    KeyName{"x̄w", key::kXBarW, nullptr},
    KeyName{"y^x", key::kPower, nullptr},
    KeyName{"x̄,ȳ", key::kXBarYBar, nullptr},
    KeyName{"Sx,Sy", key::kSxSy, nullptr},
    KeyName{"σx,σy", key::kSigmaXSigmaY, nullptr},
    KeyName{"1/x", key::kReciprocal, nullptr},
    KeyName{"E", key::kE, nullptr},
    KeyName{"STO", key::kSTO, nullptr},
    KeyName{"CLΣ", key::kCLSigma, nullptr},
    KeyName{"(", key::kOpenParen, nullptr},
    KeyName{")", key::kCloseParen, nullptr},
    KeyName{"SWAP", key::kSWAP, nullptr},
    KeyName{"%CHG", key::kPercentChange, nullptr},
    KeyName{"Nj", key::kNj, nullptr},
    KeyName{"Σ-", key::kSigmaMinus, nullptr},
    KeyName{"RND", key::kRND, nullptr},
    KeyName{"IRR/YR", key::kIRRYR, nullptr},
    KeyName{"NPV", key::kNPV, nullptr},
    KeyName{"BEG/END", key::kBEGEND, nullptr},
    KeyName{"xP/YR", key::kXPYR, nullptr},
    KeyName{"NOM%", key::kNOM, nullptr},
    KeyName{"EFF%", key::kEFF, nullptr},
    KeyName{"P/YR", key::kPYR, nullptr},
    KeyName{"AMORT", key::kAMORT, nullptr},
    // The purple labels.
    KeyName{"n", key::kStatN, nullptr},
    KeyName{"Σx", key::kSumX, nullptr},
    KeyName{"Σy", key::kSumY, nullptr},
    KeyName{"Σx²", key::kSumX2, nullptr},
    KeyName{"Σy²", key::kSumY2, nullptr},
    KeyName{"Σxy", key::kSumXY, nullptr},
    // ASCII aliases for the labels that are not plain ASCII.
    KeyName{"*", plain(key::kMultiply), "×"},
    KeyName{"x", plain(key::kMultiply), "×"},
    KeyName{"/", plain(key::kDivide), "÷"},
    KeyName{"->M", plain(key::kToM), "→M"},
    KeyName{"S+", plain(key::kSigmaPlus), "Σ+"},
    KeyName{"<-", plain(key::kBackspace), "←"},
    KeyName{"x^2", key::kSquare, "x²"},
    KeyName{"sqrt", key::kSquareRoot, "√x"},
    KeyName{"xhat,r", key::kXHatR, "x̂,r"},
    KeyName{"yhat,m", key::kYHatM, "ŷ,m"},
    KeyName{"xbarw", key::kXBarW, "x̄w"},
    KeyName{"xbar,ybar", key::kXBarYBar, "x̄,ȳ"},
    KeyName{"sigmax,sigmay", key::kSigmaXSigmaY, "σx,σy"},
    KeyName{"CLS", key::kCLSigma, "CLΣ"},
    KeyName{"S-", key::kSigmaMinus, "Σ-"},
    KeyName{"sumx", key::kSumX, "Σx"},
    KeyName{"sumy", key::kSumY, "Σy"},
    KeyName{"sumx2", key::kSumX2, "Σx²"},
    KeyName{"sumy2", key::kSumY2, "Σy²"},
    KeyName{"sumxy", key::kSumXY, "Σxy"},
};

// Compares two names with spaces ignored, exactly or ignoring ASCII case.
bool sameName(std::string_view a, std::string_view b, bool ignoreCase) {
    // Each name has its own index, because spaces are skipped separately: "C ALL" and "CALL" match
    // although their lengths differ.
    size_t i = 0, j = 0;
    while (true) {
        while (i < a.size() && a[i] == ' ') ++i;
        while (j < b.size() && b[j] == ' ') ++j;
        // Spaces were skipped just above, so trailing ones do not count. If only one name has
        // ended, the other has characters left and they differ: "sumx" against "sumx2" stops here
        // with false.
        if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
        // std::tolower is defined only for unsigned char values and EOF, and the bytes of a name
        // such as "Σx" may be negative as plain char.
        unsigned char ca = static_cast<unsigned char>(a[i]);
        unsigned char cb = static_cast<unsigned char>(b[j]);
        if (ignoreCase) {
            ca = static_cast<unsigned char>(std::tolower(ca));
            cb = static_cast<unsigned char>(std::tolower(cb));
        }
        if (ca != cb) return false;
        ++i;
        ++j;
    }
}

}  // namespace

// The view covers aliases as well as labels, and stays valid for the whole run because the table
// is static.
std::span<const KeyName> keyNames() {
    return kNames;
}

// Gives the label for a stroke, or null when it has none: a shift key, an unlabelled pair such as
// purple with ON, or a value out of range. Orange with code 5 gives "C ALL". The text is a string
// literal, so the caller must not free it.
const char* keyLabel(KeyStroke stroke) {
    // One look-up table built from the names on first use: the tape asks on every key.
    static const auto labels = [] {
        // The braces set every slot to null, and slots that no entry fills keep that as their
        // answer.
        std::array<std::array<const char*, kKeyCount>, kShiftCount> table{};
        for (const KeyName& entry : kNames) {
            const auto shift = static_cast<size_t>(entry.stroke.shift);
            const auto code = static_cast<size_t>(entry.stroke.code);
            // "×", "*" and "x" share one stroke; skipping aliases leaves "×" in the slot. The null
            // test lets the first label win if two ever name the same stroke.
            if (entry.aliasOf == nullptr && table[shift][code] == nullptr) {
                table[shift][code] = entry.name;
            }
        }
        // The shift keys are pressed, not named on the tape.
        for (auto& row : table) row[key::kOrange] = row[key::kPurple] = nullptr;
        return table;
    }();
    const auto shift = static_cast<int>(stroke.shift);
    // Checked while the values are still signed: cast to size_t, a negative one would become a
    // huge index.
    if (shift < 0 || shift >= kShiftCount || stroke.code < 0 || stroke.code >= kKeyCount) {
        return nullptr;
    }
    return labels[static_cast<size_t>(shift)][static_cast<size_t>(stroke.code)];
}

// Finds the stroke for a typed name, or nothing if no entry matches, as with an empty or blank
// name. "call" fails the exact pass, then matches "C ALL" and gives orange with code 5.
std::optional<KeyStroke> findKeyName(std::string_view name) {
    for (const KeyName& entry : kNames) {
        // Exact matches must come first because "N" and "n" are different keys: the white label
        // with code 35, and purple with code 11.
        if (sameName(name, entry.name, false)) return entry.stroke;
    }
    // Without an exact match, case is ignored unless that leaves the name ambiguous.
    std::optional<KeyStroke> found;
    for (const KeyName& entry : kNames) {
        if (!sameName(name, entry.name, true)) continue;
        // Several matches are fine while they lead to the same stroke; only a different shift or
        // code makes the name ambiguous.
        if (found && (found->shift != entry.stroke.shift || found->code != entry.stroke.code)) {
            return std::nullopt;
        }
        found = entry.stroke;
    }
    return found;
}

}  // namespace zantor
