#include "engine/key_names.h"

#include <array>
#include <cctype>

namespace zantor {
namespace {

constexpr KeyStroke plain(KeyCode code) {
    return KeyStroke{shift::kNone, code};
}
constexpr KeyStroke orange(KeyCode code) {
    return KeyStroke{shift::kOrange, code};
}
constexpr KeyStroke purple(KeyCode code) {
    return KeyStroke{shift::kPurple, code};
}

constexpr std::array kNames = {
    // The white labels.
    KeyName{"ON", plain(0), nullptr},
    KeyName{"0", plain(1), nullptr},
    KeyName{".", plain(2), nullptr},
    KeyName{"=", plain(3), nullptr},
    KeyName{"+", plain(4), nullptr},
    KeyName{"C", plain(5), nullptr},
    KeyName{"1", plain(6), nullptr},
    KeyName{"2", plain(7), nullptr},
    KeyName{"3", plain(8), nullptr},
    KeyName{"-", plain(9), nullptr},
    KeyName{"ORANGE", plain(10), nullptr},
    KeyName{"4", plain(11), nullptr},
    KeyName{"5", plain(12), nullptr},
    KeyName{"6", plain(13), nullptr},
    KeyName{"×", plain(14), nullptr},
    KeyName{"PURPLE", plain(15), nullptr},
    KeyName{"7", plain(16), nullptr},
    KeyName{"8", plain(17), nullptr},
    KeyName{"9", plain(18), nullptr},
    KeyName{"÷", plain(19), nullptr},
    KeyName{"+/-", plain(20), nullptr},
    KeyName{"RCL", plain(21), nullptr},
    KeyName{"→M", plain(22), nullptr},
    KeyName{"RM", plain(23), nullptr},
    KeyName{"M+", plain(24), nullptr},
    KeyName{"K", plain(25), nullptr},
    KeyName{"%", plain(26), nullptr},
    KeyName{"CFj", plain(27), nullptr},
    KeyName{"Σ+", plain(28), nullptr},
    KeyName{"←", plain(29), nullptr},
    KeyName{"INPUT", plain(30), nullptr},
    KeyName{"MU", plain(31), nullptr},
    KeyName{"CST", plain(32), nullptr},
    KeyName{"PRC", plain(33), nullptr},
    KeyName{"MAR", plain(34), nullptr},
    KeyName{"N", plain(35), nullptr},
    KeyName{"I/YR", plain(36), nullptr},
    KeyName{"PV", plain(37), nullptr},
    KeyName{"PMT", plain(38), nullptr},
    KeyName{"FV", plain(39), nullptr},
    // The orange labels.
    KeyName{"OFF", orange(0), nullptr},
    KeyName{"./,", orange(2), nullptr},
    KeyName{"DISP", orange(3), nullptr},
    KeyName{"x²", orange(4), nullptr},
    KeyName{"C ALL", orange(5), nullptr},
    KeyName{"e^x", orange(6), nullptr},
    KeyName{"LN", orange(7), nullptr},
    KeyName{"n!", orange(8), nullptr},
    KeyName{"√x", orange(9), nullptr},
    KeyName{"x̂,r", orange(11), nullptr},
    KeyName{"ŷ,m", orange(12), nullptr},
    KeyName{"x̄w", orange(13), nullptr},
    KeyName{"y^x", orange(14), nullptr},
    KeyName{"x̄,ȳ", orange(16), nullptr},
    KeyName{"Sx,Sy", orange(17), nullptr},
    KeyName{"σx,σy", orange(18), nullptr},
    KeyName{"1/x", orange(19), nullptr},
    KeyName{"E", orange(20), nullptr},
    KeyName{"STO", orange(21), nullptr},
    KeyName{"CLΣ", orange(22), nullptr},
    KeyName{"(", orange(23), nullptr},
    KeyName{")", orange(24), nullptr},
    KeyName{"SWAP", orange(25), nullptr},
    KeyName{"%CHG", orange(26), nullptr},
    KeyName{"Nj", orange(27), nullptr},
    KeyName{"Σ-", orange(28), nullptr},
    KeyName{"RND", orange(29), nullptr},
    KeyName{"IRR/YR", orange(32), nullptr},
    KeyName{"NPV", orange(33), nullptr},
    KeyName{"BEG/END", orange(34), nullptr},
    KeyName{"xP/YR", orange(35), nullptr},
    KeyName{"NOM%", orange(36), nullptr},
    KeyName{"EFF%", orange(37), nullptr},
    KeyName{"P/YR", orange(38), nullptr},
    KeyName{"AMORT", orange(39), nullptr},
    // The purple labels.
    KeyName{"n", purple(11), nullptr},
    KeyName{"Σx", purple(12), nullptr},
    KeyName{"Σy", purple(13), nullptr},
    KeyName{"Σx²", purple(16), nullptr},
    KeyName{"Σy²", purple(17), nullptr},
    KeyName{"Σxy", purple(18), nullptr},
    // ASCII aliases for the labels that are not plain ASCII.
    KeyName{"*", plain(14), "×"},
    KeyName{"x", plain(14), "×"},
    KeyName{"/", plain(19), "÷"},
    KeyName{"->M", plain(22), "→M"},
    KeyName{"S+", plain(28), "Σ+"},
    KeyName{"<-", plain(29), "←"},
    KeyName{"x^2", orange(4), "x²"},
    KeyName{"sqrt", orange(9), "√x"},
    KeyName{"xhat,r", orange(11), "x̂,r"},
    KeyName{"yhat,m", orange(12), "ŷ,m"},
    KeyName{"xbarw", orange(13), "x̄w"},
    KeyName{"xbar,ybar", orange(16), "x̄,ȳ"},
    KeyName{"sigmax,sigmay", orange(18), "σx,σy"},
    KeyName{"CLS", orange(22), "CLΣ"},
    KeyName{"S-", orange(28), "Σ-"},
    KeyName{"sumx", purple(12), "Σx"},
    KeyName{"sumy", purple(13), "Σy"},
    KeyName{"sumx2", purple(16), "Σx²"},
    KeyName{"sumy2", purple(17), "Σy²"},
    KeyName{"sumxy", purple(18), "Σxy"},
};

// Compares two names with spaces ignored, exactly or ignoring ASCII case.
bool sameName(std::string_view a, std::string_view b, bool ignoreCase) {
    size_t i = 0, j = 0;
    while (true) {
        while (i < a.size() && a[i] == ' ') ++i;
        while (j < b.size() && b[j] == ' ') ++j;
        if (i == a.size() || j == b.size()) return i == a.size() && j == b.size();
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

std::span<const KeyName> keyNames() {
    return kNames;
}

std::optional<KeyStroke> findKeyName(std::string_view name) {
    for (const KeyName& entry : kNames) {
        if (sameName(name, entry.name, false)) return entry.stroke;
    }
    // Without an exact match, case is ignored unless that leaves the name ambiguous.
    std::optional<KeyStroke> found;
    for (const KeyName& entry : kNames) {
        if (!sameName(name, entry.name, true)) continue;
        if (found && (found->shift != entry.stroke.shift || found->code != entry.stroke.code)) {
            return std::nullopt;
        }
        found = entry.stroke;
    }
    return found;
}

}  // namespace zantor
