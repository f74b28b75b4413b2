/*
 * Builds the message box text for a keeping failure from a fixed lead sentence, the caller's
 * problem line and, for some problems, a closing sentence.
 */
#include "frontends/common/keep_notices.h"

namespace zantor {

std::string keepNoticeText(KeepProblem problem, std::string_view line) {
    const char* lead = "";
    const char* after = "";
    switch (problem) {
        case KeepProblem::SetAside:
            lead = "The kept machine could not be read, so this start is fresh.";
            break;
        case KeepProblem::Unreadable:
            lead = "The program's settings could not be read, so nothing is kept.";
            break;
        case KeepProblem::Unsaved:
            lead = "The machine could not be kept.";
            after = "Keeping is off until it is chosen again in the menu.";
            break;
        case KeepProblem::Unwritable:
            lead = "The machine cannot be kept there.";
            after = "Keeping is off.";
            break;
        case KeepProblem::None:
            break;
    }
    // Blank lines part the pieces: Unsaved gives three paragraphs, SetAside only two because its
    // `after` is empty. None has no lead, so its text begins with the blank line.
    std::string text = lead;
    text += "\n\n";
    text += line;
    if (*after != '\0') {
        text += "\n\n";
        text += after;
    }
    return text;
}

}  // namespace zantor
