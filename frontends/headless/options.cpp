#include "frontends/headless/options.h"

#include <string_view>

namespace zantor::keys_tool {

bool parseOptions(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // No key name starts with "--", so options may stand anywhere ("-" is the minus key).
        if (arg.size() < 2 || arg.substr(0, 2) != "--") {
            options.keys.emplace_back(arg);
            continue;
        }
        if (arg == "--json") {
            options.json = true;
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--help") {
            options.help = true;
        } else if (arg == "--screenshot" || arg == "--hold") {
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
            } else {
                if (options.hold) {
                    error = "--hold may be given once";
                    return false;
                }
                options.hold = true;
                options.holdKey = argv[++i];
            }
        } else {
            error = "unknown option " + std::string(arg.substr(0, 64));
            return false;
        }
    }
    return true;
}

}  // namespace zantor::keys_tool
