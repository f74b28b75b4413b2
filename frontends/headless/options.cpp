/*
 * Walks argv once from left to right, filling the options and gathering what is not an option as
 * keys in the order given, then checks which options go together. Those checks wait until the walk
 * is over, so it makes no difference to them which option came first. A refusal returns at once
 * with its message in `error`, and `options` keeps whatever was filled in before it.
 */
#include "frontends/headless/options.h"

#include <string_view>

#include "frontends/headless/message_text.h"

namespace zantor::keys_tool {

bool parseOptions(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // No key name starts with "--" and none is "-h", so options may stand anywhere ("-"
        // is the minus key).
        if (arg == "-h") {
            options.help = true;
            continue;
        }
        // An empty argument or a single dash is gathered as a key. A bare "--" gets past this test
        // and ends below as an unknown option.
        if (arg.size() < 2 || arg.substr(0, 2) != "--") {
            options.keys.emplace_back(arg);
            continue;
        }
        if (arg == "--json") {
            options.json = true;
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--tape") {
            options.tape = true;
        } else if (arg == "--help") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == "--key-table") {
            options.keyTable = true;
        } else if (arg == "--screenshot" || arg == "--hold" || arg == "--key-centre" ||
                   arg == "--state") {
            // Makes sure argv[i + 1] is there before a branch below takes it with ++i. The
            // argument is taken whatever it looks like: "--hold --json" holds "--json" and leaves
            // json unset.
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs an argument";
                return false;
            }
            if (arg == "--screenshot") {
                options.screenshotPath = argv[++i];
                if (options.screenshotPath.empty()) {
                    error = "--screenshot needs a file name";
                    return false;
                }
            } else if (arg == "--state") {
                // An empty path can mean "not given yet" because an empty argument is refused just
                // below.
                if (!options.statePath.empty()) {
                    error = "--state may be given once";
                    return false;
                }
                options.statePath = argv[++i];
                if (options.statePath.empty()) {
                    error = "--state needs a file name";
                    return false;
                }
            } else if (arg == "--key-centre") {
                // The flag is tested, not the text, since an empty key name is accepted here and
                // still counts as given.
                if (options.keyCentre) {
                    error = "--key-centre may be given once";
                    return false;
                }
                options.keyCentre = true;
                options.keyCentreOf = argv[++i];
            } else {
                if (options.hold) {
                    error = "--hold may be given once";
                    return false;
                }
                options.hold = true;
                options.holdKey = argv[++i];
            }
        } else {
            error = "unknown option " + escapedForMessage(arg, 64);
            return false;
        }
    }
    // A held key shows only in the picture; without one it would be pressed for nothing.
    if (options.hold && options.screenshotPath.empty()) {
        error = "--hold needs --screenshot";
        return false;
    }
    if (options.keyTable || options.keyCentre) {
        const bool pressing = options.json || options.trace || options.tape || options.hold ||
                              !options.screenshotPath.empty() || !options.statePath.empty() ||
                              !options.keys.empty();
        // "--key-table --json" is refused here, while --help and --version are not counted and may
        // stand beside either question.
        if (pressing || (options.keyTable && options.keyCentre)) {
            error = std::string(options.keyTable ? "--key-table" : "--key-centre") +
                    " stands alone: no keys and no other option";
            return false;
        }
    }
    return true;
}

}  // namespace zantor::keys_tool
