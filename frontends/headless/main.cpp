// zantor-keys: presses keys on a machine without a window and prints what it shows.
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "display/clock.h"
#include "display/display_text.h"
#include "engine/calculator.h"
#include "engine/key_script.h"
#include "engine/key_table.h"
#include "frontends/headless/help.h"
#include "frontends/headless/json_state.h"
#include "frontends/headless/key_places.h"
#include "frontends/headless/options.h"
#include "frontends/headless/screenshot.h"
#include "pictures/resources.h"

namespace zantor::keys_tool {
namespace {

constexpr int kExitDone = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;

// One token of the key list and the steps it ends with.
struct Token {
    std::string_view text;
    size_t stepsEnd = 0;
};

std::string readAll(std::FILE* in) {
    std::string text;
    char buffer[65536];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, n);
    return text;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isSpace(text[i])) ++i;
        const size_t start = i;
        while (i < text.size() && !isSpace(text[i])) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// A name as it may be shown in a message: at most 80 bytes, control characters escaped.
std::string printable(std::string_view name) {
    constexpr size_t kShown = 80;
    std::string out;
    for (size_t i = 0; i < name.size() && i < kShown; ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c == 0x7f) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02x", c);
            out += escape;
        } else {
            out += static_cast<char>(c);
        }
    }
    if (name.size() > kShown) out += "...";
    return out;
}

void reportUnknown(std::string_view name, size_t position) {
    std::fprintf(stderr, "zantor-keys: unknown key \"%s\" at position %zu\n",
                 printable(name).c_str(), position);
}

void pressHeld(Calculator& calc, ManualClock& clock, const std::vector<ScriptStep>& steps) {
    for (size_t i = 0; i + 1 < steps.size(); ++i) runStep(calc, clock, steps[i]);
    const Point centre = keyCentre(keyRect(calc.keys, steps.back().code));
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
    if (options.keyTable) {
        std::fputs(keyTableJson().c_str(), stdout);
        return std::fflush(stdout) == 0 ? kExitDone : kExitFailed;
    }
    if (options.keyCentre) {
        const std::optional<Point> centre = keyCentreOf(options.keyCentreOf);
        if (!centre) {
            std::fprintf(stderr, "zantor-keys: --key-centre: unknown key \"%s\"\n",
                         printable(options.keyCentreOf).c_str());
            return kExitUsage;
        }
        std::printf("%d %d\n", centre->x, centre->y);
        return std::fflush(stdout) == 0 ? kExitDone : kExitFailed;
    }

    // Every name is checked before anything is pressed.
    std::string input;
    std::vector<std::string_view> words;
    if (options.keys.empty()) {
        input = readAll(stdin);
        words = splitWords(input);
    } else {
        words.assign(options.keys.begin(), options.keys.end());
    }
    std::vector<ScriptStep> steps;
    std::vector<Token> tokens;
    tokens.reserve(words.size());
    for (size_t i = 0; i < words.size(); ++i) {
        if (!parseKeyToken(words[i], steps)) {
            reportUnknown(words[i], i + 1);
            return kExitUsage;
        }
        tokens.push_back(Token{words[i], steps.size()});
    }
    std::vector<ScriptStep> held;
    if (options.hold) {
        if (!parseKeyToken(options.holdKey, held) || held.back().kind != ScriptStep::Kind::Press) {
            std::fprintf(stderr, "zantor-keys: --hold needs a key, not \"%s\"\n",
                         printable(options.holdKey).c_str());
            return kExitUsage;
        }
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

    std::FILE* traceOut = options.json ? stderr : stdout;
    size_t step = 0;
    for (const Token& token : tokens) {
        for (; step < token.stepsEnd; ++step) runStep(calc, clock, steps[step]);
        if (options.trace) {
            std::fprintf(traceOut, "%.*s\t%s\n", static_cast<int>(token.text.size()),
                         token.text.data(), screenLine(*calc.display).c_str());
        }
    }
    if (options.hold) {
        pressHeld(calc, clock, held);
        if (options.trace) {
            std::fprintf(traceOut, "%s (held)\t%s\n", printable(options.holdKey).c_str(),
                         screenLine(*calc.display).c_str());
        }
    }

    if (screenshot && !writeScreenshot(calc, options.screenshotPath.c_str(), error)) {
        std::fprintf(stderr, "zantor-keys: --screenshot: %s\n", error.c_str());
        return kExitFailed;
    }
    if (options.json) {
        std::printf("%s\n", calculatorJson(calc).c_str());
    } else {
        std::printf("%s\n", screenLine(*calc.display).c_str());
    }
    return std::fflush(stdout) == 0 ? kExitDone : kExitFailed;
}

}  // namespace
}  // namespace zantor::keys_tool

int main(int argc, char** argv) {
    return zantor::keys_tool::run(argc, argv);
}
