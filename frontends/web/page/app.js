// The page around the machine: draws its face into the canvas, passes pointer, touch and
// keyboard input to it, runs its clock, and shows the menu and the two dialogs. Everything
// the calculator does happens in the WebAssembly module.
'use strict';

(() => {
  const canvas = document.getElementById('face');
  const context = canvas.getContext('2d', { alpha: true });
  const menu = document.getElementById('menu');
  const aboutDialog = document.getElementById('about');
  const licenceDialog = document.getElementById('licence');
  const kTickMs = 500;
  const kLongPressMs = 600;  // a finger held this long on the body opens the menu
  // What a call on the module asks of the page (see exports.cpp).
  const kRepaint = 1, kShowAbout = 2, kShowLicence = 3, kCopy = 4, kPaste = 5;

  let zw = null;
  let frame = null;  // the module's RGBA buffer as an ImageData (its memory never moves)
  let repainted = null;  // the boxes of the last repaint: a count, then x, y, w, h of each
  let heldPointer = null;  // the one pointer pressed on the face, until it lets go
  let keyHeld = false;  // and whether it pressed a key
  let ticker = 0;
  let longPress = 0;  // the timer of a finger held on the body
  const textEncoder = new TextEncoder();

  // Only the parts of the face the module repainted go to the canvas.
  function paint() {
    for (let i = 0, at = 1; i < repainted[0]; ++i, at += 4) {
      context.putImageData(frame, 0, 0, repainted[at], repainted[at + 1], repainted[at + 2], repainted[at + 3]);
    }
  }

  function act(action) {
    if (action === kRepaint) paint();
    else if (action === kShowAbout) showAbout();
    else if (action === kShowLicence) showLicence();
  }

  // --- Size: the largest whole number of device pixels per face pixel that fits, or smooth
  // scaling below one; never distorted.
  function layout() {
    const ratio = window.devicePixelRatio || 1;
    const fit = Math.min(window.innerWidth * ratio / canvas.width,
                         window.innerHeight * ratio / canvas.height);
    const scale = fit >= 1 ? Math.floor(fit) : fit;
    canvas.style.width = (canvas.width * scale / ratio) + 'px';
    canvas.style.height = (canvas.height * scale / ratio) + 'px';
    canvas.classList.toggle('smooth', fit < 1);
  }

  // --- Pointer, mouse, touch and pen.
  function facePoint(event) {
    const box = canvas.getBoundingClientRect();
    return [Math.floor((event.clientX - box.left) * canvas.width / box.width),
            Math.floor((event.clientY - box.top) * canvas.height / box.height)];
  }

  function releaseHeld() {
    clearTimeout(longPress);
    if (heldPointer === null) return;
    heldPointer = null;
    keyHeld = false;
    act(zw._zw_release());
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
    const action = zw._zw_press_at(x, y);
    keyHeld = action !== 0;
    act(action);
    // Not every touch browser makes a context menu of a long press: the page times it itself.
    if (!keyHeld && event.pointerType !== 'mouse') {
      const { clientX, clientY } = event;
      longPress = setTimeout(() => openMenu(clientX, clientY), kLongPressMs);
    }
  }

  function onPointerUp(event) {
    if (event.pointerId !== heldPointer) return;
    releaseHeld();
  }

  // --- Key tips: the browser's own tooltip names the PC keys of the key under a mouse.
  let tipShown = '';
  function onPointerMove(event) {
    if (event.pointerType !== 'mouse') return;
    const tip = cString(zw._zw_key_tip(...facePoint(event)));
    if (tip !== tipShown) {
      tipShown = tip;
      if (tip === '') canvas.removeAttribute('title');
      else canvas.title = tip;
    }
  }

  // --- The context menu: a right click, a long press on the body, the Menu key.
  function openMenu(x, y) {
    releaseHeld();
    menu.hidden = false;
    const width = menu.offsetWidth, height = menu.offsetHeight;
    menu.style.left = Math.max(0, Math.min(x, window.innerWidth - width)) + 'px';
    menu.style.top = Math.max(0, Math.min(y, window.innerHeight - height)) + 'px';
    menu.querySelector('button').focus();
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
    const item = event.target.closest('button');
    if (!item) return;
    closeMenu();
    act(zw._zw_run_command(Number(item.dataset.command)));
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
    const target = zw.HEAPU8.subarray(pointer, pointer + 63);
    const { written } = textEncoder.encodeInto(text, target);
    zw.HEAPU8[pointer + written] = 0;
  }

  // Keys typed while the clipboard is being read for a paste wait for it, and are pressed
  // after it in the order they came; past kMaxWaitingKeys they are dropped.
  const kMaxWaitingKeys = 64;
  let pasting = false;
  const waitingKeys = [];

  function onKeyDown(event) {
    if (pasting && !dialogOpen() && menu.hidden) {
      event.preventDefault();
      if (waitingKeys.length < kMaxWaitingKeys) {
        const { code, key, altKey, ctrlKey, metaKey, shiftKey } = event;
        waitingKeys.push({ code, key, altKey, ctrlKey, metaKey, shiftKey, preventDefault() {} });
      }
      return;
    }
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
    const command = zw._zw_command_for_key(event.altKey, control, event.shiftKey);
    if (command !== 0) {
      event.preventDefault();
      act(zw._zw_run_command(command));
      return;
    }
    // The keyboard map beside the accelerators: a label, or the clipboard.
    const mapped = zw._zw_map_key(event.altKey, control, event.shiftKey);
    if (mapped < 0) return;
    event.preventDefault();
    if (mapped === kCopy) copyNumber();
    else if (mapped === kPaste) pasteNumber();
    else act(mapped);
  }

  // --- The clipboard, where the browser allows it: a secure page, a key just typed, and for
  // reading, the user's leave. Refused or missing, it does nothing.
  function copyNumber() {
    const text = cString(zw._zw_copy_text());
    if (text === '' || !navigator.clipboard || !navigator.clipboard.writeText) return;
    navigator.clipboard.writeText(text).catch(() => {});
  }

  // The text goes over whole, with its length: a NUL in it makes it no number.
  function pasteNumber() {
    if (!navigator.clipboard || !navigator.clipboard.readText) return;
    pasting = true;
    navigator.clipboard.readText().then((text) => {
      const pointer = zw._zw_paste_buffer();
      const target = zw.HEAPU8.subarray(pointer, pointer + zw._zw_paste_buffer_size());
      const { read, written } = textEncoder.encodeInto(text, target);
      if (read < text.length) return;  // far longer than any number: nothing changes
      act(zw._zw_paste(written));
    }).catch(() => {}).finally(() => {
      pasting = false;
      while (!pasting && waitingKeys.length > 0) onKeyDown(waitingKeys.shift());
    });
  }

  // The 500 ms tick rests while the page is hidden; back in view, it catches up at once (a
  // message whose time ran out meanwhile gives way).
  function runTicks() {
    clearInterval(ticker);
    ticker = 0;
    if (document.hidden) return;
    act(zw._zw_tick());
    ticker = setInterval(() => act(zw._zw_tick()), kTickMs);
  }

  function onVisibility() {
    // A key held while the page goes away is let go.
    if (document.hidden) releaseHeld();
    runTicks();
  }

  function start(module) {
    zw = module;
    if (!zw._zw_start()) {
      document.body.classList.add('failed');
      return;
    }
    frame = new ImageData(
        new Uint8ClampedArray(zw.HEAPU8.buffer, zw._zw_pixels(), zw._zw_width() * zw._zw_height() * 4),
        zw._zw_width(), zw._zw_height());
    repainted = new Int32Array(zw.HEAPU8.buffer, zw._zw_repainted(), 1 + 4 * zw._zw_repaint_boxes());
    paint();
    performance.mark('zantor-painted');
    canvas.addEventListener('pointerdown', onPointerDown);
    canvas.addEventListener('pointermove', onPointerMove);
    canvas.addEventListener('pointerup', onPointerUp);
    canvas.addEventListener('pointercancel', onPointerUp);
    canvas.addEventListener('lostpointercapture', onPointerUp);
    canvas.addEventListener('contextmenu', onContextMenu);
    menu.addEventListener('click', onMenuClick);
    document.addEventListener('pointerdown', (event) => {
      if (!menu.hidden && !menu.contains(event.target)) closeMenu();
    });
    const texts = dialogTexts();
    document.getElementById('licence-title').textContent = texts.licenceCaption;
    for (const dialog of [aboutDialog, licenceDialog]) {
      dialog.querySelector('.ok').textContent = texts.ok;
      dialog.querySelector('.ok').addEventListener('click', () => dialog.close());
      // Escape does not close the boxes on the desktop either; Enter is OK.
      dialog.addEventListener('cancel', (event) => event.preventDefault());
      dialog.addEventListener('keydown', (event) => {
        if (event.key !== 'Enter') return;
        event.preventDefault();
        event.stopPropagation();  // not also the calculator's =
        dialog.close();
      });
    }
    window.addEventListener('keydown', onKeyDown);
    window.addEventListener('blur', releaseHeld);
    document.addEventListener('visibilitychange', onVisibility);
    runTicks();
  }

  layout();
  window.addEventListener('resize', layout);
  // The module's bytes are on their way already (the page preloads them): compiled as they
  // come, then instantiated at once.
  const compiled = WebAssembly.compileStreaming(fetch('zantor.wasm', { credentials: 'same-origin' }));
  createZantor({
    instantiateWasm(imports, done) {
      compiled.then((module) => done(new WebAssembly.Instance(module, imports), module));
      return {};
    },
  }).then(start);
  if ('serviceWorker' in navigator) {
    window.addEventListener('load', () => navigator.serviceWorker.register('sw.js').catch(() => {}));
  }
})();
