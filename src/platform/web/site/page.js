// The page around the game: the canvas in 4:3 with a letterbox, the text
// console beside it, the keys, the sound, full screen, the game's files in
// the browser's storage, and the waits of the game (library.js calls in
// here). window.glimbos also tells how the game stands, for whoever looks:
//   state        "loading", "running" or "ended"
//   waitingForKey  true while the game waits for a key (a read, or a loop
//                of key tests); keyWaits counts those waits
//   sleeping     true while the game sleeps because the page is hidden
//   notKept      true once the browser refused to keep the game's files
//   exitCode     once ended
//   tones        [{hz, at, ms}]: every tone, when it was asked for (ms on
//                the page's clock) and how long it sounds
//   frames       pictures shown; firstFrame: ms from the page's start to
//                the first
'use strict';

(function () {
  // The files the game keeps, as it names them, and where they are kept.
  var KeptFiles = ['top 10.dat', 'speed.dat'];
  var StorageKey = 'glimbos/';
  var DataFiles = ['SPRITES.DAT', 'LEVELS.DAT'];
  var Folder = '/glimbos';
  var Volume = 0.15;
  var Ramp = 0.001;      // s: to full volume and back to silence
  var Latency = 0.012;   // s: from the game's call to the sound

  var canvas = document.getElementById('screen');
  // The picture is drawn through a context of its own where the browser
  // has one for the canvas (an offscreen canvas in its place): its frames
  // then reach the screen without a turn of the page's own rendering,
  // which cost the page's main thread as much again as a step of play.
  var surface = canvas.transferControlToOffscreen && window.OffscreenCanvasRenderingContext2D ?
      canvas.transferControlToOffscreen() : canvas;
  var picture = surface.getContext('2d', {alpha: false});
  var image = picture.createImageData(320, 200);
  var rowBytes = 320 * 4;
  var game = document.getElementById('game');
  var aside = document.querySelector('aside');
  var consoleText = document.getElementById('console');

  var g = {
    state: 'loading',
    waitingForKey: false,
    keyWaits: 0,
    sleeping: false,
    notKept: false,
    exitCode: null,
    tones: [],
    frames: 0,
    firstFrame: null,
  };
  window.glimbos = g;

  // --- the data files, fetched while the program compiles ---
  var data = DataFiles.map(function (name) {
    return fetch(name).then(function (response) {
      return response.ok ? response.arrayBuffer() : null;
    }).catch(function () { return null; });
  });

  // --- the game's text files: a byte per character in the storage ---
  var kept = {};
  function storage() {
    try { return window.localStorage; } catch (e) { return null; }
  }
  function bytesOf(text) {
    var bytes = new Uint8Array(text.length);
    for (var i = 0; i < text.length; ++i) {
      var c = text.charCodeAt(i);
      // Not a byte: nothing a file could hold, so no file.
      if (c > 255) return null;
      bytes[i] = c;
    }
    return bytes;
  }
  function textOf(bytes) {
    var text = '';
    for (var i = 0; i < bytes.length; i += 4096)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 4096));
    return text;
  }
  function restoreFiles(FS) {
    var store = storage();
    KeptFiles.forEach(function (name) {
      var text = store && store.getItem(StorageKey + name);
      var bytes = text === null || text === undefined ? null : bytesOf(text);
      if (bytes) FS.writeFile(Folder + '/' + name, bytes);
      kept[name] = text;
    });
  }
  // The player is told once when the browser keeps nothing: the table
  // then lasts only as long as the page.
  function notKept() {
    if (g.notKept) return;
    g.notKept = true;
    document.getElementById('not-kept').hidden = false;
  }
  // A kept file's content in the game's folder, or null when there is none.
  function fileText(name) {
    var entry = Module.FS.readdir(Folder).filter(function (entry) { return entry.toLowerCase() === name; })[0];
    try { return entry ? textOf(Module.FS.readFile(Folder + '/' + entry)) : null; } catch (e) { return null; }
  }
  // A stored table is asked to outlive the browser's clearing of storage
  // it needs room for; g.persisted says what the browser answered.
  var persistAsked = false;
  function askToPersist() {
    if (persistAsked || !navigator.storage || !navigator.storage.persist) return;
    persistAsked = true;
    navigator.storage.persist().then(function (granted) { g.persisted = granted; }, function () {});
  }
  g.keepFiles = function () {
    var store = storage();
    if (!store) return notKept();
    var FS = Module.FS;
    FS.readdir(Folder).forEach(function (entry) {
      var name = entry.toLowerCase();
      if (KeptFiles.indexOf(name) < 0) return;
      var text;
      try { text = textOf(FS.readFile(Folder + '/' + entry)); } catch (e) { return; }
      if (text === kept[name]) return;
      try {
        store.setItem(StorageKey + name, text);
        kept[name] = text;
        askToPersist();
      } catch (e) {
        notKept();  // full or refused
      }
    });
  };

  // A file another tab stored, into this one's folder under the name it
  // has there.
  function takeStored(name, text) {
    var bytes = text === null || text === undefined ? null : bytesOf(text);
    if (!bytes) return;
    var FS = Module.FS;
    var entry = FS.readdir(Folder).filter(function (entry) { return entry.toLowerCase() === name; })[0] || name;
    FS.writeFile(Folder + '/' + entry, bytes);
    kept[name] = text;
  }

  // Another tab of the game kept a file: this one's game reads it from
  // now on, as two games in one folder read each other's writes.
  window.addEventListener('storage', function (event) {
    if (!event.key || event.key.indexOf(StorageKey) !== 0 || !Module.FS || g.state !== 'running') return;
    var name = event.key.slice(StorageKey.length);
    if (KeptFiles.indexOf(name) >= 0) takeStored(name, event.newValue);
  });

  // The tabs' turn at the files, as the folder's lock is the desktop's:
  // the game reads the table and writes it anew within one turn, so two
  // entries confirmed at once both stay. The files a turn leaves go to
  // the next holder through IndexedDB, whose reads see every write done
  // before them (a tab's copy of the storage may lag behind another
  // tab's write). A turn not had within the desktop's patience is gone
  // on without, as the desktop does.
  var TurnLock = 'glimbos/files';
  var TurnPatienceMs = 3000;
  var endTurn = null;
  var turnStore = null;
  function turnFiles() {
    if (!turnStore) {
      turnStore = new Promise(function (resolve) {
        var open = window.indexedDB ? indexedDB.open('glimbos', 1) : null;
        if (!open) return resolve(null);
        open.onupgradeneeded = function () { open.result.createObjectStore('files'); };
        open.onsuccess = function () { resolve(open.result); };
        open.onerror = open.onblocked = function () { resolve(null); };
      });
    }
    return turnStore;
  }
  // The files the last turn left, {name: text}, or null where none did.
  function lastTurnsFiles(db) {
    return new Promise(function (resolve) {
      if (!db) return resolve(null);
      try {
        var request = db.transaction('files').objectStore('files').get('kept');
        request.onsuccess = function () { resolve(request.result || null); };
        request.onerror = function () { resolve(null); };
      } catch (e) {
        resolve(null);
      }
    });
  }
  function leaveFiles(db, files) {
    return new Promise(function (resolve) {
      if (!db) return resolve();
      try {
        var transaction = db.transaction('files', 'readwrite');
        transaction.objectStore('files').put(files, 'kept');
        transaction.oncomplete = transaction.onerror = transaction.onabort = function () { resolve(); };
      } catch (e) {
        resolve();
      }
    });
  }
  // The files' turn taken by the page itself: then(holding) runs with the
  // files brought up to date and gives a promise; the turn ends, the
  // files kept, when it settles.
  function inFilesTurn(then) {
    var end = null;
    g.takeFilesTurn(function () {
      end = endTurn;
      endTurn = null;
      Promise.resolve().then(then).finally(function () {
        g.keepFiles();
        if (end) end();
      });
    });
  }
  g.takeFilesTurn = function (wakeUp) {
    var woken = false;
    function go() {
      if (woken) return;
      woken = true;
      wakeUp();
    }
    if (!navigator.locks) return go();
    var patience = new AbortController();
    var timer = setTimeout(function () { patience.abort(); }, TurnPatienceMs);
    navigator.locks.request(TurnLock, {signal: patience.signal}, function () {
      clearTimeout(timer);
      return turnFiles().then(function (db) {
        return lastTurnsFiles(db).then(function (files) {
          var store = storage();
          KeptFiles.forEach(function (name) {
            var text = files && typeof files[name] === 'string' ? files[name] : store && store.getItem(StorageKey + name);
            if (text !== null && text !== kept[name]) takeStored(name, text);
          });
          return new Promise(function (done) {
            endTurn = function () {
              var left = {};
              KeptFiles.forEach(function (name) { left[name] = fileText(name); });
              leaveFiles(db, left).then(done);
            };
            go();
          });
        });
      });
    }).catch(go);
  };
  g.endFilesTurn = function () {
    if (!endTurn) return;
    var end = endTurn;
    endTurn = null;
    end();
  };

  // --- the picture ---
  // The largest 4:3 box the window allows, like the monitor it was drawn
  // for, in whole device pixels. Upright, it takes the whole width and
  // what else the page holds goes below it; otherwise the text goes
  // beside it where the box leaves room enough for it, else below.
  var BesideMin = 320;  // CSS px of letterbox that make room for the text
  var body = document.body;
  function fit() {
    var full = document.fullscreenElement === game;
    var width = window.innerWidth, height = window.innerHeight;
    var portrait = width * 3 < height * 4;
    var beside = !portrait && !full && !body.classList.contains('touch') && width - height * 4 / 3 >= BesideMin;
    body.classList.toggle('portrait', portrait);
    body.classList.toggle('beside', beside);
    aside.style.width = beside ? width - Math.floor(height * 4 / 3) + 'px' : '';
    if (beside) width = Math.floor(height * 4 / 3);
    var ratio = window.devicePixelRatio || 1;
    width = Math.floor(width * ratio);
    height = Math.floor(height * ratio);
    if (width * 3 > height * 4) width = Math.round(height * 4 / 3);
    else height = Math.round(width * 3 / 4);
    canvas.style.width = width / ratio + 'px';
    canvas.style.height = height / ratio + 'px';
  }
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  fit();

  // rgba: the rows from top on that hold the box that changed.
  g.showPicture = function (rgba, top, rows, left, columns) {
    image.data.set(rgba, top * rowBytes);
    picture.putImageData(image, 0, 0, left, top, columns, rows);
    ++g.frames;
    if (g.firstFrame === null) g.firstFrame = performance.now();
  };
  g.pictureMode = function (open) {
    // The text console is the picture's place again, as on the PC.
    if (!open && document.fullscreenElement) document.exitFullscreen().catch(function () {});
    document.body.classList.toggle('graphics', open);
    fit();
  };
  // What the canvas shows, as RGBA bytes.
  g.picture = function () {
    return Array.from(picture.getImageData(0, 0, 320, 200).data);
  };

  // --- the text console ---
  // The 16 text colours of the VGA palette.
  var TextColours = ['#000', '#00a', '#0a0', '#0aa', '#a00', '#a0a', '#a50', '#aaa',
                     '#555', '#55f', '#5f5', '#5ff', '#f55', '#f5f', '#ff5', '#fff'];
  g.consoleClear = function () { consoleText.textContent = ''; };
  g.consoleWrite = function (text, foreground, background, blink) {
    var last = consoleText.lastChild;
    var style = foreground + '/' + background + '/' + blink;
    if (last && last.dataset && last.dataset.style === style) {
      last.textContent += text;
    } else {
      var span = document.createElement('span');
      span.dataset.style = style;
      if (foreground >= 0) span.style.color = TextColours[foreground];
      if (background >= 0) span.style.background = TextColours[background];
      if (blink) span.className = 'blink';
      span.textContent = text;
      consoleText.appendChild(span);
    }
    consoleText.scrollTop = consoleText.scrollHeight;
  };
  // The console as plain text.
  g.consoleLines = function () { return consoleText.textContent.split('\n'); };

  // --- the tone generator ---
  var sound = null;
  var lastTone = null;
  function startSound() {
    if (sound) return;
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    var context = new Context();
    var oscillator = context.createOscillator();
    var gain = context.createGain();
    oscillator.type = 'square';
    gain.gain.value = 0;
    oscillator.connect(gain).connect(context.destination);
    oscillator.start();
    sound = {context: context, oscillator: oscillator, gain: gain, start: 0, sounding: false, until: 0};
  }
  g.tone = function (frequency, soundMs) {
    if (lastTone) {
      lastTone.ms = soundMs - lastTone.from;
      lastTone = null;
    }
    if (frequency > 0) {
      lastTone = {hz: frequency, at: performance.now(), from: soundMs, ms: null};
      g.tones.push(lastTone);
      if (g.tones.length > 1000) g.tones.splice(0, 500);
    }
    if (!sound) return;
    var context = sound.context;
    // A sound from silence starts a little ahead of now, after the fade of
    // the one before; its changes keep their distances within it.
    if (soundMs === 0) sound.start = Math.max(context.currentTime + Latency, sound.until);
    var at = Math.max(sound.start + soundMs / 1000, context.currentTime);
    var level = sound.gain.gain;
    // Beyond hearing (and beyond the sample rate): silence.
    if (frequency > 0 && frequency < context.sampleRate / 2) {
      sound.oscillator.frequency.setValueAtTime(frequency, at);
      if (!sound.sounding) {
        level.setValueAtTime(0, at);
        level.linearRampToValueAtTime(Volume, at + Ramp);
        sound.sounding = true;
      }
    } else if (sound.sounding) {
      level.setValueAtTime(Volume, at);
      level.linearRampToValueAtTime(0, at + Ramp);
      sound.sounding = false;
      sound.until = at + Ramp;
    }
  };

  // The game sleeps: the tone is silenced, and sounds on afterwards for
  // what is left of it.
  g.holdSound = function (held) {
    g.sleeping = held;
    if (!sound) return;
    var context = sound.context, level = sound.gain.gain, now = context.currentTime;
    if (held) {
      sound.heldAt = now;
      level.cancelScheduledValues(now);
      level.setValueAtTime(level.value, now);
      level.linearRampToValueAtTime(0, now + Ramp);
    } else {
      sound.start += now - sound.heldAt;
      if (sound.sounding) {
        level.setValueAtTime(0, now);
        level.linearRampToValueAtTime(Volume, now + Ramp);
      }
    }
  };

  // --- the game's waits ---
  var wake = null;      // ends the wait for a key early
  var waiting = null;   // ends a wait of g.wait or g.delayUntil: the page shows again
  var delaying = false; // that wait is a delay's, which the page's hiding ends too
  var ending = null;    // ends any wait: the game is asked to end
  g.wait = function (milliseconds, forKey, wakeUp) {
    var done = false;
    var timer;
    function finish() {
      if (done) return;
      done = true;
      clearTimeout(timer);
      wake = waiting = ending = null;
      g.waitingForKey = false;
      wakeUp();
    }
    waiting = ending = finish;
    delaying = !forKey;
    if (forKey) {
      g.waitingForKey = true;
      ++g.keyWaits;
      wake = finish;
    }
    // Less than 0: until a key comes.
    if (milliseconds >= 4 || (forKey && milliseconds >= 0)) {
      timer = setTimeout(function () {
        ++timersInChain;
        finish();
      }, milliseconds);
    }
    else if (milliseconds >= 0) inTurns(performance.now() + milliseconds, finish);
  };
  // The browser's timers are a millisecond or so late, and a short one
  // lasts 4 ms once timers follow each other: the last of a delay passes
  // in turns of the page's own, messages to itself. Each round of them
  // has its number, so a round ended early leaves no turns behind.
  var turns = new MessageChannel();
  var round = 0;
  function inTurns(deadline, then) {
    var mine = ++round;
    turns.port1.onmessage = function (event) {
      if (event.data !== mine) return;
      if (performance.now() >= deadline) then();
      else turns.port2.postMessage(mine);
    };
    turns.port2.postMessage(mine);
  }
  // A timer takes as much of a precise wait as it can without firing
  // after the deadline, by how late the timers have fired lately; turns
  // of the page's own take the rest. Timers set one from another's end:
  // from the fifth on, the browser makes each last 4 ms at least, so the
  // wait after a long delay sliced by the front spins instead. A wait
  // longer than a few milliseconds first has a timer of its own to the
  // last few: the browser lets a long timer fire later than a short one,
  // and by more. Gives the function that ends the wait early.
  var timersInChain = 0;
  var ChainedTimersAtMost = 3;
  var timerLate = 0.25;   // ms: how late a short timer fires, a running estimate
  var TimerMargin = 0.25; // ms kept to spare beyond it
  var ShortWaitMs = 3;    // the last of a long wait, on a short timer
  function precisely(deadline, then) {
    var done = false, timer;
    function finish() {
      if (done) return;
      done = true;
      clearTimeout(timer);
      ++round;  // no turn of this wait's is taken any more
      then();
    }
    function shortly() {
      var now = performance.now(), wait = Math.floor(deadline - now - timerLate - TimerMargin);
      var chained = timersInChain;
      timersInChain = 0;
      if (wait < 1 || chained > ChainedTimersAtMost) {
        // A late timer once (a busy moment) is forgotten over the next sleeps.
        timerLate = Math.max(0.1, timerLate * 0.9);
        return inTurns(deadline, finish);
      }
      timer = setTimeout(function () {
        var late = Math.min(2, Math.max(0, performance.now() - now - wait));
        // Quick to believe a later timer, slow to trust an earlier one.
        timerLate = late > timerLate ? (late + timerLate) / 2 : timerLate * 0.9 + late * 0.1;
        inTurns(deadline, finish);
      }, wait);
    }
    var first = Math.floor(deadline - performance.now() - ShortWaitMs);
    if (first >= 1 && timersInChain <= ChainedTimersAtMost) {
      timer = setTimeout(function () {
        ++timersInChain;
        shortly();
      }, first);
    } else {
      shortly();
    }
    return finish;
  }
  // The front's precise sleep: only a request to end ends it early.
  g.sleepUntil = function (deadline, wakeUp) {
    ending = precisely(deadline, function () {
      ending = null;
      wakeUp();
    });
  };
  // A delay's whole wait, to its end: the page hidden or shown again ends
  // it early too, so the front lets the game stand still, or goes on.
  g.delayUntil = function (deadline, wakeUp) {
    delaying = true;
    waiting = ending = precisely(deadline, function () {
      waiting = ending = null;
      wakeUp();
    });
  };
  // The game sleeps while the page is hidden (the front asks for that,
  // see holdSound); shown again, it looks at once. A delay's wait ends as
  // the page hides, for the front to see it.
  document.addEventListener('visibilitychange', function () {
    if (waiting && (!document.hidden || delaying)) Promise.resolve().then(waiting);
  });
  // The game is asked to end (Alt+F4): whatever it waits for, it ends at
  // once.
  function endWait() {
    if (ending) Promise.resolve().then(ending);
  }
  // Keys came (a key press, a pad's: pads.js): a game waiting for a key
  // goes on once the browser is done with what brought them.
  g.keyCame = function () {
    if (!wake) return;
    var go = wake;
    wake = null;
    Promise.resolve().then(go);
  };

  // --- keys ---
  // Keys the browser keeps while the game also gets them: reload, its
  // own full screen, its tools, and its Ctrl shortcuts.
  function browsersToo(event) {
    return event.code === 'F5' || event.code === 'F11' || event.code === 'F12' ||
           ((event.ctrlKey || event.metaKey) && !event.altKey);
  }
  function toggleFullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (game.requestFullscreen) game.requestFullscreen().catch(function () {});
  }
  document.getElementById('full-screen').addEventListener('click', function (event) {
    startSound();
    toggleFullScreen();
    event.currentTarget.blur();
  });
  document.addEventListener('pointerdown', startSound);
  // A key press for the game, as a keydown gives it (its code and key,
  // the modifiers as WebKeyDown takes them): what WebKeyDown says of it.
  // The game waiting for a key goes on once the browser is done with it.
  function giveKey(code, key, modifiers) {
    if (g.state !== 'running') return 0;
    Module.stringToUTF8(code || '', Module._WebKeyField(0), 64);
    Module.stringToUTF8(key || '', Module._WebKeyField(1), 64);
    var given = Module._WebKeyDown(modifiers);
    if (given === 1) g.keyCame();
    else if (given === 3) endWait();
    return given;
  }
  g.giveKey = giveKey;
  // Characters typed as text (a phone's keyboard), as the desktop's text
  // input gives them.
  function typeText(text) {
    if (g.state !== 'running') return;
    var given = false;
    for (var i = 0; i < text.length; ++i) {
      var c = text.codePointAt(i);
      if (c > 0xFFFF) ++i;
      given = Module._WebTyped(c) !== 0 || given;
    }
    if (given) g.keyCame();
  }
  // A phone's keyboard sends no code; the keys that type nothing it
  // names as the codes do.
  var NamedKeys = ['Backspace', 'Enter', 'Escape', 'Tab', 'ArrowUp', 'ArrowDown', 'ArrowLeft', 'ArrowRight'];
  document.addEventListener('keydown', function (event) {
    // Browsers let a page sound only after the player's first key or click.
    startSound();
    if (g.state !== 'running') return;
    var code = event.code || (NamedKeys.indexOf(event.key) >= 0 ? event.key : '');
    if (!code) {
      // A character the phone's keyboard typed; with no key named, the
      // text it types follows (beforeinput).
      if (Array.from(event.key || '').length === 1) {
        typeText(event.key);
        event.preventDefault();
      }
      return;
    }
    // A keyboard plays: the thumbs' keys go.
    if (event.target !== nameField) g.showTouch(false);
    var modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
                    (event.getModifierState('AltGraph') ? 8 : 0) | (event.getModifierState('NumLock') ? 16 : 0);
    var given = giveKey(code, event.key, modifiers);
    if (given === 2) {
      if (!event.repeat) toggleFullScreen();
      event.preventDefault();
      return;
    }
    if (given !== 0 && !browsersToo(event)) event.preventDefault();
  });

  // --- a name typed on a phone's own keyboard ---
  // While the game reads a name, a text field holds the focus where the
  // keys for thumbs show, so the phone's keyboard comes up (or comes at
  // a tap on the field); what it types goes to the game, and the field
  // stays empty.
  var nameField = document.getElementById('name-field');
  g.nameField = function (open) {
    g.typingName = open;
    body.classList.toggle('naming', open);
    nameField.value = '';
    if (open && body.classList.contains('touch')) nameField.focus({preventScroll: true});
    else if (!open && document.activeElement === nameField) nameField.blur();
  };
  nameField.addEventListener('beforeinput', function (event) {
    if (event.inputType === 'insertText' && event.data) {
      event.preventDefault();
      typeText(event.data);
    } else if (event.inputType === 'deleteContentBackward') {
      event.preventDefault();
      giveKey('Backspace', 'Backspace', 0);
    } else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') {
      event.preventDefault();
      giveKey('Enter', 'Enter', 0);
    }
  });
  // What a composition (a word the keyboard suggested) left in the field.
  function typeWhatIsLeft(event) {
    if (event.isComposing || !nameField.value) return;
    var text = nameField.value;
    nameField.value = '';
    typeText(text);
  }
  nameField.addEventListener('input', typeWhatIsLeft);
  nameField.addEventListener('compositionend', typeWhatIsLeft);

  // --- touch ---
  // The keys for thumbs show on a touch screen, or from the first touch
  // on; a key press or a pad (g.showTouch(false)) hides them again.
  var touchKeys = document.getElementById('touch');
  g.showTouch = function (shown) {
    if (body.classList.contains('touch') === shown) return;
    body.classList.toggle('touch', shown);
    fit();
  };
  if (window.matchMedia && matchMedia('(pointer: coarse)').matches) g.showTouch(true);
  document.addEventListener('pointerdown', function (event) {
    if (event.pointerType === 'touch') g.showTouch(true);
  }, true);
  // A key of the thumbs' keys goes as the keyboard's would: at once on a
  // press, or on a click where no press came first (a screen reader's).
  var pressed = null;
  function keyOfButton(button) {
    giveKey(button.dataset.code, button.dataset.key || button.dataset.code, 'shift' in button.dataset ? 1 : 0);
  }
  touchKeys.addEventListener('pointerdown', function (event) {
    var button = event.target.closest('button');
    if (!button) return;
    event.preventDefault();  // no focus taken from the name field, no text chosen
    pressed = button;
    keyOfButton(button);
  });
  touchKeys.addEventListener('click', function (event) {
    var button = event.target.closest('button');
    if (button && button !== pressed) keyOfButton(button);
    pressed = null;
  });
  // A swipe on the picture steers player one as the arrows do: one turn
  // a swipe, its way the way it went furthest, given once it has gone
  // SwipeMin CSS px.
  var SwipeMin = 24;
  var swipe = null;
  canvas.addEventListener('pointerdown', function (event) {
    if (event.pointerType === 'mouse') return;
    swipe = {id: event.pointerId, x: event.clientX, y: event.clientY};
  });
  canvas.addEventListener('pointermove', function (event) {
    if (!swipe || swipe.id !== event.pointerId) return;
    var dx = event.clientX - swipe.x, dy = event.clientY - swipe.y;
    if (Math.max(Math.abs(dx), Math.abs(dy)) < SwipeMin) return;
    swipe = null;
    giveKey(Math.abs(dx) > Math.abs(dy) ? (dx > 0 ? 'ArrowRight' : 'ArrowLeft') : (dy > 0 ? 'ArrowDown' : 'ArrowUp'),
            '', 0);
  });
  function swipeEnds(event) {
    if (swipe && swipe.id === event.pointerId) swipe = null;
  }
  canvas.addEventListener('pointerup', swipeEnds);
  canvas.addEventListener('pointercancel', swipeEnds);

  // --- the table carried between browsers and to the desktop game ---
  var tableSaid = document.getElementById('table-said');
  function sayOfTable(text) {
    tableSaid.textContent = text;
    tableSaid.hidden = false;
  }
  document.getElementById('save-table').addEventListener('click', function (event) {
    event.currentTarget.blur();
    var text = g.state === 'running' ? fileText('top 10.dat') : kept['top 10.dat'];
    if (text === null || text === undefined) return sayOfTable('There is no table to save yet.');
    var link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytesOf(text)], {type: 'application/octet-stream'}));
    link.download = 'TOP 10.DAT';
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(link.href); }, 0);
  });
  var tableFile = document.getElementById('table-file');
  document.getElementById('load-table').addEventListener('click', function (event) {
    event.currentTarget.blur();
    if (g.state !== 'running') return sayOfTable('The table can be loaded while the game runs.');
    tableFile.value = '';
    tableFile.click();
  });
  // A table file is at most this long: the reader's own limit.
  var TableBytesAtMost = 16 << 20;
  var TableToLoad = Folder + '/table to load';
  // What is wrong with bytes brought in as the table, by the game's own
  // reading of them, or '' when they are a table as it writes them.
  function tableProblem(bytes) {
    Module.FS.writeFile(TableToLoad, bytes);
    var line = Module._WebTableProblem();
    Module.FS.unlink(TableToLoad);
    return line === 0 ? '' : 'its line ' + line + ' is no name and score as the game writes them';
  }
  // The game's own reader judges the file (WebTableProblem): one it would
  // not read back as it writes a table is refused, and the table stays.
  g.loadTable = function (bytes) {
    return new Promise(function (resolve) {
      var problem = tableProblem(bytes);
      if (problem) {
        sayOfTable('That file is no high-score table: ' + problem + '. The table is as it was.');
        return resolve(false);
      }
      inFilesTurn(function () {
        takeStored('top 10.dat', textOf(bytes));
        kept['top 10.dat'] = null;  // kept anew as the turn ends
        sayOfTable('The table is loaded.');
        resolve(true);
      });
    });
  };
  tableFile.addEventListener('change', function () {
    var file = tableFile.files[0];
    if (!file) return;
    if (file.size > TableBytesAtMost) return sayOfTable('That file is no high-score table: it is far too long.');
    file.arrayBuffer().then(function (buffer) { g.loadTable(new Uint8Array(buffer)); });
  });

  // --- offline, and a new version at the next start ---
  // The worker keeps the site for playing offline. A new version found
  // while the page runs takes the worker's place at once, but the game
  // running goes on as it started (the page fetches nothing later): the
  // page says once that the new version is ready, for the next start.
  function updateReady() {
    if (g.updateReady) return;
    g.updateReady = true;
    document.getElementById('update-ready').hidden = false;
  }
  if ('serviceWorker' in navigator) {
    navigator.serviceWorker.register('service-worker.js').then(function (registration) {
      registration.addEventListener('updatefound', function () {
        if (navigator.serviceWorker.controller) updateReady();
      });
    }).catch(function () {});
    navigator.serviceWorker.ready.then(function () { g.offlineReady = true; });
  }

  // --- the program ---
  g.halted = function (exitCode) {
    g.exitCode = exitCode;
    g.state = 'ended';
    g.waitingForKey = false;
    g.endFilesTurn();
    document.body.classList.add('ended');
  };
  document.getElementById('again').addEventListener('click', function () { location.reload(); });
  window.Module = {
    preRun: [function () {
      var FS = Module.FS;
      FS.mkdir(Folder);
      FS.chdir(Folder);
      restoreFiles(FS);
      Module.addRunDependency('data files');
      Promise.all(data).then(function (files) {
        files.forEach(function (bytes, i) {
          // One that did not come is missing, as a file can be.
          if (bytes) FS.writeFile(Folder + '/' + DataFiles[i], new Uint8Array(bytes));
        });
        Module.removeRunDependency('data files');
      });
    }],
    onRuntimeInitialized: function () { g.state = 'running'; },
    print: function (text) { g.consoleWrite(text + '\n', -1, -1, false); },
    printErr: function (text) { g.consoleWrite(text + '\n', -1, -1, false); },
  };
})();
