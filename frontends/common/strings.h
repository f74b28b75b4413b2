#pragma once
// The string table as C++: the texts the window shows, by their resource ids.
#include "pictures/resource_ids.h"

namespace zantor {

// The text of string `id`, or "" for an id the table does not hold.
constexpr const char* loadString(int id) {
#define ZANTOR_STRING(id_, text) \
    if (id == (id_)) return text;
#include "frontends/common/string_table.inc"
#undef ZANTOR_STRING
    return "";
}

}  // namespace zantor
