#pragma once
// The keys of standard input, read a block at a time and split on white space as they come,
// so an input of any length is pressed in the same small memory.
#include <cstdio>
#include <string>
#include <string_view>

namespace zantor::keys_tool {

// No key name or number a script needs is near this long; a longer token is refused as soon
// as it is seen rather than gathered without end.
constexpr size_t kLongestToken = 64;

class TokenReader {
  public:
    enum class Result { kToken, kEnd, kTooLong, kReadError };

    explicit TokenReader(std::FILE* in);

    // The next token, valid until the next call. For kTooLong, `token` holds its first
    // kLongestToken + 1 bytes; for kReadError, errno says why.
    Result next(std::string_view& token);

  private:
    bool fill();

    std::FILE* in_;
    char block_[65536];
    size_t at_ = 0;
    size_t end_ = 0;
    std::string token_;  // a token that runs over the end of a block
};

}  // namespace zantor::keys_tool
