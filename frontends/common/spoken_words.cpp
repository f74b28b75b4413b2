/*
 * Holds the English wording as constant tables, with the one helper that puts a value into a
 * phrase. The tables take their size from their rows, and kEnglish gathers them as spans beside
 * the single phrases, so callers reach everything through spokenWords(). The spoken display walks
 * the annunciator, operation, message and prefix tables from the top, stops at the first row that
 * fits and fills the # of the phrase it finds there. Row order therefore matters wherever two rows
 * can fit the same state.
 */
#include "frontends/common/spoken_words.h"

#include <array>
#include <string>

namespace zantor {
namespace {

// Labels differ by case alone in places: "N" is the number of periods and "n" the number of data
// points, so a lookup has to compare them exactly. A row with two nulls, such as "INPUT", is said
// as written and has no description.
constexpr std::array kLabels = {
    // White.
    LabelWords{"ON", nullptr, nullptr},
    LabelWords{".", "point", nullptr},
    LabelWords{"=", "equals", nullptr},
    LabelWords{"+", "plus", nullptr},
    LabelWords{"C", nullptr, "clear"},
    LabelWords{"-", "minus", nullptr},
    LabelWords{"×", "times", nullptr},
    LabelWords{"÷", "divide", nullptr},
    LabelWords{"+/-", "change sign", nullptr},
    LabelWords{"RCL", nullptr, "recall"},
    LabelWords{"→M", "to M", "store in M"},
    LabelWords{"RM", nullptr, "recall M"},
    LabelWords{"M+", "M plus", "add to M"},
    LabelWords{"K", nullptr, "constant"},
    LabelWords{"%", "percent", nullptr},
    LabelWords{"CFj", nullptr, "cash flow"},
    LabelWords{"Σ+", "sigma plus", "add a data point"},
    LabelWords{"←", "backspace", nullptr},
    LabelWords{"INPUT", nullptr, nullptr},
    LabelWords{"MU", nullptr, "markup"},
    LabelWords{"CST", nullptr, "cost"},
    LabelWords{"PRC", nullptr, "price"},
    LabelWords{"MAR", nullptr, "margin"},
    LabelWords{"N", nullptr, "number of periods"},
    LabelWords{"I/YR", nullptr, "interest per year"},
    LabelWords{"PV", nullptr, "present value"},
    LabelWords{"PMT", nullptr, "payment"},
    LabelWords{"FV", nullptr, "future value"},
    // Orange.
    LabelWords{"OFF", nullptr, nullptr},
    LabelWords{"./,", "point and comma", "swap the decimal marks"},
    LabelWords{"DISP", nullptr, "decimal places shown"},
    LabelWords{"x²", "x squared", nullptr},
    LabelWords{"C ALL", nullptr, "clear all"},
    LabelWords{"e^x", "e to the x", nullptr},
    LabelWords{"LN", nullptr, "natural logarithm"},
    LabelWords{"n!", "n factorial", nullptr},
    LabelWords{"√x", "square root of x", nullptr},
    LabelWords{"x̂,r", "x hat and r", "estimated x and correlation"},
    LabelWords{"ŷ,m", "y hat and m", "estimated y and slope"},
    LabelWords{"x̄w", "weighted x bar", "weighted mean"},
    LabelWords{"y^x", "y to the x", nullptr},
    LabelWords{"x̄,ȳ", "x bar and y bar", "means"},
    LabelWords{"Sx,Sy", "Sx and Sy", "sample standard deviations"},
    LabelWords{"σx,σy", "sigma x and sigma y", "population standard deviations"},
    LabelWords{"1/x", "1 over x", nullptr},
    LabelWords{"E", nullptr, "exponent"},
    LabelWords{"STO", nullptr, "store"},
    LabelWords{"CLΣ", "clear sigma", "clear the statistics"},
    LabelWords{"(", "open parenthesis", nullptr},
    LabelWords{")", "close parenthesis", nullptr},
    LabelWords{"SWAP", nullptr, "exchange the two numbers"},
    LabelWords{"%CHG", nullptr, "percent change"},
    LabelWords{"Nj", nullptr, "count of the cash flow"},
    LabelWords{"Σ-", "sigma minus", "remove a data point"},
    LabelWords{"RND", nullptr, "round"},
    LabelWords{"IRR/YR", nullptr, "internal rate of return per year"},
    LabelWords{"NPV", nullptr, "net present value"},
    LabelWords{"BEG/END", nullptr, "payments at the beginning or the end"},
    LabelWords{"xP/YR", nullptr, "times periods per year"},
    LabelWords{"NOM%", nullptr, "nominal rate"},
    LabelWords{"EFF%", nullptr, "effective rate"},
    LabelWords{"P/YR", nullptr, "periods per year"},
    LabelWords{"AMORT", nullptr, "amortization"},
    // Purple.
    LabelWords{"n", nullptr, "number of data points"},
    LabelWords{"Σx", "sum of x", nullptr},
    LabelWords{"Σy", "sum of y", nullptr},
    LabelWords{"Σx²", "sum of x squared", nullptr},
    LabelWords{"Σy²", "sum of y squared", nullptr},
    LabelWords{"Σxy", "sum of x times y", nullptr},
};

// The PC keys that are not letters, digits or named keys, which read as they are written.
constexpr std::array kPcKeys = {
    PcKeyWords{".", "full stop"},
    PcKeyWords{",", "comma"},
    PcKeyWords{"+", "plus sign"},
    PcKeyWords{"-", "hyphen"},
    PcKeyWords{"*", "asterisk"},
    PcKeyWords{"×", "multiplication sign"},
    PcKeyWords{"/", "slash"},
    PcKeyWords{"÷", "division sign"},
    PcKeyWords{"=", "equals sign"},
    PcKeyWords{"%", "percent sign"},
    PcKeyWords{"^", "caret"},
    PcKeyWords{"(", "open parenthesis"},
    PcKeyWords{")", "close parenthesis"},
    PcKeyWords{"!", "exclamation mark"},
    PcKeyWords{"²", "superscript 2"},
    PcKeyWords{"Num .", "keypad point"},
    PcKeyWords{"Num +", "keypad plus"},
    PcKeyWords{"Num -", "keypad minus"},
    PcKeyWords{"Num *", "keypad times"},
    PcKeyWords{"Num /", "keypad divide"},
};

// annunciatorWords compares the whole name, and a name without a row gives empty words, which
// spokenAnnunciators leaves out without a trace. The plain "pending" is heard only when the
// waiting operation has no words; otherwise the pendingOperation phrase takes its place.
constexpr std::array kAnnunciators = {
    AnnunciatorWords{"SHIFT", "orange shift"},
    AnnunciatorWords{"STATS", "purple shift"},
    AnnunciatorWords{"BEGIN", "begin"},
    AnnunciatorWords{"PEND", "pending"},
    AnnunciatorWords{"INPUT", "input"},
    AnnunciatorWords{"AMORT PER", "amortization"},
    AnnunciatorWords{"AMORT PRIN", "amortization principal"},
    AnnunciatorWords{"AMORT INT", "amortization interest"},
    AnnunciatorWords{"AMORT BAL", "amortization balance"},
    AnnunciatorWords{"C-FLOW CF", "cash flow"},
    AnnunciatorWords{"C-FLOW N", "cash flow count"},
    AnnunciatorWords{"STAT", "second result"},
    AnnunciatorWords{"ERROR TVM", "time value of money error"},
    AnnunciatorWords{"ERROR FULL", "full error"},
    AnnunciatorWords{"ERROR STAT", "statistics error"},
    AnnunciatorWords{"ERROR FUNC", "function error"},
};

// These words must read well in two phrases: "pending plus" and "Store plus: which register?".
// PendingOp::kNone has no row, so its words come out empty and the callers fall back to the phrase
// that names no operation.
constexpr std::array kOperations = {
    OperationWords{PendingOp::kAdd, "plus"},
    OperationWords{PendingOp::kSubtract, "minus"},
    OperationWords{PendingOp::kMultiply, "times"},
    OperationWords{PendingOp::kDivide, "divided by"},
    OperationWords{PendingOp::kPower, "to the power"},
};

// A tag of 0 fits any cash-flow tag, so the row for tag 2 must stand before the general one for
// the same message, or it would never be reached. Cells showing 12 for kPeriodsPerYear give "12
// periods per year", and a lone 1 gives "1 period per year". A # with no number left to fill it
// stays in the text.
constexpr std::array kMessages = {
    MessageWords{DisplayMessage::kOverflow, 0, "overflow", "overflow"},
    MessageWords{DisplayMessage::kNoSolution, 0, "no solution", "no solution"},
    MessageWords{DisplayMessage::kPeriodsPerYear, 0, "# period per year", "# periods per year"},
    MessageWords{DisplayMessage::kAmortRange, 0, "periods # to #", "periods # to #"},
    MessageWords{DisplayMessage::kCashFlowLabel, 2, "count of cash flow #", "count of cash flow #"},
    MessageWords{DisplayMessage::kCashFlowLabel, 0, "cash flow #", "cash flow #"},
    MessageWords{DisplayMessage::kAllDigits, 0, "digits #", "digits #"},
};

// With nullptr as the third entry the plain words are used even if a store operation is set. A
// prefix mode without a row adds nothing to the spoken display.
constexpr std::array kPrefixes = {
    PrefixWords{PrefixMode::kSto, "Store: which register?", "Store #: which register?"},
    PrefixWords{PrefixMode::kRcl, "Recall: which register?", nullptr},
    PrefixWords{PrefixMode::kDisp, "DISP: how many decimal places?", nullptr},
    PrefixWords{PrefixMode::kStoCashFlow, "Store in cash flow: which one?", nullptr},
    PrefixWords{PrefixMode::kRclCashFlow, "Recall cash flow: which one?", nullptr},
};

constexpr SpokenWords kEnglish{
    .labels = kLabels,
    .orangeShift = "orange shift",
    .purpleShift = "purple shift",
    .orangeLabel = "orange: #",
    .purpleLabel = "purple: #",
    .pcKeys = "PC keys: #",
    .pcKeyNames = kPcKeys,
    .keypadDigit = "keypad #",
    .lastAlternative = " or ",
    .then = "then #",
    .displayIs = "Display is #",
    .off = "Calculator is off",
    .blank = "blank",
    .spelled = "text #",
    .minus = "minus #",
    .pointKeyed = "# point",
    .exponent = "# times 10 to the power",
    .batteryLow = "battery low",
    .annunciators = kAnnunciators,
    .pendingOperation = "pending #",
    .operations = kOperations,
    .messages = kMessages,
    .prefixes = kPrefixes,
    .nothingPasted = "nothing pasted: not a number",
};

}  // namespace

// The table lives as long as the program, so views of its words, such as operationWords returns,
// stay valid.
const SpokenWords& spokenWords() {
    return kEnglish;
}

// Only the first # is replaced and the inserted text is not searched, so calls can be nested:
// "599.55" becomes "minus 599.55", which then goes into the exponent phrase. Messages with two
// marks, like "periods # to #", are filled by fillNumbers instead.
std::string fillPhrase(std::string_view phrase, std::string_view what) {
    std::string out;
    const size_t mark = phrase.find('#');
    // A phrase without a mark comes back whole and `what` is dropped. Going on with npos would put
    // the phrase in twice, since npos + 1 wraps to 0.
    if (mark == std::string_view::npos) return std::string(phrase);
    out.reserve(phrase.size() + what.size());
    out += phrase.substr(0, mark);
    out += what;
    // With the mark at the very end, as in "Display is #", mark + 1 equals the size, for which
    // substr gives an empty view and does not throw.
    out += phrase.substr(mark + 1);
    return out;
}

}  // namespace zantor
