#pragma once
// The licence viewer's text: every byte of the licence resource, nothing added, as the UTF-8
// that GTK shows. The resource is single-byte text (Windows-1252); CR LF stays CR LF, which a
// text view shows as one line break.
#include <string>

#include "pictures/resources.h"

namespace zantor::gtk {

std::string licenceTextAsUtf8(ResourceBytes bytes);

}  // namespace zantor::gtk
