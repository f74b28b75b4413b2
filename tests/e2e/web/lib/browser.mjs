// Debian's chromium, headless, driven over the DevTools protocol; one fresh profile per case.
import puppeteer from 'puppeteer-core';
import { moduleBytes } from './module.mjs';

export async function launchChromium() {
  const args = [
    '--disable-gpu', '--hide-scrollbars', '--disable-background-networking',
    '--disable-component-update', '--disable-default-apps', '--disable-sync',
    '--disable-extensions', '--no-first-run', '--no-default-browser-check',
    '--metrics-recording-only', '--mute-audio', '--password-store=basic',
  ];
  // Chromium's sandbox refuses to start as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args,
  });
}

// A page in its own browser context, watched for errors and requests to other origins.
export async function openPage(browser, url, { width = 314, height = 560, scale = 1, touch = false, persistent = false } = {}) {
  const context = persistent ? browser.defaultBrowserContext() : await browser.createBrowserContext();
  const page = await context.newPage();
  const watch = { errors: [], foreign: [] };
  const origin = new URL(url).origin;
  page.on('pageerror', (error) => watch.errors.push(error.message));
  page.on('console', (message) => {
    if (message.type() === 'error') watch.errors.push(message.text());
  });
  page.on('request', (request) => {
    const target = request.url();
    if (!target.startsWith(origin + '/') && !target.startsWith('data:')) watch.foreign.push(target);
  });
  // Whatever the page's Content-Security-Policy blocks is an error too.
  await page.evaluateOnNewDocument(() => {
    document.addEventListener('securitypolicyviolation', (event) => {
      console.error(`CSP blocked ${event.blockedURI} (${event.violatedDirective})`);
    });
  });
  await page.setViewport({ width, height, deviceScaleFactor: scale, hasTouch: touch, isMobile: touch });
  await page.goto(url, { waitUntil: 'load' });
  await waitPainted(page);
  // The browser's own context outlives the case; only its page is closed.
  return { page, context: persistent ? page : context, watch };
}

export async function waitPainted(page) {
  await page.waitForFunction(() => performance.getEntriesByName('zantor-painted').length > 0,
                             { timeout: 10000 });
}

// The canvas's own pixels.
export async function canvasPixels(page) {
  const { width, height, data } = await page.evaluate(() => {
    const canvas = document.getElementById('face');
    const image = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
    let text = '';
    for (let i = 0; i < image.data.length; i += 0x8000) {
      text += String.fromCharCode.apply(null, image.data.subarray(i, i + 0x8000));
    }
    return { width: image.width, height: image.height, data: btoa(text) };
  });
  return { width, height, rgba: Buffer.from(data, 'base64') };
}

// The canvas's box in CSS pixels.
export async function faceBox(page) {
  return page.evaluate(() => {
    const box = document.getElementById('face').getBoundingClientRect();
    return { left: box.left, top: box.top, width: box.width, height: box.height };
  });
}

// The page point of face pixel (x, y)'s centre.
export async function pagePoint(page, x, y) {
  const box = await faceBox(page);
  return [box.left + (x + 0.5) * box.width / 314, box.top + (y + 0.5) * box.height / 560];
}

// Every key's rectangle as the machine's own key table gives it (a second module instance).
export async function keyRects(page) {
  return page.evaluate(async (bytes) => {
    const module = await createZantor({ wasm: new Uint8Array(bytes) });
    const out = module._malloc(16);
    const rects = [];
    for (let code = 0; code < 40; ++code) {
      module._zw_key_rect(code, out);
      rects.push(Array.from(new Int32Array(module.HEAPU8.buffer, out, 4)));
    }
    return rects;
  }, await moduleBytes(page));
}
