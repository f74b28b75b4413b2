#pragma once
// The buffers' sizes the page and the module agree on (page_contract.inc).
#include <cstddef>

namespace zantor::web {

#define ZANTOR_WEB_BUFFER(name, bytes) inline constexpr size_t k##name##Bytes = bytes;
#define ZANTOR_WEB_EXPORT(name)
#include "frontends/web/page_contract.inc"
#undef ZANTOR_WEB_BUFFER
#undef ZANTOR_WEB_EXPORT

}  // namespace zantor::web
