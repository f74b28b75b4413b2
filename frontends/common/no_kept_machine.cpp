// The kept machine for a build with no files of its own (the page keeps its machine in the
// browser's storage and gives the program core no folder): what KeptMachine does with an
// empty folder, and nothing more. It touches no file, so nothing it does can fail, no notice
// is ever shown, and the settings file's reader and writer stay out of the module.
#include <string>
#include <utility>

#include "frontends/common/keep_notices.h"
#include "frontends/common/kept_machine.h"

namespace zantor {

KeptMachine::KeptMachine(std::string folder) : folder_(std::move(folder)) {}

std::string KeptMachine::machinePath() const {
    return {};
}

std::string KeptMachine::settingsPath() const {
    return {};
}

bool KeptMachine::start(Calculator&, std::string&) {
    keeping_ = false;
    return true;
}

bool KeptMachine::choose(bool keep, std::string&) {
    keeping_ = keep;
    settings_.keepMachine = keep;
    return true;
}

// No file was read or written, so the settings this run knows always differ from it.
bool KeptMachine::settingsChanged() const {
    return true;
}

bool KeptMachine::saveSettings(std::string&) {
    return true;
}

bool KeptMachine::close(const Calculator&, std::string&) {
    return true;
}

bool KeptMachine::save(std::string_view, std::string&) {
    return true;
}

// Never called: keeping cannot fail here.
std::string keepNoticeText(KeepProblem, std::string_view line) {
    return std::string(line);
}

}  // namespace zantor
