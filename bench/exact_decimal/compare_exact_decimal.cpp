// The exact decimal texts (display/exact_decimal.h, the WebAssembly build's) against the C
// library's snprintf and strtod, over millions of values from each stream: random bit patterns,
// random decimal texts, keyed numbers, values at and beside a half at every count of decimals,
// and the saved state's "%.17g" texts read back. Prints the differences per stream (exits 1 on
// any), then the time a call takes each way.
//   compare_exact_decimal [VALUES PER STREAM] [SEED] [THREADS]   (2000000, 7, 4)
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "display/exact_decimal.h"

namespace ed = zantor::exact_decimal;

namespace {

// Comparing bits instead of values tells -0.0 from 0.0 and lets two NaNs with the same bits count
// as equal, neither of which == would do.
uint64_t bitsOf(double x) {
    uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

double fromBits(uint64_t bits) {
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

struct Count {
    long questions = 0;
    long differences = 0;
};

// The counter is atomic because all workers share it. It runs across every stream, so the first 20
// differences of the whole run are printed and later ones show up only in the counts.
void report(const char* what, const std::string& detail) {
    static std::atomic<int> shown{0};
    if (shown++ < 20) std::fprintf(stderr, "difference in %s: %s\n", what, detail.c_str());
}

// One printf conversion both ways.
void comparePrintf(Count& c, const char* format, size_t (*ours)(double, int, char*, size_t),
                   double x, int n) {
    // The longest text asked for here is the fixed form of the largest negative double at 17
    // places: a sign, 309 digits, a point and 17 decimals, 328 characters in all.
    char a[2000], b[2000];
    const size_t length = ours(x, n, a, sizeof a);
    const int written = std::snprintf(b, sizeof b, format, n, x);
    ++c.questions;
    // The returned length is checked as well as the text, since strcmp stops at the first NUL and
    // would not notice a wrong count.
    if (length != static_cast<size_t>(written) || std::strcmp(a, b) != 0) {
        ++c.differences;
        report(format, std::string(a) + " / " + b);
    }
}

void compareRead(Count& c, const std::string& text) {
    double ours = 0;
    const size_t read = ed::parse(text.data(), text.size(), ours);
    char* end = nullptr;
    const double theirs = std::strtod(text.c_str(), &end);
    ++c.questions;
    // Both readers must also stop at the same character, so a right value from a wrong number of
    // characters is still a difference. The bit comparison makes "-0" keep its sign.
    if (read != static_cast<size_t>(end - text.c_str()) || bitsOf(ours) != bitsOf(theirs)) {
        ++c.differences;
        report("reading", text);
    }
}

// Precision counts places after the point in %e but significant digits in %g, so n + 1 asks both
// for the same digits: with n = 2, "%.2e" and "%.3g" each give three.
void compareAll(Count& c, double x, int n) {
    comparePrintf(c, "%.*f", ed::formatFixed, x, n);
    comparePrintf(c, "%.*e", ed::formatExponent, x, n);
    comparePrintf(c, "%.*g", ed::formatGeneral, x, n + 1);
}

// The state's numbers: the text as printf writes it, and read back bit for bit.
void compareState(Count& c, double x) {
    comparePrintf(c, "%.*g", ed::formatGeneral, x, 17);
    // The longest %.17g text has 24 characters: a sign, 17 digits, a point and an exponent such as
    // e-308.
    char text[40];
    const size_t length = ed::formatGeneral(x, 17, text, sizeof text);
    double back = 0;
    ++c.questions;
    // Seventeen significant digits tell any two finite doubles apart, so reading the text back has
    // to restore the exact bits. This is a second question on the same value, after the comparison
    // with printf.
    if (ed::parse(text, length, back) != length || bitsOf(back) != bitsOf(x)) {
        ++c.differences;
        report("state round trip", text);
    }
}

std::string digits(std::mt19937_64& random, int count) {
    std::string s;
    for (int i = 0; i < count; ++i) s += static_cast<char>('0' + random() % 10);
    return s;
}

// The values index kStreamNames and enter each worker's seed, so both lists must stay in the same
// order, and reordering them changes the numbers a given seed draws.
enum Stream { kBits, kDecimals, kKeyed, kHalves, kState };
const char* const kStreamNames[] = {"random bits", "random decimals", "keyed numbers",
                                    "near halves", "state round trip"};

void one(Stream stream, std::mt19937_64& random, Count& c) {
    switch (stream) {
        case kBits: {
            double x = fromBits(random());
            // About one pattern in 2048 is an infinity or a NaN, and seven in eight of those are
            // replaced. The shift clears the sign and the top exponent bit, so the replacement is
            // finite and below 2.
            if (!std::isfinite(x) && random() % 8 != 0) x = fromBits(random() >> 2);
            compareAll(c, x, static_cast<int>(random() % 18));
            break;
        }
        case kDecimals: {
            // Up to 25 digits, sometimes hundreds, with a point and an exponent anywhere.
            const int count = random() % 50 == 0 ? 1 + static_cast<int>(random() % 900)
                                                 : 1 + static_cast<int>(random() % 25);
            std::string text = digits(random, count);
            // The position runs from 0 to the size inclusive, so texts like ".5" and "5." both
            // occur.
            if (random() % 2) text.insert(random() % (text.size() + 1), ".");
            // Exponents from -350 to 349 pass both ends of the double range, so overflow to
            // infinity and underflow to zero are compared too.
            if (random() % 4 != 0)
                text += "e" + std::to_string(static_cast<int>(random() % 700) - 350);
            if (random() % 2) text.insert(0, "-");
            compareRead(c, text);
            break;
        }
        case kKeyed: {
            // Up to ten keyed digits with the point anywhere, shown at every number of places.
            std::string text = digits(random, 1 + static_cast<int>(random() % 10));
            text.insert(random() % (text.size() + 1), ".");
            if (random() % 3 == 0)
                text += "e" + std::to_string(static_cast<int>(random() % 199) - 99);
            compareRead(c, text);
            // The value to format comes from strtod, so a wrong result from parse is counted once,
            // as a reading, and does not carry over into the printf questions.
            const double x = std::strtod(text.c_str(), nullptr);
            for (int n = 0; n <= 9; ++n) comparePrintf(c, "%.*f", ed::formatFixed, x, n);
            comparePrintf(c, "%.*e", ed::formatExponent, x, 12);
            break;
        }
        case kHalves: {
            // (2k + 1) / (2 × 10^n) and the doubles either side, at n places and one fewer.
            const int n = static_cast<int>(random() % 10);
            const double k = static_cast<double>(random() % 10000000000ULL);
            // With n = 2 and k = 414 this is 829 / 200 = 4.145, which a double holds just below
            // the half; k = 12 gives 25 / 200 = 0.125, held exactly, a true tie.
            const double half = (2 * k + 1) / (2 * std::pow(10.0, n));
            for (const double x : {half, std::nextafter(half, 0.0), std::nextafter(half, 1e300)}) {
                comparePrintf(c, "%.*f", ed::formatFixed, x, n);
                comparePrintf(c, "%.*e", ed::formatExponent, x, n);
                // At n = 0 the precision would be -1, which printf treats as no precision given
                // and answers with six places.
                if (n > 0) comparePrintf(c, "%.*f", ed::formatFixed, x, n - 1);
            }
            break;
        }
        case kState: {
            const double x = random() % 2 ? fromBits(random())
                                          : static_cast<double>(random() % 100000000) /
                                                std::pow(10.0, static_cast<int>(random() % 12));
            // The state holds no NaN: its reader turns one down.
            if (!std::isnan(x)) compareState(c, x);
            break;
        }
    }
}

// Nanoseconds a call, over the same values both ways.
template <typename F>
double timePerCall(const std::vector<double>& xs, F f) {
    const auto start = std::chrono::steady_clock::now();
    for (const double x : xs) f(x);
    const auto end = std::chrono::steady_clock::now();
    // The mean includes the loop and the call of f, equally for both sides. The list must not be
    // empty, or this divides by zero.
    return std::chrono::duration<double, std::nano>(end - start).count() /
           static_cast<double>(xs.size());
}

// A volatile write has to be carried out, so the compiler cannot drop the timed calls as unused.
volatile size_t sink;

}  // namespace

int main(int argc, char** argv) {
    const long perStream = argc > 1 ? std::atol(argv[1]) : 2000000;
    const unsigned long seed = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 7;
    const int threads = argc > 3 ? std::atoi(argv[3]) : 4;
    // atol and atoi give 0 for text that is not a number, so such arguments end here with exit
    // code 2. An unreadable seed becomes 0 and is accepted.
    if (perStream <= 0 || threads <= 0) {
        std::fprintf(stderr, "usage: %s [VALUES PER STREAM] [SEED] [THREADS]\n", argv[0]);
        return 2;
    }
    std::printf("%-18s %12s %12s %11s\n", "stream", "values", "questions", "differences");
    Count total;
    long values = 0;
    for (const Stream stream : {kBits, kDecimals, kKeyed, kHalves, kState}) {
        // Each worker writes only its own element and the sums are taken after the joins, so the
        // counts need no lock.
        std::vector<Count> parts(static_cast<size_t>(threads));
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            workers.emplace_back([&, t] {
                // Seed 7, stream kKeyed (2) and thread 3 give 7203. The same three arguments
                // repeat a run exactly, while another thread count draws other values.
                std::mt19937_64 random(seed * 1000 + static_cast<unsigned long>(stream) * 100 +
                                       static_cast<unsigned long>(t));
                // The stride shares out exactly perStream values: 10 over 4 threads makes 3, 3, 2
                // and 2.
                for (long i = t; i < perStream; i += threads)
                    one(stream, random, parts[static_cast<size_t>(t)]);
            });
        }
        for (std::thread& worker : workers) worker.join();
        Count sum;
        for (const Count& part : parts) {
            sum.questions += part.questions;
            sum.differences += part.differences;
        }
        std::printf("%-18s %12ld %12ld %11ld\n", kStreamNames[stream], perStream, sum.questions,
                    sum.differences);
        total.questions += sum.questions;
        total.differences += sum.differences;
        values += perStream;
    }
    std::printf("%-18s %12ld %12ld %11ld\n", "all", values, total.questions, total.differences);

    // Time a call: display values (a few digits at a power of ten) and random bit patterns.
    std::mt19937_64 random(seed);
    std::vector<double> display, bits;
    for (int i = 0; i < 200000; ++i) {
        display.push_back(static_cast<double>(random() % 1000000000) *
                          std::pow(10.0, static_cast<int>(random() % 21) - 12));
        // Infinities and NaNs have no digits to convert and would pull the mean time down, so they
        // are redrawn.
        double x = fromBits(random());
        while (!std::isfinite(x)) x = fromBits(random());
        bits.push_back(x);
    }
    std::printf("\n%-28s %12s %12s\n", "ns a call", "exact", "C library");
    char text[2000];
    for (const auto& [name, xs] : {std::pair{"display values", &display}, {"random bits", &bits}}) {
        // The label is only for the table; snprintf gets the format with its star and n, the same
        // n that the exact function gets.
        const struct {
            const char* label;
            const char* format;
            int n;
            size_t (*ours)(double, int, char*, size_t);
        } conversions[] = {{"%.2f", "%.*f", 2, ed::formatFixed},
                           {"%.12e", "%.*e", 12, ed::formatExponent},
                           {"%.17g", "%.*g", 17, ed::formatGeneral}};
        for (const auto& c : conversions) {
            const double ours =
                timePerCall(*xs, [&](double x) { sink = c.ours(x, c.n, text, sizeof text); });
            const double theirs = timePerCall(*xs, [&](double x) {
                sink = static_cast<size_t>(std::snprintf(text, sizeof text, c.format, c.n, x));
            });
            std::printf("%-14s %-13s %12.0f %12.0f\n", name, c.label, ours, theirs);
        }
        // The texts are made before the clock starts, and both readers get the same ones. The
        // doubles timePerCall passes in only set the number of calls.
        std::vector<std::string> texts;
        for (const double x : *xs) {
            std::snprintf(text, sizeof text, "%.17g", x);
            texts.emplace_back(text);
        }
        size_t i = 0;
        const double ours = timePerCall(*xs, [&](double) {
            double y = 0;
            const std::string& t = texts[i++ % texts.size()];
            sink = ed::parse(t.data(), t.size(), y);
        });
        i = 0;
        const double theirs = timePerCall(*xs, [&](double) {
            sink = static_cast<size_t>(std::strtod(texts[i++ % texts.size()].c_str(), nullptr));
        });
        std::printf("%-14s %-13s %12.0f %12.0f\n", name, "read %.17g", ours, theirs);
    }
    return total.differences == 0 ? 0 : 1;
}
