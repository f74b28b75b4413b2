#include "frontends/common/clipboard_text.h"

#include <cmath>

#include "frontends/common/keyboard_map.h"
#include "frontends/common/utf8.h"

namespace zantor {
namespace {

// --- copying -------------------------------------------------------------------------------

bool hasDigit(const NumberText& text) {
    for (char c : text.view()) {
        if (c >= '0' && c <= '9') return true;
    }
    return false;
}

// The cells as a number text. A half-keyed exponent ("1.5E", "1.5E-") and a point with no
// decimals after it ("12.") say nothing about the number and are left off.
NumberText cellsText(const Display& d) {
    NumberText out;
    if (d.integerPartCut) {
        // The cells lost the integer part's last digit; the rounded text still has it.
        if (d.cells[0] == glyph::kMinus) out.push('-');
        for (const char* p = d.text; *p != '\0' && *p != '.'; ++p) {
            if (*p >= '0' && *p <= '9') out.push(*p);
        }
        return out;
    }
    for (int i = 0; i < kCellCount; ++i) {
        const GlyphCode g = d.cells[i];
        if (g >= 0 && g <= 9) {
            out.push(static_cast<char>('0' + g));
        } else if (g == glyph::kMinus) {
            out.push('-');
        } else if (g == glyph::kE) {
            out.push('E');
        }
        if (d.marks[i] == d.decimalMark) out.push('.');
    }
    while (out.size > 0 && (out.chars[out.size - 1] == 'E' || out.chars[out.size - 1] == '-')) {
        --out.size;
    }
    if (out.size > 0 && out.chars[out.size - 1] == '.') --out.size;
    // A bare point before the exponent ("0.E6") is left off the same way.
    for (size_t i = 0; i + 1 < out.size; ++i) {
        if (out.chars[i] == '.' && out.chars[i + 1] == 'E') {
            for (size_t k = i; k + 1 < out.size; ++k) out.chars[k] = out.chars[k + 1];
            --out.size;
            break;
        }
    }
    if (!hasDigit(out)) out.size = 0;
    return out;
}

// --- pasting -------------------------------------------------------------------------------

constexpr size_t kMaxPasteChars = 256;
constexpr int kDigitCells = kCellCount - 1;
constexpr int kMaxExponentDigits = 3;
constexpr char32_t kInvalid = kInvalidUtf8;
constexpr char32_t kMinusSign = 0x2212;

bool isWhiteSpace(char32_t c) {
    return c == ' ' || (c >= '\t' && c <= '\r') || c == 0xA0 || c == 0x2007 || c == 0x2009 ||
           c == 0x202F;
}

// The separators that group digits by a space or an apostrophe; they never mean a point.
bool isGroupSpace(char32_t c) {
    return c == ' ' || c == 0xA0 || c == 0x2007 || c == 0x2009 || c == 0x202F || c == '\'' ||
           c == 0x2019;
}

bool isDigit(char32_t c) {
    return c >= '0' && c <= '9';
}

constexpr KeyStroke kPointKey{ShiftState::kNone, key::kPoint};
constexpr KeyStroke kChangeSignKey{ShiftState::kNone, key::kChangeSign};

KeyStroke digitKey(char32_t digit) {
    return KeyStroke{ShiftState::kNone, kDigitKeys[digit - '0']};
}

void push(PasteKeys& keys, KeyStroke stroke) {
    if (keys.size < keys.strokes.size()) keys.strokes[keys.size++] = stroke;
}

// The integer part's digits, checked for whole groups of three when `group` separates them.
bool integerDigits(const char32_t* begin, const char32_t* end, char32_t group, bool spaces,
                   PasteKeys& keys, int& count) {
    int inGroup = 0;
    bool grouped = false;
    for (const char32_t* p = begin; p != end; ++p) {
        if (isDigit(*p)) {
            push(keys, digitKey(*p));
            ++count;
            ++inGroup;
            continue;
        }
        const bool separator = spaces ? isGroupSpace(*p) : *p == group;
        if (!separator || inGroup == 0 || (grouped ? inGroup != 3 : inGroup > 3)) return false;
        grouped = true;
        inGroup = 0;
    }
    return !grouped || inGroup == 3;
}

}  // namespace

NumberText copyText(const Display& display) {
    if (display.message == DisplayMessage::kNone) return cellsText(display);
    // The value behind the text, laid out as the display would show it.
    static const ManualClock kStill;
    Display behind(kStill);
    behind.digits = display.digits;
    behind.decimalMark = display.decimalMark;
    behind.groupMark = display.groupMark;
    behind.showValue(display.value);
    return cellsText(behind);
}

std::optional<PasteKeys> pasteKeys(std::string_view utf8, int32_t decimalMark) {
    if (utf8.size() > kMaxPasteChars) return std::nullopt;
    std::array<char32_t, kMaxPasteChars> chars{};
    size_t count = 0;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = decodeUtf8(utf8, i);
        if (c == kInvalid) return std::nullopt;
        chars[count++] = c;
    }
    const char32_t* begin = chars.data();
    const char32_t* end = begin + count;
    while (begin != end && isWhiteSpace(*begin)) ++begin;
    while (end != begin && isWhiteSpace(end[-1])) --end;

    bool negative = false;
    if (begin != end && (*begin == '+' || *begin == '-' || *begin == kMinusSign)) {
        negative = *begin != '+';
        ++begin;
    }
    const char32_t* mantissaEnd = begin;
    while (mantissaEnd != end && *mantissaEnd != 'e' && *mantissaEnd != 'E') ++mantissaEnd;

    // Which mark is the point, and which (if any) groups the digits.
    int points = 0, commas = 0, spaces = 0;
    const char32_t* lastPoint = nullptr;
    const char32_t* lastComma = nullptr;
    for (const char32_t* p = begin; p != mantissaEnd; ++p) {
        if (*p == '.') {
            ++points;
            lastPoint = p;
        } else if (*p == ',') {
            ++commas;
            lastComma = p;
        } else if (isGroupSpace(*p)) {
            ++spaces;
        } else if (!isDigit(*p)) {
            return std::nullopt;
        }
    }
    char32_t point = 0;
    char32_t group = 0;
    if (points > 0 && commas > 0) {
        point = lastPoint > lastComma ? '.' : ',';
        group = point == '.' ? ',' : '.';
        if ((point == '.' ? points : commas) != 1) return std::nullopt;
    } else if (points > 0) {
        (points == 1 ? point : group) = '.';
    } else if (commas > 0) {
        (commas == 1 && decimalMark == kMarkComma ? point : group) = ',';
    }
    if (spaces > 0 && group != 0) return std::nullopt;  // two kinds of group separator

    const char32_t* pointAt = mantissaEnd;
    if (point != 0) {
        pointAt = begin;
        while (*pointAt != point) ++pointAt;
    }
    PasteKeys keys;
    int integerCount = 0;
    if (!integerDigits(begin, pointAt, group, spaces > 0, keys, integerCount)) return std::nullopt;
    int fractionCount = 0;
    if (point != 0) {
        push(keys, kPointKey);
        for (const char32_t* p = pointAt + 1; p != mantissaEnd; ++p) {
            if (!isDigit(*p)) return std::nullopt;
            push(keys, digitKey(*p));
            ++fractionCount;
        }
    }
    if (integerCount + fractionCount == 0) return std::nullopt;
    if (integerCount == kCellCount && point == 0 && mantissaEnd == end) {
        // A whole number of thirteen digits, as a result shows it with its last digit cut
        // (and as it is copied): more than the keys can key in, so it is taken whole.
        double whole = 0;  // thirteen digits are exact in a double
        for (const char32_t* p = begin; p != end; ++p) {
            if (isDigit(*p)) whole = 10 * whole + static_cast<double>(*p - '0');
        }
        if (whole < 1e12) return std::nullopt;  // leading zeros: not what a result shows
        keys.size = 0;
        keys.wholeNumber = negative ? -whole : whole;
        return keys;
    }
    // A leading point keys a 0 before it.
    int cells = (integerCount == 0 ? 1 : integerCount) + fractionCount;
    if (negative) push(keys, kChangeSignKey);

    if (mantissaEnd != end) {
        const char32_t* p = mantissaEnd + 1;
        bool exponentNegative = false;
        if (p != end && (*p == '+' || *p == '-' || *p == kMinusSign)) {
            exponentNegative = *p != '+';
            ++p;
        }
        if (p == end || end - p > kMaxExponentDigits) return std::nullopt;
        push(keys, key::kE);
        if (exponentNegative) push(keys, kChangeSignKey);
        cells += 1 + (exponentNegative ? 1 : 0) + static_cast<int>(end - p);
        for (; p != end; ++p) {
            if (!isDigit(*p)) return std::nullopt;
            push(keys, digitKey(*p));
        }
    }
    if (cells > kDigitCells) return std::nullopt;
    return keys;
}

bool pasteNumber(Calculator& calc, std::string_view utf8) {
    if (!calc.display || !calc.isOn || calc.shift != ShiftState::kNone ||
        calc.prefixMode != PrefixMode::kNone) {
        return false;
    }
    const std::optional<PasteKeys> keys = pasteKeys(utf8, calc.display->decimalMark);
    if (!keys) return false;
    // A number of its own: an entry in progress is read as an operator key reads it, which
    // ends its counting, so the first digit pasted starts a new number.
    if (calc.display->entering) calc.display->readValue(false);
    if (keys->wholeNumber) {
        // Begun as a keyed number, for all that a digit key does, then shown as a result a
        // hair below it shows (1000000000000 as the cut " 1,000,000,000,00" it is copied
        // from), holding the number itself.
        const double whole = *keys->wholeNumber;
        pressStroke(calc, digitKey('1'));
        calc.display->showValue(std::nextafter(whole, 0.0));
        calc.display->value = whole;
        return true;
    }
    for (size_t i = 0; i < keys->size; ++i) pressStroke(calc, keys->strokes[i]);
    return true;
}

}  // namespace zantor
