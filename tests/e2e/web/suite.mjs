// The page in a real browser: Debian's chromium, headless, on a page served from 127.0.0.1,
// checked against zantor-keys. Usage: node suite.mjs [CASE ...]; the last line printed is
// "N passed, N failed".
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { canvasPixels, faceBox, keyRects, launchChromium, openPage, pagePoint, waitPainted } from './lib/browser.mjs';
import { decodePng } from './lib/png.mjs';
import { startServer } from './lib/server.mjs';
import { differences, ZantorKeys } from './lib/zantor_keys.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const root = process.env.ZANTOR_ROOT || join(here, '../../..');
const build = process.env.ZANTOR_BUILD || join(root, 'build/release');
const site = process.env.ZANTOR_WEB || join(root, 'build/web');
const zk = new ZantorKeys(process.env.ZANTOR_KEYS || join(build, 'frontends/headless/zantor-keys'));

let browser, server, rects;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// --- Helpers on an open page

function expectSame(actual, keys, hold = null, what = '') {
  const found = differences(actual, zk.screenshot(keys, hold));
  if (found.count !== 0) {
    throw new Error(`${what}after "${keys}"${hold ? ` holding ${hold}` : ''}: ${found.text}`);
  }
}

async function expectFace(page, keys, hold = null, what = '') {
  expectSame(await canvasPixels(page), keys, hold, what);
}

function keyCentre(code) {
  const [left, top, right, bottom] = rects[code];
  return [Math.floor((left + right) / 2), Math.floor((top + bottom) / 2)];
}

async function mouseOnKey(page, code) {
  const [x, y] = await pagePoint(page, ...keyCentre(code));
  await page.mouse.move(x, y);
}

async function clickKeys(page, keys) {
  for (const code of zk.codes(keys)) {
    await mouseOnKey(page, code);
    await page.mouse.down();
    await page.mouse.up();
  }
}

async function clickFace(page, x, y, options = {}) {
  const [px, py] = await pagePoint(page, x, y);
  await page.mouse.click(px, py, options);
}

// One key event as a keyboard of any layout sends it: `code` the key's place, `key` what it
// types.
async function sendKey(page, code, key, { alt = false, shift = false, control = false } = {}) {
  const session = await page.createCDPSession();
  const modifiers = (alt ? 1 : 0) | (control ? 2 : 0) | (shift ? 8 : 0);
  const text = key.length === 1 && !alt && !control ? key : '';
  await session.send('Input.dispatchKeyEvent', { type: text ? 'keyDown' : 'rawKeyDown', code, key, text, modifiers });
  await session.send('Input.dispatchKeyEvent', { type: 'keyUp', code, key, modifiers });
  await session.detach();
}

// A screenshot of the face as the screen shows it, the page's background left out.
async function screenshotFace(page, deviceScale) {
  await page.evaluate(() => {
    document.documentElement.style.background = 'transparent';
    document.body.style.background = 'transparent';
  });
  const box = await faceBox(page);
  const clip = { x: box.left, y: box.top, width: box.width, height: box.height };
  const shot = decodePng(await page.screenshot({ clip, omitBackground: true, captureBeyondViewport: false }));
  const scale = Math.round(shot.width / 314);
  if (shot.width !== 314 * scale || shot.height !== 560 * scale) {
    throw new Error(`the face is ${shot.width}x${shot.height} device pixels, no whole scale of 314x560`);
  }
  if (deviceScale !== undefined && scale !== deviceScale) throw new Error(`scale ${scale}, wanted ${deviceScale}`);
  // Every face pixel must be a solid square; its centre stands for it.
  const rgba = Buffer.alloc(314 * 560 * 4);
  let blurred = 0;
  for (let y = 0; y < 560; ++y) {
    for (let x = 0; x < 314; ++x) {
      const corner = ((y * scale) * shot.width + x * scale) * 4;
      const centre = ((y * scale + (scale >> 1)) * shot.width + x * scale + (scale >> 1)) * 4;
      if (shot.rgba.readUInt32BE(corner) !== shot.rgba.readUInt32BE(centre)) ++blurred;
      shot.rgba.copy(rgba, (y * 314 + x) * 4, centre, centre + 4);
    }
  }
  if (blurred > 0) throw new Error(`${blurred} face pixels are not solid ${scale}x${scale} squares`);
  return { width: 314, height: 560, rgba };
}

async function fresh(page) {
  await page.reload({ waitUntil: 'load' });
  await waitPainted(page);
}

async function dialogText(page, id) {
  return page.evaluate((id) => {
    const dialog = document.getElementById(id);
    return dialog.open ? dialog.innerText : null;
  }, id);
}

async function menuShown(page) {
  return page.evaluate(() => !document.getElementById('menu').hidden);
}

// --- The cases

const faceSequences = [
  '',
  '12 + 3 =',
  '5 / 0 =',
  '1.5 E 99 * 1 E 9 =',
  '7 ORANGE',
  '1 P/YR 1000 +/- CFj 300 CFj 4 Nj',
  '2 PURPLE',
  'BEG/END 12 P/YR',
  '2 Σ+ 4 Σ+',
  '99999999999 * 99 =',
];

const cases = {
  async 'the face equals zantor-keys at scale 1'({ open }) {
    const { page } = await open({ width: 400, height: 640 });
    for (const keys of faceSequences) {
      await fresh(page);
      await clickKeys(page, keys);
      expectSame(await screenshotFace(page, 1), keys, null, 'on the screen ');
      await expectFace(page, keys, null, 'in the canvas ');
    }
  },

  async 'the face at scale 2 and 3 sampled back down equals zantor-keys'({ open }) {
    for (const [viewport, scale] of [[{ width: 360, height: 600, scale: 2 }, 2], [{ width: 1000, height: 1700 }, 3]]) {
      const { page } = await open(viewport);
      for (const keys of ['', '12 + 3 =', '1 P/YR 1000 +/- CFj 300 CFj 4 Nj']) {
        await fresh(page);
        await clickKeys(page, keys);
        expectSame(await screenshotFace(page, scale), keys, null, `at scale ${scale} `);
      }
    }
  },

  async 'a click at every key centre presses that key, drawn one pixel lower while held'({ open }) {
    const { page } = await open();
    for (let code = 0; code < 40; ++code) {
      await fresh(page);
      await mouseOnKey(page, code);
      await page.mouse.down();
      await expectFace(page, '', `#${code}`, 'held ');
      await page.mouse.up();
      await expectFace(page, `#${code}`, null, 'let go ');
    }
  },

  async 'a held key stays down until released, past the ticks'({ open }) {
    const { page } = await open();
    const code = zk.codes('5')[0];
    const [left, top, right, bottom] = rects[code];
    const before = await canvasPixels(page);
    await mouseOnKey(page, code);
    await page.mouse.down();
    await sleep(1200);
    const held = await canvasPixels(page);
    // The key's picture one pixel lower, its top row the face's own.
    for (let y = top; y < bottom; ++y) {
      for (let x = left; x < right; ++x) {
        const from = (y * 314 + x) * 4, to = ((y + 1) * 314 + x) * 4;
        if (held.rgba.readUInt32BE(to) !== before.rgba.readUInt32BE(from)) {
          throw new Error(`held key pixel (${x}, ${y + 1}) is not the face's (${x}, ${y})`);
        }
      }
    }
    expectSame(held, '', '5', 'held 1.2 s ');
    await page.mouse.up();
    await expectFace(page, '5', null, 'let go ');
  },

  async 'touch: taps press keys; a second finger neither presses nor sticks'({ open }) {
    const { page } = await open({ width: 314, height: 560, touch: true });
    for (const code of zk.codes('7 * 6 =')) {
      await page.touchscreen.tap(...(await pagePoint(page, ...keyCentre(code))));
    }
    await expectFace(page, '7 * 6 =');
    const session = await page.createCDPSession();
    const point = async (keys, id) => {
      const [x, y] = await pagePoint(page, ...keyCentre(zk.codes(keys)[0]));
      return { x, y, id };
    };
    const nine = await point('9', 1), eight = await point('8', 2);
    for (const order of [[eight], [nine]]) {
      // Nine goes down, then eight; the fingers come up in either order.
      await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [nine] });
      await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [nine, eight] });
      await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: order });
      await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    }
    await expectFace(page, '7 * 6 = 9 9', null, 'after two two-finger touches ');
    // A long press: on a key it only holds the key; on the body it opens the menu.
    const longPress = async (touchPoint) => {
      await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [touchPoint] });
      await sleep(1200);
      const menu = await menuShown(page);
      const face = await canvasPixels(page);
      await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      return { menu, face };
    };
    const onKey = await longPress(await point('4', 3));
    if (onKey.menu) throw new Error('a long press on a key opened the menu');
    expectSame(onKey.face, '7 * 6 = 9 9', '4', 'a long press on 4 ');
    const [bodyX, bodyY] = await pagePoint(page, 12, 300);
    const onBody = await longPress({ x: bodyX, y: bodyY, id: 4 });
    if (!onBody.menu) throw new Error('a long press on the body opened no menu');
    await expectFace(page, '7 * 6 = 9 9 4', null, 'after the long presses ');
    await session.detach();
  },

  async 'the keypad and the other PC keys'({ open }) {
    const { page } = await open();
    // [KeyboardEvent.code, KeyboardEvent.key, modifiers] … and the calculator keys they mean.
    const table = [
      [[['Numpad1', '1'], ['Numpad2', '2'], ['NumpadDecimal', '.'], ['Numpad5', '5'], ['NumpadMultiply', '*'],
        ['Numpad4', '4'], ['Enter', 'Enter']], '12.5 * 4 ='],
      [[['Numpad9', '9'], ['NumpadDivide', '/'], ['Numpad3', '3'], ['NumpadSubtract', '-'], ['Numpad6', '6'],
        ['NumpadEnter', 'Enter']], '9 / 3 #9 6 ='],
      [[['Numpad7', '7'], ['Numpad8', '8'], ['NumpadAdd', '+'], ['Numpad0', '0'], ['Backspace', 'Backspace']],
        '7 8 + 0 <-'],
      [[['Numpad5', '5'], ['F5', 'F5'], ['Insert', 'Insert']], '5 +/- INPUT'],
      [[['Numpad6', '6'], ['Escape', 'Escape'], ['F2', 'F2']], '6 C ORANGE'],
      [[['F3', 'F3']], 'PURPLE'],
      // NumLock off: the keypad types arrows and the like, but its keys keep their places.
      [[['Numpad4', 'ArrowLeft'], ['Numpad2', 'ArrowDown'], ['NumpadDecimal', 'Delete'], ['Numpad9', 'PageUp'],
        ['Numpad1', 'End', { shift: true }]], '4 2 . 9 1'],
      // Keys with no calculator meaning, and Shift or Ctrl with a key that has one.
      // (Main-row digits key digits: the keyboard map's case.)
      [[['KeyA', 'a'], ['KeyQ', 'q'], ['F2', 'F2', { shift: true }], ['Numpad7', '7', { control: true }],
        ['Tab', 'Tab']], ''],
    ];
    for (const [presses, keys] of table) {
      await fresh(page);
      for (const [code, key, modifiers] of presses) await sendKey(page, code, key, modifiers);
      await expectFace(page, keys, null, `${presses.map((p) => p[0]).join(' ')}: `);
    }
    // The Alt shortcuts: About, the licence, and off.
    for (const [code, key, modifiers, id] of [['Slash', '/', { alt: true }, 'about'],
                                             ['Slash', '?', { alt: true, shift: true }, 'about'],
                                             ['KeyL', 'l', { alt: true }, 'licence']]) {
      await fresh(page);
      await sendKey(page, code, key, modifiers);
      if ((await dialogText(page, id)) === null) throw new Error(`Alt+${key} did not open ${id}`);
    }
    for (const [code, key] of [['KeyQ', 'q'], ['KeyX', 'x']]) {
      await fresh(page);
      await sendKey(page, 'Numpad3', '3');
      await sendKey(page, code, key, { alt: true });
      await expectFace(page, '3 OFF', null, `Alt+${key}: `);
    }
    await fresh(page);
    await sendKey(page, 'ContextMenu', 'ContextMenu');
    if (!(await menuShown(page))) throw new Error('the Menu key opened no menu');
    await sendKey(page, 'Escape', 'Escape');
    if (await menuShown(page)) throw new Error('Escape left the menu open');
    await expectFace(page, '', null, 'Escape in the menu is no C: ');
  },

  async 'the keyboard map: main-row sums, letters, Shift with a letter, the key tip'({ open }) {
    const { page } = await open();
    const table = [
      // US places; the characters typed are what count.
      [[['Digit1', '1'], ['Digit2', '2'], ['Equal', '+', { shift: true }], ['Digit3', '3'], ['Enter', 'Enter']],
        '12 + 3 ='],
      [[['Digit7', '7'], ['Digit8', '*', { shift: true }], ['Digit6', '6'], ['Equal', '=']], '7 * 6 ='],
      [[['Digit1', '1'], ['Digit2', '2'], ['KeyP', 'P', { shift: true }], ['Digit3', '3'], ['Digit6', '6'],
        ['Digit0', '0'], ['KeyN', 'n'], ['Digit6', '6'], ['KeyI', 'i'], ['Digit1', '1'], ['Digit0', '0'],
        ['Digit0', '0'], ['Digit0', '0'], ['KeyV', 'v'], ['Digit0', '0'], ['KeyF', 'f'], ['KeyP', 'p']],
        '12 P/YR 360 N 6 I/YR 1000 PV 0 FV PMT'],
    ];
    for (const [presses, keys] of table) {
      await fresh(page);
      for (const [code, key, modifiers] of presses) await sendKey(page, code, key, modifiers);
      await expectFace(page, keys, null, `${presses.map((p) => p[1]).join(' ')}: `);
    }
    // The key tip: the canvas's title names the PC keys of the key under the mouse.
    await mouseOnKey(page, zk.codes('PV')[0]);
    const tip = await page.evaluate(() => document.querySelector('canvas').title);
    if (tip !== 'PV: V\nEFF%: Shift+V') throw new Error(`the tip over PV says ${JSON.stringify(tip)}`);
  },

  async 'Ctrl+C copies the shown number, Ctrl+V keys one in, other text changes nothing'({ open }) {
    const { page, context } = await open();
    await context.overridePermissions(new URL(server.url).origin, ['clipboard-read', 'clipboard-write',
                                                                   'clipboard-sanitized-write']);
    await page.bringToFront();
    const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
    const offer = (text) => page.evaluate((t) => navigator.clipboard.writeText(t), text);
    for (const [code, key] of [['Digit1', '1'], ['Digit1', '1'], ['Digit9', '9'], ['Digit9', '9'], ['Period', '.'],
                               ['Digit1', '1'], ['F5', 'F5'], ['Enter', 'Enter']]) {
      await sendKey(page, code, key);
    }
    await offer('');
    await sendKey(page, 'KeyC', 'c', { control: true });
    const deadline = Date.now() + 3000;
    while ((await clipboard()) !== '-1199.10' && Date.now() < deadline) await sleep(50);
    if ((await clipboard()) !== '-1199.10') throw new Error(`Ctrl+C left "${await clipboard()}" on the clipboard`);
    await expectFace(page, '1199.1 +/- =', null, 'after Ctrl+C ');

    await offer(' 1,234.5 ');
    await sendKey(page, 'KeyV', 'v', { control: true });
    const pasted = '1199.1 +/- = 1234.5';
    const until = Date.now() + 3000;
    while (differences(await canvasPixels(page), zk.screenshot(pasted)).count !== 0 && Date.now() < until) {
      await sleep(50);
    }
    await expectFace(page, pasted, null, 'after Ctrl+V of " 1,234.5 " ');
    // A NUL inside the text makes it no number: the text goes to the machine whole.
    for (const bad of ['abc', '1.2.3', '12345678901234', '7\0 this is not a number']) {
      await offer(bad);
      await sendKey(page, 'Insert', 'Insert', { shift: true });
      await sleep(300);  // nothing to wait for: the face must stay as it is
      await expectFace(page, pasted, null, `after Shift+Insert of ${JSON.stringify(bad)} `);
    }

    // Keys typed while the clipboard is being read wait for the paste and come after it, in
    // order. The read is slowed down here, so that every key comes while it is pending.
    await offer('5');
    await page.evaluate(() => {
      const read = navigator.clipboard.readText.bind(navigator.clipboard);
      navigator.clipboard.readText = () => new Promise((done) => setTimeout(() => done(read()), 300));
    });
    for (const [sign, code, name] of [['+', 'Equal', '+'], ['-', 'Minus', '-'], ['+', 'Equal', '+']]) {
      await sendKey(page, 'Escape', 'Escape');
      await sendKey(page, 'KeyV', 'v', { control: true });
      await sendKey(page, code, sign === '+' ? '+' : '-', sign === '+' ? { shift: true } : {});
      await sendKey(page, 'Digit3', '3');
      await sendKey(page, 'Enter', 'Enter');
      const sum = `${pasted} C 5 ${name} 3 =`;
      const ready = Date.now() + 3000;
      while (differences(await canvasPixels(page), zk.screenshot(sum)).count !== 0 && Date.now() < ready) {
        await sleep(50);
      }
      await expectFace(page, sum, null, `after Ctrl+V ${sign} 3 Enter typed during the read `);
    }
  },

  async 'a cash-flow label gives way to its value after two seconds'({ open }) {
    const { page } = await open();
    await clickKeys(page, '1000 CFj');
    const pressed = Date.now();
    await expectFace(page, '1000 CFj', null, 'at once ');
    await sleep(1500 - (Date.now() - pressed));
    await expectFace(page, '1000 CFj', null, 'after 1.5 s ');
    const expected = zk.screenshot('1000 CFj wait');
    for (;;) {
      const now = await canvasPixels(page);
      if (differences(now, expected).count === 0) break;
      if (Date.now() - pressed > 4000) expectSame(now, '1000 CFj wait', null, 'after 4 s ');
      await sleep(100);
    }
  },

  async 'About and the licence from the context menu show the desktop texts'({ open }) {
    const { page } = await open();
    const chooseFromMenu = async (label) => {
      await clickFace(page, 12, 300, { button: 'right' });  // the body, left of the keys
      if (!(await menuShown(page))) throw new Error('a right click on the body opened no menu');
      const items = await page.$$('#menu button');
      for (const item of items) {
        if ((await item.evaluate((node) => node.textContent)) === label) return item.click();
      }
      throw new Error(`the menu has no "${label}"`);
    };
    await chooseFromMenu('About ...');
    // The texts every front end shows, from their one source.
    const source = readFileSync(join(root, 'frontends/common/about_text.inc'), 'utf8').replace(/\\\n/g, ' ');
    const text = (name) => {
      const found = new RegExp(`#define ${name}\\s+((?:"(?:[^"\\\\]|\\\\.)*"\\s*)+)`).exec(source);
      if (!found) throw new Error(`about_text.inc has no ${name}`);
      return [...found[1].matchAll(/"((?:[^"\\]|\\.)*)"/g)].map((m) => m[1]).join('').replace(/\\n/g, '\n');
    };
    const about = await dialogText(page, 'about');
    const wanted = [text('ZANTOR_ABOUT_CAPTION'), text('ZANTOR_ABOUT_PRODUCT'), text('ZANTOR_ABOUT_VERSION'),
                    text('ZANTOR_ABOUT_BUILD_LABEL') + text('ZANTOR_ABOUT_BUILD_DATE'),
                    ...text('ZANTOR_ABOUT_CONTACT').split('\n').filter(Boolean), text('ZANTOR_DIALOG_OK')];
    for (const line of wanted) {
      if (about === null || !about.split('\n').includes(line)) throw new Error(`About shows no line "${line}": ${about}`);
    }
    await page.click('#about .ok');
    if ((await dialogText(page, 'about')) !== null) throw new Error('OK left About open');

    await chooseFromMenu('Licence agreement ...');
    if (!(await dialogText(page, 'licence')).startsWith(text('ZANTOR_LICENCE_CAPTION'))) {
      throw new Error('the licence viewer has not its caption');
    }
    const shown = await page.evaluate(() => document.getElementById('licence-text').textContent);
    const resource = readFileSync(join(root, 'assets/licence.txt'));
    const expected = Array.from(resource, (byte) => String.fromCharCode(byte)).join('');
    if (shown !== expected) throw new Error(`the licence differs from resource 150 (${shown.length} vs ${expected.length} characters)`);
    await page.keyboard.press('Enter');
    if ((await dialogText(page, 'licence')) !== null) throw new Error('Enter left the licence open');
    await clickKeys(page, '4');
    await expectFace(page, '4', null, 'after the dialogs ');
  },

  async 'OFF, and the close mark, then ON give a fresh machine'({ open }) {
    const { page } = await open();
    await clickKeys(page, '5 ->M 8 OFF');
    await expectFace(page, '5 ->M 8 OFF', null, 'off ');
    await clickKeys(page, '7 +');
    await expectFace(page, '5 ->M 8 OFF', null, 'keys while off ');
    await clickKeys(page, 'ON RM');
    await expectFace(page, 'RM', null, 'ON then RM ');
    await clickKeys(page, '6');
    await clickFace(page, 307, 6);
    await expectFace(page, '6 OFF', null, 'the close mark ');
    await clickKeys(page, 'ON');
    await expectFace(page, 'ON', null, 'ON after the close mark ');
  },

  async 'offline after the first visit, installable'({ open }) {
    // Installing is not offered in an off-the-record profile: this case takes the browser's own.
    const { page } = await open({ persistent: true });
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
    const session = await page.createCDPSession();
    const { errors } = await session.send('Page.getAppManifest');
    if (errors.length > 0) throw new Error(`manifest: ${JSON.stringify(errors)}`);
    const installability = await session.send('Page.getInstallabilityErrors');
    if (installability.installabilityErrors.length > 0) {
      throw new Error(`not installable: ${JSON.stringify(installability.installabilityErrors)}`);
    }
    await session.detach();
    await page.setOfflineMode(true);
    const before = server.requests.length;
    await fresh(page);
    await clickKeys(page, '2 + 2 =');
    await expectFace(page, '2 + 2 =', null, 'offline ');
    if (server.requests.length !== before) throw new Error(`offline, the server was asked for ${server.requests.slice(before)}`);
    // Nothing kept but the worker's one cache of the page's own files.
    const kept = await page.evaluate(async () => ({
      cookie: document.cookie,
      local: localStorage.length,
      session: sessionStorage.length,
      databases: (await indexedDB.databases()).length,
      caches: await caches.keys(),
      csp: document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content || '',
    }));
    if (kept.cookie !== '' || kept.local !== 0 || kept.session !== 0 || kept.databases !== 0 || kept.caches.length !== 1) {
      throw new Error(`the page keeps more than its cache: ${JSON.stringify(kept)}`);
    }
    for (const rule of ["default-src 'none'", "script-src 'self' 'wasm-unsafe-eval'", "connect-src 'self'"]) {
      if (!kept.csp.includes(rule)) throw new Error(`the Content-Security-Policy lacks ${rule}: ${kept.csp}`);
    }
  },

  async 'README sums keyed by clicks'({ open }) {
    const { page } = await open();
    const rows = readFileSync(join(root, 'README.md'), 'utf8').split('\n')
        .map((line) => /^\| [^|]+ \| `([^`]+)` \| (-?[\d,]*\.\d+) \|$/.exec(line)).filter(Boolean);
    if (rows.length < 4) throw new Error(`the README has only ${rows.length} sums`);
    let previous = '';
    for (const [, keys, shows] of rows) {
      // A row may go on from the one before ("the same flows").
      let sequence = keys;
      if (zk.screenLine(sequence).split('  ')[0].trim() !== shows) sequence = `${previous} ${keys}`;
      const line = zk.screenLine(sequence).split('  ')[0].trim();
      if (line !== shows) throw new Error(`zantor-keys shows ${line} for "${keys}", the README ${shows}`);
      await fresh(page);
      await clickKeys(page, sequence);
      await expectFace(page, sequence);
      previous = sequence;
    }
  },

  async 'number texts equal zantor-keys over many values'({ open }) {
    const { page } = await open();
    let seed = 20261224;
    const random = () => (seed = (seed * 1103515245 + 12345) % 2147483648) / 2147483648;
    const digits = (count) => Array.from({ length: count }, () => Math.floor(random() * 10)).join('');
    const operators = ['*', '/', '+', '#9'];
    for (let round = 0; round < 6; ++round) {
      await fresh(page);
      let keys = '';
      for (let step = 0; step < 8; ++step) {
        const number = `${1 + Math.floor(random() * 9)}${digits(Math.floor(random() * 6))}.${digits(1 + Math.floor(random() * 5))}`;
        const exponent = random() < 0.3 ? ` E ${Math.floor(random() * 60)}${random() < 0.5 ? ' +/-' : ''}` : '';
        const display = random() < 0.3 ? ` DISP ${Math.floor(random() * 10)}` : '';
        const part = `${number}${exponent} ${operators[Math.floor(random() * operators.length)]} ${digits(1)}.${digits(3)} =${display}`;
        await clickKeys(page, part);
        keys += ` ${part}`;
        await expectFace(page, keys.trim());
      }
    }
  },
};

// --- The runner

async function runCase(name, body) {
  const opened = [];
  const open = async (options) => {
    const handle = await openPage(browser, server.url, options);
    opened.push(handle);
    return handle;
  };
  try {
    await body({ open });
    for (const { watch } of opened) {
      if (watch.errors.length > 0) throw new Error(`the page reported: ${watch.errors.join('; ')}`);
      if (watch.foreign.length > 0) throw new Error(`requests left the origin: ${watch.foreign.join(' ')}`);
    }
  } finally {
    for (const { context } of opened) await context.close().catch(() => {});
  }
}

async function main() {
  const wanted = process.argv.slice(2);
  const chosen = Object.entries(cases).filter(([name]) => wanted.length === 0 || wanted.some((w) => name.includes(w)));
  let passed = 0, failed = 0;
  server = await startServer(site);
  browser = await launchChromium();
  try {
    const { page, context } = await openPage(browser, server.url);
    rects = await keyRects(page);
    await context.close();
    for (const [name, body] of chosen) {
      const start = Date.now();
      try {
        await runCase(name, body);
        ++passed;
        console.log(`  ok    ${name.padEnd(80)} ${String(Date.now() - start).padStart(6)} ms`);
      } catch (error) {
        ++failed;
        console.log(`  FAIL  ${name}\n        ${error.message}`);
      }
    }
  } finally {
    await browser.close();
    await server.stop();
    zk.close();
  }
  console.log(`${passed} passed, ${failed} failed`);
  process.exitCode = failed === 0 ? 0 : 1;
}

await main();
