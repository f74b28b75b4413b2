// The module travels packed as .lzma (one props byte for lc/lp/pb, the dictionary's size in
// 4 bytes, the unpacked size in 8; then the range-coded stream), about a sixth smaller than
// gzip gets it; this turns it back into its bytes, all of them in one array of the size the
// header gives. Anything that does not decode to exactly that many bytes and then end (end
// marker or none, the coder's last bytes used up) throws an Error naming what was wrong.
'use strict';

const ZantorUnpack = (() => {
  const kHeader = 13;
  // Far more than the module: a size beyond it is a spoiled header, not a reason to take
  // that much memory.
  const kLargest = 1 << 28;

  // Probabilities (11 bits, even odds at 1024), one array, each model at its own offset.
  const kIsMatch = 0;  // [state][posState], 16 posStates per state
  const kIsRep = 192;
  const kIsRepG0 = 204;
  const kIsRepG1 = 216;
  const kIsRepG2 = 228;
  const kIsRep0Long = 240;  // [state][posState]
  const kSlot = 432;  // 6-bit trees, one per length class (lengths 2, 3, 4, 5 and over)
  const kSpecial = 688;  // reverse trees of slots 4 to 13, one after another
  const kAlign = 803;  // the last 4 bits of far distances
  const kMatchLen = 819;
  const kRepLen = 1333;  // each length coder: choice, choice2, low[16][8], mid[16][8], high[256]
  const kLiteral = 1847;  // 0x300 per context

  function lzma(input) {
    const fail = (why) => {
      throw new Error('unpack: ' + why);
    };
    const n = input.length;
    if (n < kHeader) fail('header cut short');
    let props = input[0];
    if (props >= 225) fail('bad lc/lp/pb ' + props);
    const lc = props % 9;
    props = (props / 9) | 0;
    const lpMask = (1 << props % 5) - 1;
    const pbMask = (1 << ((props / 5) | 0)) - 1;
    const dict = Math.max(
        4096, (input[1] | (input[2] << 8) | (input[3] << 16) | (input[4] << 24)) >>> 0);
    const size = (input[5] | (input[6] << 8) | (input[7] << 16) | (input[8] << 24)) >>> 0;
    const high = (input[9] | (input[10] << 8) | (input[11] << 16) | (input[12] << 24)) >>> 0;
    if (high || size > kLargest) {
      fail(high === 0xffffffff && size === 0xffffffff ? 'size not given' : 'size too large');
    }
    const out = new Uint8Array(size);
    const probs = new Uint16Array(kLiteral + (0x300 << (lc + props % 5))).fill(1024);

    let ip = kHeader;
    const next = () => {
      if (ip >= n) fail('cut short');
      return input[ip++];
    };
    if (next() !== 0) fail('does not start with 0');
    // The coder's range and code, unsigned 32-bit numbers: kept in an Int32Array (a plain
    // variable would hold the larger ones boxed) and compared unsigned.
    const coder = new Int32Array(2);
    coder[0] = -1;
    for (let i = 0; i < 4; i++) coder[1] = (coder[1] << 8) | next();
    if (coder[1] === -1) fail('corrupt');

    // Decodes `count` bits, highest first, through the tree of probabilities rooted at `at`
    // + 1 (each bit's context the bits before it), the coder's state in locals meanwhile.
    // With a `match` byte (a literal after a match) each bit is first modelled also on that
    // byte's bit, in one of two more tables, until the two differ: `offs` is 0x100 while
    // they agree, then 0.
    const tree = (at, count, match) => {
      let r = coder[0];
      let c = coder[1];
      let m = 1;
      const top = 1 << count;
      let offs = match >= 0 ? 0x100 : 0;
      while (m < top) {
        match <<= 1;
        const i = at + offs + (match & offs) + m;
        const p = probs[i];
        const bound = Math.imul(r >>> 11, p);
        if (c >>> 0 < bound >>> 0) {
          r = bound;
          probs[i] = p + ((2048 - p) >> 5);
          m <<= 1;
          offs &= ~match;
        } else {
          r = (r - bound) | 0;
          c = (c - bound) | 0;
          probs[i] = p - (p >> 5);
          m = (m << 1) | 1;
          offs &= match;
        }
        if (!(r >>> 24)) {
          if (ip >= n) fail('cut short');
          r <<= 8;
          c = (c << 8) | input[ip++];
        }
      }
      coder[0] = r;
      coder[1] = c;
      return m - top;
    };
    const bit = (at) => tree(at - 1, 1, -1);
    // `count` bits through a tree as above, lowest bit first.
    const reverse = (at, count) => {
      let m = tree(at, count, -1);
      let value = 0;
      for (let i = 0; i < count; i++) {
        value = (value << 1) | (m & 1);
        m >>= 1;
      }
      return value;
    };
    const length = (at, posState) => {
      if (!bit(at)) return tree(at + 2 + (posState << 3), 3, -1);
      if (!bit(at + 1)) return 8 + tree(at + 130 + (posState << 3), 3, -1);
      return 16 + tree(at + 258, 8, -1);
    };

    // A match's distance less one, given its length less 2: -1 for the end marker (kept to
    // 32 bits, so its all ones are -1, and any distance past 2^31, far beyond any
    // dictionary, negative).
    const distance = (len) => {
      const slot = tree(kSlot + ((len < 3 ? len : 3) << 6), 6, -1);
      if (slot < 4) return slot;
      const direct = (slot >> 1) - 1;
      const base = (2 | (slot & 1)) << direct;
      if (slot < 14) return base + reverse(kSpecial + base - slot - 1, direct);
      // The middle bits at even odds, the last four modelled.
      let middle = 0;
      let r = coder[0];
      let c = coder[1];
      for (let i = direct - 4; i > 0; i--) {
        r >>>= 1;
        middle <<= 1;
        if (c >>> 0 >= r) {
          c -= r;
          middle |= 1;
        }
        if (c >>> 0 >= r) fail('corrupt');
        if (!(r >>> 24)) {
          r <<= 8;
          c = (c << 8) | next();
        }
      }
      coder[0] = r;
      coder[1] = c;
      return (base + middle * 16 + reverse(kAlign - 1, 4)) | 0;
    };

    let pos = 0;
    let state = 0;
    let rep0 = 0;
    let rep1 = 0;
    let rep2 = 0;
    let rep3 = 0;
    for (;;) {
      if (pos === size && ip === n && coder[1] === 0) return out;  // finished without a marker
      const posState = pos & pbMask;
      if (!bit(kIsMatch + (state << 4) + posState)) {
        if (pos === size) fail('goes on past its size');
        const at = kLiteral +
            0x300 * (((pos & lpMask) << lc) + (pos ? out[pos - 1] >> (8 - lc) : 0));
        // After a match the byte at rep0 predicts this one.
        if (state >= 7 && rep0 >= pos) fail('distance before the start');
        out[pos] = tree(at, 8, state >= 7 ? out[pos - rep0 - 1] : -1);
        pos++;
        state = state < 4 ? 0 : state < 10 ? state - 3 : state - 6;
        continue;
      }
      let len;
      if (bit(kIsRep + state)) {
        if (!bit(kIsRepG0 + state)) {
          if (!bit(kIsRep0Long + (state << 4) + posState)) {
            // One byte from rep0.
            if (rep0 >= pos) fail('distance before the start');
            if (pos === size) fail('goes on past its size');
            out[pos] = out[pos - rep0 - 1];
            pos++;
            state = state < 7 ? 9 : 11;
            continue;
          }
        } else {
          let rep;
          if (!bit(kIsRepG1 + state)) {
            rep = rep1;
          } else {
            if (!bit(kIsRepG2 + state)) {
              rep = rep2;
            } else {
              rep = rep3;
              rep3 = rep2;
            }
            rep2 = rep1;
          }
          rep1 = rep0;
          rep0 = rep;
        }
        len = length(kRepLen, posState);
        state = state < 7 ? 8 : 11;
      } else {
        rep3 = rep2;
        rep2 = rep1;
        rep1 = rep0;
        len = length(kMatchLen, posState);
        state = state < 7 ? 7 : 10;
        rep0 = distance(len);
        if (rep0 === -1) {
          // The end marker: right only where the data is complete and the coder spent.
          if (pos !== size) fail('ends before its size');
          if (ip !== n || coder[1] !== 0) fail('more after the end marker');
          return out;
        }
      }
      len += 2;
      if (rep0 >= pos || rep0 >= dict || rep0 < 0) fail('distance before the start');
      if (len > size - pos) fail('match runs past its size');
      let from = pos - rep0 - 1;
      const end = pos + len;
      if (len > 32 && from + len <= pos) {
        out.copyWithin(pos, from, from + len);
        pos = end;
      } else {
        while (pos < end) out[pos++] = out[from++];
      }
    }
  }

  return { lzma };
})();
