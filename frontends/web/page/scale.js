// How large the face is drawn: the largest size that fits the window, in portrait or
// landscape. A whole number of device pixels per face pixel where that nearly fills the
// window (every face pixel then an equal square); otherwise the exact fit, drawn here at the
// device's own resolution, nearest pixel, so it stays crisp (and smoothed only below one).
'use strict';

const ZantorScale = (() => {
  // A whole scale is taken when it is at least this share of the exact fit.
  const kWholeShare = 0.85;

  // Device pixels per face pixel for a window of `width` × `height` device pixels.
  function chooseScale(faceWidth, faceHeight, width, height) {
    const fit = Math.min(width / faceWidth, height / faceHeight);
    const whole = Math.floor(fit);
    return whole >= 1 && whole / fit >= kWholeShare ? whole : fit;
  }

  // The largest length up to `pixels` device pixels that CSS can give exactly at this ratio
  // (lengths are laid out in 64ths of a CSS pixel): a canvas a fraction smaller than its
  // backing store would be resampled on its way to the screen.
  function exactLength(pixels, ratio) {
    for (let length = pixels; length > pixels - 256 && length > 0; --length) {
      const units = length * 64 / ratio;
      if (Math.abs(units - Math.round(units)) < 1e-6) return length;
    }
    return pixels;
  }

  // Where the tape goes (tape.js), in CSS pixels: beside the face where the window leaves it
  // this much room at the face's own size; else below it in a portrait window (the body then
  // scrolls); else over the face, behind the Tape button. The face is the same size in each.
  const kTapeWidth = 300, kTapeLeast = 240, kTapeGap = 12;

  function tapePlace(width, height, faceWidth) {
    if (width - faceWidth >= kTapeLeast + 2 * kTapeGap) return 'beside';
    return height > width ? 'below' : 'narrow';
  }

  // Draws the module's frame into `canvas` (faceWidth × faceHeight face pixels) and keeps it
  // sized to the window, with the tape's panel and button (`tape`) placed beside it. paint(frame,
  // boxes) puts the boxes (a count, then x, y, w, h each).
  function create(canvas, holder, faceWidth, faceHeight, tape) {
    const context = canvas.getContext('2d', { alpha: true });
    // At a fractional scale the frame goes here first, then to the canvas scaled.
    let source = null, sourceContext = null;
    // Device pixels per face pixel across and down, when drawn at the device's resolution
    // (the two differ by less than a pixel over the face: it spans the canvas exactly).
    let scaleX = 1, scaleY = 1;
    let whole = true;
    let lastFrame = null;

    function layout() {
      const ratio = window.devicePixelRatio || 1;
      // The layout viewport, which a pinch zoom leaves alone.
      const root = document.documentElement;
      const width = root.clientWidth * ratio, height = root.clientHeight * ratio;
      const chosen = chooseScale(faceWidth, faceHeight, width, height);
      const nowWhole = Number.isInteger(chosen);
      const deviceWidth = nowWhole ? faceWidth * chosen : exactLength(Math.max(1, Math.floor(faceWidth * chosen)), ratio);
      const deviceHeight = nowWhole ? faceHeight * chosen : exactLength(Math.max(1, Math.floor(faceHeight * chosen)), ratio);
      const backWidth = nowWhole ? faceWidth : deviceWidth, backHeight = nowWhole ? faceHeight : deviceHeight;
      const place = tapePlace(root.clientWidth, root.clientHeight, deviceWidth / ratio);
      const shown = !tape.panel.hidden;
      // Beside, the face and the tape are centred together.
      const tapeWidth = Math.min(kTapeWidth, root.clientWidth - deviceWidth / ratio - 2 * kTapeGap);
      const besideWidth = place === 'beside' && shown ? (tapeWidth + kTapeGap) * ratio : 0;
      // On whole device pixels, so nothing is resampled on the way to the screen.
      const left = exactLength(Math.max(0, Math.floor((width - deviceWidth - besideWidth) / 2)), ratio) / ratio;
      const top = exactLength(Math.max(0, Math.floor((height - deviceHeight) / 2)), ratio) / ratio;
      holder.style.left = left + 'px';
      holder.style.top = top + 'px';
      holder.style.width = deviceWidth / ratio + 'px';
      holder.style.height = deviceHeight / ratio + 'px';
      placeTape(place, left, top, deviceWidth / ratio, deviceHeight / ratio, tapeWidth);
      if (canvas.width === backWidth && canvas.height === backHeight && whole === nowWhole) return;
      whole = nowWhole;
      scaleX = deviceWidth / faceWidth;
      scaleY = deviceHeight / faceHeight;
      canvas.width = backWidth;  // (clears it, and its context's settings)
      canvas.height = backHeight;
      if (!whole && source === null) {
        source = document.createElement('canvas');
        source.width = faceWidth;
        source.height = faceHeight;
        sourceContext = source.getContext('2d', { alpha: true });
      }
      context.imageSmoothingEnabled = !whole && chosen < 1;
      context.imageSmoothingQuality = 'high';
      if (lastFrame !== null) paintAll(lastFrame);
    }

    function placeTape(place, left, top, width, height, tapeWidth) {
      const { panel, button } = tape;
      for (const name of ['beside', 'below', 'narrow']) document.body.classList.toggle(`tape-${name}`, place === name);
      button.hidden = place !== 'narrow';
      const style = panel.style;
      if (place === 'beside') {
        Object.assign(style, { left: `${left + width + kTapeGap}px`, top: `${top}px`, width: `${tapeWidth}px`, height: `${height}px` });
      } else if (place === 'below') {
        Object.assign(style, { left: `${kTapeGap}px`, top: `${top + height + kTapeGap}px`, width: '', height: '' });
      } else {
        Object.assign(style, { left: '', top: '', width: '', height: '' });
      }
    }

    function paintAll(frame) {
      paintBox(frame, 0, 0, faceWidth, faceHeight);
    }

    function paintBox(frame, x, y, w, h) {
      if (whole) {
        context.putImageData(frame, 0, 0, x, y, w, h);
        return;
      }
      sourceContext.putImageData(frame, 0, 0, x, y, w, h);
      // The device pixels the box touches, and the face area they show, so that boxes drawn
      // one by one meet without seams. Each device pixel shows the face pixel under its centre.
      const left = Math.floor(x * scaleX), top = Math.floor(y * scaleY);
      const right = Math.min(canvas.width, Math.ceil((x + w) * scaleX));
      const bottom = Math.min(canvas.height, Math.ceil((y + h) * scaleY));
      context.clearRect(left, top, right - left, bottom - top);
      context.drawImage(source, left / scaleX, top / scaleY, (right - left) / scaleX, (bottom - top) / scaleY,
                        left, top, right - left, bottom - top);
    }

    function paint(frame, boxes) {
      lastFrame = frame;
      for (let i = 0, at = 1; i < boxes[0]; ++i, at += 4) {
        paintBox(frame, boxes[at], boxes[at + 1], boxes[at + 2], boxes[at + 3]);
      }
    }

    layout();
    window.addEventListener('resize', layout);
    if (window.screen && screen.orientation) screen.orientation.addEventListener('change', layout);
    return { layout, paint,
             tapePlace: () => tapePlace(document.documentElement.clientWidth, document.documentElement.clientHeight,
                                        parseFloat(holder.style.width)) };
  }

  return { create };
})();
