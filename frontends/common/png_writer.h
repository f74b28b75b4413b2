#pragma once
// Saves a software canvas as an 8-bit RGB PNG file.
#include <string>

#include "frontends/common/atomic_file.h"
#include "frontends/common/software_canvas.h"

namespace zantor {

// The canvas as the bytes of a PNG file. Memory running out inside libpng is std::bad_alloc,
// as it is for the buffers here; empty for any other failure, with libpng's reason in
// `message`.
std::string encodePng(const SoftwareCanvas& canvas, std::string& message);

// Encodes the canvas in memory, then writes it with writeFileAtomically: a file that is there
// already is replaced only by a whole picture, and what is not a file is refused.
WriteStatus writePng(const SoftwareCanvas& canvas, const std::string& path, std::string& message);

}  // namespace zantor
