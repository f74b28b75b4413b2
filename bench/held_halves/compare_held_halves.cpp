// The display's quick halves tests against the long way, over millions of numbers from each
// stream (tests/display/held_halves_values.h), each asked at every number of places of both
// forms. Prints the counts per stream and exits 1 on any difference.
//   compare_held_halves [VALUES PER STREAM] [SEED] [THREADS]   (2000000, 26, 4)
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "held_halves_values.h"

using zantor::testing::HalvesComparison;
using zantor::testing::HalvesStream;
using zantor::testing::HalvesValues;

// For each stream, the workers draw and compare their share of the values, each into its own
// HalvesComparison; these are merged into the stream's sum and then into the total. The exit code
// is 2 for bad arguments, 1 for any difference and 0 otherwise.
int main(int argc, char** argv) {
    const long perStream = argc > 1 ? std::atol(argv[1]) : 2000000;
    const unsigned long seed = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 26;
    const int threads = argc > 3 ? std::atoi(argv[3]) : 4;
    if (perStream <= 0 || threads <= 0) {
        std::fprintf(stderr, "usage: %s [VALUES PER STREAM] [SEED] [THREADS]\n", argv[0]);
        return 2;
    }
    std::printf("%-18s %12s %12s %10s %11s\n", "stream", "values", "questions", "halves",
                "differences");
    HalvesComparison total;
    for (const HalvesStream stream : zantor::testing::kHalvesStreams) {
        std::vector<HalvesComparison> parts(static_cast<size_t>(threads));
        std::vector<std::thread> workers;
        for (int t = 0; t < threads; ++t) {
            // Capturing parts and stream by reference holds because the workers are joined before
            // either goes out of scope; t is copied since the loop goes on changing it.
            workers.emplace_back([&, t] {
                // Seed, stream and thread each shift the generator's seed, so a run repeats only
                // with the same seed and the same thread count.
                HalvesValues values(seed * 1000 + static_cast<unsigned long>(stream) * 100 +
                                    static_cast<unsigned long>(t));
                // The index only counts: with 3 threads and 8 values the workers take 3, 3 and 2.
                for (long i = t; i < perStream; i += threads) {
                    parts[static_cast<size_t>(t)].add(values.next(stream));
                }
            });
        }
        for (std::thread& worker : workers) worker.join();
        HalvesComparison sum;
        for (const HalvesComparison& part : parts) sum.add(part);
        std::printf("%-18s %12llu %12llu %10llu %11llu\n", nameOfStream(stream),
                    static_cast<unsigned long long>(sum.values),
                    static_cast<unsigned long long>(sum.questions),
                    static_cast<unsigned long long>(sum.halves),
                    static_cast<unsigned long long>(sum.differences));
        // Seventeen digits identify the double exactly, so the printed number can be pasted back
        // as a literal to repeat the case.
        if (sum.differences > 0) {
            std::printf("  first difference: %.17g at %d places%s\n", sum.firstDifference,
                        sum.firstDecimals, sum.firstScientific ? " (scientific)" : "");
        }
        total.add(sum);
    }
    std::printf("%-18s %12llu %12llu %10llu %11llu\n", "all",
                static_cast<unsigned long long>(total.values),
                static_cast<unsigned long long>(total.questions),
                static_cast<unsigned long long>(total.halves),
                static_cast<unsigned long long>(total.differences));
    return total.differences == 0 ? 0 : 1;
}
