// Game pads in the page. The browser has no events for a pad's buttons,
// so while a pad is connected its state is read some 60 times a second
// through navigator.getGamepads() and handed, as it stands, to the game's pad
// rules (WebPadRead: the desktop's C++, src/platform/pads), which post the
// keys; nothing here decides what a button gives. Only pads in the
// browser's standard layout are read. A pad pressed hides the keys for
// thumbs. window.glimbos.padReadings counts the readings, for whoever
// looks.
'use strict';

(function () {
  var g = window.glimbos;
  g.padReadings = 0;
  var Triggers = [6, 7];  // their travel counts, not their bit
  // A reading about each display frame, on a timer rather than on the
  // frames, which would have the browser draw the page each time.
  var ReadingMs = 16;
  var plugged = {};       // by the browser's index: handed over as plugged in
  var reading = false;

  function axis(value) {
    return Math.max(-32768, Math.min(32767, Math.round((value || 0) * 32767)));
  }
  function travel(button) {
    return button ? axis(button.value) : 0;
  }
  function standardPads() {
    var all = navigator.getGamepads ? navigator.getGamepads() : [];
    var pads = [];
    for (var i = 0; i < all.length; ++i) {
      var pad = all[i];
      if (pad && pad.connected && pad.mapping === 'standard') pads.push(pad);
    }
    return pads;
  }

  function read() {
    var pads = standardPads();
    // A hidden page's game sleeps: its pads give it nothing meanwhile.
    var running = g.state === 'running' && !document.hidden;
    var seen = {};
    var posted = 0;
    pads.forEach(function (pad) {
      seen[pad.index] = true;
      if (!running) return;
      if (!plugged[pad.index]) {
        plugged[pad.index] = true;
        Module._WebPadPlugged(pad.index);
      }
      var held = 0;
      for (var b = 0; b < pad.buttons.length && b < 32; ++b)
        if (Triggers.indexOf(b) < 0 && pad.buttons[b].pressed) held |= 1 << b;
      posted += Module._WebPadRead(pad.index, held, axis(pad.axes[0]), axis(pad.axes[1]),
                                   travel(pad.buttons[6]), travel(pad.buttons[7]));
    });
    Object.keys(plugged).forEach(function (index) {
      if (seen[index] || g.state !== 'running') return;
      delete plugged[index];
      Module._WebPadGone(Number(index));
    });
    ++g.padReadings;
    if (posted > 0) {
      g.showTouch(false);
      g.keyCame();
    }
    if (pads.length > 0 && g.state !== 'ended') {
      setTimeout(read, ReadingMs);
    } else {
      reading = false;
    }
  }
  function startReading() {
    if (reading) return;
    reading = true;
    setTimeout(read, 0);
  }

  window.addEventListener('gamepadconnected', startReading);
  window.addEventListener('gamepaddisconnected', startReading);
  if (standardPads().length > 0) startReading();
})();
