/*
 * Runs the command line tool as a child process, hands back its exit status and captured output,
 * and checks text for JSON syntax. runTool gives the child temporary files for its standard
 * streams, so long output needs no pipe drained while the child runs. It reads them back only
 * after waiting for the child. The JSON check moves one cursor through the text by methods that
 * call each other, and a failed value at any depth fails the whole text.
 */
#include "run_tool.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace zantor::testing {
namespace {

std::string temporaryFile(const std::string& contents) {
    // An array and not a pointer to a literal, since mkstemp writes the unique name over the X's.
    char name[] = "/tmp/zantor_keys_test_XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) return {};
    size_t written = 0;
    // write may take less than it is given: if it takes 4 of 10 bytes, the next turn offers the
    // other 6.
    while (written < contents.size()) {
        const ssize_t n = write(fd, contents.data() + written, contents.size() - written);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    close(fd);
    return name;
}

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

ToolRun runTool(const std::vector<std::string>& args, const std::string& input,
                const char* outputTo) {
    const std::string inPath = temporaryFile(input);
    const std::string outPath = temporaryFile("");
    const std::string errPath = temporaryFile("");
    // The pointers lead into program and copies, so neither may change or go away before execv.
    std::vector<char*> argv;
    std::string program = ZANTOR_KEYS_PATH;
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);

    ToolRun run;
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open(inPath.c_str(), O_RDONLY);
        const int out = open(outputTo != nullptr ? outputTo : outPath.c_str(), O_WRONLY | O_TRUNC);
        const int err = open(errPath.c_str(), O_WRONLY | O_TRUNC);
        // _exit and not exit: the child must not run the test program's exit handlers or flush its
        // copied output buffers.
        if (in < 0 || out < 0 || err < 0) _exit(127);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    // A failed fork or a child ended by a signal leaves the status at -1.
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    }
    run.out = slurp(outPath);
    run.err = slurp(errPath);
    std::remove(inPath.c_str());
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return run;
}

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string word; in >> word;) result.push_back(word);
    return result;
}

namespace {

// A strict recursive-descent check of JSON syntax.
class JsonChecker {
  public:
    explicit JsonChecker(const std::string& text) : s_(text) {}

    // The text "1 2" is refused: the value ends after the 1, and past the space the cursor stands
    // at 2 of 3.
    bool document() {
        if (!value()) return false;
        space();
        return i_ == s_.size();
    }

  private:
    const std::string& s_;
    size_t i_ = 0;
    int depth_ = 0;

    void space() {
        while (i_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[i_]))) ++i_;
    }
    bool eat(char c) {
        space();
        if (i_ < s_.size() && s_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool literal(const char* word) {
        const std::string w = word;
        if (s_.compare(i_, w.size(), w) != 0) return false;
        i_ += w.size();
        return true;
    }
    bool string() {
        if (!eat('"')) return false;
        while (i_ < s_.size() && s_[i_] != '"') {
            if (static_cast<unsigned char>(s_[i_]) < 0x20) return false;
            // Steps over the escaped character too, so an escaped quote does not end the string. A
            // backslash at the very end can take the cursor past the size, which eat bears because
            // it tests the bound first.
            if (s_[i_] == '\\') ++i_;
            ++i_;
        }
        return eat('"');
    }
    bool digits() {
        const size_t start = i_;
        while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_]))) ++i_;
        return i_ > start;
    }
    bool number() {
        if (i_ < s_.size() && s_[i_] == '-') ++i_;
        if (!digits()) return false;
        if (i_ < s_.size() && s_[i_] == '.') {
            ++i_;
            if (!digits()) return false;
        }
        if (i_ < s_.size() && (s_[i_] == 'e' || s_[i_] == 'E')) {
            ++i_;
            if (i_ < s_.size() && (s_[i_] == '+' || s_[i_] == '-')) ++i_;
            if (!digits()) return false;
        }
        return true;
    }
    bool value() {
        // Bounds the recursion: the 65th nested value fails. The count need not be taken back
        // here, as this false fails the whole text.
        if (++depth_ > 64) return false;
        space();
        bool ok = false;
        if (i_ >= s_.size()) {
            ok = false;
        } else if (s_[i_] == '{') {
            ++i_;
            ok = true;
            if (!eat('}')) {
                do {
                    // After a comma another member has to follow, so {"a":1,} fails at the closing
                    // brace.
                    ok = string() && eat(':') && value();
                } while (ok && eat(','));
                ok = ok && eat('}');
            }
        } else if (s_[i_] == '[') {
            ++i_;
            ok = true;
            if (!eat(']')) {
                do {
                    ok = value();
                } while (ok && eat(','));
                ok = ok && eat(']');
            }
        } else if (s_[i_] == '"') {
            ok = string();
        } else if (literal("true") || literal("false") || literal("null")) {
            ok = true;
        } else {
            ok = number();
        }
        --depth_;
        return ok;
    }
};

}  // namespace

bool isValidJson(const std::string& text) {
    return JsonChecker(text).document();
}

}  // namespace zantor::testing
