// How long the page's machine takes to start and to repaint, timed in Debian's headless
// chromium on fresh module instances (the page's own host calls stubbed, so only the module's
// work is timed). Figures only.
//   NODE_PATH=tests/e2e/web/node_modules node bench/web_machine_times.mjs SITE_DIR [ROUNDS]
const { launchChromium } = await import(new URL('../tests/e2e/web/lib/browser.mjs', import.meta.url));
const { startServer } = await import(new URL('../tests/e2e/web/lib/server.mjs', import.meta.url));
const { moduleBytes } = await import(new URL('../tests/e2e/web/lib/module.mjs', import.meta.url));

const [site, roundsArg = '30'] = process.argv.slice(2);
const rounds = Number(roundsArg);
// Cross-origin isolation gives the page a clock fine enough (5 µs, not 100).
const server = await startServer(site, {
  'Cross-Origin-Opener-Policy': 'same-origin',
  'Cross-Origin-Embedder-Policy': 'require-corp',
});
const browser = await launchChromium();
try {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(server.url, { waitUntil: 'load' });
  await page.waitForFunction(() => performance.getEntriesByName('zantor-painted').length > 0);
  const times = await page.evaluate(async (rounds, bytes) => {
    let repaints = 0;
    const host = new Proxy({}, {
      get: (_, name) => (name === 'text' ? () => '' : name === 'repaint' ? () => ++repaints : () => {}),
    });
    const first = [], again = [], press = [], release = [];
    for (let round = 0; round < rounds; ++round) {
      const zw = await createZantor({ wasm: new Uint8Array(bytes) });
      zw.zantorHost = host;
      // The first start: the outline cut from the face, the machine, the whole face painted.
      let start = performance.now();
      zw._zw_start();
      first.push(performance.now() - start);
      // Starts again (as ON after OFF): the pictures copied, the whole face painted.
      for (let i = 0; i < 10; ++i) {
        start = performance.now();
        zw._zw_start();
        again.push(performance.now() - start);
      }
      // Presses at the 5 key: the pressed look and the display repainted.
      for (let i = 0; i < 20; ++i) {
        start = performance.now();
        zw._zw_press_at(154, 450);
        press.push(performance.now() - start);
        start = performance.now();
        zw._zw_release();
        release.push(performance.now() - start);
      }
    }
    return { first, again, press, release, repaints, isolated: self.crossOriginIsolated };
  }, rounds, await moduleBytes(page));
  const median = (values) => [...values].sort((a, b) => a - b)[values.length >> 1];
  console.log(`${rounds} fresh modules, ${times.repaints} repaints${times.isolated ? '' : ' (not isolated: the clock is coarse)'}; median ms`);
  for (const name of ['first', 'again', 'press', 'release']) {
    const values = times[name];
    console.log(`  ${name.padEnd(8)} ${median(values).toFixed(3)}  (min ${Math.min(...values).toFixed(3)})`);
  }
  await context.close();
} finally {
  await browser.close();
  await server.stop();
}
