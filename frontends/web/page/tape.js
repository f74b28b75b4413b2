// The tape and the registers beside the face: a log of the tape's lines (keys, result), the
// newest scrolled into view, and a table of the registers' names and values, both read from
// the module after each refreshTape. Copy tape and Clear tape beside them; where there is no
// room, the Tape button shows and hides them.
'use strict';

const ZantorTape = (() => {
  function create({ zw, text, panel, log, lines, registers, button, copy, clear }) {
    // What the log shows: the tape's change count and size it was built from.
    let shownChanges = -1, shownSize = 0;

    function lineItem(i) {
      const item = document.createElement('li');
      const keys = document.createElement('span');
      keys.className = 'keys';
      keys.textContent = text(zw._zw_tape_keys(i));
      // (Said between the two, unseen: "360 N: 360.00".)
      const between = document.createElement('span');
      between.className = 'unseen';
      between.textContent = ': ';
      const result = document.createElement('span');
      result.className = 'result';
      result.textContent = text(zw._zw_tape_result(i));
      item.append(keys, between, result);
      return item;
    }

    function refreshLines() {
      const changes = zw._zw_tape_changes(), size = zw._zw_tape_size();
      if (changes === shownChanges) return;
      const added = changes - shownChanges;
      if (shownChanges >= 0 && added > 0 && size === shownSize + added) {
        // Lines added to a tape not yet full: only they are new.
        for (let i = shownSize; i < size; ++i) lines.append(lineItem(i));
      } else {
        lines.replaceChildren(...Array.from({ length: size }, (_, i) => lineItem(i)));
      }
      shownChanges = changes;
      shownSize = size;
      // The newest line in view, in the log only (the page itself stays where it is).
      log.scrollTop = log.scrollHeight;
    }

    function refreshRegisters() {
      const count = zw._zw_register_count();
      const rows = registers.rows;
      while (rows.length > count) registers.deleteRow(-1);
      for (let i = 0; i < count; ++i) {
        let row = rows[i];
        if (!row) {
          row = registers.insertRow();
          const name = document.createElement('th');
          name.scope = 'row';
          row.append(name, document.createElement('td'));
        }
        const name = text(zw._zw_register_name(i)), value = text(zw._zw_register_value(i));
        if (row.cells[0].textContent !== name) row.cells[0].textContent = name;
        if (row.cells[1].textContent !== value) row.cells[1].textContent = value;
      }
    }

    function refresh() {
      if (panel.hidden) return;
      refreshLines();
      refreshRegisters();
    }

    // The module's showTape: the panel follows Show the tape.
    function show(shown) {
      panel.hidden = !shown;
      button.setAttribute('aria-expanded', String(shown));
      document.body.classList.toggle('tape-shown', shown);
      if (shown) refresh();
    }

    button.addEventListener('click', () => zw._zw_show_tape(panel.hidden ? 1 : 0));
    copy.addEventListener('click', () => zw._zw_copy_tape());
    clear.addEventListener('click', () => zw._zw_clear_tape());
    // Escape closes the tape where it lies over the face (behind the Tape button).
    panel.addEventListener('keydown', (event) => {
      if (event.key !== 'Escape' || !document.body.classList.contains('tape-narrow')) return;
      event.preventDefault();
      event.stopPropagation();  // not also the calculator's C
      zw._zw_show_tape(0);
      button.focus();
    });
    return { refresh, show };
  }

  return { create };
})();
