#pragma once
// Runs the built zantor-keys with arguments and standard input, capturing what it writes.
#include <string>
#include <vector>

namespace zantor::testing {

struct ToolRun {
    int status = -1;  // exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
};

// With `outputTo`, standard output goes to that file (a device such as /dev/full) and `out`
// stays empty.
ToolRun runTool(const std::vector<std::string>& args, const std::string& input = "",
                const char* outputTo = nullptr);

// Splits on single spaces: "2 + 3 =" gives four arguments.
std::vector<std::string> words(const std::string& text);

// True when `text` is one well-formed JSON value (and nothing else but white space).
bool isValidJson(const std::string& text);

}  // namespace zantor::testing
