/*
 * Turns the shared accelerator list into a compile-time array: the macros its entries use are
 * defined just before the include and undefined after it. The static_assert ties the resource ids
 * to the engine's key codes, so renumbering one side alone stops the build.
 */
#pragma once
// The PC-key table as C++ data, from the one list every front end shares.
#include <array>
#include <cstdint>

#include "engine/key_labels.h"
#include "pictures/resource_ids.h"

namespace zantor {

// The key commands the table names are the keys' own codes past IDM_KEY_FIRST.
static_assert(
    IDM_KEY_0 == IDM_KEY_FIRST + key::k0 && IDM_KEY_POINT == IDM_KEY_FIRST + key::kPoint &&
    IDM_KEY_EQUALS == IDM_KEY_FIRST + key::kEquals && IDM_KEY_ADD == IDM_KEY_FIRST + key::kAdd &&
    IDM_KEY_C == IDM_KEY_FIRST + key::kC && IDM_KEY_1 == IDM_KEY_FIRST + key::k1 &&
    IDM_KEY_2 == IDM_KEY_FIRST + key::k2 && IDM_KEY_3 == IDM_KEY_FIRST + key::k3 &&
    IDM_KEY_SUBTRACT == IDM_KEY_FIRST + key::kSubtract &&
    IDM_KEY_ORANGE == IDM_KEY_FIRST + key::kOrange && IDM_KEY_4 == IDM_KEY_FIRST + key::k4 &&
    IDM_KEY_5 == IDM_KEY_FIRST + key::k5 && IDM_KEY_6 == IDM_KEY_FIRST + key::k6 &&
    IDM_KEY_MULTIPLY == IDM_KEY_FIRST + key::kMultiply &&
    IDM_KEY_PURPLE == IDM_KEY_FIRST + key::kPurple && IDM_KEY_7 == IDM_KEY_FIRST + key::k7 &&
    IDM_KEY_8 == IDM_KEY_FIRST + key::k8 && IDM_KEY_9 == IDM_KEY_FIRST + key::k9 &&
    IDM_KEY_DIVIDE == IDM_KEY_FIRST + key::kDivide &&
    IDM_KEY_CHANGE_SIGN == IDM_KEY_FIRST + key::kChangeSign &&
    IDM_KEY_BACKSPACE == IDM_KEY_FIRST + key::kBackspace &&
    IDM_KEY_INPUT == IDM_KEY_FIRST + key::kINPUT);

enum class AcceleratorKind { VirtualKey, Character };

// ZANTOR_ACCEL fills these fields by position, so their order must match the macro's.
struct Accelerator {
    AcceleratorKind kind;
    uint16_t code;  // Win32 virtual-key code, or the character
    bool alt;
    uint16_t command;
    const char* name;
};

#define ZANTOR_VIRTKEY AcceleratorKind::VirtualKey
#define ZANTOR_CHAR AcceleratorKind::Character
// The comma after the closing brace separates the entries; alt != 0 turns the list's number into a
// bool.
#define ZANTOR_ACCEL(kind, code, alt, command, name) \
    Accelerator{kind, code, alt != 0, command, name},
// The size must follow the list: a 28th entry fails to compile, while with 26 the last element
// would be zero-filled, a VirtualKey with code 0 and a null name.
inline constexpr std::array<Accelerator, 27> kAccelerators = {{
#include "frontends/common/accelerator_table.inc"
}};
#undef ZANTOR_ACCEL
#undef ZANTOR_VIRTKEY
#undef ZANTOR_CHAR

}  // namespace zantor
