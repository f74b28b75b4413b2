#pragma once
// "Keep the machine when closed": the desktop programs' choice to take the machine from one
// run to the next. Off unless the user turns it on; then each close writes the machine to the
// configuration folder and the next start reads it back. A file there that does not load is
// moved aside (machine.state.bad), never overwritten, and the start is fresh.
#include <cstdint>
#include <string>

#include "engine/calculator.h"
#include "frontends/common/context_menu.h"
#include "frontends/common/keep_notices.h"
#include "frontends/common/settings_file.h"
#include "pictures/resource_ids.h"

namespace zantor {

// The menu item, added to the context menu at run time just before Exit; the resource
// script's menu does not have it. Its command id is one no resource uses.
constexpr uint16_t kKeepMachineCommand = IDM_KEEP_MACHINE;
constexpr MenuItem kKeepMachineItem = {"Keep the machine when closed", kKeepMachineCommand, 'K'};

class KeptMachine {
  public:
    // Files in `folder`; an empty folder keeps nothing and never touches a file.
    explicit KeptMachine(std::string folder);

    bool keeping() const { return keeping_; }
    // What the last call that failed found wrong (start, choose, save).
    KeepProblem problem() const { return problem_; }
    // Keeping stops for this run without a word written (a save failed): the choice on disk
    // stays as it is.
    void stopKeeping() { keeping_ = false; }

    // At the start: reads the choice and, when it is on, loads the machine. False, with one
    // line in `problem`, when a file could not be read or did not load; the machine is then
    // fresh.
    bool start(Calculator& calc, std::string& problem);

    // The user's choice, written at once. A choice to keep that cannot be written is not
    // taken: keeping() is then false.
    bool choose(bool keep, std::string& problem);

    // At the close (any close: the OFF key leaves a machine that saves as a fresh one): writes
    // the machine when the choice is on.
    bool close(const Calculator& calc, std::string& problem);
    // Writes `text` (saveState's) as the kept machine when the choice is on.
    bool save(std::string_view text, std::string& problem);

    // The settings beside the choice: the window's place and the tape window, as this run
    // knows them. They are written (saveSettings) only while the machine is kept.
    const Settings& settings() const { return settings_; }
    void placeWindow(Point topLeft) { settings_.windowPlace = topLeft; }
    void showTape(bool shown) { settings_.tapeShown = shown; }
    // Whether the file holds other settings than these, as far as this run knows.
    bool settingsChanged() const;
    // Writes the settings when the choice is on and they changed.
    bool saveSettings(std::string& problem);

    std::string machinePath() const;
    std::string settingsPath() const;

  private:
    bool write(const std::string& path, std::string_view bytes, std::string& problem);
    void moveAside(const std::string& path, std::string& problem);

    std::string folder_;
    bool keeping_ = false;
    Settings settings_;
    // The settings file's text as this run last read or wrote it.
    std::string settingsText_;
    KeepProblem problem_ = KeepProblem::None;
};

}  // namespace zantor
