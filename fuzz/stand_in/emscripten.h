#pragma once
// A stand-in for emscripten's header, so that the page's exports build natively for the
// fuzzer: the keep-alive mark means nothing here, the clock is the fuzzer's to move, and each
// host call the module makes of the page (EM_JS) is only declared: the fuzzer defines it, to
// record the call and check what it was given.
#define EMSCRIPTEN_KEEPALIVE

#define EM_JS(ret, name, params, ...) extern "C" ret name params

// Milliseconds, as the browser's performance.now() gives them.
inline double zantorStandInNowMs = 0;
inline double emscripten_get_now() {
    return zantorStandInNowMs;
}
