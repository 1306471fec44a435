// The page's side of the back-end (browser.h): each call hands over to the
// page (window.glimbos, site/page.js) what it needs from the program's
// memory and files. The four waits give the browser its turn.
mergeInto(LibraryManager.library, {
  WebWait: function (milliseconds, forKey) {
    return Asyncify.handleSleep(function (wakeUp) {
      window.glimbos.wait(milliseconds, forKey !== 0, wakeUp);
    });
  },

  WebSleepUntil: function (deadline) {
    return Asyncify.handleSleep(function (wakeUp) {
      window.glimbos.sleepUntil(deadline, wakeUp);
    });
  },

  WebDelayUntil: function (deadline) {
    return Asyncify.handleSleep(function (wakeUp) {
      window.glimbos.delayUntil(deadline, wakeUp);
    });
  },

  WebWallClock: function () {
    var now = new Date();
    return ((now.getHours() * 60 + now.getMinutes()) * 60 + now.getSeconds()) * 1000 + now.getMilliseconds();
  },

  WebShowPicture: function (rgba, top, rows, left, columns) {
    window.glimbos.showPicture(HEAPU8.subarray(rgba + top * 320 * 4, rgba + (top + rows) * 320 * 4), top, rows, left,
                               columns);
  },

  WebPictureTitle: function (note) {
    window.glimbos.pictureTitle(UTF8ToString(note));
  },

  WebPictureMode: function (open) {
    window.glimbos.pictureMode(open !== 0);
  },

  WebTone: function (frequency, soundMs) {
    window.glimbos.tone(frequency, soundMs);
  },

  WebHoldSpeaker: function (held) {
    window.glimbos.holdSound(held !== 0);
  },

  WebPageHidden: function () {
    return document.hidden ? 1 : 0;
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

  WebTakeFilesTurn: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      window.glimbos.takeFilesTurn(wakeUp);
    });
  },

  WebEndFilesTurn: function () {
    window.glimbos.endFilesTurn();
  },

  WebNameField: function (open) {
    window.glimbos.nameField(open !== 0);
  },

  WebHalted: function (exitCode) {
    window.glimbos.halted(exitCode);
  },
});
