// The page's side of the back-end (browser.h): each call hands over to the
// page (window.glimbos, site/page.js) what it needs from the program's
// memory and files. The two waits give the browser its turn.
mergeInto(LibraryManager.library, {
  $WebTurns: {
    // A zero-delay turn that the browser's timer clamping does not
    // stretch: a message to ourselves.
    channel: null,
    next: null,
    soon: function (callback) {
      if (!WebTurns.channel) {
        WebTurns.channel = new MessageChannel();
        WebTurns.channel.port1.onmessage = function () {
          var run = WebTurns.next;
          WebTurns.next = null;
          if (run) run();
        };
      }
      WebTurns.next = callback;
      WebTurns.channel.port2.postMessage(0);
    },
  },

  WebWait__deps: ['$WebTurns'],
  WebWait: function (milliseconds, forKey) {
    return Asyncify.handleSleep(function (wakeUp) {
      window.glimbos.wait(milliseconds, forKey !== 0, wakeUp);
    });
  },

  WebSleepUntil__deps: ['$WebTurns'],
  WebSleepUntil: function (deadline) {
    return Asyncify.handleSleep(function (wakeUp) {
      // The browser's timers are a millisecond or so late: the last of
      // the time is passed in short turns.
      function check() {
        var left = deadline - performance.now();
        if (left <= 0) wakeUp();
        else if (left > 3) setTimeout(check, left - 2);
        else WebTurns.soon(check);
      }
      check();
    });
  },

  WebWallClock: function () {
    var now = new Date();
    return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 + now.getMilliseconds();
  },

  WebShowPicture: function (rgba) {
    window.glimbos.showPicture(HEAPU8.subarray(rgba, rgba + 320 * 200 * 4));
  },

  WebPictureMode: function (open) {
    window.glimbos.pictureMode(open !== 0);
  },

  WebTone: function (frequency) {
    window.glimbos.tone(frequency);
  },

  WebConsoleClear: function () {
    window.glimbos.consoleClear();
  },

  WebConsoleWrite: function (text, length, foreground, background, blink) {
    window.glimbos.consoleWrite(UTF8ToString(text, length), foreground, background, blink !== 0);
  },

  WebConsoleEndLine: function () {
    window.glimbos.consoleWrite('\n', -1, -1, false);
  },

  WebKeepFiles: function () {
    window.glimbos.keepFiles();
  },

  WebHalted: function (exitCode) {
    window.glimbos.halted(exitCode);
  },
});
