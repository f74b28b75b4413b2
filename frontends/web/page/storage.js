// The machine kept in the browser's storage, so that a reload or a tab the browser threw
// away goes on where the user was. Saved a moment after the keys stop and whenever the page
// is hidden or left, never inside a key's own path. Storage blocked, full or holding
// something unreadable: the page simply runs without it.
'use strict';

const ZantorStorage = (() => {
  const kItem = 'pc-zantor-machine';
  const kQuietMs = 1000;  // a save this long after the first change of a run of keys

  function read() {
    try {
      return window.localStorage.getItem(kItem);
    } catch {
      return null;
    }
  }

  function write(state) {
    try {
      if (state === '') window.localStorage.removeItem(kItem);
      else window.localStorage.setItem(kItem, state);
    } catch {
      // blocked or full: nothing is kept
    }
  }

  // `zw` the module, `text(pointer)` a module string.
  function create({ zw, text }) {
    let timer = 0;
    let restoring = false;  // the repaint of a load is no change of the user's
    const encoder = new TextEncoder();

    // Loads the kept machine into the module; false (and the machine fresh) when there is
    // none or it is refused.
    function restore() {
      const kept = read();
      if (typeof kept !== 'string' || kept === '') return false;
      const bytes = encoder.encode(kept);
      const pointer = zw._malloc(bytes.length + 1);
      if (pointer === 0) return false;
      zw.HEAPU8.set(bytes, pointer);
      zw.HEAPU8[pointer + bytes.length] = 0;
      restoring = true;
      const loaded = zw._zw_state_load(pointer, bytes.length) === 1;
      restoring = false;
      zw._free(pointer);
      return loaded;
    }

    function save() {
      clearTimeout(timer);
      timer = 0;
      write(text(zw._zw_state_save()));
    }

    function changed() {
      if (timer === 0 && !restoring) timer = setTimeout(save, kQuietMs);
    }

    document.addEventListener('visibilitychange', () => {
      if (document.hidden) save();
    });
    window.addEventListener('pagehide', save);
    return { restore, save, changed };
  }

  return { create };
})();
