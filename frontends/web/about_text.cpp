/*
 * Returns the whole text as one string literal, so the pointer stays valid and the caller frees
 * nothing.
 */
#include "frontends/web/about_text.h"

namespace zantor::web {

const char* aboutText() {
    return "About\n"
           "PC Zantor simulator\n"
           "Version 1.0\n"
           "Build date: Jan 21 2003\n"
           "PC Zantor project\n"
           "A pocket financial calculator\n"
           "for the desktop.\n"
           "Free to use, copy and share.";
}

}  // namespace zantor::web
