#pragma once
// A program host that does nothing: for checks that need a program core but none of the
// platform's services, or only the few a test overrides to write down.
#include "frontends/common/program_host.h"

namespace zantor {

class QuietHost : public ProgramHost {
  public:
    void repaint(std::span<const Rect>) override {}
    void showAbout() override {}
    void showLicence() override {}
    void showMessage(std::string_view, std::string_view) override {}
    void reportProblem(std::string_view) override {}
    void putOnClipboard(std::string_view) override {}
    void requestClipboardText() override {}
    void closeProgram() override {}
    void beginWindowDrag() override {}
    void beep() override {}
    void announce(std::string_view) override {}
    void showFocus(KeyCode) override {}
    void startTimer(ProgramTimer, uint32_t) override {}
    void stopTimer(ProgramTimer) override {}
    void menuChanged() override {}
    void showTape(bool) override {}
    void refreshTape() override {}
};

}  // namespace zantor
