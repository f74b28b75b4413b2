// The face for the keyboard and screen readers: a transparent button over each key, named
// and in the face's reading order (Tab walks them; Space and a click press), a live region
// that says the display after each key, and the arrow keys in the menu. The buttons take
// pointers too (a screen reader's touch exploration finds them), which go on to the face's
// own pointer path in app.js.
'use strict';

const ZantorAccess = (() => {
  const kKeyCount = 40;

  // `zw` the module, `text(pointer)` a module string.
  function create({ zw, text, keys, spoken, menu, faceWidth, faceHeight }) {
    // The keys in the face's reading order (the module's: row by row from the top, each from
    // the left), each with its rectangle.
    const rect = zw._malloc(16);
    const placed = [];
    for (let place = 0; place < kKeyCount; ++place) {
      const code = zw._zw_key_in_reading_order(place);
      if (code < 0 || !zw._zw_key_rect(code, rect)) continue;
      const [left, top, right, bottom] = new Int32Array(zw.HEAPU8.buffer, rect, 4);
      placed.push({ code, left, top, right, bottom });
    }
    zw._free(rect);
    for (const key of placed) {
      const button = document.createElement('button');
      button.type = 'button';
      button.setAttribute('aria-label', text(zw._zw_key_name(key.code)));
      button.setAttribute('aria-description', text(zw._zw_key_pc_keys(key.code)));
      button.dataset.code = key.code;
      const share = (value, whole) => `${(100 * value / whole).toFixed(4)}%`;
      button.style.left = share(key.left, faceWidth);
      button.style.top = share(key.top, faceHeight);
      button.style.width = share(key.right - key.left, faceWidth);
      button.style.height = share(key.bottom - key.top, faceHeight);
      keys.appendChild(button);
    }
    keys.addEventListener('click', (event) => {
      // A mouse, finger or pen pressed the key already, through the face's own pointer path;
      // a click from the keyboard or a screen reader comes from no pointer.
      if (event.pointerType) return;
      const button = event.target.closest('button');
      if (button) zw._zw_run_command(zw._zw_key_command(Number(button.dataset.code)));
    });
    // Space on a key button presses that key (the button's click); Enter stays the keyboard
    // map's = wherever the focus is, so it is no click of the button.
    keys.addEventListener('keydown', (event) => {
      if (event.key === ' ') event.stopPropagation();
      else if (event.key === 'Enter') event.preventDefault();
    });

    // The display in words, as the machine announces a change: said after the key that
    // changed it (out of the key's own path), the last of a burst.
    let saying = '', pending = 0;
    function say() {
      pending = 0;
      spoken.textContent = saying;
    }
    function announce(now) {
      saying = now;
      if (pending === 0) pending = setTimeout(say, 0);
    }

    // The menu: Up and Down move (round), Home and End go to the ends.
    menu.addEventListener('keydown', (event) => {
      const items = [...menu.querySelectorAll('[role^="menuitem"]')];
      const at = items.indexOf(document.activeElement);
      let to = -1;
      if (event.key === 'ArrowDown') to = (at + 1) % items.length;
      else if (event.key === 'ArrowUp') to = at <= 0 ? items.length - 1 : at - 1;
      else if (event.key === 'Home') to = 0;
      else if (event.key === 'End') to = items.length - 1;
      if (to < 0 || items.length === 0) return;
      event.preventDefault();
      event.stopPropagation();
      items[to].focus();
    });

    // The menu closes when the focus leaves it (Tab, a click elsewhere).
    menu.addEventListener('focusout', (event) => {
      if (!menu.hidden && !menu.contains(event.relatedTarget)) menu.hidden = true;
    });
    // (A click on a separator takes no focus from the item.)
    menu.addEventListener('mousedown', (event) => {
      if (!event.target.closest('button')) event.preventDefault();
    });

    // Focus goes back where it was (a key button, say) when the menu or a box closes.
    let before = null;
    document.addEventListener('focusin', (event) => {
      if (!menu.contains(event.target) && !event.target.closest('dialog')) before = event.target;
    });
    const giveBack = () => {
      const now = document.activeElement;
      if (before && before.isConnected && (now === null || now === document.body || menu.contains(now))) {
        before.focus({ focusVisible: true });
      }
    };
    new MutationObserver(() => {
      if (menu.hidden) giveBack();
    }).observe(menu, { attributes: true, attributeFilter: ['hidden'] });
    for (const dialog of document.querySelectorAll('dialog')) dialog.addEventListener('close', giveBack);

    return { announce };
  }

  return { create };
})();
