#pragma once
// The buffers' sizes the page and the module agree on (page_contract.inc).
#include <cstddef>

namespace zantor::web {

#define ZANTOR_WEB_BUFFER(name, bytes) inline constexpr size_t k##name##Bytes = bytes;
#define ZANTOR_WEB_EXPORT(name)
#define ZANTOR_WEB_HOST(name)
#include "frontends/web/page_contract.inc"
#undef ZANTOR_WEB_BUFFER
#undef ZANTOR_WEB_EXPORT
#undef ZANTOR_WEB_HOST

}  // namespace zantor::web
