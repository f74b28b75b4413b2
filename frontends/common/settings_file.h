#pragma once
// The desktop programs' settings file: one `name value` line per setting. A reader of any
// version reads it line by line and passes over names it does not know and values it cannot
// read, so a newer program's file still gives an older one what it knows, and the other way.
//
//   keepMachine yes
//   windowPlace 633 322
//   tapeShown yes
//
// Only keepMachine yes turns keeping on; the window's place and the tape window are kept only
// while it is on, so a file that says "keepMachine no" says nothing else.
#include <optional>
#include <string>
#include <string_view>

#include "pictures/geometry.h"

namespace zantor {

struct Settings {
    bool keepMachine = false;
    std::optional<Point> windowPlace;  // the window's top-left on the screen, as last left
    bool tapeShown = false;            // whether the tape window was open

    bool operator==(const Settings&) const = default;
};

// The settings a file's text gives; what it does not say is as in Settings{}.
Settings readSettings(std::string_view text);

// The text of the file for `settings`: keepMachine first, the rest only while keeping.
std::string writeSettings(const Settings& settings);

}  // namespace zantor
