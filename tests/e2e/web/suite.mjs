// The page in a real browser: Debian's chromium, headless, on a page served from 127.0.0.1,
// checked against zantor-keys. Usage: node suite.mjs [CASE ...]; the last line printed is
// "N passed, N failed".
import { spawn, execFileSync } from 'node:child_process';
import { appendFileSync, copyFileSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { get as httpGet } from 'node:http';
import { createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { brotliDecompressSync, gunzipSync, gzipSync } from 'node:zlib';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

import { canvasPixels, faceBox, keyRects, launchChromium, openPage, pagePoint, waitPainted } from './lib/browser.mjs';
import { unpack } from './lib/module.mjs';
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

// The page paints from its own event loop (a restart after the close mark, for one): on a
// loaded machine the picture may come a moment after the click, so it is asked for again
// for up to a second before the difference counts.
async function expectFace(page, keys, hold = null, what = '') {
  const expected = zk.screenshot(keys, hold);
  for (let tries = 0; ; tries++) {
    const found = differences(await canvasPixels(page), expected);
    if (found.count === 0) return;
    if (tries >= 20) {
      throw new Error(`${what}after "${keys}"${hold ? ` holding ${hold}` : ''}: ${found.text}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
}

function keyCentre(code) {
  const [left, top, right, bottom] = rects[code];
  return [Math.floor((left + right) / 2), Math.floor((top + bottom) / 2)];
}

// The ring around the first key Tab reaches, and the same pixels without it.
async function focusRing(page) {
  await fresh(page);
  await page.keyboard.press('Tab');
  const code = await page.evaluate(() => Number(document.activeElement.dataset.code));
  const [left, top, right, bottom] = rects[code];
  const box = await faceBox(page);
  const clip = { x: box.left + left - 6, y: box.top + top - 6, width: right - left + 12, height: bottom - top + 12 };
  const ringed = decodePng(await page.screenshot({ clip }));
  await page.evaluate(() => document.activeElement.blur());
  const plain = decodePng(await page.screenshot({ clip }));
  return { ringed, plain, perimeter: 2 * (right - left + bottom - top) };
}

// The contrast ratio of two sRGB colours (0xRRGGBBAA), as the accessibility guidelines define it.
function contrast(one, other) {
  const luminance = (rgba) => {
    const [r, g, b] = [24, 16, 8].map((shift) => {
      const c = ((rgba >>> shift) & 0xff) / 255;
      return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * b;
  };
  const [a, b] = [luminance(one), luminance(other)].sort((x, y) => y - x);
  return (a + 0.05) / (b + 0.05);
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

// The tape and the registers as Chromium's accessibility tree gives them to a screen reader:
// the log's items as "keys: result", the table's rows as [name, value].
async function tapeAsRead(page) {
  const texts = (node) => node.role === 'StaticText' ? [node.name] : (node.children || []).flatMap(texts);
  const find = (node, test, found = []) => {
    if (test(node)) found.push(node);
    for (const child of node.children || []) find(child, test, found);
    return found;
  };
  const tree = await page.accessibility.snapshot({ interestingOnly: false });
  const [log] = find(tree, (node) => node.role === 'log' && node.name === 'Tape');
  if (!log) return null;
  // (The tree trims the unseen ": " between the two to ":".)
  const lines = find(log, (node) => node.role === 'listitem').map((item) => texts(item).join('').replace(/\s*:\s*/, ': '));
  const [table] = find(tree, (node) => node.role === 'table');
  const rows = find(table || {}, (node) => node.role === 'row')
    .map((row) => find(row, (node) => node.role === 'rowheader' || node.role === 'cell').map((cell) => texts(cell).join('')))
    .filter((cells) => cells.length === 2);
  return { lines, registers: new Map(rows) };
}

// The face's width in CSS pixels at the largest fit of a window, by the page's rule (a whole
// number of device pixels per face pixel where that nearly fills it).
function ZantorScaleFit(width, height, ratio) {
  const fit = Math.min(width * ratio / 314, height * ratio / 560);
  const whole = Math.floor(fit);
  return whole >= 1 && whole / fit >= 0.85 ? 314 * whole / ratio : null;
}

// The page's places, as CSS pixels.
async function boxesOf(page, ...ids) {
  return page.evaluate((ids) => ids.map((id) => {
    const element = document.getElementById(id);
    return element.hidden ? null : element.getBoundingClientRect().toJSON();
  }), ids);
}

// The page loaded again with a fresh machine: the one it keeps is dropped, and so is the
// save that leaving the page makes.
async function fresh(page) {
  await page.evaluate(() => {
    localStorage.clear();
    Storage.prototype.setItem = () => {};
  });
  await reload(page);
}

// The page reloaded as it is, keeping its machine.
async function reload(page) {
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

// The page's files of the build under test: every one but the precompressed copies.
function siteFiles(folder = site) {
  return readdirSync(folder).filter((name) => !/\.(gz|br)$/.test(name));
}

// The file of `folder` whose name, stamped with its contents, stands for `plain`.
function stampedName(folder, plain) {
  const [, stem, ext] = /^(.*)(\.[^.]+)$/.exec(plain);
  const found = readdirSync(folder).filter((name) => new RegExp(`^${stem}\\.[0-9a-f]{10}\\${ext}$`).test(name));
  if (found.length !== 1) throw new Error(`${folder} has ${found.length} files for ${plain}`);
  return found[0];
}

// A build of its own, deployed over what `folder` holds: the page's files with `mark` in the
// script and, as a custom section, in the module; named and the worker stamped as the build
// script does.
function writeBuild(folder, mark) {
  const staging = mkdtempSync(join(tmpdir(), 'zantor-build-'));
  try {
    for (const name of siteFiles()) copyFileSync(join(site, name), join(staging, name));
    appendFileSync(join(staging, stampedName(staging, 'zantor.js')), `\nwindow.zantorBuild = '${mark}';\n`);
    const name = Buffer.from('zantor-build'), payload = Buffer.from(mark);
    const body = Buffer.concat([Buffer.from([name.length]), name, payload]);
    // The module ships packed: unpacked, marked and packed again as the build script packs it.
    const packed = join(staging, stampedName(staging, 'zantor.lzma')), marked = join(staging, 'marked.wasm');
    writeFileSync(marked, Buffer.concat([unpack(readFileSync(packed)), Buffer.from([0, body.length]), body]));
    execFileSync('python3', [join(root, 'frontends/web/pack_module.py'), marked, packed]);
    rmSync(marked);
    copyFileSync(join(root, 'frontends/web/page/sw.js'), join(staging, 'sw.js'));
    execFileSync('python3', [join(root, 'frontends/web/stamp_worker.py'), staging]);
    for (const name of readdirSync(staging)) copyFileSync(join(staging, name), join(folder, name));
  } finally {
    rmSync(staging, { recursive: true, force: true });
  }
}

// The build the page runs, and the one its worker keeps (its module unpacked here).
async function buildOf(page) {
  const found = await page.evaluate(async () => {
    const names = await caches.keys();
    const cached = [];
    for (const name of names) {
      const cache = await caches.open(name);
      const kept = (await cache.keys()).map((request) => new URL(request.url).pathname.slice(1));
      const script = await (await cache.match(kept.find((path) => /^zantor\.\w+\.js$/.test(path)))).text();
      const packed = await (await cache.match(kept.find((path) => /^zantor\.\w+\.lzma$/.test(path)))).arrayBuffer();
      cached.push([/zantorBuild = '(\w+)'/.exec(script)?.[1], Array.from(new Uint8Array(packed))]);
    }
    return { script: window.zantorBuild, caches: names, cached };
  });
  const cached = found.cached.flatMap(([script, packed]) => {
    const module = unpack(Buffer.from(packed));
    return [script, module.subarray(module.length - 3).toString()];
  });
  return { ...found, cached };
}

// A free port on the loopback interface.
async function freePort() {
  return new Promise((resolve) => {
    const probe = createServer().listen(0, '127.0.0.1', () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

// The README's server, scripts/serve-page.py, serving `folder` on a free loopback port, with
// every request it answered (path and bytes of the body) read from its log.
async function startPageServer(folder) {
  const child = spawn('python3', [join(root, 'scripts/serve-page.py'), '--port', '0', '--directory', folder],
                      { stdio: ['ignore', 'pipe', 'pipe'] });
  const requests = [];
  let log = '';
  child.stderr.on('data', (chunk) => {
    log += chunk;
    const lines = log.split('\n');
    log = lines.pop();
    for (const line of lines) {
      const match = /"GET (\S+) HTTP\/[\d.]+" (\d+) (\d+|-)/.exec(line);
      if (match) requests.push({ path: match[1], status: Number(match[2]), bytes: Number(match[3]) || 0 });
    }
  });
  const url = await new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('scripts/serve-page.py did not start')), 10000);
    child.stdout.once('data', (chunk) => {
      clearTimeout(timer);
      const match = /http:\/\/127\.0\.0\.1:\d+\//.exec(String(chunk));
      if (match) resolve(match[0]); else reject(new Error(`scripts/serve-page.py said ${chunk}`));
    });
    child.once('exit', (code) => reject(new Error(`scripts/serve-page.py ended with ${code}`)));
  });
  return { url, requests, stop: () => child.kill() };
}

// One answer of `url` as it comes over the wire: status, headers and the body undecoded.
function rawGet(url, headers) {
  return new Promise((resolve, reject) => {
    httpGet(url, { headers }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    }).on('error', reject);
  });
}

// python3 -m http.server on a free loopback port, serving `folder`.
async function startPythonServer(folder) {
  const port = await freePort();
  const child = spawn('python3', ['-m', 'http.server', String(port), '--bind', '127.0.0.1', '--directory', folder],
                      { stdio: 'ignore' });
  const url = `http://127.0.0.1:${port}/`;
  const deadline = Date.now() + 10000;
  for (;;) {
    try {
      await fetch(url + 'sw.js');
      break;
    } catch (error) {
      if (Date.now() > deadline) {
        child.kill();
        throw new Error(`python3 -m http.server did not answer: ${error.message}`);
      }
      await sleep(50);
    }
  }
  return { url, stop: () => child.kill() };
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
  async 'the tape and the registers: a log and a table read by screen readers, Copy tape, Clear tape, kept over a reload'({ open }) {
    const { page, context } = await open({ width: 900, height: 600 });
    await context.overridePermissions(new URL(server.url).origin, ['clipboard-read', 'clipboard-write',
                                                                   'clipboard-sanitized-write']);
    await page.bringToFront();
    await fresh(page);
    const keys = '360 N 6 I/YR 100000 PV 0 FV PMT';
    await clickKeys(page, keys);
    const lines = [['360 N', '360.00'], ['6 I/YR', '6.00'], ['100,000 PV', '100,000.00'], ['0 FV', '0.00'], ['PMT', '-599.55']];
    const expectTape = async (want, what) => {
      const deadline = Date.now() + 3000;
      let read = await tapeAsRead(page);
      const shown = () => JSON.stringify(read?.lines);
      while (shown() !== JSON.stringify(want.map(([k, r]) => `${k}: ${r}`)) && Date.now() < deadline) {
        await sleep(50);
        read = await tapeAsRead(page);
      }
      if (shown() !== JSON.stringify(want.map(([k, r]) => `${k}: ${r}`))) throw new Error(`${what}the log reads ${shown()}`);
      return read;
    };
    let read = await expectTape(lines, '');
    for (const [name, value] of [['N', '360.00'], ['I/YR', '6.00'], ['PV', '100,000.00'], ['PMT', '-599.55'], ['FV', '0.00'],
                                 ['P/YR', '12.00']]) {
      if (read.registers.get(name) !== value) throw new Error(`the registers show ${name} as ${read.registers.get(name)}, not ${value}`);
    }
    await expectFace(page, keys, null, 'beside the tape: ');
    // Copy tape: a line each, a tab between the keys and the result.
    await page.click('#copy-tape');
    const copied = lines.map(([k, r]) => `${k}\t${r}`).join('\n') + '\n';
    const clipboard = () => page.evaluate(() => navigator.clipboard.readText());
    const deadline = Date.now() + 3000;
    while ((await clipboard()).replace(/\r\n/g, '\n') !== copied && Date.now() < deadline) await sleep(50);
    if ((await clipboard()).replace(/\r\n/g, '\n') !== copied) throw new Error(`Copy tape gave ${JSON.stringify(await clipboard())}`);
    // More lines than the log holds: the newest is in view, and the page has not moved.
    await clickKeys(page, Array(30).fill('C').join(' '));
    const more = [...lines, ...Array(30).fill(['C', '0.00'])];
    await expectTape(more, 'after thirty C: ');
    const [log, newest] = await page.evaluate(() => [document.getElementById('tape-log').getBoundingClientRect().toJSON(),
                                                     document.querySelector('#tape-lines li:last-child').getBoundingClientRect().toJSON()]);
    if (newest.top < log.top || newest.bottom > log.bottom + 0.5) throw new Error(`the newest line ${JSON.stringify(newest)} is outside the log ${JSON.stringify(log)}`);
    // Kept with the machine over a reload.
    await reload(page);
    read = await expectTape(more, 'reloaded: ');
    if (read.registers.get('PV') !== '100,000.00') throw new Error(`reloaded, PV is ${read.registers.get('PV')}`);
    await expectFace(page, `${keys} ${Array(30).fill('C').join(' ')}`, null, 'reloaded: ');
    // Clear tape empties it, for good; the machine stays.
    await page.click('#clear-tape');
    await expectTape([], 'cleared: ');
    await reload(page);
    read = await expectTape([], 'cleared and reloaded: ');
    if (read.registers.get('PV') !== '100,000.00') throw new Error(`cleared, PV is ${read.registers.get('PV')}`);
    // Ctrl+T, the menu's Show the tape, hides it and shows it.
    await sendKey(page, 'KeyT', 't', { control: true });
    if ((await boxesOf(page, 'tape'))[0] !== null) throw new Error('Ctrl+T left the tape showing');
    await sendKey(page, 'KeyT', 't', { control: true });
    if ((await boxesOf(page, 'tape'))[0] === null) throw new Error('Ctrl+T again left the tape hidden');
  },

  async 'the tape beside the face where there is room, below it on a phone, behind the Tape button elsewhere'({ open }) {
    const shots = process.env.ZANTOR_SHOTS;
    const keys = '360 N 6 I/YR 100000 PV 0 FV PMT';
    for (const [width, height, scale, touch, place] of [[900, 600, 1, false, 'beside'], [360, 740, 3, true, 'below'],
                                                         [400, 300, 2, false, 'narrow']]) {
      const what = `${width}x${height}: `;
      const { page } = await open({ width, height, scale, touch });
      await fresh(page);
      await clickKeys(page, keys);
      await expectFace(page, keys, null, what);
      // The face keeps the size it has without the tape.
      const [face, tape, button] = await boxesOf(page, 'face', 'tape', 'tape-button');
      const fit = ZantorScaleFit(width, height, scale);
      if (Math.abs(face.width - fit) > 0.01) throw new Error(`${what}the face is ${face.width} wide, not ${fit}`);
      const overlap = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
      if (place === 'beside') {
        if (!tape || button || tape.left < face.right || Math.abs(tape.top - face.top) > 0.5 ||
            Math.abs(tape.height - face.height) > 0.5 || tape.right > width) {
          throw new Error(`${what}beside: the face ${JSON.stringify(face)}, the tape ${JSON.stringify(tape)}`);
        }
      } else if (place === 'below') {
        if (!tape || button || tape.top < face.bottom || face.top < 0 || face.bottom > height) {
          throw new Error(`${what}below: the face ${JSON.stringify(face)}, the tape ${JSON.stringify(tape)}`);
        }
        // The body scrolls down to the tape's end.
        const bottom = await page.evaluate(() => {
          document.body.scrollTo(0, document.body.scrollHeight);
          return document.getElementById('tape').getBoundingClientRect().bottom;
        });
        if (bottom > height + 0.5) throw new Error(`${what}scrolled to the end, the tape ends at ${bottom}`);
        if (shots) await page.screenshot({ path: join(shots, 'web-tape-below.png') });
        await page.evaluate(() => document.body.scrollTo(0, 0));
      } else {
        if (tape || !button || overlap(button, face)) {
          throw new Error(`${what}no room: the tape ${JSON.stringify(tape)}, the button ${JSON.stringify(button)}, the face ${JSON.stringify(face)}`);
        }
        const expanded = () => page.evaluate(() => document.getElementById('tape-button').getAttribute('aria-expanded'));
        if (await expanded() !== 'false') throw new Error(`${what}the closed Tape button is expanded`);
        await page.click('#tape-button');
        const [open] = await boxesOf(page, 'tape');
        if (!open || await expanded() !== 'true' || open.right > width + 0.5 || open.top < 0) {
          throw new Error(`${what}the Tape button opened ${JSON.stringify(open)}`);
        }
        const read = await tapeAsRead(page);
        if (!read || read.lines.at(-1) !== 'PMT: -599.55') throw new Error(`${what}the opened tape reads ${JSON.stringify(read?.lines)}`);
        if (shots) await page.screenshot({ path: join(shots, 'web-tape-narrow.png') });
        // Escape closes it, the focus back on the button.
        await page.focus('#copy-tape');
        await page.keyboard.press('Escape');
        const [closed] = await boxesOf(page, 'tape');
        const focused = await page.evaluate(() => document.activeElement.id);
        if (closed || focused !== 'tape-button') throw new Error(`${what}Escape left the tape ${JSON.stringify(closed)}, the focus on ${focused}`);
        await expectFace(page, keys, null, `${what}Escape is no C: `);
      }
      if (shots && place === 'beside') await page.screenshot({ path: join(shots, 'web-tape-beside.png') });
    }
  },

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
    // Escape closes About and the licence, and is no C then.
    for (const [code, key, modifiers, id] of [['Slash', '/', { alt: true }, 'about'], ['KeyL', 'l', { alt: true }, 'licence']]) {
      await fresh(page);
      await sendKey(page, 'Numpad5', '5');
      await sendKey(page, code, key, modifiers);
      if ((await dialogText(page, id)) === null) throw new Error(`Alt+${key} did not open ${id}`);
      await sendKey(page, 'Escape', 'Escape');
      if ((await dialogText(page, id)) !== null) throw new Error(`Escape left ${id} open`);
      await expectFace(page, '5', null, `Escape in ${id} is no C: `);
      await sendKey(page, 'Escape', 'Escape');
      await expectFace(page, '5 C', null, `Escape after ${id} closed: `);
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
    const tip = await page.evaluate(() => document.getElementById('machine').title);
    if (tip !== 'PV: V\nEFF%: Shift+V') throw new Error(`the tip over PV says ${JSON.stringify(tip)}`);
    // A press, by the mouse or a typed key, puts the tip away until the mouse moves again.
    const tipNow = () => page.evaluate(() => document.getElementById('machine').getAttribute('title'));
    const [x, y] = await pagePoint(page, ...keyCentre(zk.codes('PV')[0]));
    for (const press of [async () => { await page.mouse.down(); await page.mouse.up(); },
                         () => sendKey(page, 'Digit1', '1')]) {
      await press();
      if ((await tipNow()) !== null) throw new Error(`after a press the tip still says ${JSON.stringify(await tipNow())}`);
      await page.mouse.move(x + 1, y);
      if ((await tipNow()) !== 'PV: V\nEFF%: Shift+V') throw new Error(`moved on, the tip says ${JSON.stringify(await tipNow())}`);
      await page.mouse.move(x, y);
    }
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
    // A NUL inside the text makes it no number: the text goes to the machine whole. A screen
    // reader hears that nothing was pasted.
    const saying = () => page.evaluate(() => document.querySelector('[aria-live]').textContent);
    for (const bad of ['abc', '1.2.3', '12345678901234', '7\0 this is not a number', '1 234 567,89']) {
      await page.evaluate(() => { document.querySelector('[aria-live]').textContent = ''; });
      await offer(bad);
      await sendKey(page, 'Insert', 'Insert', { shift: true });
      await sleep(300);  // nothing to wait for: the face must stay as it is
      await expectFace(page, pasted, null, `after Shift+Insert of ${JSON.stringify(bad)} `);
      if ((await saying()) !== 'nothing pasted: not a number') throw new Error(`a refused paste says "${await saying()}"`);
    }

    // Copy and Paste in the menu, with their PC keys.
    const choose = async (label, shortcut) => {
      await clickFace(page, 12, 300, { button: 'right' });  // the body, left of the keys
      const item = await page.evaluateHandle((label) => [...document.querySelectorAll('#menu [role^="menuitem"]')]
        .find((node) => node.firstChild.textContent === label), label);
      const shown = await item.evaluate((node) => node ? [node.textContent, node.getAttribute('aria-keyshortcuts')] : null);
      if (!shown || shown[1] !== shortcut) throw new Error(`the menu's ${label}: ${JSON.stringify(shown)}`);
      await item.click();
    };
    await offer('');
    await choose('Copy', 'Control+C');
    const copied = Date.now() + 3000;
    while ((await clipboard()) !== '1234.5' && Date.now() < copied) await sleep(50);
    if ((await clipboard()) !== '1234.5') throw new Error(`the menu's Copy left "${await clipboard()}"`);
    await sendKey(page, 'Escape', 'Escape');
    await offer('77');
    await choose('Paste', 'Control+V');
    const menuPasted = `${pasted} C 77`;
    const menuReady = Date.now() + 3000;
    while (differences(await canvasPixels(page), zk.screenshot(menuPasted)).count !== 0 && Date.now() < menuReady) {
      await sleep(50);
    }
    await expectFace(page, menuPasted, null, "after the menu's Paste of 77 ");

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
    // Again and again: each ON's machine takes the place of the one before in the module's
    // memory, which never grows.
    await clickKeys(page, Array(30).fill('OFF ON').join(' ') + ' 9');
    await expectFace(page, '9', null, 'after thirty times OFF and ON ');
  },

  async 'offline after the first visit, installable'({ open }) {
    // Installing is not offered in an off-the-record profile: this case takes the browser's own.
    const { page } = await open({ persistent: true });
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
    const session = await page.createCDPSession();
    const { errors, data } = await session.send('Page.getAppManifest');
    if (errors.length > 0) throw new Error(`manifest: ${JSON.stringify(errors)}`);
    // An id of its own, and a maskable icon that fills its square (a launcher cuts the corners).
    const { appId } = await session.send('Page.getAppId');
    if (appId !== server.url) throw new Error(`the app's id is ${appId}, wanted ${server.url}`);
    const maskable = JSON.parse(data).icons.find((icon) => icon.purpose === 'maskable');
    if (!maskable) throw new Error('the manifest has no maskable icon');
    const icon = decodePng(readFileSync(join(site, maskable.src)));
    const opaque = [0, icon.width - 1, icon.width * icon.height - 1].every((i) => icon.rgba[4 * i + 3] === 255);
    if (`${icon.width}x${icon.height}` !== maskable.sizes || !opaque) throw new Error(`the maskable icon is ${icon.width}x${icon.height}, opaque corners ${opaque}`);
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
    // (The worker's own look for a new version is not the page's: emulated offline, it still
    // reaches the server.)
    const asked = server.requests.slice(before).filter((path) => path !== '/sw.js');
    if (asked.length !== 0) throw new Error(`offline, the server was asked for ${asked}`);
    // Nothing kept but the worker's one cache of the page's own files.
    const kept = await page.evaluate(async () => ({
      cookie: document.cookie,
      local: localStorage.length,
      session: sessionStorage.length,
      databases: (await indexedDB.databases()).length,
      caches: await caches.keys(),
      csp: document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content || '',
    }));
    // (At most the machine itself in localStorage.)
    if (kept.cookie !== '' || kept.local > 1 || kept.session !== 0 || kept.databases !== 0 || kept.caches.length !== 1) {
      throw new Error(`the page keeps more than its cache: ${JSON.stringify(kept)}`);
    }
    for (const rule of ["default-src 'none'", "script-src 'self' 'wasm-unsafe-eval'", "connect-src 'self'"]) {
      if (!kept.csp.includes(rule)) throw new Error(`the Content-Security-Policy lacks ${rule}: ${kept.csp}`);
    }
  },

  async 'screen readers: forty named key buttons in the face order; Tab walks them, Space presses, Enter is ='({ open }) {
    const { page } = await open();
    const tree = await page.accessibility.snapshot({ interestingOnly: false });
    const nodes = [];
    const walk = (node) => {
      nodes.push(node);
      for (const child of node.children || []) walk(child);
    };
    walk(tree);
    // (The tape's buttons are beside the keys, outside their group.)
    const group = nodes.find((node) => node.role === 'group' && node.name === 'Keys');
    const buttons = [];
    const keysOf = (node) => {
      if (node.role === 'button') buttons.push(node);
      for (const child of node.children || []) keysOf(child);
    };
    if (group) keysOf(group);
    const names = buttons.map((node) => node.name);
    if (buttons.length !== 40) throw new Error(`the tree has ${buttons.length} buttons: ${names.join(' | ')}`);
    if (names.some((name) => !name) || new Set(names).size !== 40) throw new Error(`unnamed or twice-named keys: ${names.join(' | ')}`);
    const image = nodes.find((node) => node.role === 'image');
    if (!image || !image.name) throw new Error('the face is no named image');
    // Tab walks the keys row by row from the top, each row from the left.
    const order = [];
    for (let i = 0; i < 40; ++i) {
      await page.keyboard.press('Tab');
      order.push(await page.evaluate(() => Number(document.activeElement.dataset.code ?? -1)));
    }
    const rows = [...new Set(order.map((code) => Math.floor(code / 5)))];
    const byFace = [...order].sort((a, b) => Math.floor(b / 5) - Math.floor(a / 5) || a % 5 - b % 5);
    if (order.join() !== byFace.join() || rows.length !== 8) throw new Error(`Tab order ${order.join(' ')}`);
    // The focus ring shows around the focused key, outside the canvas's own pixels.
    const { ringed, plain, perimeter } = await focusRing(page);
    const changed = differences(ringed, plain).count;
    if (changed < perimeter) throw new Error(`the focus ring changed only ${changed} pixels around a key of perimeter ${perimeter}`);
    await expectFace(page, '', null, 'the ring is not in the canvas: ');
    // Space presses the focused key; Enter is the keyboard map's = wherever the focus is.
    // A key's name starts with its white label ("7; orange: x bar and y bar, means; purple: sum of x squared").
    const named = (label) => names.find((name) => name === label || name.startsWith(`${label},`));
    const press = async (keys, key) => {
      const button = await page.$(`#keys button[data-code="${zk.codes(keys)[0]}"]`);
      await button.focus();
      await page.keyboard.press(key);
    };
    await fresh(page);
    await press('7', 'Space');
    await press('×', 'Space');
    await press('6', 'Space');
    await expectFace(page, '7 * 6', null, 'Space on key buttons: ');
    await page.keyboard.press('Enter');
    await expectFace(page, '7 * 6 =', null, 'Enter on the 6 button: ');
    await press('+', 'Space');
    await press('3', 'Space');
    await press('7', 'Enter');
    await expectFace(page, '7 * 6 = + 3 =', null, 'Enter on the 7 button: ');
    // What a screen reader's "activate" does: the button named 7 keys a 7.
    await fresh(page);
    await (await page.$(`::-p-aria([name="${named('7; orange: x bar and y bar, means; purple: sum of x squared')}"][role="button"])`)).evaluate((button) => button.click());
    await expectFace(page, '7', null, 'the button named 7 activated: ');
  },

  async 'for everyone: axe-core finds nothing, a main landmark and a heading, the ring holds in forced colours'({ open }) {
    const { page } = await open();
    // The page's policy refuses an injected script: axe-core comes in with the policy bypassed.
    await page.setBypassCSP(true);
    await reload(page);
    const axe = readFileSync(join(here, 'node_modules/axe-core/axe.min.js'), 'utf8');
    const violations = async (what) => {
      const found = await page.evaluate(async () => (await axe.run(document, { resultTypes: ['violations'] }))
        .violations.map((v) => `${v.id} (${v.impact}): ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`));
      if (found.length > 0) throw new Error(`axe-core, ${what}: ${found.join('; ')}`);
    };
    await page.addScriptTag({ content: axe });
    await violations('the page');
    await sendKey(page, 'ContextMenu', 'ContextMenu');
    await violations('the menu open');
    await sendKey(page, 'Escape', 'Escape');
    await sendKey(page, 'Slash', '/', { alt: true });
    await violations('About open');
    await page.keyboard.press('Enter');
    const landmarks = await page.evaluate(() => ({
      main: document.querySelectorAll('main').length,
      heading: [...document.querySelectorAll('h1')].filter((h) => !h.closest('dialog')).map((h) => h.textContent),
    }));
    if (landmarks.main !== 1 || landmarks.heading.join() !== 'PC Zantor') throw new Error(`landmarks ${JSON.stringify(landmarks)}`);
    await expectFace(page, '', null, 'the heading is not seen: ');

    // Forced colours: the ring in the system's colours stands out from what it covers.
    // (Puppeteer's own call does not know this feature; the browser's protocol does.)
    const session = await page.createCDPSession();
    await session.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
    if (!(await page.evaluate(() => matchMedia('(forced-colors: active)').matches))) throw new Error('no forced colours');
    const { ringed, plain, perimeter } = await focusRing(page);
    let clear = 0;
    for (let i = 0; i < ringed.rgba.length; i += 4) {
      if (contrast(ringed.rgba.readUInt32BE(i), plain.rgba.readUInt32BE(i)) >= 3) ++clear;
    }
    if (clear < perimeter) {
      throw new Error(`in forced colours only ${clear} pixels of the ring stand out 3:1 around a key of perimeter ${perimeter}`);
    }
    await session.send('Emulation.setEmulatedMedia', { features: [] });
    await session.detach();
  },

  async 'the menu closes when the focus leaves it'({ open }) {
    const { page } = await open();
    await page.keyboard.press('Tab');
    await sendKey(page, 'ContextMenu', 'ContextMenu');
    if (!(await menuShown(page))) throw new Error('the Menu key opened no menu');
    await page.keyboard.press('End');
    await page.keyboard.press('Tab');
    if (await menuShown(page)) throw new Error('Tab out of the menu left it open');
    await sendKey(page, 'ContextMenu', 'ContextMenu');
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    if (await menuShown(page)) throw new Error('Shift+Tab out of the menu left it open');
    await sendKey(page, 'Digit4', '4');
    await expectFace(page, '4', null, 'keys after the menu: ');
  },

  async 'screen readers: the live region says the display after each key'({ open }) {
    const { page } = await open();
    const region = () => page.evaluate(() => {
      const live = document.querySelector('[aria-live]');
      return { text: live.textContent, polite: live.getAttribute('aria-live') === 'polite' };
    });
    const waitSaying = async (wanted, what) => {
      const deadline = Date.now() + 3000;
      let now = await region();
      while (!wanted(now.text) && Date.now() < deadline) {
        await sleep(20);
        now = await region();
      }
      if (!now.polite) throw new Error('the live region is not polite');
      if (!wanted(now.text)) throw new Error(`${what}: the live region says "${now.text}"`);
    };
    // The loan sum typed with the keyboard map's letters.
    for (const [code, key] of [['Digit3', '3'], ['Digit6', '6'], ['Digit0', '0'], ['KeyN', 'n'], ['Digit6', '6'],
                               ['KeyI', 'i'], ['Digit1', '1'], ['Digit0', '0'], ['Digit0', '0'], ['Digit0', '0'],
                               ['Digit0', '0'], ['Digit0', '0'], ['KeyV', 'v'], ['Digit0', '0'], ['KeyF', 'f'],
                               ['KeyP', 'p']]) {
      await sendKey(page, code, key);
    }
    await expectFace(page, '360 N 6 I/YR 100000 PV 0 FV PMT', null, 'the loan sum: ');
    const sayingLoan = (text) => /599[.,]55/.test(text) && /-|minus/i.test(text);
    await waitSaying(sayingLoan, 'after the loan sum');
    // Each key's display, as it changes: a click on 4, then the keyboard's 2.
    await clickKeys(page, 'C 4');
    await waitSaying((text) => /^(?!.*599).*\b4\b/.test(text), 'after C 4');
    await sendKey(page, 'Digit2', '2');
    await waitSaying((text) => /42/.test(text), 'after 2');
  },

  async 'the menu is a menu: arrow keys move through it, Escape closes it'({ open }) {
    const { page } = await open();
    await page.keyboard.press('Tab');
    const key = await page.evaluate(() => document.activeElement.dataset.code);
    await sendKey(page, 'ContextMenu', 'ContextMenu');
    const focused = () => page.evaluate(() => {
      const items = [...document.querySelectorAll('#menu [role^="menuitem"]')];
      return { at: items.indexOf(document.activeElement), count: items.length,
               menu: document.getElementById('menu').getAttribute('role') };
    });
    const start = await focused();
    if (start.menu !== 'menu' || start.count < 2 || start.at !== 0) throw new Error(`the open menu: ${JSON.stringify(start)}`);
    const steps = [['ArrowDown', 1], ['ArrowUp', 0], ['ArrowUp', start.count - 1], ['ArrowDown', 0],
                   ['End', start.count - 1], ['Home', 0]];
    for (const [key, at] of steps) {
      await page.keyboard.press(key);
      const now = await focused();
      if (now.at !== at) throw new Error(`${key}: item ${now.at} focused, wanted ${at}`);
    }
    await page.keyboard.press('Escape');
    if (await menuShown(page)) throw new Error('Escape left the menu open');
    const back = await page.evaluate(() => document.activeElement.dataset?.code);
    if (back !== key) throw new Error(`after the menu, the focus is on ${back}, not the key ${key} it left`);
    await expectFace(page, '', null, 'the menu keys are no calculator keys: ');
  },

  async 'no zoom lock; the face fills phones in both orientations, crisp, and follows a turn'({ open }) {
    const { page } = await open({ width: 740, height: 360, scale: 3, touch: true });
    const viewport = await page.evaluate(() => document.querySelector('meta[name="viewport"]').content);
    if (/maximum-scale|user-scalable/.test(viewport)) throw new Error(`the viewport still locks zoom: ${viewport}`);
    const reference = zk.screenshot('12 + 3 =');
    await clickKeys(page, '12 + 3 =');
    for (const [width, height, scale] of [[740, 360, 3], [360, 559, 2], [360, 740, 3], [740, 360, 3], [400, 640, 1]]) {
      // The same page turned or resized, as a phone does.
      await page.setViewport({ width, height, deviceScaleFactor: scale, hasTouch: true, isMobile: true });
      const what = `${width}x${height} at ${scale}x: `;
      const deadline = Date.now() + 3000;
      const fit = Math.min(width / 314, height / 560);
      // (The page lays out again on the resize event, which comes with the next frame.)
      const fits = (box) => box.width >= 0.85 * 314 * fit && box.height >= 0.85 * 560 * fit && box.left >= 0 &&
          box.top >= 0 && box.left + box.width <= width + 0.01 && box.top + box.height <= height + 0.01;
      // The face measured and its picture taken; on a loaded machine a layout may still be
      // settling (the tape's view below the face scrolls into place), so it is looked at again.
      const look = async () => {
        let box = await faceBox(page);
        while (!fits(box) && Date.now() < deadline) {
          await sleep(20);
          box = await faceBox(page);
        }
        if (box.width < 0.85 * 314 * fit || box.height < 0.85 * 560 * fit) {
          return `${what}the face is ${box.width}x${box.height}, its largest fit ${314 * fit}x${560 * fit}`;
        }
        if (box.left < 0 || box.top < 0 || box.left + box.width > width + 0.01 || box.top + box.height > height + 0.01) {
          return `${what}the face ${JSON.stringify(box)} is not inside the window`;
        }
        // Crisp: every device pixel has a colour of the face, and each face pixel's centre its own.
        // (As the screen shows it: the page below the face scrolls, and no taller window is laid out.)
        const shot = decodePng(await page.screenshot({ clip: { x: box.left, y: box.top, width: box.width, height: box.height },
                                                       captureBeyondViewport: false }));
        const colours = new Set();
        for (let i = 0; i < reference.rgba.length; i += 4) {
          if (reference.rgba[i + 3] !== 0) colours.add(reference.rgba.readUInt32BE(i));
        }
        const background = shot.rgba.readUInt32BE(0);  // the corner is the page behind the face
        let foreign = 0, wrong = 0;
        for (let i = 0; i < shot.rgba.length; i += 4) {
          const colour = shot.rgba.readUInt32BE(i);
          if (colour !== background && !colours.has(colour)) ++foreign;
        }
        // The face's own size in device pixels (a screenshot's may be a pixel more).
        const kx = Math.round(box.width * scale) / 314, ky = Math.round(box.height * scale) / 560;
        for (let y = 0; y < 560; ++y) {
          for (let x = 0; x < 314; ++x) {
            const want = (y * 314 + x) * 4;
            if (reference.rgba[want + 3] === 0) continue;
            const at = (Math.floor((y + 0.5) * ky) * shot.width + Math.floor((x + 0.5) * kx)) * 4;
            if (shot.rgba.readUInt32BE(at) !== reference.rgba.readUInt32BE(want)) {
              ++wrong;
            }
          }
        }
        if (foreign > 0 || wrong > 0) return `${what}${foreign} device pixels blended, ${wrong} face pixels wrong`;
        return null;
      };
      let fault = await look();
      for (let tries = 0; fault && tries < 5; ++tries) {
        await sleep(200);
        fault = await look();
      }
      if (fault) throw new Error(fault);
    }
    // One finger: two fast taps press a key twice and zoom nothing.
    const touchAction = await page.evaluate(() => getComputedStyle(document.getElementById('face')).touchAction);
    if (touchAction !== 'pinch-zoom') throw new Error(`the face's touch-action is ${touchAction}`);
    await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 3, hasTouch: true, isMobile: true });
    await sleep(100);
    await clickKeys(page, 'C');
    const five = await pagePoint(page, ...keyCentre(zk.codes('5')[0]));
    await page.touchscreen.tap(...five);
    await page.touchscreen.tap(...five);
    await sleep(400);
    const zoom = await page.evaluate(() => window.visualViewport.scale);
    if (zoom !== 1) throw new Error(`a double tap zoomed the page to ${zoom}`);
    await expectFace(page, '12 + 3 = C 5 5', null, 'two fast taps: ');
  },

  async 'the phone menu: 44 px rows on one line each, inside the screen'({ open }) {
    const { page } = await open({ width: 320, height: 568, scale: 2, touch: true });
    const session = await page.createCDPSession();
    // A long press on the body, near the right edge, opens it.
    const [x, y] = await pagePoint(page, 300, 300);
    await session.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
    await page.waitForFunction(() => !document.getElementById('menu').hidden, { timeout: 3000 });
    await session.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await session.detach();
    const layout = await page.evaluate(() => {
      const menu = document.getElementById('menu').getBoundingClientRect();
      const items = [...document.querySelectorAll('#menu [role^="menuitem"]')].map((item) => {
        const range = document.createRange();
        range.selectNodeContents(item);
        return { height: item.getBoundingClientRect().height, lines: new Set([...range.getClientRects()].map((r) => r.top)).size,
                 clipped: item.scrollWidth > item.clientWidth };
      });
      return { menu: menu.toJSON(), items, width: innerWidth, height: innerHeight };
    });
    const { menu, items } = layout;
    if (menu.left < 0 || menu.top < 0 || menu.right > layout.width || menu.bottom > layout.height) {
      throw new Error(`the menu ${JSON.stringify(menu)} leaves the ${layout.width}x${layout.height} screen`);
    }
    for (const item of items) {
      if (item.height < 44 || item.lines !== 1 || item.clipped) throw new Error(`a menu row: ${JSON.stringify(item)}`);
    }
  },

  async 'the machine survives a reload and a closed tab; OFF leaves a fresh one'({ open }) {
    const { page, context } = await open();
    for (const [before, after] of [['360 N', 'RCL N'], ['2 +', '3 ='], ['1 P/YR 1000 +/- CFj 300 CFj 4 Nj', 'IRR/YR'],
                                   ['5 STO 3 4 ->M 7 ORANGE', 'RCL 3']]) {
      await fresh(page);
      await clickKeys(page, before);
      await reload(page);
      await expectFace(page, before, null, `reloaded after "${before}" `);
      await clickKeys(page, after);
      await expectFace(page, `${before} ${after}`, null, 'after the reload ');
    }
    // Keys typed, then the tab closed as a browser discards it, and opened again.
    await fresh(page);
    for (const [code, key] of [['Digit4', '4'], ['Digit2', '2'], ['KeyN', 'n'], ['Digit7', '7']]) await sendKey(page, code, key);
    await page.close();
    const again = await context.newPage();
    again.on('pageerror', (error) => { throw error; });
    await again.setViewport({ width: 314, height: 560 });
    await again.goto(server.url, { waitUntil: 'load' });
    await waitPainted(again);
    await expectFace(again, '42 N 7', null, 'the tab opened again ');
    // OFF, then a reload or ON: fresh.
    await clickKeys(again, '5 STO 1 OFF');
    await reload(again);
    await clickKeys(again, 'RCL 1');
    await expectFace(again, 'RCL 1', null, 'reloaded after OFF ');
    await clickKeys(again, '6 STO 1 OFF ON RCL 1');
    await reload(again);
    await expectFace(again, 'RCL 1', null, 'OFF, ON, reload ');
  },

  async 'corrupt, blocked and throwing storage leave a working page'({ open }) {
    const { page } = await open();
    await clickKeys(page, '360 N 2 +');
    await reload(page);
    const kept = await page.evaluate(() => Object.entries(localStorage));
    if (kept.length !== 1 || !kept[0][1].startsWith('pc-zantor-state')) throw new Error(`the page keeps ${JSON.stringify(kept)}`);
    const [item, state] = kept[0];
    const corrupt = [state.slice(0, state.length >> 1), state.replace(/^pc-zantor-state [0-9]+/, 'pc-zantor-state 99'),
                     state.replace(/360/g, '1e999'), '\u0000\uffff garbage', state.replace(/\n/g, '\r\n') + 'x'];
    for (const text of corrupt) {
      // (The save that leaving the page makes is dropped, so the corrupt text stays.)
      await page.evaluate((item, text) => {
        localStorage.setItem(item, text);
        Storage.prototype.setItem = Storage.prototype.removeItem = () => {};
      }, item, text);
      await reload(page);
      await expectFace(page, '', null, `after a corrupt state ${JSON.stringify(text.slice(0, 30))}… `);
      await clickKeys(page, '2 + 2 =');
      await expectFace(page, '2 + 2 =', null, 'keys after a corrupt state ');
    }
    // Storage that throws on every use, and storage the browser refuses altogether.
    for (const breakIt of [() => {
      for (const name of ['getItem', 'setItem', 'removeItem']) {
        Storage.prototype[name] = () => { throw new DOMException('The quota has been exceeded.', 'QuotaExceededError'); };
      }
    }, () => {
      Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('Access is denied', 'SecurityError'); } });
    }]) {
      const { page: broken } = await open();
      await broken.evaluateOnNewDocument(breakIt);
      await reload(broken);
      await clickKeys(broken, '2 +');
      await reload(broken);
      await clickKeys(broken, '3 =');
      await expectFace(broken, '3 =', null, 'without storage ');
    }
  },

  async 'a kept text the page refuses is set aside, never overwritten, and the quiet line says so'({ open }) {
    const { page } = await open();
    await clickKeys(page, '360 N');
    await reload(page);
    const [[item, state]] = await page.evaluate(() => Object.entries(localStorage));
    // Past the state's size limit (2 MB reached the module whole and ended it), a newer version.
    for (const text of [state + ' '.repeat(2 * 1024 * 1024), state.replace(/^pc-zantor-state \d+/, 'pc-zantor-state 99')]) {
      // (The save that leaving the page makes is dropped, so the text stays.)
      await page.evaluate((item, text) => {
        localStorage.clear();
        localStorage.setItem(item, text);
        Storage.prototype.setItem = Storage.prototype.removeItem = () => {};
      }, item, text);
      await reload(page);
      const what = `a kept text of ${text.length} characters: `;
      await expectFace(page, '', null, what);
      const said = await page.evaluate(() => {
        const line = document.getElementById('update');
        return line.hidden ? '' : line.textContent;
      });
      if (!/could not be read/.test(said) || !/set aside/.test(said)) throw new Error(`${what}the line says "${said}"`);
      await clickKeys(page, '2 + 2 =');
      await expectFace(page, '2 + 2 =', null, `${what}keys: `);
      // Leaving the page saves its own machine; the refused text stays beside it.
      await reload(page);
      const kept = await page.evaluate(() => Object.fromEntries(Object.entries(localStorage)));
      if (kept[`${item}.bad`] !== text) throw new Error(`${what}the refused text was not set aside`);
      if (!kept[item] || kept[item].split('\n')[0] !== state.split('\n')[0]) throw new Error(`${what}no machine kept after it`);
      await expectFace(page, '2 + 2 =', null, `${what}reloaded: `);
    }
  },

  async 'a kept text whose tape is not right brings its machine back and is not set aside'({ open }) {
    const { page } = await open();
    await fresh(page);
    await clickKeys(page, '360 N');
    await reload(page);
    const [[item, state]] = await page.evaluate(() => Object.entries(localStorage));
    const text = state.replace(/\ntape \d+\n/, '\ntape x\n');
    if (text === state) throw new Error(`no tape's section in ${JSON.stringify(state)}`);
    await page.evaluate((item, text) => {
      localStorage.clear();
      localStorage.setItem(item, text);
      // (The save that leaving the page makes is dropped, so the text stays.)
      Storage.prototype.setItem = Storage.prototype.removeItem = () => {};
    }, item, text);
    await reload(page);
    await expectFace(page, '360 N', null, 'with the tape dropped ');
    const said = await page.evaluate(() => {
      const line = document.getElementById('update');
      return line.hidden ? '' : line.textContent;
    });
    if (/could not be read/.test(said)) throw new Error(`the line says "${said}"`);
    await clickKeys(page, 'RCL N');
    await expectFace(page, '360 N RCL N', null, 'with the tape dropped, then keys ');
    const kept = await page.evaluate(() => Object.keys(localStorage));
    if (kept.some((name) => name.endsWith('.bad'))) throw new Error(`set aside: ${JSON.stringify(kept)}`);
  },

  async 'a new build reaches a returning user by the next load, its files whole, with old file dates'({ open }) {
    // A plain static server (python3 -m http.server), which sends no Cache-Control: the browser
    // then keeps files as fresh for a tenth of their age, the page among them.
    const folder = mkdtempSync(join(tmpdir(), 'zantor-update-'));
    const python = await startPythonServer(folder);
    try {
      writeBuild(folder, 'one');
      const monthAgo = new Date(Date.now() - 30 * 24 * 3600 * 1000);
      for (const name of readdirSync(folder)) utimesSync(join(folder, name), monthAgo, monthAgo);
      const { page } = await open({ url: python.url });
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
      await reload(page);
      if ((await buildOf(page)).script !== 'one') throw new Error('the first build does not run');
      if (await page.evaluate(() => !document.getElementById('update').hidden)) throw new Error('a first visit says a new version is there');
      // The new build, deployed over the old files.
      writeBuild(folder, 'two');
      await reload(page);
      await page.waitForFunction(() => !document.getElementById('update').hidden, { timeout: 15000 });
      const line = await page.evaluate(() => document.getElementById('update').textContent);
      if (!/new version/i.test(line)) throw new Error(`the line says "${line}"`);
      await reload(page);
      const running = await buildOf(page);
      if (running.script !== 'two' || running.caches.length !== 1 || running.cached.join() !== 'two,two') {
        throw new Error(`the next load runs ${JSON.stringify(running)}`);
      }
      await clickKeys(page, '2 + 2 =');
      await expectFace(page, '2 + 2 =', null, 'the new build ');
    } finally {
      python.stop();
      rmSync(folder, { recursive: true, force: true });
    }
  },

  async 'a first visit asks for each file once; the README\'s server sends them compressed'({ open }) {
    const served = await startPageServer(site);
    try {
      const { page } = await open({ url: served.url });
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 10000 });
      // The page's own loads, then the worker's copies of every file: one request a file.
      const wanted = siteFiles().map((name) => (name === 'index.html' ? '/' : `/${name}`)).sort();
      const asked = served.requests.map((request) => request.path).sort();
      if (asked.join() !== wanted.join()) throw new Error(`a first visit asked for ${asked.join(' ')}; each once would be ${wanted.join(' ')}`);
      // What the page loaded came compressed (smaller on the wire than in the page).
      const loads = await page.evaluate(() => [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
          .map((entry) => ({ name: new URL(entry.name).pathname, encoded: entry.encodedBodySize, decoded: entry.decodedBodySize })));
      const plain = loads.filter((load) => existsSync(join(site, (load.name === '/' ? '/index.html' : load.name) + '.gz')) && !(load.encoded < load.decoded));
      if (loads.length < 3 || plain.length > 0) throw new Error(`sent as they are: ${JSON.stringify(plain)} of ${JSON.stringify(loads)}`);
      // Each copy as the server sends it: the right bytes, the encoding the browser took, and how
      // long a browser may keep it.
      for (const name of siteFiles()) {
        const bytes = readFileSync(join(site, name));
        const path = name === 'index.html' ? '' : name;
        const forever = !['index.html', 'sw.js'].includes(name);
        const copies = { br: existsSync(join(site, `${name}.br`)), gzip: existsSync(join(site, `${name}.gz`)) };
        const decoders = { br: brotliDecompressSync, gzip: gunzipSync };
        // The strongest copy there is of those the browser takes, else the file as it is.
        for (const [accept, takes] of [['gzip, deflate, br', ['br', 'gzip']], ['gzip;q=1, br;q=0', ['gzip']], ['', []]]) {
          const expected = takes.find((coding) => copies[coding]);
          const answer = await rawGet(served.url + path, accept ? { 'Accept-Encoding': accept } : {});
          const decoded = expected ? decoders[expected](answer.body) : answer.body;
          if (answer.status !== 200 || answer.headers['content-encoding'] !== expected || !decoded.equals(bytes)) {
            throw new Error(`${name} asked with "${accept}": ${answer.status}, ${answer.headers['content-encoding']}, ${answer.body.length} bytes`);
          }
          const cache = answer.headers['cache-control'];
          if (forever !== /immutable/.test(cache) || (!forever && cache !== 'no-cache')) throw new Error(`${name} is sent with Cache-Control: ${cache}`);
        }
      }
      // The module is packed already (LZMA, smaller than any gzip of it): sent as it is.
      const module = stampedName(site, 'zantor.lzma');
      if (existsSync(join(site, `${module}.gz`)) || !(readFileSync(join(site, module)).length < gzipSync(unpack(readFileSync(join(site, module))), { level: 9 }).length)) {
        throw new Error(`${module} is not sent packed smaller than gzip would`);
      }
      // The copies are the server's: asked for by name, there is none.
      const copy = readdirSync(site).find((name) => name.endsWith('.gz'));
      if ((await rawGet(served.url + copy, {})).status !== 404) throw new Error(`${copy} is served by its own name`);
    } finally {
      served.stop();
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
    const handle = await openPage(browser, options?.url || server.url, options);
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
