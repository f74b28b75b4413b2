// The module travels packed as .lzma (one props byte for lc/lp/pb, the dictionary's size in
// 4 bytes, the unpacked size in 8; then the range-coded stream), about a sixth smaller than
// gzip gets it; this turns it back into its bytes, all of them in one array of the size the
// header gives. Anything that does not decode to exactly that many bytes and then end (end
// marker or none, the coder's last bytes used up) throws an Error naming what was wrong.
'use strict';

const ZantorUnpack = (() => {
  const kHeader = 13;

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
    if (n < kHeader) fail('the header is cut short');
    let props = input[0];
    if (props >= 225) fail('bad lc/lp/pb byte ' + props);
    const lc = props % 9;
    props = (props / 9) | 0;
    const lpMask = (1 << props % 5) - 1;
    const pbMask = (1 << ((props / 5) | 0)) - 1;
    const dict = Math.max(
        4096, (input[1] | (input[2] << 8) | (input[3] << 16) | (input[4] << 24)) >>> 0);
    const size = (input[5] | (input[6] << 8) | (input[7] << 16) | (input[8] << 24)) >>> 0;
    const high = (input[9] | (input[10] << 8) | (input[11] << 16) | (input[12] << 24)) >>> 0;
    if (high || size > 0x7fffffff) {
      fail(high === 0xffffffff && size === 0xffffffff ? 'the unpacked size is not given'
                                                      : 'the unpacked size is too large');
    }
    const out = new Uint8Array(size);
    const probs = new Uint16Array(kLiteral + (0x300 << (lc + props % 5))).fill(1024);

    let ip = kHeader;
    const next = () => {
      if (ip >= n) fail('the input is cut short');
      return input[ip++];
    };
    if (next() !== 0) fail('the coded stream does not start with 0');
    let range = 0xffffffff;
    let code = 0;
    for (let i = 0; i < 4; i++) code = ((code << 8) | next()) >>> 0;
    if (code === range) fail('the coded stream is corrupt');

    const bit = (at) => {
      const p = probs[at];
      const bound = (range >>> 11) * p;
      let b;
      if (code < bound) {
        range = bound;
        probs[at] = p + ((2048 - p) >> 5);
        b = 0;
      } else {
        range -= bound;
        code -= bound;
        probs[at] = p - (p >> 5);
        b = 1;
      }
      if (range < 0x1000000) {
        range = (range << 8) >>> 0;
        code = ((code << 8) | next()) >>> 0;
      }
      return b;
    };
    // `count` bits, highest first, through a tree of probabilities rooted at `at` + 1.
    const tree = (at, count) => {
      let m = 1;
      for (let i = 0; i < count; i++) m = (m << 1) | bit(at + m);
      return m - (1 << count);
    };
    // The same, lowest bit first.
    const reverse = (at, count) => {
      let m = 1;
      let value = 0;
      for (let i = 0; i < count; i++) {
        const b = bit(at + m);
        m = (m << 1) | b;
        value |= b << i;
      }
      return value;
    };
    const length = (at, posState) => {
      if (!bit(at)) return tree(at + 2 + (posState << 3), 3);
      if (!bit(at + 1)) return 8 + tree(at + 130 + (posState << 3), 3);
      return 16 + tree(at + 258, 8);
    };

    let pos = 0;
    let state = 0;
    let rep0 = 0;
    let rep1 = 0;
    let rep2 = 0;
    let rep3 = 0;
    for (;;) {
      if (pos === size && ip === n && code === 0) return out;  // finished without a marker
      const posState = pos & pbMask;
      if (!bit(kIsMatch + (state << 4) + posState)) {
        if (pos === size) fail('the data goes on past its unpacked size');
        const at = kLiteral +
            0x300 * (((pos & lpMask) << lc) + (pos ? out[pos - 1] >> (8 - lc) : 0));
        let symbol = 1;
        if (state >= 7) {
          // After a match the byte at rep0 predicts this one, bit by bit until they differ.
          if (rep0 >= pos) fail('a distance goes back before the start');
          let match = out[pos - rep0 - 1];
          while (symbol < 0x100) {
            const matchBit = (match >> 7) & 1;
            match <<= 1;
            const b = bit(at + ((1 + matchBit) << 8) + symbol);
            symbol = (symbol << 1) | b;
            if (b !== matchBit) break;
          }
        }
        while (symbol < 0x100) symbol = (symbol << 1) | bit(at + symbol);
        out[pos++] = symbol;
        state = state < 4 ? 0 : state < 10 ? state - 3 : state - 6;
        continue;
      }
      let len;
      if (bit(kIsRep + state)) {
        if (!bit(kIsRepG0 + state)) {
          if (!bit(kIsRep0Long + (state << 4) + posState)) {
            // One byte from rep0.
            if (rep0 >= pos) fail('a distance goes back before the start');
            if (pos === size) fail('the data goes on past its unpacked size');
            out[pos] = out[pos - rep0 - 1];
            pos++;
            state = state < 7 ? 9 : 11;
            continue;
          }
        } else {
          let distance;
          if (!bit(kIsRepG1 + state)) {
            distance = rep1;
          } else {
            if (!bit(kIsRepG2 + state)) {
              distance = rep2;
            } else {
              distance = rep3;
              rep3 = rep2;
            }
            rep2 = rep1;
          }
          rep1 = rep0;
          rep0 = distance;
        }
        len = length(kRepLen, posState);
        state = state < 7 ? 8 : 11;
      } else {
        rep3 = rep2;
        rep2 = rep1;
        rep1 = rep0;
        len = length(kMatchLen, posState);
        state = state < 7 ? 7 : 10;
        const slot = tree(kSlot + ((len < 3 ? len : 3) << 6), 6);
        if (slot < 4) {
          rep0 = slot;
        } else {
          const direct = (slot >> 1) - 1;
          rep0 = (2 | (slot & 1)) * 2 ** direct;
          if (slot < 14) {
            rep0 += reverse(kSpecial + rep0 - slot - 1, direct);
          } else {
            // The middle bits at even odds, the last four modelled.
            let middle = 0;
            for (let i = direct - 4; i > 0; i--) {
              range >>>= 1;
              middle <<= 1;
              if (code >= range) {
                code -= range;
                middle |= 1;
              }
              if (code >= range) fail('the coded stream is corrupt');
              if (range < 0x1000000) {
                range = (range << 8) >>> 0;
                code = ((code << 8) | next()) >>> 0;
              }
            }
            rep0 += middle * 16 + reverse(kAlign - 1, 4);
            if (rep0 === 0xffffffff) {
              // The end marker: right only where the data is complete and the coder spent.
              if (pos !== size) fail('the data ends before its unpacked size');
              if (ip !== n || code !== 0) fail('there is more after the end marker');
              return out;
            }
          }
        }
      }
      len += 2;
      if (rep0 >= pos || rep0 >= dict) fail('a distance goes back before the start');
      if (len > size - pos) fail('a match runs past the unpacked size');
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
