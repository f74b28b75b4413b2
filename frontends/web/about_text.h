#pragma once
// The About box's texts.

namespace zantor::web {

// The caption, then each line of the box, separated by line feeds.
const char* aboutText();

}  // namespace zantor::web
