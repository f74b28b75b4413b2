#pragma once
// A stand-in for emscripten's header, so that the page's exports build natively for the
// fuzzer: the keep-alive mark means nothing here, and the clock is the fuzzer's to move.
#define EMSCRIPTEN_KEEPALIVE

// Milliseconds, as the browser's performance.now() gives them.
inline double zantorStandInNowMs = 0;
inline double emscripten_get_now() {
    return zantorStandInNowMs;
}
