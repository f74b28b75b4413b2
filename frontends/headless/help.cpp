/*
 * Prints the command-line help: a fixed usage text, then two lists built from the engine's key
 * name table. One walk over the table prints the entries that are names in their own right, with
 * the shift and key number they press; a second prints the aliases beside the name each stands
 * for. Both lists line up through one padding helper that counts terminal columns, not bytes. A
 * name added to the table turns up here by itself, while the usage text is edited by hand.
 */
#include "frontends/headless/help.h"

#include "engine/key_names.h"

namespace zantor::keys_tool {
namespace {

// Pads to `width` columns as a terminal shows them: UTF-8 continuation bytes and combining
// accents take no room.
void printPadded(std::FILE* out, const char* text, int width) {
    // Counts one column for each character that takes room. An x with a macron over it, bytes 78
    // CC 84, counts 1: CC starts an accent and 84 is a continuation byte.
    int shown = 0;
    for (const auto* p = reinterpret_cast<const unsigned char*>(text); *p != 0; ++p) {
        const bool continuation = (*p & 0xC0) == 0x80;
        // Combining accents (U+0300 to U+036F) sit on the letter before them.
        const bool combining = *p == 0xCC || (*p == 0xCD && p[1] >= 0x80 && p[1] < 0xB0);
        // The look at p[1] stays inside the string, as a nonzero byte is followed at worst by the
        // closing zero. CD needs that look because it also begins characters from U+0370 on, which
        // are counted.
        if (!continuation && !combining) ++shown;
    }
    std::fputs(text, out);
    // "N" in 11 columns gets 10 spaces. A text as wide as the column or wider gets none and is not
    // cut, so what follows comes straight after it.
    for (; shown < width; ++shown) std::fputc(' ', out);
}

}  // namespace

void printHelp(std::FILE* out) {
    // The figures in this text (64 bytes, codes 0 to 39, 2001 ms) are plain words tied to no
    // constant, so they must be changed here when the code they describe changes.
    std::fputs(
        "usage: zantor-keys [--json] [--trace] [--tape] [--state FILE]\n"
        "                   [--screenshot FILE.png [--hold KEY]] [KEY ...]\n"
        "       zantor-keys --key-centre KEY | --key-table\n"
        "       zantor-keys --help | --version\n"
        "\n"
        "Presses the keys on a fresh machine (or the one kept in a --state FILE) and prints\n"
        "the display as one line, then the lit annunciators. Keys given as arguments are all\n"
        "checked before the first is pressed. Without KEY arguments the keys are read from\n"
        "standard input, separated by white space, and pressed as they are read, so input of\n"
        "any length takes the same small memory; an unknown key there stops the run where it\n"
        "stands. No key is longer than 64 bytes.\n"
        "\n"
        "Exit status: 0 done, 1 the screenshot could not be written (a file that was there is\n"
        "left as it was) or the input could not be read, 2 an unknown key or option, options\n"
        "that do not go together, a screenshot FILE that is not a regular file, a state FILE\n"
        "that cannot be read or written, or memory ran out.\n"
        "\n"
        "  --json             print one JSON object: display, annunciators, value, entering,\n"
        "                     message, digits and every register\n"
        "  --trace            print each key and the display after it (to standard error\n"
        "                     with --json)\n"
        "  --tape             print the tape after the display, one line each: the keys, a\n"
        "                     colon and what they gave (with --json, a \"tape\" array); with\n"
        "                     --state the tape is kept in FILE, so runs add to one tape\n"
        "  --state FILE       start from the machine saved in FILE (a fresh one where there\n"
        "                     is no FILE) and save it back there after the keys, in place\n"
        "                     of FILE and whole; a FILE that holds no saved machine is\n"
        "                     refused and left as it is, and so it is after a failed run\n"
        "  --screenshot FILE  write the face as the window shows it after the keys, as PNG;\n"
        "                     FILE is replaced only by a whole picture, a link is followed\n"
        "                     to its file, and a device, folder or pipe is refused\n"
        "  --hold KEY         press KEY (one key name) last at its centre and keep it held\n"
        "                     down (with --screenshot only: it shows in the picture alone)\n"
        "  --key-centre KEY   print the centre of the key in window pixels, as \"x y\"; KEY\n"
        "                     is one key as the keys are named (#17 too), a shifted label\n"
        "                     the key it is written on\n"
        "  --key-table        print every key as JSON, one a line: code, label, orange and\n"
        "                     purple labels where it has them, rectangle (right and bottom\n"
        "                     exclusive) and centre\n"
        "  --help, -h         this text\n"
        "  --version          the program's name and version\n"
        "\n"
        "A key is one of the names below; a shifted label presses its shift key first. A label\n"
        "with a space may be written without it. Case matters only where two names differ by\n"
        "case alone (N and n); otherwise it is ignored. Also:\n"
        "  1234.5   the digit keys and the point\n"
        "  #17      the key with that code, 0 to 39\n"
        "  wait     let the message time pass (2001 ms) and run the timer tick\n"
        "\n"
        "Key names:\n",
        out);
    for (const KeyName& entry : keyNames()) {
        if (entry.aliasOf != nullptr) continue;
        // A shift state other than orange and purple gives no prefix: code 17 prints "ORANGE then
        // key 17" under orange and just "key 17" unshifted.
        const char* shiftName = entry.stroke.shift == ShiftState::kOrange   ? "ORANGE then "
                                : entry.stroke.shift == ShiftState::kPurple ? "PURPLE then "
                                                                            : "";
        std::fputs("  ", out);
        printPadded(out, entry.name, 11);
        std::fprintf(out, "%skey %d\n", shiftName, entry.stroke.code);
    }
    std::fputs("\nASCII aliases:\n", out);
    // The same table with the test turned round, so an entry lands in exactly one of the two
    // lists.
    for (const KeyName& entry : keyNames()) {
        if (entry.aliasOf == nullptr) continue;
        std::fputs("  ", out);
        printPadded(out, entry.name, 15);
        std::fprintf(out, "%s\n", entry.aliasOf);
    }
}

}  // namespace zantor::keys_tool
