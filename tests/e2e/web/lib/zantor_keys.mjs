// The headless driver as the oracle: its key names, its display line and its screenshots.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { decodePng } from './png.mjs';

export class ZantorKeys {
  constructor(program) {
    this.program = program;
    this.folder = mkdtempSync(join(tmpdir(), 'zantor-web-'));
    this.shots = new Map();
    this.names = this.#readNames();
  }

  close() {
    rmSync(this.folder, { recursive: true, force: true });
  }

  // Name → {shift: code or null, code}, from --help.
  #readNames() {
    const help = execFileSync(this.program, ['--help'], { encoding: 'utf8' });
    const names = new Map();
    let section = '';
    for (const line of help.split('\n')) {
      if (/^Key names:/.test(line)) section = 'keys';
      else if (/^ASCII aliases:/.test(line)) section = 'aliases';
      const key = section === 'keys' && /^  (.+?)\s+(ORANGE then |PURPLE then )?key (\d+)$/.exec(line);
      if (key) names.set(key[1], { shift: key[2] ? key[2].split(' ')[0] : null, code: Number(key[3]) });
      const alias = section === 'aliases' && /^  (\S+)\s+(.+)$/.exec(line);
      if (alias && names.has(alias[2].trim())) names.set(alias[1], names.get(alias[2].trim()));
    }
    for (const shift of ['ORANGE', 'PURPLE']) {
      if (!names.has(shift)) throw new Error(`zantor-keys --help names no ${shift} key`);
    }
    return names;
  }

  // The key codes pressed for a line of key names, shift keys included.
  codes(keys) {
    const codes = [];
    for (const token of keys.split(/\s+/).filter(Boolean)) {
      const stroke = this.names.get(token);
      if (stroke) {
        if (stroke.shift) codes.push(this.names.get(stroke.shift).code);
        codes.push(stroke.code);
      } else if (/^#\d+$/.test(token)) {
        codes.push(Number(token.slice(1)));
      } else if (/^[0-9.]+$/.test(token)) {
        for (const ch of token) codes.push(this.names.get(ch).code);
      } else {
        throw new Error(`no key named ${token}`);
      }
    }
    return codes;
  }

  screenLine(keys) {
    return execFileSync(this.program, keys.split(/\s+/).filter(Boolean), { encoding: 'utf8' }).trim();
  }

  // The face after the keys (and with `hold` held down), as RGBA with the key colour (the
  // colour of the top-left pixel) transparent.
  screenshot(keys, hold = null) {
    const id = `${keys}|${hold}`;
    if (this.shots.has(id)) return this.shots.get(id);
    const file = join(this.folder, `${this.shots.size}.png`);
    const args = ['--screenshot', file];
    if (hold !== null) args.push('--hold', hold);
    execFileSync(this.program, [...args, ...keys.split(/\s+/).filter(Boolean)]);
    const image = decodePng(readFileSync(file));
    const { rgba } = image;
    const key = rgba.readUInt32BE(0);
    for (let i = 0; i < rgba.length; i += 4) {
      if (rgba.readUInt32BE(i) === key) rgba.writeUInt32BE(0, i);
    }
    this.shots.set(id, image);
    return image;
  }
}

// Where two pictures of the same size differ; transparent pixels match whatever their colour.
export function differences(actual, expected) {
  if (actual.width !== expected.width || actual.height !== expected.height) {
    return { count: -1, text: `size ${actual.width}x${actual.height}, wanted ${expected.width}x${expected.height}` };
  }
  let count = 0, first = null;
  for (let i = 0; i < expected.rgba.length; i += 4) {
    const a = actual.rgba, e = expected.rgba;
    const same = a[i + 3] === 0 && e[i + 3] === 0
        ? true
        : a[i] === e[i] && a[i + 1] === e[i + 1] && a[i + 2] === e[i + 2] && a[i + 3] === e[i + 3];
    if (!same) {
      ++count;
      if (first === null) {
        const n = i / 4;
        const hex = (p, j) => Array.from(p.subarray(j, j + 4), (b) => b.toString(16).padStart(2, '0')).join('');
        first = `(${n % expected.width}, ${Math.floor(n / expected.width)}) is ${hex(a, i)}, wanted ${hex(e, i)}`;
      }
    }
  }
  return { count, text: count === 0 ? '' : `${count} pixels differ, first ${first}` };
}
