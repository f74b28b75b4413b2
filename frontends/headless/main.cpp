// zantor-keys: presses keys on a machine without a window and prints what it shows.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/clock.h"
#include "display/display_text.h"
#include "engine/calculator.h"
#include "engine/key_script.h"
#include "engine/key_table.h"
#include "frontends/common/tape.h"
#include "frontends/common/tape_text.h"
#include "frontends/headless/help.h"
#include "frontends/headless/json_state.h"
#include "frontends/headless/key_places.h"
#include "frontends/headless/message_text.h"
#include "frontends/headless/one_key.h"
#include "frontends/headless/options.h"
#include "frontends/headless/screenshot.h"
#include "frontends/headless/state_file.h"
#include "frontends/headless/token_reader.h"
#include "pictures/resources.h"
#include "zantor_version.h"

namespace zantor::keys_tool {
namespace {

constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

void reportUnknown(std::string_view name, size_t position) {
    std::fprintf(stderr, "zantor-keys: unknown key \"%s\" at position %zu\n",
                 escapedForMessage(name).c_str(), position);
}

// Only the start of such a token is shown: enough to find it in the input.
void reportTooLong(std::string_view start, size_t position) {
    constexpr size_t kShownStart = 16;
    std::fprintf(stderr,
                 "zantor-keys: the key \"%s\" at position %zu is longer than any key name or "
                 "number (%zu bytes at most)\n",
                 escapedForMessage(start, kShownStart).c_str(), position, kLongestToken);
}

// The steps of one token, or a message and false. `steps` is reused from token to token, so
// pressing takes no memory of its own however many keys come.
bool parseToken(std::string_view token, size_t position, std::vector<ScriptStep>& steps) {
    steps.clear();
    if (token.size() > kLongestToken) {
        reportTooLong(token, position);
        return false;
    }
    if (!parseKeyToken(token, steps)) {
        reportUnknown(token, position);
        return false;
    }
    return true;
}

// Presses the keys and prints the trace line after each token.
class KeyPresser {
  public:
    KeyPresser(Calculator& calc, ManualClock& clock, std::FILE* trace)
        : calc_(calc), clock_(clock), trace_(trace) {
        steps_.reserve(kLongestToken + 2);
    }

    bool press(std::string_view token) {
        ++position_;
        if (!parseToken(token, position_, steps_)) return false;
        for (const ScriptStep& step : steps_) runStep(calc_, clock_, step);
        if (trace_ != nullptr) {
            std::fprintf(trace_, "%.*s\t%s\n", static_cast<int>(token.size()), token.data(),
                         screenLine(*calc_.display).c_str());
        }
        return true;
    }

    size_t position() const { return position_; }

  private:
    Calculator& calc_;
    ManualClock& clock_;
    std::FILE* trace_;
    std::vector<ScriptStep> steps_;
    size_t position_ = 0;
};

// Keys from standard input are pressed as they are read: an unknown one stops the run where
// it stands.
int pressStandardInput(KeyPresser& presser) {
    TokenReader reader(stdin);
    std::string_view token;
    for (;;) {
        switch (reader.next(token)) {
            case TokenReader::Result::kToken:
                if (!presser.press(token)) return kExitUsage;
                break;
            case TokenReader::Result::kTooLong:
                reportTooLong(token, presser.position() + 1);
                return kExitUsage;
            case TokenReader::Result::kReadError:
                std::fprintf(stderr, "zantor-keys: cannot read standard input: %s\n",
                             std::strerror(errno));
                return kExitFailed;
            case TokenReader::Result::kEnd:
                return kExitDone;
        }
    }
}

// Whether everything printed reached its files: the display or JSON on standard output and
// the trace, which may be on standard error. A write that failed earlier leaves its mark.
bool outputWritten(std::FILE* traceOut) {
    const bool out = std::fflush(stdout) == 0 && std::ferror(stdout) == 0;
    const bool trace = std::fflush(traceOut) == 0 && std::ferror(traceOut) == 0;
    return out && trace;
}

void pressHeld(Calculator& calc, ManualClock& clock, const std::vector<ScriptStep>& steps) {
    for (size_t i = 0; i + 1 < steps.size(); ++i) runStep(calc, clock, steps[i]);
    const Point centre = keyCentre(calc.keys, steps.back().code);
    calc.pressAt(centre.x, centre.y);
}

int run(int argc, char** argv) {
    Options options;
    std::string error;
    if (!parseOptions(argc, argv, options, error)) {
        std::fprintf(stderr, "zantor-keys: %s (see --help)\n", error.c_str());
        return kExitUsage;
    }
    if (options.help) {
        printHelp(stdout);
        return kExitDone;
    }
    if (options.version) {
        std::printf("zantor-keys (PC Zantor) %s\n", ZANTOR_VERSION);
        return std::fflush(stdout) == 0 ? kExitDone : kExitFailed;
    }
    if (options.keyTable) {
        std::fputs(keyTableJson().c_str(), stdout);
        return std::fflush(stdout) == 0 ? kExitDone : kExitFailed;
    }
    if (options.keyCentre) {
        const std::optional<Point> centre = keyCentreOf(options.keyCentreOf);
        if (!centre) {
            std::fprintf(stderr, "zantor-keys: %s\n",
                         oneKeyRefusal("--key-centre", options.keyCentreOf).c_str());
            return kExitUsage;
        }
        std::printf("%d %d\n", centre->x, centre->y);
        return std::fflush(stdout) == 0 ? kExitDone : kExitFailed;
    }

    // Keys on the command line are all checked before anything is pressed.
    std::vector<ScriptStep> steps;
    for (size_t i = 0; i < options.keys.size(); ++i) {
        if (!parseToken(options.keys[i], i + 1, steps)) return kExitUsage;
    }
    std::vector<ScriptStep> held;
    if (options.hold && !parseOneKey(options.holdKey, held)) {
        std::fprintf(stderr, "zantor-keys: %s\n", oneKeyRefusal("--hold", options.holdKey).c_str());
        return kExitUsage;
    }
    const bool screenshot = !options.screenshotPath.empty();
    if (screenshot && !screenshotsAvailable()) {
        std::fprintf(stderr, "zantor-keys: --screenshot: this build has no PNG writer\n");
        return kExitFailed;
    }

    ManualClock clock;
    Calculator calc(clock);
    if (screenshot) {
        if (!calc.load(embeddedResources())) {
            std::fprintf(stderr,
                         "zantor-keys: --screenshot: the face and display pictures could not be "
                         "loaded from this build's resources\n");
            return kExitFailed;
        }
    } else {
        calc.loadWithoutPictures();
    }
    const bool keepState = !options.statePath.empty();
    if (keepState && !loadStateFile(calc, options.statePath, error)) {
        std::fprintf(stderr, "zantor-keys: %s\n", error.c_str());
        return kExitUsage;
    }

    std::optional<Tape> tape;
    if (options.tape) tape.emplace(calc);
    std::FILE* traceOut = options.json ? stderr : stdout;
    KeyPresser presser(calc, clock, options.trace ? traceOut : nullptr);
    if (options.keys.empty()) {
        const int status = pressStandardInput(presser);
        if (status != kExitDone) return status;
    } else {
        for (const std::string& key : options.keys) presser.press(key);
    }
    if (options.hold) {
        pressHeld(calc, clock, held);
        if (options.trace) {
            std::fprintf(traceOut, "%s (held)\t%s\n", options.holdKey.c_str(),
                         screenLine(*calc.display).c_str());
        }
    }

    if (screenshot) {
        std::string reason;
        const ScreenshotResult result = writeScreenshot(calc, options.screenshotPath, reason);
        if (result != ScreenshotResult::kWritten) {
            std::fprintf(stderr, "zantor-keys: --screenshot: %s %s: %s\n",
                         result == ScreenshotResult::kRefused ? "refusing" : "cannot write",
                         escapedFileName(options.screenshotPath).c_str(), reason.c_str());
            return result == ScreenshotResult::kRefused ? kExitUsage : kExitFailed;
        }
    }
    if (options.json) {
        std::printf("%s\n", calculatorJson(calc, options.tape).c_str());
    } else {
        std::printf("%s\n", screenLine(*calc.display).c_str());
        if (options.tape) std::fputs(tapeFileText(calc).c_str(), stdout);
    }
    if (!outputWritten(traceOut)) {
        if (keepState) {
            std::fprintf(stderr,
                         "zantor-keys: --state %s: not saved, as the output was not written\n",
                         escapedFileName(options.statePath).c_str());
        }
        return kExitFailed;
    }
    // Saved only after a run that went through, its output included: a run that failed leaves
    // the file as it was, so running it again does not apply its keys twice.
    if (keepState && !saveStateFile(calc, options.statePath, error)) {
        std::fprintf(stderr, "zantor-keys: %s\n", error.c_str());
        return kExitUsage;
    }
    return kExitDone;
}

}  // namespace
}  // namespace zantor::keys_tool

namespace {

// Out of memory anywhere, in the machine, a picture or a line of output: one clear line and
// status 2 rather than an abort. Nothing here allocates; what was printed so far goes out.
[[noreturn]] void outOfMemory() {
    std::fflush(stdout);
    std::fputs("zantor-keys: out of memory\n", stderr);
    std::_Exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    std::set_new_handler(outOfMemory);
    try {
        return zantor::keys_tool::run(argc, argv);
    } catch (const std::bad_alloc&) {
        outOfMemory();
    }
}
