// The page's LZMA unpacker (frontends/web/page/unpack.js) against what Python's lzma packs:
// every case of fixtures.py decodes to its bytes exactly, and malformed copies of them (cut
// short, a wrong size or props byte, a byte changed) throw the unpacker's own Error rather
// than return anything or fail some other way (a changed byte may decode to other bytes of
// the right length: the stream has no checksum; the page's worker checks what it fetches).
// Also the build's packing step, which must fail with an unpacker that gets a byte wrong.
//   node unpack_test.cjs ROOT PYTHON [MODULE]
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');

const [root, python, modulePath] = process.argv.slice(2);
const ZantorUnpack = new Function(
    fs.readFileSync(path.join(root, 'frontends/web/page/unpack.js'), 'utf8') +
    '\nreturn ZantorUnpack;')();

const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'unpack-test-'));
const failures = [];
try {
  const fixtures = [path.join(__dirname, 'fixtures.py'), folder];
  execFileSync(python, fixtures.concat(modulePath ? [modulePath] : []),
               { stdio: ['ignore', 'ignore', 'inherit'] });
  if (!modulePath) console.log('no built module given: its case is skipped');
  const cases = JSON.parse(fs.readFileSync(path.join(folder, 'cases.json'), 'utf8'));
  const read = (name) => new Uint8Array(fs.readFileSync(path.join(folder, name)));
  const same = (a, b) => Buffer.from(a).equals(Buffer.from(b));

  // What decoding `packed` did: 'ok' with the bytes, or the message of the unpacker's Error.
  function decode(packed) {
    try {
      return { bytes: ZantorUnpack.lzma(packed) };
    } catch (error) {
      if (!(error instanceof Error) || !error.message.startsWith('unpack: ')) {
        return { foreign: String(error) };
      }
      return { error: error.message };
    }
  }
  function refuses(what, packed) {
    const result = decode(packed);
    if (result.bytes) failures.push(what + ': returned ' + result.bytes.length + ' bytes');
    if (result.foreign) failures.push(what + ': threw a foreign error: ' + result.foreign);
    return result.error;
  }
  // Positions to spoil in a file of `length` bytes: every one in a small file, else the
  // header, the last bytes and some spread between.
  function positions(length) {
    if (length <= 600) return [...Array(length).keys()];
    const some = new Set();
    for (let i = 0; i < 40; i++) some.add(i);
    for (let i = length - 40; i < length; i++) some.add(i);
    for (let i = 0; i < 60; i++) some.add(Math.floor((length * i) / 60));
    return [...some].sort((a, b) => a - b);
  }
  const withSize = (packed, size) => {
    const copy = packed.slice();
    new DataView(copy.buffer).setBigUint64(5, size, true);
    return copy;
  };

  const messages = new Set();
  for (const name of cases) {
    const original = read(name + '.bin');
    const packed = read(name + '.lzma');
    const result = decode(packed);
    if (!result.bytes) {
      failures.push(name + ': ' + (result.error || result.foreign));
      continue;
    }
    if (!same(result.bytes, original)) failures.push(name + ': decoded to other bytes');
    if (name === 'module') continue;  // the spoiled copies of the smaller cases say enough

    for (const at of positions(packed.length)) {
      messages.add(refuses(name + ' cut to ' + at, packed.subarray(0, at)));
      for (const change of [0x01, 0x80, 0xff]) {
        const spoiled = packed.slice();
        spoiled[at] ^= change;
        const what = name + ' byte ' + at + ' ^ ' + change;
        if (at >= packed.length - 4) {
          // The coder's last bytes leave its code at zero, which the unpacker checks.
          messages.add(refuses(what, spoiled));
          continue;
        }
        // Elsewhere a stream without a checksum may decode to other bytes of the same length
        // (another props byte or dictionary size that changes nothing, a change the coder
        // absorbs in its first bytes): refused, or exactly the size the header gives.
        const other = decode(spoiled);
        if (other.foreign) failures.push(what + ': threw a foreign error: ' + other.foreign);
        if (other.bytes && other.bytes.length !== original.length) {
          failures.push(what + ': returned ' + other.bytes.length + ' bytes');
        }
        messages.add(other.error);
      }
    }
    const size = BigInt(original.length);
    const wrongSizes = [size + 1n, size + 1000n, 0xffffffffffffffffn, 1n << 32n, (1n << 28n) + 1n];
    for (const wrong of wrongSizes.concat(size ? [size - 1n, 0n] : [])) {
      messages.add(refuses(name + ' size ' + wrong, withSize(packed, wrong)));
    }
    for (const props of [225, 255]) {
      const spoiled = packed.slice();
      spoiled[0] = props;
      messages.add(refuses(name + ' props ' + props, spoiled));
    }
  }
  // A match 8 KB back where the header allows only 4 KB.
  const far = read('far_repeat_lc3_lp0_pb2_dict1048576.lzma');
  new DataView(far.buffer).setUint32(1, 4096, true);
  messages.add(refuses('far_repeat with a 4 KB dictionary', far));

  // Each of the unpacker's refusals was met at least once by the spoiled copies above.
  const refusals = ['cut short', 'bad lc/lp/pb', 'not given', 'too large', 'before the start',
                    'goes on past its size', 'runs past its size', 'ends before its size',
                    'start with 0'];
  for (const expected of refusals) {
    if (![...messages].some((message) => message && message.includes(expected))) {
      failures.push('no spoiled copy was refused for "' + expected + '"');
    }
  }

  // The build's packing step checks its output with the unpacker beside it: one that gets a
  // byte wrong fails the step, and leaves no packed file behind.
  const tool = path.join(folder, 'tool');
  fs.mkdirSync(path.join(tool, 'page'), { recursive: true });
  fs.copyFileSync(path.join(root, 'frontends/web/pack_module.py'),
                  path.join(tool, 'pack_module.py'));
  const unpacker = fs.readFileSync(path.join(root, 'frontends/web/page/unpack.js'), 'utf8');
  const pack = (source) => {
    fs.writeFileSync(path.join(tool, 'page/unpack.js'), source);
    try {
      execFileSync(python, [path.join(tool, 'pack_module.py'), path.join(folder, 'text.bin'),
                            path.join(tool, 'text.lzma')], { stdio: 'pipe' });
      return { packed: new Uint8Array(fs.readFileSync(path.join(tool, 'text.lzma'))) };
    } catch (error) {
      return { status: error.status, message: String(error.stderr) };
    }
  };
  fs.copyFileSync(path.join(folder, 'text_lc3_lp0_pb2_dict1048576.bin'),
                  path.join(folder, 'text.bin'));
  const good = pack(unpacker);
  if (!good.packed) failures.push('pack_module.py failed: ' + good.message);
  else if (!same(ZantorUnpack.lzma(good.packed), read('text.bin'))) {
    failures.push('pack_module.py packed other bytes');
  }
  const wrong = unpacker.replace('out[pos] = tree(', 'out[pos] = (pos === 0) + tree(');
  if (wrong === unpacker) failures.push('no literal to spoil in unpack.js');
  const bad = pack(wrong);
  if (bad.packed || !bad.message.includes('does not unpack')) {
    failures.push('pack_module.py took an unpacker that gets a byte wrong: ' +
                  (bad.message || 'exit 0'));
  }
  if (fs.existsSync(path.join(tool, 'text.lzma'))) {
    failures.push('pack_module.py left its failed output');
  }
} finally {
  fs.rmSync(folder, { recursive: true, force: true });
}
if (failures.length) {
  console.error(failures.length + ' failures:\n' + failures.slice(0, 50).join('\n'));
  process.exit(1);
}
console.log('every case decoded to its bytes; the malformed copies refused');
