/*
 * Splits a stream into tokens through one fixed block, refilled when it runs out. A token that
 * lies inside the block is returned as a view into it; one that reaches the block's end is
 * gathered in token_, since the refill overwrites the block.
 */
#include "frontends/headless/token_reader.h"

#include <cerrno>

namespace zantor::keys_tool {
namespace {

bool isKeySeparator(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

TokenReader::TokenReader(std::FILE* in) : in_(in) {
    token_.reserve(kLongestToken + 1);
}

bool TokenReader::fill() {
    at_ = 0;
    // Zero bytes can mean the end or an error, so callers ask ferror after a false return.
    end_ = std::fread(block_, 1, sizeof block_, in_);
    return end_ > 0;
}

TokenReader::Result TokenReader::next(std::string_view& token) {
    token_.clear();
    // White space before the token.
    for (;;) {
        while (at_ < end_ && isKeySeparator(block_[at_])) ++at_;
        if (at_ < end_) break;
        if (!fill()) return std::ferror(in_) ? Result::kReadError : Result::kEnd;
    }
    for (;;) {
        const size_t start = at_;
        while (at_ < end_ && !isKeySeparator(block_[at_])) ++at_;
        const size_t length = at_ - start;
        // A token touching the block's end may go on in the next block, so it does not qualify
        // here.
        if (at_ < end_ && token_.empty() && length <= kLongestToken) {
            token = std::string_view(block_ + start, length);  // whole within the block
            return Result::kToken;
        }
        // Room is at least 1, as a fuller token_ has already returned. With 60 bytes gathered and
        // 10 more found, 5 are added, making 65: too long.
        const size_t room = kLongestToken + 1 - token_.size();
        token_.append(block_ + start, length < room ? length : room);
        if (token_.size() > kLongestToken) {
            token = token_;
            return Result::kTooLong;
        }
        if (at_ < end_) break;  // the separator after a token that crossed a block
        if (!fill()) {
            if (std::ferror(in_)) return Result::kReadError;
            break;  // the input ends with the token
        }
    }
    token = token_;
    return Result::kToken;
}

}  // namespace zantor::keys_tool
