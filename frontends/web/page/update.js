// The service worker (sw.js): registered once the page has loaded, asked to look for a new
// build at every visit, and when one has taken over while this page runs the old one, a
// quiet line says so. The line tells other news of the page too (tell).
'use strict';

const ZantorUpdate = (() => {
  // One more sentence on the quiet line.
  function tell(line, words) {
    line.textContent = line.textContent === '' ? words : `${line.textContent} ${words}`;
    line.hidden = false;
  }

  function watch(line) {
    if (!('serviceWorker' in navigator)) return;
    // The first worker taking over a page that ran without one is no new version.
    const returning = navigator.serviceWorker.controller !== null;
    let running = returning;
    navigator.serviceWorker.addEventListener('controllerchange', () => {
      if (!running) {
        running = true;
        return;
      }
      tell(line, 'A new version is ready: it runs from the next load.');
    });
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js')
          .then((registration) => returning ? registration.update() : null)
          .catch(() => {});
    });
  }

  return { watch, tell };
})();
