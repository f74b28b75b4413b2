// Reads the PNG files the tests meet (zantor-keys's screenshots, Chromium's, the page's
// icons): 8 bits a sample, RGB, RGBA or a palette (with its transparency), not interlaced.
// Returns {width, height, rgba}.
import { inflateSync } from 'node:zlib';

export function decodePng(buffer) {
  if (buffer.readUInt32BE(0) !== 0x89504e47) throw new Error('not a PNG');
  let offset = 8, width = 0, height = 0, channels = 0, palette = null, alphas = null;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('latin1', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      const [depth, colour, , , interlace] = body.subarray(8, 13);
      if (depth !== 8 || interlace !== 0 || (colour !== 2 && colour !== 3 && colour !== 6)) {
        throw new Error(`unsupported PNG: depth ${depth}, colour type ${colour}`);
      }
      channels = colour === 6 ? 4 : colour === 3 ? 1 : 3;
    } else if (type === 'PLTE') {
      palette = body;
    } else if (type === 'tRNS') {
      alphas = body;
    } else if (type === 'IDAT') {
      data.push(body);
    } else if (type === 'IEND') {
      break;
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = rows.subarray(y * stride, (y + 1) * stride);
    const previous = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? out[i - channels] : 0;
      const b = previous[i];
      const c = i >= channels ? previous[i - channels] : 0;
      let predicted = 0;
      if (filter === 1) predicted = a;
      else if (filter === 2) predicted = b;
      else if (filter === 3) predicted = (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      out[i] = (line[i] + predicted) & 0xff;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  if (channels === 1) {
    if (!palette) throw new Error('a palette PNG without its palette');
    for (let i = 0; i < width * height; ++i) {
      const index = rows[i];
      if (3 * index + 2 >= palette.length) throw new Error(`palette index ${index} out of range`);
      rgba[4 * i] = palette[3 * index];
      rgba[4 * i + 1] = palette[3 * index + 1];
      rgba[4 * i + 2] = palette[3 * index + 2];
      rgba[4 * i + 3] = alphas && index < alphas.length ? alphas[index] : 255;
    }
    return { width, height, rgba };
  }
  for (let i = 0, j = 0; i < width * height; ++i, j += channels) {
    rgba[4 * i] = rows[j];
    rgba[4 * i + 1] = rows[j + 1];
    rgba[4 * i + 2] = rows[j + 2];
    rgba[4 * i + 3] = channels === 4 ? rows[j + 3] : 255;
  }
  return { width, height, rgba };
}
