#pragma once
// Numbers in the machine's saved state: "%.17g" texts, which read back to the same double, and
// the reader that accepts a number only in exactly the form the writer gives it, so a text
// that loads always saves back unchanged.
#include <string>
#include <string_view>

namespace zantor {

// Appends x as "%.17g" in the C locale gives it ("0.10000000000000001", "-inf").
void appendStateNumber(std::string& out, double x);

// Reads a number written by appendStateNumber: false for anything else, a NaN among them.
bool readStateNumber(std::string_view text, double& x);

}  // namespace zantor
