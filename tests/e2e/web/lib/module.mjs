// The page's module, which the page ships packed with LZMA: unpacked here by the page's own
// unpacker, for tests that look inside it or start a second instance of it in the page.
import { readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { runInNewContext } from 'node:vm';

const root = join(dirname(fileURLToPath(import.meta.url)), '../../../..');
const unpacker = runInNewContext(`${readFileSync(join(root, 'frontends/web/page/unpack.js'), 'utf8')}\nZantorUnpack`);

// The module's bytes from the packed file's bytes.
export function unpack(packed) {
  return Buffer.from(unpacker.lzma(new Uint8Array(packed)));
}

// The bytes of the module the page in `page` loads, for createZantor({ wasm }) in that page
// (as an array, which page.evaluate carries).
export async function moduleBytes(page) {
  const packed = await page.evaluate(async () => {
    const response = await fetch(document.querySelector('link[rel="preload"][href*="zantor."]').href);
    return Array.from(new Uint8Array(await response.arrayBuffer()));
  });
  return Array.from(unpack(Buffer.from(packed)));
}
