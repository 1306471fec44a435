// Recordings in the page (docs/recording.md), loaded after page.js and
// before the program:
//   ?replay=NAME  plays the recording at NAME (an address on this site,
//                 relative to the page) with its waits and sound; Esc
//                 stops it, p pauses, + and - step the speed
//   ?check=NAME   checks it with no waiting and no sound, and shows the
//                 line the desktop's --check prints
//   otherwise     the game is recorded from the page's start; "Save
//                 recording" downloads all of it up to that moment, in
//                 the desktop's format
// A recording opened from a file (the button, or dropped on the page) is
// replayed. window.glimbos.recording tells how it stands:
//   mode     "record", "replay" or "check"
//   name     the recording's name, when one is played
//   verdict  once a check or a replay has said it: what follows the
//            file's name in the desktop's line ("as recorded (...)" or
//            "call 12: expected ..."); line: the name and the verdict
// and the exit code, 0, 1 or 2, is window.glimbos.exitCode once ended.
'use strict';

(function () {
  var g = window.glimbos;
  var Made = '/glimbos.rec';        // the recording the game writes when it ends
  var Played = '/recordings';       // the folder of the one it plays
  var OpenedKey = 'glimbos/opened'; // the opened file, across the reload that plays it

  var recording = g.recording = {mode: 'record', name: null, verdict: null, line: null};
  var query = new URLSearchParams(location.search);
  var address = null;  // where the recording played comes from
  var opened = null;   // or its bytes, when it was opened from a file
  if (query.has('check')) {
    recording.mode = 'check';
    recording.name = query.get('check');
  } else if (query.has('replay')) {
    recording.mode = 'replay';
    recording.name = query.get('replay');
  } else if (query.has('opened')) {
    recording.mode = 'replay';
    recording.name = query.get('opened');
    try { opened = sessionStorage.getItem(OpenedKey); } catch (e) { opened = null; }
  }
  if (recording.mode !== 'record' && opened === null) {
    // Only from this site: the page plays no recording another site
    // hands it.
    try {
      var url = new URL(recording.name, location.href);
      if (url.origin === location.origin) address = url.href;
    } catch (e) { address = null; }
  }
  // The name the program is given: the last part of the name, in a
  // folder of its own.
  var path = Played + '/' + ((recording.name || '').split('/').pop().replace(/[^A-Za-z0-9._-]/g, '_') || 'recording');

  // --- the program's line on the recording ---
  var show = g.consoleWrite;
  function said(text) {
    var out = path + ': ', err = 'glimbos: ' + path + ': ';
    var verdict = text.indexOf(out) === 0 ? text.slice(out.length) :
                  text.indexOf(err) === 0 ? text.slice(err.length) : null;
    if (verdict === null || recording.mode === 'record') return false;
    recording.verdict = verdict;
    recording.line = recording.name + ': ' + verdict;
    show(recording.line + '\n', -1, -1, false);
    return true;
  }
  var print = Module.print, printErr = Module.printErr;
  Module.print = function (text) { if (!said(text)) print(text); };
  Module.printErr = function (text) { if (!said(text)) printErr(text); };
  // A check shows its line and nothing of the game's console, as the
  // desktop's prints nothing of it.
  if (recording.mode === 'check') g.consoleWrite = function () {};

  // --- the program's command line and the recording it plays ---
  Module.arguments = recording.mode === 'record' ? ['--record', Made] : ['--' + recording.mode, path];
  var fetched = recording.mode === 'record' || opened !== null || address === null ? null :
      fetch(address).then(function (response) {
        return response.ok ? response.arrayBuffer() : null;
      }).catch(function () { return null; });
  Module.preRun.push(function () {
    if (recording.mode === 'record') return;
    var FS = Module.FS;
    FS.mkdir(Played);
    // One that cannot be had is missing, and the program says so.
    if (opened !== null) {
      FS.writeFile(path, bytesOf(opened));
      return;
    }
    if (!fetched) return;
    Module.addRunDependency('recording');
    fetched.then(function (bytes) {
      if (bytes) FS.writeFile(path, new Uint8Array(bytes));
      Module.removeRunDependency('recording');
    });
  });

  function bytesOf(text) {
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i) & 255;
    return bytes;
  }
  function textOf(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 4096) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 4096));
    return text;
  }

  // --- the replay's speed, in the page's title ---
  var title = document.title;
  var pace = document.createElement('p');
  pace.id = 'replay-pace';
  pace.hidden = true;
  g.pictureTitle = function (note) {
    document.title = note ? title + ': ' + note : title;
    pace.textContent = note;
    pace.hidden = !note;
    recording.pace = note;
  };

  // --- the game recorded so far ---
  // The recorder can write the game so far while the game waits in a
  // delay or for a key; the page's script runs only in the game's waits,
  // but a wait for the turn at the shared files is neither, so a save
  // asked for then is made at the next of those.
  var inWait = false, wanted = [];
  function inWaits(name) {
    var wait = g[name];
    g[name] = function () {
      var args = Array.prototype.slice.call(arguments);
      var wakeUp = args[args.length - 1];
      args[args.length - 1] = function () {
        inWait = false;
        try {
          wakeUp();
        } catch (e) {
          // The program ended in the wait it woke from (a replay's end
          // comes in a delay as often as not): that is no error.
          if (!e || e.name !== 'ExitStatus') throw e;
        }
      };
      inWait = true;
      wait.apply(g, args);
      // After the game's stack is unwound, before the wait can end.
      if (wanted.length) Promise.resolve().then(takeWanted);
    };
  }
  inWaits('wait');
  inWaits('sleepUntil');
  inWaits('delayUntil');
  function takeWanted() {
    if (!inWait && g.state === 'running') return;
    var text = soFar();
    wanted.splice(0).forEach(function (then) { then(text); });
  }
  function soFar() {
    if (g.state === 'ended') {
      try { return textOf(Module.FS.readFile(Made)); } catch (e) { return null; }
    }
    var at = Module._GlimbosRecordingSoFar();
    return Module.UTF8ToString(at, Module._GlimbosRecordingSoFarSize());
  }
  // The recording so far, as text, or null when there is none (yet).
  g.recordingSoFar = function () {
    return new Promise(function (resolve) {
      if (recording.mode !== 'record' || g.state === 'loading') return resolve(null);
      wanted.push(resolve);
      if (inWait || g.state === 'ended') takeWanted();
    });
  };
  function fileName() {
    var now = new Date(), two = function (n) { return (n < 10 ? '0' : '') + n; };
    return 'glimbos-' + now.getFullYear() + '-' + two(now.getMonth() + 1) + '-' + two(now.getDate()) + '-' +
           two(now.getHours()) + two(now.getMinutes()) + two(now.getSeconds()) + '.rec';
  }

  // --- the buttons, and a recording dropped on the page ---
  var footer = document.querySelector('footer');
  function button(id, text) {
    var b = document.createElement('button');
    b.id = id;
    b.type = 'button';
    b.textContent = text;
    footer.insertBefore(b, footer.querySelector('p'));
    return b;
  }
  footer.insertBefore(pace, footer.querySelector('p'));
  var save = button('save-recording', 'Save recording');
  save.hidden = recording.mode !== 'record';
  save.addEventListener('click', function () {
    save.blur();
    g.recordingSoFar().then(function (text) {
      if (text === null) return;
      var link = document.createElement('a');
      link.href = URL.createObjectURL(new Blob([text], {type: 'application/octet-stream'}));
      link.download = fileName();
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(function () { URL.revokeObjectURL(link.href); }, 60000);
    });
  });
  var choose = document.createElement('input');
  choose.type = 'file';
  choose.accept = '.rec';
  choose.hidden = true;
  footer.appendChild(choose);
  var open = button('open-recording', 'Open recording');
  open.addEventListener('click', function () {
    open.blur();
    choose.click();
  });
  // Played from the page's start, after a reload that keeps it for this tab.
  function play(file) {
    if (!file) return;
    file.arrayBuffer().then(function (bytes) {
      try {
        sessionStorage.setItem(OpenedKey, textOf(new Uint8Array(bytes)));
      } catch (e) {
        show('This browser keeps no recording this large for the page: ' + file.name + ' is not played.\n',
             14, -1, false);
        return;
      }
      location.search = '?opened=' + encodeURIComponent(file.name);
    });
  }
  choose.addEventListener('change', function () { play(choose.files[0]); });
  document.addEventListener('dragover', function (event) {
    if (event.dataTransfer && Array.prototype.indexOf.call(event.dataTransfer.types, 'Files') >= 0)
      event.preventDefault();
  });
  document.addEventListener('drop', function (event) {
    if (!event.dataTransfer || !event.dataTransfer.files.length) return;
    event.preventDefault();
    play(event.dataTransfer.files[0]);
  });
})();
