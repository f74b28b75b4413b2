#pragma once
// The liquid-crystal display: 13 glyph cells with their separator marks, the annunciators,
// the number being keyed in, the value last shown and the DISP setting.
#include <array>
#include <cstdint>

#include "display/clock.h"
#include "display/round_decimals.h"
#include "pictures/bitmap_copy.h"
#include "pictures/canvas.h"
#include "pictures/resources.h"

namespace zantor {

// Seven-segment glyphs, indexes into the glyph strip.
using GlyphCode = int8_t;
namespace glyph {
constexpr GlyphCode kBlank = 10;
constexpr GlyphCode kCursor = 11;
constexpr GlyphCode kMinus = 12;
constexpr GlyphCode kE = 17;
constexpr GlyphCode kCount = 34;
}  // namespace glyph

// Separator marks drawn after a cell.
using SeparatorMark = int8_t;
constexpr int32_t kMarkNone = 0;
constexpr int32_t kMarkPoint = 1;
constexpr int32_t kMarkComma = 2;

// The error annunciator's codes (the row of the ERROR strip shown).
enum class ErrorCode : int32_t {
    kNone = 0,
    kTvm = 1,   // ERROR TVM
    kFull = 2,  // ERROR FULL
    kStat = 3,  // ERROR STAT
    kFunc = 4,  // ERROR FUNC
};

// Which message the cells show, recorded where it is shown, so that what reads the display
// (a screen reader, the clipboard) knows it without reading the glyphs back.
enum class DisplayMessage : int8_t {
    kNone = 0,        // a number, or nothing: the cells hold no text
    kOverflow,        // OFLO
    kNoSolution,      // no Solution
    kPeriodsPerYear,  // "12  P_YR", after C ALL
    kAmortRange,      // "1-12", the periods AMORT covers
    kCashFlowLabel,   // "3", the number of the cash-flow register shown
    kAllDigits,       // the value's significant digits, after DISP =
    kUnnamed,         // a text read back from a saved machine that is none of these
};

constexpr int kCellCount = 13;
constexpr uint32_t kMessageTimeMs = 2000;

// Where the display lies on the face: its cells, marks and every annunciator.
Rect displayWindowRect();

struct Display {
    explicit Display(const Clock& clock);
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    bool shiftAnnunciator = false;
    bool statsAnnunciator = false;
    bool pendAnnunciator = false;
    bool beginMode = false;
    bool inputAnnunciator = false;
    bool batteryAnnunciator = false;
    int32_t amortStep = 0;    // 0 none, 1..4 AMORT PER, PRIN, INT, BAL
    int32_t cashFlowTag = 0;  // 0 none, 1 C-FLOW CF, 2 C-FLOW N
    ErrorCode error = ErrorCode::kNone;
    bool statSecond = false;
    bool entering = false;
    bool messageShown = false;
    // The cells hold a text, not a number: a timed message, or one that stays (the
    // amortization range, or a message whose time-out ← has taken away).
    bool textShown = false;
    // Which text the cells hold; kNone while they hold a number.
    DisplayMessage message = DisplayMessage::kNone;
    // The cells show `text`, a fixed-point number with thirteen integer digits, cut to its
    // first twelve: reading the cells back would give a tenth of it.
    bool integerPartCut = false;
    char text[32] = {};
    bool exponentNegative = false;
    int32_t decimalMark = kMarkPoint;
    int32_t groupMark = kMarkComma;
    int32_t entryLength = 0;
    int32_t pointPosition = 0;
    int32_t digits = 2;
    int32_t exponentPosition = 0;
    double value = 0.0;
    uint32_t messageTick = 0;
    BitmapCopy glyphBitmap;
    std::array<BitmapCopy, 6> annunciatorBitmaps;
    BitmapCopy amortBitmap;
    BitmapCopy cashFlowBitmap;
    BitmapCopy errorBitmap;
    Palette displayPalette;
    std::array<GlyphCode, kCellCount> cells{};
    std::array<SeparatorMark, kCellCount> marks{};

    // Messages and clearing.
    void clearEntry(bool showZero);
    void showText(const char* characters, DisplayMessage shown);
    // A display read back from a saved text has its cells but not the message they show:
    // names it once from the cells (kUnnamed for a text that is no message).
    void nameMessageFromCells();
    bool checkMessageTimeout();

    // Number entry.
    void enterDigit(int digit);
    void enterPoint();
    void enterExponent();
    void changeSign();
    void backspace();
    void swapMarks();

    // Formatting and reading back.
    void showValue(double x);
    void showAll();
    void setDigits(int n);
    double readValue(bool force);

    // Pictures.
    bool loadBitmaps(const ResourceSource& resources);
    void freeBitmaps();
    void draw(Canvas& canvas) const;

    // Cell and mark stores beyond cell 12 are discarded.
    void setCell(int index, int glyphCode);
    void setMark(int index, int mark);

  private:
    const Clock& clock_;
};

}  // namespace zantor
