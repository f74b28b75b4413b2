/*
 * Turns the text of the settings file into a Settings and back. Reading cuts the text into lines,
 * splits each at its first space and gives the value to a small parser, whose empty answer leaves
 * the field as it was. Writing puts the lines in a fixed order and ends early when keeping is off.
 * Both directions share the name constants, so they can't drift apart.
 */
#include "frontends/common/settings_file.h"

#include <charconv>
#include <cstdint>

namespace zantor {
namespace {

constexpr std::string_view kKeepMachine = "keepMachine";
constexpr std::string_view kWindowPlace = "windowPlace";
constexpr std::string_view kTapeShown = "tapeShown";

std::optional<bool> yesOrNo(std::string_view value) {
    if (value == "yes") return true;
    if (value == "no") return false;
    return std::nullopt;
}

// "x y", two whole numbers in the int32 range, one space between.
std::optional<Point> pointOf(std::string_view value) {
    const size_t space = value.find(' ');
    if (space == std::string_view::npos) return std::nullopt;
    Point p;
    const char* end = value.data() + value.size();
    const auto x = std::from_chars(value.data(), value.data() + space, p.x);
    const auto y = std::from_chars(value.data() + space + 1, end, p.y);
    // Each parse must end exactly at its delimiter, so "633 322 " and "6x 3" give no point; a
    // number beyond int32 fails through ec.
    if (x.ec != std::errc{} || x.ptr != value.data() + space) return std::nullopt;
    if (y.ec != std::errc{} || y.ptr != end || space + 1 == value.size()) return std::nullopt;
    return p;
}

}  // namespace

Settings readSettings(std::string_view text) {
    Settings settings;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline: npos + 1 wraps to 0, and substr(0) would give the same
        // text again without end.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // A file edited on Windows.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const size_t space = line.find(' ');
        if (space == std::string_view::npos) continue;
        const std::string_view name = line.substr(0, space);
        const std::string_view value = line.substr(space + 1);
        if (name == kKeepMachine) {
            // Where a name comes twice, the last readable value wins.
            if (const auto keep = yesOrNo(value)) settings.keepMachine = *keep;
        } else if (name == kWindowPlace) {
            if (const auto place = pointOf(value)) settings.windowPlace = place;
        } else if (name == kTapeShown) {
            if (const auto shown = yesOrNo(value)) settings.tapeShown = *shown;
        }
    }
    return settings;
}

std::string writeSettings(const Settings& settings) {
    std::string text(kKeepMachine);
    text += settings.keepMachine ? " yes\n" : " no\n";
    // A place or tape flag held in `settings` is dropped here.
    if (!settings.keepMachine) return text;
    if (settings.windowPlace) {
        text += kWindowPlace;
        text += ' ' + std::to_string(settings.windowPlace->x) + ' ' +
                std::to_string(settings.windowPlace->y) + '\n';
    }
    text += kTapeShown;
    text += settings.tapeShown ? " yes\n" : " no\n";
    return text;
}

}  // namespace zantor
