#pragma once
// The command line of zantor-keys.
#include <string>
#include <vector>

namespace zantor::keys_tool {

struct Options {
    bool json = false;
    bool trace = false;
    bool tape = false;  // record the tape and print it after the display
    bool help = false;
    bool version = false;
    std::string screenshotPath;  // empty: no screenshot
    std::string statePath;       // empty: a fresh machine, kept nowhere
    bool hold = false;
    std::string holdKey;            // pressed last and not released
    std::vector<std::string> keys;  // empty: the keys come from standard input
    // Questions about the face instead of keys to press.
    bool keyTable = false;
    bool keyCentre = false;
    std::string keyCentreOf;
};

// Fills `options` from argv. False, with a message in `error`, for an unknown option, a
// missing option argument, or options that do not go together.
bool parseOptions(int argc, char** argv, Options& options, std::string& error);

}  // namespace zantor::keys_tool
