#pragma once
// The PC-key table as C++ data, from the one list every front end shares.
#include <array>
#include <cstdint>

namespace zantor {

enum class AcceleratorKind { VirtualKey, Character };

struct Accelerator {
    AcceleratorKind kind;
    uint16_t code;  // Win32 virtual-key code, or the character
    bool alt;
    uint16_t command;
    const char* name;
};

#define ZANTOR_VIRTKEY AcceleratorKind::VirtualKey
#define ZANTOR_CHAR AcceleratorKind::Character
#define ZANTOR_ACCEL(kind, code, alt, command, name) \
    Accelerator{kind, code, alt != 0, command, name},
inline constexpr std::array<Accelerator, 27> kAccelerators = {{
#include "frontends/common/accelerator_table.inc"
}};
#undef ZANTOR_ACCEL
#undef ZANTOR_VIRTKEY
#undef ZANTOR_CHAR

}  // namespace zantor
