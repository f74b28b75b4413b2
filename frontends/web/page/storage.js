// The machine kept in the browser's storage, so that a reload or a tab the browser threw
// away goes on where the user was. Saved a moment after the keys stop and whenever the page
// is hidden or left, never inside a key's own path. Storage blocked, full or holding
// something unreadable: the page simply runs without it. A kept text the machine refuses (a
// newer version's, say, or one too long to be a machine) is set aside under a second item,
// never overwritten, and the page says so.
'use strict';

const ZantorStorage = (() => {
  const kItem = 'pc-zantor-machine';
  const kSetAside = 'pc-zantor-machine.bad';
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

  // The refused text under the second item (an older one there gives way). False when the
  // browser would not take it: the text then stays where it is.
  function setAside(text) {
    try {
      const storage = window.localStorage;
      storage.removeItem(kSetAside);
      try {
        storage.setItem(kSetAside, text);
      } catch {
        // Full: the text leaves its own item to make the room.
        storage.removeItem(kItem);
        try {
          storage.setItem(kSetAside, text);
        } catch {
          storage.setItem(kItem, text);
          return false;
        }
      }
      storage.removeItem(kItem);
      return storage.getItem(kSetAside) === text;
    } catch {
      return false;
    }
  }

  // `zw` the module, `text(pointer)` a module string, `tell(words)` the page's quiet line.
  function create({ zw, text, tell }) {
    let timer = 0;
    let restoring = false;  // the repaint of a load is no change of the user's
    let keeping = true;  // false while a refused text could not be set aside
    const encoder = new TextEncoder();
    const limit = zw._zw_state_limit();

    // The reason the module gives, or the page's own for a text too long to copy in.
    function load(kept) {
      // (A UTF-16 unit is at least one byte of UTF-8.)
      if (kept.length > limit) return 'too long for a machine state';
      const bytes = encoder.encode(kept);
      if (bytes.length > limit) return 'too long for a machine state';
      const pointer = zw._malloc(bytes.length + 1);
      if (pointer === 0) return 'no room to read it';
      zw.HEAPU8.set(bytes, pointer);
      zw.HEAPU8[pointer + bytes.length] = 0;
      restoring = true;
      const reason = text(zw._zw_state_load(pointer, bytes.length));
      restoring = false;
      zw._free(pointer);
      return reason;
    }

    // Loads the kept machine into the module; false (and the machine fresh) when there is
    // none or it is refused.
    function restore() {
      const kept = read();
      if (typeof kept !== 'string' || kept === '') return false;
      const reason = load(kept);
      if (reason === '') return true;
      keeping = setAside(kept);
      tell(keeping ? `The kept machine could not be read (${reason}); it is set aside as ${kSetAside}.` :
        `The kept machine could not be read (${reason}), nor set aside; this one is not kept.`);
      return false;
    }

    function save() {
      clearTimeout(timer);
      timer = 0;
      if (keeping) write(text(zw._zw_state_save()));
    }

    function changed() {
      if (timer === 0 && !restoring) timer = setTimeout(save, kQuietMs);
    }

    document.addEventListener('visibilitychange', () => {
      if (document.hidden) save();
    });
    window.addEventListener('pagehide', save);
    return { restore, changed };
  }

  return { create };
})();
