// The page around the machine: passes pointer, touch and keyboard input to it, and serves
// what the machine asks of its host (page_contract.inc): draws the face into the canvas,
// shows the menu and the two dialogs, the clipboard, the words for screen readers, timers.
// Everything the calculator and its program decide happens in the WebAssembly module.
'use strict';

(() => {
  const canvas = document.getElementById('face');
  const kFaceWidth = canvas.width, kFaceHeight = canvas.height;
  // The canvas and the key buttons over it (a11y.js): pointers on either come here.
  const face = document.getElementById('machine');
  // The tape and the registers (tape.js), placed with the face.
  const tapePanel = document.getElementById('tape');
  const tapeButton = document.getElementById('tape-button');
  // Draws the face at the size that fits (scale.js).
  const view = ZantorScale.create(canvas, face, kFaceWidth, kFaceHeight, { panel: tapePanel, button: tapeButton });
  const menu = document.getElementById('menu');
  const aboutDialog = document.getElementById('about');
  const licenceDialog = document.getElementById('licence');
  const kLongPressMs = 600;  // a finger held this long on the body opens the menu
  // The buffers' sizes (contract.js, made from the module's own lists, comes at the head of
  // zantor.js).
  const { bytes: sizes } = zantorContract;

  let zw = null;
  let access = null;  // the key buttons and the spoken display (a11y.js)
  let storage = null;  // the machine kept across loads (storage.js)
  let tape = null;  // the tape's view (tape.js)
  let frame = null;  // the module's RGBA buffer as an ImageData (its memory never moves)
  let heldPointer = null;  // the one pointer pressed on the face, until it lets go
  let keyHeld = false;  // and whether it pressed a key
  let longPress = 0;  // the timer of a finger held on the body
  // The menu opened under a finger still held: its lifting is no click on an item.
  let liftOpened = false;
  const textEncoder = new TextEncoder();

  // --- Pointer, mouse, touch and pen.
  function facePoint(event) {
    const box = canvas.getBoundingClientRect();
    return [Math.floor((event.clientX - box.left) * kFaceWidth / box.width),
            Math.floor((event.clientY - box.top) * kFaceHeight / box.height)];
  }

  function releaseHeld() {
    clearTimeout(longPress);
    if (heldPointer === null) return;
    heldPointer = null;
    keyHeld = false;
    zw._zw_release();
  }

  function onPointerDown(event) {
    if (event.button !== 0 || heldPointer !== null || !menu.hidden) return;
    event.preventDefault();
    const [x, y] = facePoint(event);
    heldPointer = event.pointerId;
    // The release then comes here wherever the pointer goes.
    try {
      canvas.setPointerCapture(event.pointerId);
    } catch {
      // a pointer already gone: its pointerup has passed or will come as lostpointercapture
    }
    keyHeld = zw._zw_press_at(x, y) === 1;
    forgetTip();
    // Not every touch browser makes a context menu of a long press: the page times it itself.
    if (!keyHeld && event.pointerType !== 'mouse') {
      const { clientX, clientY } = event;
      longPress = setTimeout(() => {
        openMenu(clientX, clientY);
        liftOpened = true;
      }, kLongPressMs);
    }
  }

  function onPointerUp(event) {
    if (event.pointerId !== heldPointer) return;
    releaseHeld();
  }

  // --- Key tips: the browser's own tooltip names the PC keys of the key under a mouse, once
  // it has moved since the last press.
  let tipShown = '';
  function showTip(tip) {
    if (tip === tipShown) return;
    tipShown = tip;
    if (tip === '') face.removeAttribute('title');
    else face.title = tip;
  }

  function onPointerMove(event) {
    if (event.pointerType !== 'mouse') return;
    showTip(cString(zw._zw_pointer_moved(event.clientX, event.clientY, ...facePoint(event))));
  }

  function forgetTip() {
    showTip('');
  }

  // --- The context menu: a right click, a long press on the body, the Menu key.
  function openMenu(x, y) {
    releaseHeld();
    menu.hidden = false;
    // (Whole pixels rounded up: a fraction over the edge is cut off.)
    const box = menu.getBoundingClientRect();
    const width = Math.ceil(box.width), height = Math.ceil(box.height);
    menu.style.left = Math.max(0, Math.min(x, window.innerWidth - width)) + 'px';
    menu.style.top = Math.max(0, Math.min(y, window.innerHeight - height)) + 'px';
    menu.querySelector('button').focus();
  }

  // The items, from the module's table (zw_menu: "id<tab>text<tab>PC key<tab>check" a line,
  // empty for a separator). The PC key shows beside the text, and screen readers hear it as
  // the item's shortcut; a check item is a checkbox item, ticked when checked.
  function buildMenu() {
    menu.replaceChildren();
    for (const line of cString(zw._zw_menu()).split('\n').slice(0, -1)) {
      if (line === '') {
        menu.append(document.createElement('hr'));
        continue;
      }
      const [command, text, pcKey, check] = line.split('\t');
      const item = document.createElement('button');
      item.type = 'button';
      item.setAttribute('role', check ? 'menuitemcheckbox' : 'menuitem');
      if (check) item.setAttribute('aria-checked', String(check === '1'));
      item.dataset.command = command;
      item.textContent = text;
      if (pcKey) {
        const shown = document.createElement('span');
        shown.className = 'pc-key';
        shown.setAttribute('aria-hidden', 'true');
        shown.textContent = pcKey;
        item.append(shown);
        item.setAttribute('aria-keyshortcuts', pcKey.replace(/\bCtrl\b/g, 'Control'));
      }
      menu.append(item);
    }
  }

  function closeMenu() {
    menu.hidden = true;
  }

  function onContextMenu(event) {
    event.preventDefault();
    // A long press on a key only holds the key; the page's own timer may have opened it.
    if (keyHeld || !menu.hidden) return;
    openMenu(event.clientX, event.clientY);
  }

  function onMenuClick(event) {
    if (liftOpened) {
      liftOpened = false;
      return;
    }
    const item = event.target.closest('button');
    if (!item) return;
    closeMenu();
    zw._zw_run_command(Number(item.dataset.command));
  }

  // --- The dialogs, with the texts the desktop boxes show.
  function cString(pointer) {
    const bytes = zw.HEAPU8;
    let end = pointer;
    while (bytes[end] !== 0) ++end;
    return new TextDecoder().decode(bytes.subarray(pointer, end));
  }

  // The dialogs' texts, as the module gives them (exports.cpp).
  function dialogTexts() {
    const [caption, product, version, build, licenceCaption, ok, ...contact] =
        cString(zw._zw_dialog_texts()).split('\n');
    return { caption, lines: [product, version, build], licenceCaption, ok, contact: contact.join('\n') };
  }

  function showAbout() {
    releaseHeld();
    const texts = dialogTexts();
    document.getElementById('about-title').textContent = texts.caption;
    document.getElementById('about-lines').textContent = texts.lines.join('\n');
    document.getElementById('about-contact').textContent = texts.contact;
    aboutDialog.showModal();
  }

  function showLicence() {
    releaseHeld();
    const bytes = zw.HEAPU8.subarray(zw._zw_licence(), zw._zw_licence() + zw._zw_licence_size());
    // The resource is single-byte text; every byte is shown, line ends as they are.
    document.getElementById('licence-text').textContent =
        new TextDecoder('windows-1252').decode(bytes);
    licenceDialog.showModal();
    licenceDialog.querySelector('pre').scrollTop = 0;
  }

  function dialogOpen() {
    return aboutDialog.open || licenceDialog.open;
  }

  // --- The PC keys: the module's table says what each one does.
  function writeText(pointer, text) {
    const target = zw.HEAPU8.subarray(pointer, pointer + sizes.KeyText - 1);
    const { written } = textEncoder.encodeInto(text, target);
    zw.HEAPU8[pointer + written] = 0;
  }

  function onKeyDown(event) {
    if (dialogOpen()) return;  // the dialog's own keys
    if (!menu.hidden) {
      if (event.key === 'Escape') {
        event.preventDefault();
        closeMenu();
        canvas.focus();
      }
      return;
    }
    if (event.key === 'ContextMenu' || (event.key === 'F10' && event.shiftKey)) {
      event.preventDefault();
      const box = canvas.getBoundingClientRect();
      openMenu(box.right, box.bottom);
      return;
    }
    writeText(zw._zw_key_code_buffer(), event.code || '');
    writeText(zw._zw_key_buffer(), event.key || '');
    const control = event.ctrlKey || event.metaKey;
    // (Typed while a paste is read, the machine runs it after the paste.)
    if (zw._zw_pc_key(event.altKey, control, event.shiftKey) !== 1) return;  // the browser's key
    event.preventDefault();
    forgetTip();
  }

  // --- The clipboard, where the browser allows it: a secure page, a key just typed, and for
  // reading, the user's leave. Refused or missing, it does nothing.
  function putOnClipboard(text) {
    if (text === '' || !navigator.clipboard || !navigator.clipboard.writeText) return;
    navigator.clipboard.writeText(text).catch(() => {});
  }

  // The text goes over whole, with its length (a NUL in it makes it no number; one longer
  // than the buffer is none either); no text is a negative length. One answer, always later.
  function requestClipboardText() {
    const read = navigator.clipboard && navigator.clipboard.readText ?
      navigator.clipboard.readText() : Promise.reject(new Error('no clipboard'));
    read.then((text) => {
      const pointer = zw._zw_paste_buffer();
      const target = zw.HEAPU8.subarray(pointer, pointer + sizes.PasteText);
      const { read: taken, written } = textEncoder.encodeInto(text, target);
      zw._zw_paste(taken < text.length ? sizes.PasteText + 1 : written);
    }, () => zw._zw_paste(-1));
  }

  // --- The machine's timers: each rests while the page is hidden; back in view, it fires at
  // once (a message whose time ran out meanwhile gives way), then every period again.
  const timers = new Map();  // a timer's number: { period, id }

  function runTimer(timer, entry) {
    clearInterval(entry.id);
    entry.id = document.hidden ? 0 : setInterval(() => zw._zw_timer(timer), entry.period);
  }

  function startTimer(timer, period) {
    const entry = timers.get(timer) ?? { period, id: 0 };
    entry.period = period;
    timers.set(timer, entry);
    runTimer(timer, entry);
  }

  function stopTimer(timer) {
    const entry = timers.get(timer);
    if (!entry) return;
    clearInterval(entry.id);
    timers.delete(timer);
  }

  function onVisibility() {
    // A key held while the page goes away is let go.
    if (document.hidden) releaseHeld();
    for (const [timer, entry] of [...timers]) {
      if (!document.hidden) zw._zw_timer(timer);
      if (timers.get(timer) === entry) runTimer(timer, entry);
    }
  }

  // What the machine asks of the page (page_contract.inc's ZANTOR_WEB_HOST), called from
  // inside the module's own calls.
  function makeHost() {
    return {
      text: (pointer, size) => new TextDecoder().decode(zw.HEAPU8.subarray(pointer, pointer + size)),
      repaint(boxes) {
        const count = new Int32Array(zw.HEAPU8.buffer, boxes, 1)[0];
        view.paint(frame, new Int32Array(zw.HEAPU8.buffer, boxes, 1 + 4 * count));
        if (storage) storage.changed();
      },
      showAbout, showLicence,
      showMessage: (title, text) => console.error(`${title}: ${text}`),
      reportProblem: (line) => console.warn(line),
      putOnClipboard, requestClipboardText,
      announce: (spoken) => { if (access) access.announce(spoken); },
      startTimer, stopTimer,
      menuChanged: () => { if (access) buildMenu(); },
      showTape: (shown) => {
        if (!tape) return;
        tape.show(shown);
        view.layout();
      },
      refreshTape: () => {
        if (tape) tape.refresh();
        // (Clear tape changes the kept machine without a repaint.)
        if (storage) storage.changed();
      },
    };
  }

  function start(module) {
    zw = module;
    frame = new ImageData(
        new Uint8ClampedArray(zw.HEAPU8.buffer, zw._zw_pixels(), zw._zw_width() * zw._zw_height() * 4),
        zw._zw_width(), zw._zw_height());
    zw.zantorHost = makeHost();
    if (!zw._zw_start()) {
      document.body.classList.add('failed');
      return;
    }
    const line = document.getElementById('update');
    storage = ZantorStorage.create({ zw, text: cString, tell: (words) => ZantorUpdate.tell(line, words) });
    // The machine the user left, if the browser kept it (the whole face is painted anew).
    storage.restore();
    tape = ZantorTape.create({
      zw, text: cString, panel: tapePanel, log: document.getElementById('tape-log'),
      lines: document.getElementById('tape-lines'), registers: document.getElementById('registers'),
      button: tapeButton, copy: document.getElementById('copy-tape'), clear: document.getElementById('clear-tape'),
    });
    // The tape shows wherever there is room for it; elsewhere the Tape button opens it.
    if (view.tapePlace() !== 'narrow') zw._zw_show_tape(1);
    performance.mark('zantor-painted');
    buildMenu();
    access = ZantorAccess.create({
      zw, text: cString, keys: document.getElementById('keys'), spoken: document.getElementById('spoken'),
      menu, faceWidth: kFaceWidth, faceHeight: kFaceHeight,
    });
    access.announce(cString(zw._zw_spoken_display()));
    face.addEventListener('pointerdown', onPointerDown);
    face.addEventListener('pointermove', onPointerMove);
    face.addEventListener('pointerup', onPointerUp);
    face.addEventListener('pointercancel', onPointerUp);
    face.addEventListener('lostpointercapture', onPointerUp);
    face.addEventListener('contextmenu', onContextMenu);
    menu.addEventListener('click', onMenuClick);
    menu.addEventListener('keydown', () => { liftOpened = false; });
    document.addEventListener('pointerdown', (event) => {
      liftOpened = false;
      if (!menu.hidden && !menu.contains(event.target)) closeMenu();
    });
    const texts = dialogTexts();
    document.getElementById('licence-title').textContent = texts.licenceCaption;
    for (const dialog of [aboutDialog, licenceDialog]) {
      dialog.querySelector('.ok').textContent = texts.ok;
      dialog.querySelector('.ok').addEventListener('click', () => dialog.close());
      // Enter is OK, and Escape closes the box as its cancel.
      dialog.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter' && event.key !== 'Escape') return;
        event.preventDefault();
        event.stopPropagation();  // not also the calculator's = or C
        dialog.close();
      });
    }
    window.addEventListener('keydown', onKeyDown);
    window.addEventListener('blur', releaseHeld);
    document.addEventListener('visibilitychange', onVisibility);
  }

  // The module's bytes are on their way already (the page preloads them), packed with LZMA:
  // unpacked here, then compiled and instantiated by emscripten's loader.
  fetch('zantor.lzma', { credentials: 'same-origin' })
      .then((response) => {
        if (!response.ok) throw new Error('zantor.lzma: ' + response.status);
        return response.arrayBuffer();
      })
      .then((packed) => createZantor({ wasm: ZantorUnpack.lzma(new Uint8Array(packed)) }))
      .then(start, () => document.body.classList.add('failed'));
  ZantorUpdate.watch(document.getElementById('update'));
})();
