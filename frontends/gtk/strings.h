#pragma once
// The string table: the texts the window shows, by their resource ids.
#include "pictures/resource_ids.h"

namespace zantor::gtk {

// The text of string `id`, or "" for an id the table does not hold.
constexpr const char* loadString(int id) {
    switch (id) {
        case IDS_TITLE:
            return "PC Zantor";
        case IDS_CANT_CREATE:
            return "Can't create calculator!";
        case IDS_CLASS:
            return "PCZantor";
        default:
            return "";
    }
}

}  // namespace zantor::gtk
