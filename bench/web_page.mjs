// Size, first paint and key-press figures of the web page. Run through bench/web_page.sh.
//   node bench/web_page.mjs SITE_DIR [LOADS] [PRESSES]
import { spawn } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { loadavg, tmpdir } from 'node:os';
import { brotliCompressSync, constants, gzipSync } from 'node:zlib';

const { launchChromium } = await import(new URL('../tests/e2e/web/lib/browser.mjs', import.meta.url));
const { startServer } = await import(new URL('../tests/e2e/web/lib/server.mjs', import.meta.url));

const [site, loadsArg = '20', pressesArg = '1000'] = process.argv.slice(2);
const loads = Number(loadsArg), presses = Number(pressesArg);
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const kb = (bytes) => (bytes / 1024).toFixed(1);

// --- Size: every file of the page raw, gzip -9 and brotli, and what the server sends (the
// precompressed copy beside it, where there is one smaller than the file).
const files = readdirSync(site).filter((name) => !/\.(gz|br)$/.test(name)).sort();
const sizeOf = (name) => (existsSync(join(site, name)) ? readFileSync(join(site, name)).length : null);
const totals = { raw: 0, gzip: 0, brotli: 0, gz: 0, br: 0 };
console.log(`Size (bytes)${' '.repeat(22)}raw  gzip -9   brotli   sent .gz  sent .br`);
for (const name of files) {
  const bytes = readFileSync(join(site, name));
  const row = {
    raw: bytes.length,
    gzip: gzipSync(bytes, { level: 9 }).length,
    brotli: brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length,
    gz: sizeOf(`${name}.gz`) ?? bytes.length,
    br: sizeOf(`${name}.br`) ?? sizeOf(`${name}.gz`) ?? bytes.length,
  };
  for (const key in totals) totals[key] += row[key];
  console.log(`  ${name.padEnd(32)} ${Object.values(row).map((n) => String(n).padStart(9)).join('')}`);
}
console.log(`  ${'whole page'.padEnd(32)} ${Object.values(totals).map((n) => String(n).padStart(9)).join('')}`);
console.log(`  whole page after gzip -9: ${kb(totals.gzip)} KB (goal 72 KB)`);

// --- A first visit through the README's server (scripts/serve-page.py): the requests, and the
// bytes of their bodies, from the page's load to its worker holding every file.
async function firstVisit(browser) {
  const child = spawn('python3', [new URL('../scripts/serve-page.py', import.meta.url).pathname, '--port', '0',
                                  '--directory', site], { stdio: ['ignore', 'pipe', 'pipe'] });
  const requests = [];
  child.stderr.on('data', (chunk) => {
    for (const match of String(chunk).matchAll(/"GET (\S+) HTTP\/[\d.]+" (\d+) (\d+)/g)) requests.push([match[1], Number(match[3])]);
  });
  try {
    const url = await new Promise((resolve) => child.stdout.once('data', (chunk) => resolve(/http:\S+/.exec(String(chunk))[0])));
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 15000 });
    await context.close();
    const bytes = requests.reduce((sum, [, size]) => sum + size, 0);
    console.log(`First visit through scripts/serve-page.py: ${requests.length} requests, ${kb(bytes)} KB on the wire`);
    for (const [path, size] of requests) console.log(`  ${path.padEnd(40)} ${String(size).padStart(8)}`);
  } finally {
    child.kill();
  }
}

// --- The same server serves the page and a blank one that draws an empty canvas.
const folder = mkdtempSync(join(tmpdir(), 'zantor-bench-'));
cpSync(site, folder, { recursive: true });
const csp = readFileSync(join(site, 'index.html'), 'utf8').match(/<meta http-equiv="Content-Security-Policy"[^>]*>/)[0];
writeFileSync(join(folder, 'blank.html'), `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8">${csp}
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>blank</title><link rel="stylesheet" href="${files.find((name) => /^style(\.\w+)?\.css$/.test(name))}"><script src="blank.js" defer></script></head>
<body><canvas id="face" width="314" height="560"></canvas></body></html>
`);
writeFileSync(join(folder, 'blank.js'), `'use strict';
const canvas = document.getElementById('face');
canvas.getContext('2d').putImageData(new ImageData(canvas.width, canvas.height), 0, 0);
performance.mark('zantor-painted');
`);
// Cross-origin isolation gives the page a clock fine enough (5 µs, not 100) to time one press.
const server = await startServer(folder, {
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Cross-Origin-Embedder-Policy': 'require-corp',
});
const browser = await launchChromium();

// Navigation to the canvas drawn, in a fresh profile each time (nothing cached, no worker).
async function firstPaint(path) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 400, height: 640 });
  await page.goto(server.url + path, { waitUntil: 'load' });
  await page.waitForFunction(() => performance.getEntriesByName('zantor-painted').length > 0);
  const time = await page.evaluate(() => performance.getEntriesByName('zantor-painted')[0].startTime);
  await context.close();
  return time;
}

console.log(`(load average ${loadavg().map((x) => x.toFixed(1)).join(' ')} when the browser started)`);
try {
  await firstVisit(browser);
  const page = [], blank = [];
  await firstPaint('');  // the first start of anything is slower; not counted
  for (let i = 0; i < loads; ++i) {
    page.push(await firstPaint(''));
    blank.push(await firstPaint('blank.html'));
  }
  console.log(`First paint, navigation to the canvas drawn (median of ${loads}, interleaved)`);
  console.log(`  calculator ${median(page).toFixed(1)} ms (${Math.min(...page).toFixed(1)} to ${Math.max(...page).toFixed(1)})`);
  console.log(`  blank      ${median(blank).toFixed(1)} ms (${Math.min(...blank).toFixed(1)} to ${Math.max(...blank).toFixed(1)})`);
  console.log(`  ratio      ${(median(page) / median(blank)).toFixed(2)} (goal at most 1.5)`);

  // --- Key presses: the keydown handler, the machine and the repaint, timed in the page;
  // then whether the canvas already holds the new display when the next frame starts.
  const context = await browser.createBrowserContext();
  const tab = await context.newPage();
  await tab.setViewport({ width: 400, height: 640 });
  await tab.goto(server.url, { waitUntil: 'load' });
  await tab.waitForFunction(() => performance.getEntriesByName('zantor-painted').length > 0);
  const result = await tab.evaluate(async (presses) => {
    const canvas = document.getElementById('face');
    const context2d = canvas.getContext('2d');
    const keys = [['Numpad1', '1'], ['Numpad2', '2'], ['NumpadAdd', '+'], ['Numpad7', '7'], ['Enter', 'Enter'],
                  ['NumpadMultiply', '*'], ['Numpad3', '3'], ['Enter', 'Enter'], ['Escape', 'Escape']];
    const handled = [];
    for (let i = 0; i < presses; ++i) {
      const [code, key] = keys[i % keys.length];
      const event = new KeyboardEvent('keydown', { code, key, bubbles: true, cancelable: true });
      const start = performance.now();
      window.dispatchEvent(event);
      handled.push(performance.now() - start);
    }
    // Pointer presses and releases at the 5 key, through the same path a finger takes.
    const box = canvas.getBoundingClientRect();
    const point = { clientX: box.left + 154 * box.width / 314, clientY: box.top + 450 * box.height / 560 };
    const pointer = [], release = [];
    for (let i = 0; i < presses; ++i) {
      let start = performance.now();
      canvas.dispatchEvent(new PointerEvent('pointerdown', { ...point, button: 0, pointerId: 7, isPrimary: true, bubbles: true }));
      pointer.push(performance.now() - start);
      start = performance.now();
      canvas.dispatchEvent(new PointerEvent('pointerup', { ...point, button: 0, pointerId: 7, isPrimary: true, bubbles: true }));
      release.push(performance.now() - start);
      // Now and then a C, so the digits keep changing.
      if (i % 10 === 9) window.dispatchEvent(new KeyboardEvent('keydown', { code: 'Escape', key: 'Escape', bubbles: true }));
    }
    // Next frame: press, then look at the canvas in the very next animation frame.
    let onNextFrame = 0;
    const frames = 60;
    window.dispatchEvent(new KeyboardEvent('keydown', { code: 'Escape', key: 'Escape', bubbles: true }));
    for (let i = 0; i < frames; ++i) {
      const [code, key] = i % 2 ? ['Escape', 'Escape'] : ['Numpad9', '9'];
      const before = context2d.getImageData(40, 60, 230, 60).data.join();
      window.dispatchEvent(new KeyboardEvent('keydown', { code, key, bubbles: true }));
      const after = await new Promise((resolve) =>
        requestAnimationFrame(() => resolve(context2d.getImageData(40, 60, 230, 60).data.join())));
      if (after !== before) ++onNextFrame;
    }
    return { handled, pointer, release, onNextFrame, frames, isolated: self.crossOriginIsolated };
  }, presses);
  await context.close();
  const report = (label, values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const worst = sorted[sorted.length - 1];
    console.log(`  ${label} median ${median(values).toFixed(3)} ms, 99th ${sorted[Math.floor(sorted.length * 0.99)].toFixed(3)} ms, worst ${worst.toFixed(3)} ms (press ${values.indexOf(worst) + 1})`);
  };
  console.log(`Key presses (${presses} each, timed in the page${result.isolated ? '' : '; not isolated: the clock is coarse'})`);
  report('PC key (keydown → machine → repaint)   ', result.handled);
  report('pointer press (pressed look and display)', result.pointer);
  report('pointer release                         ', result.release);
  console.log(`  new display in the next animation frame: ${result.onNextFrame} of ${result.frames}`);
} finally {
  await browser.close();
  await server.stop();
  rmSync(folder, { recursive: true, force: true });
}
