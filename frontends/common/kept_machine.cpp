/*
 * Carries the calculator's state and a few settings from one run to the next through two files in
 * one folder. start reads the settings first and the machine only if they ask for keeping; later
 * saves go through write, which creates the folder and replaces the file atomically. keeping_
 * gates save and saveSettings, and failures clear it wherever writing on could destroy a file the
 * user still has. Call start before the saving methods, since it sets keeping_ and the settings
 * they rely on.
 */
#include "frontends/common/kept_machine.h"

#include <string>
#include <utility>

#include "engine/machine_state.h"
#include "frontends/common/atomic_file.h"
#include "frontends/common/user_files.h"

namespace zantor {
namespace {

constexpr const char* kMachineFile = "machine.state";
constexpr const char* kSettingsFile = "settings";
// The longest machine text the reader takes (a full tape included); a larger file is not one
// of ours.
constexpr size_t kLargestFile = kLongestStateText;
// The names tried run from .bad and .bad2 up to .bad100.
constexpr int kBadNames = 100;

// What is wrong with a file readSmallFile could not read.
std::string readFault(ReadStatus status, const std::string& message) {
    if (status == ReadStatus::kNotRegular) return "not a regular file";
    if (status == ReadStatus::kTooLong)
        return "larger than " + std::to_string(kLargestFile) + " bytes";
    return message;
}

}  // namespace

KeptMachine::KeptMachine(std::string folder) : folder_(std::move(folder)) {}

std::string KeptMachine::machinePath() const {
    return pathIn(folder_, kMachineFile);
}

std::string KeptMachine::settingsPath() const {
    return pathIn(folder_, kSettingsFile);
}

bool KeptMachine::start(Calculator& calc, std::string& problem) {
    // Off until the settings say otherwise, so the early returns below, an unreadable settings
    // file included, leave later closes writing nothing.
    keeping_ = false;
    if (folder_.empty()) return true;
    std::string settings;
    std::string message;
    // Anything but the choice written as "on" is off: a start is fresh unless asked otherwise.
    settings_ = Settings{};
    switch (const ReadStatus status =
                readSmallFile(settingsPath(), kLargestFile, settings, message)) {
        case ReadStatus::kMissing:
            return true;
        case ReadStatus::kOk:
            settings_ = readSettings(settings);
            // The file's own text is held, not a rewritten form, so a file that writeSettings
            // would word differently counts as changed.
            settingsText_ = std::move(settings);
            keeping_ = settings_.keepMachine;
            break;
        default:
            problem = settingsPath() + ": " + readFault(status, message);
            problem_ = KeepProblem::Unreadable;
            return false;
    }
    if (!keeping_) return true;

    std::string text;
    switch (const ReadStatus status = readSmallFile(machinePath(), kLargestFile, text, message)) {
        // No machine file yet is no failure: keeping_ stays on and the next close writes the first
        // one.
        case ReadStatus::kMissing:
            return true;
        case ReadStatus::kOk:
            break;
        default:
            makeFresh(calc);
            problem = machinePath() + ": " + readFault(status, message);
            // `problem` must be filled before this call, which appends what became of the file.
            moveAside(machinePath(), problem);
            problem_ = KeepProblem::SetAside;
            return false;
    }
    std::string reason;
    if (loadState(calc, text, reason)) return true;
    problem = machinePath() + ": " + reason;
    moveAside(machinePath(), problem);
    problem_ = KeepProblem::SetAside;
    return false;
}

bool KeptMachine::choose(bool keep, std::string& problem) {
    keeping_ = keep;
    settings_.keepMachine = keep;
    // Without a folder the choice still shows in keeping(), but nothing is written.
    if (folder_.empty()) return true;
    std::string text = writeSettings(settings_);
    if (write(settingsPath(), text, problem)) {
        settingsText_ = std::move(text);
        return true;
    }
    // The setting is cleared along with keeping_, so a later writeSettings does not carry the
    // refused choice.
    keeping_ = settings_.keepMachine = false;
    problem_ = KeepProblem::Unwritable;
    return false;
}

bool KeptMachine::settingsChanged() const {
    return writeSettings(settings_) != settingsText_;
}

bool KeptMachine::saveSettings(std::string& problem) {
    if (!keeping_ || folder_.empty()) return true;
    std::string text = writeSettings(settings_);
    if (text == settingsText_) return true;
    if (!write(settingsPath(), text, problem)) {
        problem_ = KeepProblem::Unsaved;
        return false;
    }
    // Updated only after a successful write; after a failure settingsChanged still reports the
    // difference.
    settingsText_ = std::move(text);
    return true;
}

bool KeptMachine::close(const Calculator& calc, std::string& problem) {
    // The state text is built even when keeping is off; save then drops it.
    return save(saveState(calc), problem);
}

bool KeptMachine::save(std::string_view text, std::string& problem) {
    if (!keeping_ || folder_.empty()) return true;
    if (write(machinePath(), text, problem)) return true;
    problem_ = KeepProblem::Unsaved;
    return false;
}

bool KeptMachine::write(const std::string& path, std::string_view bytes, std::string& problem) {
    std::string message;
    if (!makeFolders(folder_, message)) {
        problem = message;
        return false;
    }
    if (writeFileAtomically(path, bytes, message) == WriteStatus::kOk) return true;
    problem = path + ": " + message;
    return false;
}

// The file goes to the first free name of machine.state.bad, machine.state.bad2 and on, so
// that the next close cannot overwrite what the user had.
void KeptMachine::moveAside(const std::string& path, std::string& problem) {
    for (int n = 1; n <= kBadNames; ++n) {
        const std::string aside = path + ".bad" + (n == 1 ? std::string() : std::to_string(n));
        // A name already taken is skipped, so earlier set-aside files survive: with .bad present,
        // the file goes to .bad2.
        if (fileExists(aside)) continue;
        std::string message;
        if (moveFile(path, aside, message)) {
            problem += "; kept as " + aside + ", starting afresh";
        } else {
            problem += "; cannot be moved aside (" + message + "), starting afresh";
            keeping_ = false;  // closing must not overwrite it
        }
        // One move is tried, at the first free name; a failed move is not repeated under the next.
        return;
    }
    problem += "; too many files kept aside already, starting afresh";
    // The file is still at its own path, so keeping stops here too, or the next close would
    // replace it.
    keeping_ = false;
}

}  // namespace zantor
