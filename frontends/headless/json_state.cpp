/*
 * Turns a calculator into one JSON object held in a string. A small writer appends each piece to
 * its text and places the commas itself from two flags; helpers over it pair a name with a value
 * by type. The entry function writes the display part if there is a display, then the registers,
 * then the tape if asked for. The writer does not check nesting: each begin needs its end, and
 * inside an object a key goes before each value.
 */
#include "frontends/headless/json_state.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <span>
#include <type_traits>

#include "display/display_text.h"
#include "frontends/common/tape_text.h"

namespace zantor::keys_tool {
namespace {

// Two flags serve any depth without a stack: a container just opened has no elements, and once it
// closes, the one around it has at least that one. Key a, number 1, key b and an empty array
// inside an object give {"a":1,"b":[]}.
class JsonWriter {
  public:
    std::string text;

    void beginObject() { open('{'); }
    void endObject() { close('}'); }
    void beginArray() { open('['); }
    void endArray() { close(']'); }

    void key(const char* name) {
        separate();
        appendQuoted(name);
        text += ':';
        // The value that comes next belongs to this key, so its own call to separate must add no
        // comma.
        afterKey_ = true;
    }

    void number(double x) {
        separate();
        // The shortest form that reads back to the same double takes at most 24 characters, so 32
        // are enough. to_chars ignores the locale, so the decimal point stays a point.
        char buffer[32];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, x);
        const std::string_view written(buffer, static_cast<size_t>(result.ptr - buffer));
        // JSON has no infinity or NaN: those go as their names in a string.
        if (std::isfinite(x)) {
            text += written;
        } else {
            appendQuoted(written);
        }
    }

    void integer(long long n) {
        separate();
        text += std::to_string(n);
    }

    void boolean(bool b) {
        separate();
        text += b ? "true" : "false";
    }

    void string(std::string_view s) {
        separate();
        appendQuoted(s);
    }

  private:
    bool first_ = true;
    bool afterKey_ = false;

    void open(char c) {
        // Must come before first_ is set, while the flag still speaks of the container around this
        // one; otherwise a nested container would lose the comma before it.
        separate();
        text += c;
        first_ = true;
    }

    void close(char c) {
        text += c;
        // Even an empty container is an element of its parent, so the parent's next item needs a
        // comma.
        first_ = false;
    }

    void separate() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (!first_) text += ',';
        first_ = false;
    }

    void appendQuoted(std::string_view s) {
        text += '"';
        for (const char c : s) {
            // Where char is signed, a UTF-8 byte such as C3 would be negative and pass for a
            // control character below 0x20. As unsigned, bytes from 80 up go out unchanged.
            const auto u = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                text += '\\';
                text += c;
            } else if (u < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", u);
                text += escape;
            } else {
                text += c;
            }
        }
        text += '"';
    }
};

// Callers name T, since it cannot be deduced from an array passed where a span is expected. Enums
// and integers share the cast to long long; an empty span gives [].
template <typename T>
void numbers(JsonWriter& json, const char* name, std::span<const T> values) {
    json.key(name);
    json.beginArray();
    for (const T v : values) {
        if constexpr (std::is_floating_point_v<T>) {
            json.number(v);
        } else {
            json.integer(static_cast<long long>(v));
        }
    }
    json.endArray();
}

// The overloads choose the JSON form from the member's C++ type. A 64-bit integer converts equally
// well to several of them, so passing one does not compile.
void member(JsonWriter& json, const char* name, double x) {
    json.key(name);
    json.number(x);
}

void member(JsonWriter& json, const char* name, int32_t n) {
    json.key(name);
    json.integer(n);
}

// The machine's states and codes go out as their numbers.
template <typename E>
requires std::is_enum_v<E>
void member(JsonWriter& json, const char* name, E e) {
    json.key(name);
    json.integer(static_cast<long long>(e));
}

// Without this overload a bool would be promoted to an integer and go out as 0 or 1.
void member(JsonWriter& json, const char* name, bool b) {
    json.key(name);
    json.boolean(b);
}

// The finance and statistics groups are written flat into this one object, so names must differ
// across groups. The list is kept by hand: a new register shows only once it has a line here.
void registers(JsonWriter& json, const Calculator& calc) {
    json.key("registers");
    json.beginObject();
    member(json, "prefixMode", calc.prefixMode);
    numbers<double>(json, "storage", calc.storage);
    member(json, "memory", calc.memory);
    const FinanceRegisters& f = calc.finance;
    member(json, "muRate", f.muRate);
    member(json, "cost", f.cost);
    member(json, "price", f.price);
    member(json, "marRate", f.marRate);
    member(json, "tvmN", f.tvmN);
    member(json, "tvmRate", f.tvmRate);
    member(json, "tvmPV", f.tvmPV);
    member(json, "tvmPMT", f.tvmPMT);
    member(json, "tvmFV", f.tvmFV);
    member(json, "irrRate", f.irrRate);
    member(json, "tvmYears", f.tvmYears);
    member(json, "nomRate", f.nomRate);
    member(json, "effRate", f.effRate);
    member(json, "periodsPerYear", f.periodsPerYear);
    member(json, "amortPrincipal", calc.amortPrincipal);
    member(json, "amortInterest", calc.amortInterest);
    member(json, "amortBalance", calc.amortBalance);
    member(json, "amortFirst", calc.amortFirst);
    member(json, "amortLast", calc.amortLast);
    const StatRegisters& s = calc.stats;
    member(json, "statN", s.statN);
    member(json, "sumX", s.sumX);
    member(json, "sumY", s.sumY);
    member(json, "sumX2", s.sumX2);
    member(json, "sumY2", s.sumY2);
    member(json, "sumXY", s.sumXY);
    member(json, "devXX", s.devXX);
    member(json, "devYY", s.devYY);
    numbers<double>(json, "cashFlows", calc.cashFlows);
    numbers<int32_t>(json, "flowCounts", calc.flowCounts);
    member(json, "flowIndex", calc.flowIndex);
    member(json, "flowIndexTens", calc.flowIndexTens);
    member(json, "level", calc.level);
    // This array and the next go out whole, whatever level says.
    numbers<PendingOp>(json, "pendingOp", calc.pendingOp);
    numbers<double>(json, "pendingOperand", calc.pendingOperand);
    member(json, "storeOp", calc.storeOp);
    member(json, "secondValue", calc.secondValue);
    member(json, "constantOp", calc.constantOp);
    member(json, "constantOperand", calc.constantOperand);
    member(json, "percentPending", calc.percentPending);
    member(json, "percentValue", calc.percentValue);
    member(json, "isOn", calc.isOn);
    member(json, "shift", calc.shift);
    json.key("pressedKeyRect");
    json.beginObject();
    member(json, "left", calc.pressedKeyRect.left);
    member(json, "top", calc.pressedKeyRect.top);
    member(json, "right", calc.pressedKeyRect.right);
    member(json, "bottom", calc.pressedKeyRect.bottom);
    json.endObject();
    member(json, "keyDown", calc.keyDown);
    member(json, "shiftLatched", calc.shiftLatched);
    json.endObject();
}

}  // namespace

std::string calculatorJson(const Calculator& calc, bool withTape) {
    JsonWriter json;
    json.beginObject();
    // Without a display its six members are left out, not written as null, and the registers still
    // follow.
    if (calc.display) {
        const Display& d = *calc.display;
        json.key("display");
        json.string(displayLine(d));
        json.key("annunciators");
        json.beginArray();
        for (const std::string& name : annunciatorNames(d)) json.string(name);
        json.endArray();
        member(json, "value", d.value);
        member(json, "entering", d.entering);
        member(json, "message", d.messageShown);
        member(json, "digits", d.digits);
    }
    registers(json, calc);
    if (withTape) {
        json.key("tape");
        json.beginArray();
        // calc.tape is tested before its size is asked for, so a calculator without a tape gives
        // an empty array under the key.
        for (int i = 0; calc.tape && i < calc.tape->size(); ++i) {
            json.string(tapeLineText(*calc.tape, i));
        }
        json.endArray();
    }
    json.endObject();
    return json.text;
}

}  // namespace zantor::keys_tool
