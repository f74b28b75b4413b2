// The program core's focus keys: a move repaints the ring where it was and where it is and
// tells the host; Space presses the focused key as a click would, press and release.
#include "frontends/common/commands.h"
#include "frontends/common/program_core.h"
#include "pictures/resource_ids.h"

namespace zantor {

bool ProgramCore::runFocusKey(const PcKeyEvent& event) {
    const FocusStep step = focus_.take(event);
    switch (step.kind) {
        case FocusStep::Kind::NotOurs:
            return false;
        case FocusStep::Kind::Stays:
            return true;
        case FocusStep::Kind::Moved: {
            Rect rings[2];
            size_t count = 0;
            for (KeyCode code : {step.from, step.to}) {
                const Rect box = KeyFocus::ringBox(calculator_->keys, code);
                if (box.width() > 0) rings[count++] = box;
            }
            if (count > 0) host_.repaint(std::span<const Rect>(rings, count));
            host_.showFocus(step.to);
            return true;
        }
        case FocusStep::Kind::Press:
            // The command a screen reader's press sends: the key goes down and comes up, so a
            // shift key latches and the next key's release puts the shift out, as with clicks.
            act(zantor::runCommand(*calculator_, IDM_KEY_FIRST + step.to));
            announceIfChanged();
            keyDone();
            return true;
    }
    return false;
}

}  // namespace zantor
