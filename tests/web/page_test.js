// The browser build in headless Chromium: the built site (the folder given
// as the first argument) served on 127.0.0.1 and played with key presses.
// Every wait is on the page's state (window.glimbos, site/page.js): the
// game tells when it waits for a key.
//
//   node tests/web/page_test.js build-web/site
'use strict';
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const test = require('node:test');
const {serve, launch} = require('./harness.js');

const Site = path.resolve(process.argv[2] || 'build-web/site');
const References = path.resolve(__dirname, '../program/reference');

// TOP 10.DAT as the game and scorereset first write it.
const DefaultTable = [
  'TRACY   00200000', 'BOBBY   00180000', 'LOUIS   00160000', 'TRACY   00140000', 'BOBBY   00120000',
  'LOUIS   00100000', 'TRACY   00080000', 'BOBBY   00060000', 'LOUIS   00040000', 'TRACY   00020000',
];
const Lines = (rows) => rows.map((row) => row + '\r\n').join('');
// A tone of the PC timer: its clock over the whole divisor (1193182 div
// the frequency asked for).
const TimerHz = (divisor) => 1193182 / divisor;
const ClickHz = TimerHz(5965);  // 200 Hz

let server, browser, origin;

test.before(async () => {
  server = await serve([Site, References]);
  origin = 'http://127.0.0.1:' + server.address().port + '/';
  browser = await launch();
});

test.after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
});

// A page of its own (its own storage), whose storage holds the given
// files (name: bytes as a string of char codes 0 to 255) when it first
// loads, and the game on it waiting for the first key; setUp, when given,
// runs in the page before its own scripts.
async function openGame(files = {}, setUp = null, viewport = {width: 960, height: 600}) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  if (setUp) await page.evaluateOnNewDocument(setUp);
  await page.evaluateOnNewDocument((files) => {
    if (sessionStorage.getItem('seeded')) return;
    sessionStorage.setItem('seeded', '1');
    for (const [name, bytes] of Object.entries(files)) localStorage.setItem('glimbos/' + name, bytes);
  }, files);
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  await page.goto(origin);
  await untilKeyWait(page, 0);
  return page;
}

// Until the game has begun a wait for a key after the given count of them,
// read every key given and shown what it drew, or has ended.
async function untilKeyWait(page, after) {
  await page.waitForFunction(
      (after) => window.glimbos && (window.glimbos.state === 'ended' ||
          (window.glimbos.waitingForKey && window.glimbos.keyWaits > after && Module._WebBufferedBytes() === 0 &&
           Module._WebPictureCurrent())),
      {polling: 'raf', timeout: 20000}, after);
}

// One key press ("Shift+KeyZ" with Shift held), and the game's next wait
// for a key.
async function press(page, keys) {
  const before = await page.evaluate(() => window.glimbos.keyWaits);
  const held = keys.split('+');
  const key = held.pop();
  for (const modifier of held) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  for (const modifier of held.reverse()) await page.keyboard.up(modifier);
  await untilKeyWait(page, before);
}

// A key that types a character the US layout lacks, as a keyboard of
// another layout sends it.
async function typeCharacter(page, code, character) {
  const before = await page.evaluate(() => window.glimbos.keyWaits);
  const client = await page.createCDPSession();
  await client.send('Input.dispatchKeyEvent', {type: 'keyDown', code, key: character, text: character});
  await client.send('Input.dispatchKeyEvent', {type: 'keyUp', code, key: character});
  await client.detach();
  await untilKeyWait(page, before);
}

const state = (page) => page.evaluate(() => ({
  state: window.glimbos.state, exitCode: window.glimbos.exitCode, console: window.glimbos.consoleLines(),
}));
const stored = (page, name) => page.evaluate((name) => localStorage.getItem('glimbos/' + name), name);

// The pixels of the canvas against a reference picture, leaving out the
// boxes given (x, y, width, height): the first difference, or "".
async function differenceFrom(page, reference, leftOut = []) {
  return page.evaluate(async (reference, leftOut) => {
    const image = new Image();
    image.src = reference;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = 320;
    canvas.height = 200;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    const expected = context.getImageData(0, 0, 320, 200).data;
    const shown = window.glimbos.picture();
    for (let y = 0; y < 200; ++y) {
      for (let x = 0; x < 320; ++x) {
        if (leftOut.some(([bx, by, bw, bh]) => x >= bx && x < bx + bw && y >= by && y < by + bh)) continue;
        const i = 4 * (x + 320 * y);
        const a = shown.slice(i, i + 3).join(','), b = Array.from(expected.slice(i, i + 3)).join(',');
        if (a !== b) return 'at (' + x + ', ' + y + ') ' + a + ' where ' + reference + ' has ' + b;
      }
    }
    return '';
  }, reference, leftOut);
}

// Where the TOP 10 letters lie on the table screen; each pass paints them
// with other wall tiles.
const TopTenLetters = [56, 16, 208, 40];

// From the title: one player, TRACY, past the get-ready picture into play,
// and Esc to give up once the worm has moved.
async function playAndGiveUp(page) {
  await press(page, 'F1');
  await press(page, 'F1');
  const frames = await page.evaluate(() => window.glimbos.frames);
  await page.keyboard.press('Space');
  await page.waitForFunction((frames) => window.glimbos.frames > frames + 3, {polling: 'raf'}, frames);
  await press(page, 'Escape');
}

test('the title screen is the reference picture', async () => {
  const page = await openGame();
  assert.deepStrictEqual((await state(page)).console.slice(0, 6), [
    '  GLIMBOS  V1.18  ', 'Freeware: copy it, share it, and have fun with it!', '',
    'Looking for TOP 10.DAT... NOT found! Creating a new one.', 'Calculating Sprites...', 'Calculating Levels...',
  ]);
  assert.strictEqual(await differenceFrom(page, 'title.png'), '');
  assert.deepStrictEqual(page.errors, []);
  await page.browserContext().close();
});

test('a one-player game reaches play, gives up and shows the table', async () => {
  const page = await openGame();
  await playAndGiveUp(page);
  // Score 0 enters no table: the table screen shows at once.
  assert.strictEqual(await differenceFrom(page, 'table.png', [TopTenLetters]), '');
  assert.strictEqual(await stored(page, 'top 10.dat'), Lines(DefaultTable));
  assert.strictEqual(await stored(page, 'speed.dat'), '170');
  // Enter leaves the table for the title, Esc there quits with the credits.
  await press(page, 'Enter');
  assert.strictEqual(await differenceFrom(page, 'title.png'), '');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => window.glimbos.state === 'ended');
  assert.strictEqual((await state(page)).exitCode, 0);
  await page.browserContext().close();
});

// The page as the browser shows it (false) or hides it (true: another tab
// in front, the window minimised).
async function setHidden(page, hidden) {
  await page.evaluate((hidden) => {
    Object.defineProperty(document, 'hidden', {configurable: true, get: () => hidden});
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

test('the game sleeps while its page is hidden and goes on when it shows', async () => {
  const page = await openGame();
  await press(page, 'F1');
  await press(page, 'F1');
  const frames = await page.evaluate(() => window.glimbos.frames);
  await page.keyboard.press('Space');
  await page.waitForFunction((frames) => window.glimbos.frames > frames + 3, {polling: 'raf'}, frames);
  await setHidden(page, true);
  await page.waitForFunction(() => window.glimbos.sleeping, {polling: 'raf'});
  const asleep = await page.evaluate(() => window.glimbos.frames);
  await setHidden(page, false);
  await page.waitForFunction((asleep) => !window.glimbos.sleeping && window.glimbos.frames > asleep + 3,
                             {polling: 'raf'}, asleep);
  await press(page, 'Escape');
  assert.strictEqual(await differenceFrom(page, 'table.png', [TopTenLetters]), '');
  await page.browserContext().close();
});

test('Alt+Enter and the button switch full screen, and the game gets no key', async () => {
  const page = await openGame();
  const altEnter = async () => {
    await page.keyboard.down('Alt');
    await page.keyboard.press('Enter');
    await page.keyboard.up('Alt');
  };
  await altEnter();
  await page.waitForFunction(() => document.fullscreenElement === document.getElementById('game'));
  await altEnter();
  await page.waitForFunction(() => document.fullscreenElement === null);
  await page.click('#full-screen');
  await page.waitForFunction(() => document.fullscreenElement === document.getElementById('game'));
  // No click: the title took no key; the picture is the title still.
  assert.deepStrictEqual(await page.evaluate(() => window.glimbos.tones), []);
  assert.strictEqual(await differenceFrom(page, 'title.png'), '');
  await page.browserContext().close();
});

// Alt+F4 ends the game as closing the window does, at once: exit code 0,
// no credits. The title waits for a key, play in its delays.
test('Alt+F4 ends the game at once, on the title and in play', async () => {
  for (const screen of ['title', 'play']) {
    const page = await openGame();
    if (screen === 'play') {
      await press(page, 'F1');
      await press(page, 'F1');
      const frames = await page.evaluate(() => window.glimbos.frames);
      await page.keyboard.press('Space');
      await page.waitForFunction((frames) => window.glimbos.frames > frames + 3, {polling: 'raf'}, frames);
    }
    await page.keyboard.down('Alt');
    await page.keyboard.press('F4');
    await page.keyboard.up('Alt');
    await page.waitForFunction(() => window.glimbos.state === 'ended', {timeout: 5000});
    const ended = await state(page);
    assert.strictEqual(ended.exitCode, 0, screen);
    assert.ok(!ended.console.some((line) => line.includes('PROGRAMMING:')), screen + ': ' + ended.console.join('\n'));
    await page.browserContext().close();
  }
});

test('the clicks sound at 200 Hz for 10 ms', async () => {
  const page = await openGame();
  // The speed screen: F3 and Enter are both confirmed with a click.
  await press(page, 'F3');
  await press(page, 'Enter');
  const tones = await page.evaluate(() => window.glimbos.tones);
  assert.strictEqual(tones.length, 2);
  for (const tone of tones) {
    assert.ok(Math.abs(tone.hz - ClickHz) < 1e-9, 'the tone is ' + tone.hz + ' Hz');
    assert.strictEqual(tone.ms, 10);
  }
  await page.browserContext().close();
});

test('a name entered is kept in the exact bytes the desktop writes, over a reload', async () => {
  // The last place holds a score below 0, so a game given up at once enters it.
  const table = DefaultTable.slice(0, 9).concat(['LOUIS   -0000001']);
  const page = await openGame({'top 10.dat': Lines(table)});
  await playAndGiveUp(page);
  // The name entry opens with the fanfare: 100, 200, 300 and 450 Hz.
  const fanfare = (await page.evaluate(() => window.glimbos.tones)).slice(-4);
  assert.deepStrictEqual(fanfare.map((tone) => [tone.hz, tone.ms]), [
    [TimerHz(11931), 100], [TimerHz(5965), 100], [TimerHz(3977), 100], [TimerHz(2651), 200],
  ]);
  await press(page, 'Shift+KeyZ');
  await press(page, 'KeyO');
  await typeCharacter(page, 'BracketLeft', 'ë');
  await press(page, 'KeyX');
  await press(page, 'Backspace');
  await press(page, 'Space');
  await press(page, 'Shift+KeyM');
  await press(page, 'Enter');
  // e diaeresis is 137 in code page 437; the name is filled to 8 places.
  const expected = Lines(DefaultTable.slice(0, 9).concat(['Zo\x89 M   00000000']));
  assert.strictEqual(await stored(page, 'top 10.dat'), expected);

  await page.reload();
  await untilKeyWait(page, 0);
  assert.strictEqual((await state(page)).console[3], 'Looking for TOP 10.DAT... found!');
  assert.strictEqual(await stored(page, 'top 10.dat'), expected);
  const read = await page.evaluate(() => Array.from(Module.FS.readFile('/glimbos/top 10.dat')));
  assert.deepStrictEqual(read, Array.from(Buffer.from(expected, 'latin1')));
  await page.browserContext().close();
});

// The 8 x 8 pixels (RGB) of a board cell, in the page.
function cellPixels(column, row) {
  const shown = window.glimbos.picture(), pixels = [];
  for (let y = 8 * row; y < 8 * row + 8; ++y)
    for (let x = 8 * column; x < 8 * column + 8; ++x)
      pixels.push(...shown.slice(4 * (x + 320 * y), 4 * (x + 320 * y) + 3));
  return pixels;
}
// In the page: whether worm one's body (its cell's pixels) shows below
// its start row and worm two's above its own, each on the side its head
// started on.
function wormsTurned(bodyOne, bodyTwo) {
  const shown = window.glimbos.picture();
  const showing = (column, row, pixels) => {
    for (let i = 0; i < 64; ++i) {
      const at = 4 * (8 * column + (i % 8) + 320 * (8 * row + Math.floor(i / 8)));
      for (let c = 0; c < 3; ++c) if (shown[at + c] !== pixels[3 * i + c]) return false;
    }
    return true;
  };
  let one = false, two = false;
  for (let row = 0; row < 25; ++row)
    for (let column = 0; column < 33; ++column) {
      one = one || (row > 6 && column >= 5 && showing(column, row, bodyOne));
      two = two || (row < 18 && column <= 27 && showing(column, row, bodyTwo));
    }
  return one && two;
}
const cellOf = (page, column, row) => page.evaluate(cellPixels, column, row);
// The side panel's lives of player one and two (two digits at x 284, 47
// rows below the top of each player's block), as pixels.
const livesShown = (page) => page.evaluate(() => {
  const shown = window.glimbos.picture();
  return [47, 147].map((top) => {
    const pixels = [];
    for (let y = top; y < top + 10; ++y) pixels.push(...shown.slice(4 * (284 + 320 * y), 4 * (304 + 320 * y)));
    return pixels.join();
  });
});

// Level 1's worms at the start: worm one's tail, body and head from column
// 3 on row 6 heading right, worm two's head, body and tail from column 27
// on row 18 heading left.
const StartCells = [[3, 6], [4, 6], [5, 6], [27, 18], [28, 18], [29, 18]];
// On the name entry: the player's number, and the score from its sixth
// digit on (a 1 there is narrower, and moves what follows); the name.
const PlayerNumber = [116, 60, 14, 10], ScoreTail = [186, 70, 24, 10], NameLine = [80, 100, 120, 10];

// Guards two players in the page as on the desktop: the page's keys reach
// both key sets in the same moment (the arrows, w), a character taken by
// player one is refused to player two, a crash starts the level over for
// both, and both names are kept in the table's exact bytes. Left out: that
// nothing moves in the pause (only a wait of some time could show it).
test('a two-player game: both key sets steer, a crash starts over, both names enter the table', async () => {
  // Every place lies below 0, so both players of a game enter the table;
  // speed 230 (a step each 71 ms) keeps the run into the walls short.
  const low = Array.from({length: 10}, (_, i) => 'LOW' + (i + 1) + (i < 9 ? '    ' : '   ') + '-0000001');
  const page = await openGame({'top 10.dat': Lines(low), 'speed.dat': '230'});
  await press(page, 'F2');
  await press(page, 'F1');
  // TRACY is taken: F1 is refused, and F3 gives player two LOUIS.
  await press(page, 'F1');
  await press(page, 'F3');
  const start = await Promise.all(StartCells.map(([column, row]) => cellOf(page, column, row)));
  const bodyOne = start[1], bodyTwo = start[4];
  assert.notDeepStrictEqual(bodyTwo, bodyOne, 'player two plays another character than TRACY');
  const livesAtStart = await livesShown(page);

  // Worm one turns down with the arrow key and worm two up with w at once;
  // once both bodies have left their rows, the pause holds them.
  await page.keyboard.press('Space');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('KeyW');
  await page.waitForFunction(wormsTurned, {polling: 'raf', timeout: 10000}, bodyOne, bodyTwo)
      .catch(() => assert.fail('worm one never headed down with worm two up'));
  await press(page, 'KeyP');
  assert.ok(await page.evaluate(wormsTurned, bodyOne, bodyTwo), 'held in the pause: worm one down, worm two up');

  // On again, into the walls: the next wait is the get-ready of a new
  // attempt, both worms laid out at the start again, and a life fewer for
  // the one that crashed (or for both).
  await press(page, 'KeyP');
  assert.deepStrictEqual(await Promise.all(StartCells.map(([column, row]) => cellOf(page, column, row))), start,
                         'both worms back at the start');
  const livesAfter = await livesShown(page);
  assert.ok(livesAfter[0] !== livesAtStart[0] || livesAfter[1] !== livesAtStart[1], 'a life lost');

  // Esc ends the game for both; each enters a name, player one first.
  const frames = await page.evaluate(() => window.glimbos.frames);
  await page.keyboard.press('Space');
  await page.waitForFunction((frames) => window.glimbos.frames > frames + 3, {polling: 'raf'}, frames);
  await press(page, 'Escape');
  await press(page, 'Shift+KeyA');
  await press(page, 'KeyN');
  await press(page, 'KeyN');
  // Either worm may have eaten an item on its way: a score of 0 or 100.
  assert.strictEqual(await differenceFrom(page, 'name_entry.png', [ScoreTail]), '');
  await press(page, 'Enter');
  assert.strictEqual(await differenceFrom(page, 'name_entry.png', [PlayerNumber, ScoreTail, NameLine]), '');
  assert.notStrictEqual(await differenceFrom(page, 'name_entry.png', [ScoreTail, NameLine]), '',
                        'player two\'s entry');
  await press(page, 'Shift+KeyB');
  await press(page, 'KeyO');
  await press(page, 'KeyB');
  await press(page, 'Enter');
  // Both in the table, in the file's exact bytes, in the order of their
  // scores; player one's first when they are equal.
  const tables = [
    ['Ann     00000000', 'Bob     00000000'], ['Ann     00000100', 'Bob     00000000'],
    ['Bob     00000100', 'Ann     00000000'], ['Ann     00000100', 'Bob     00000100'],
  ].map((top) => Lines(top.concat(low.slice(0, 8))));
  const written = await stored(page, 'top 10.dat');
  assert.ok(tables.includes(written), 'the table kept is\n' + written);
  await press(page, 'Enter');
  assert.strictEqual(await differenceFrom(page, 'title.png'), '');
  assert.deepStrictEqual(page.errors, []);
  await page.browserContext().close();
});

test('two tabs of the game each keep their entry, as two games in one folder do', async () => {
  // Two places below 0: each tab's game, given up at once, enters one.
  const table = DefaultTable.slice(0, 8).concat(['LOUIS   -0000001', 'TRACY   -0000002']);
  const first = await openGame({'top 10.dat': Lines(table)});
  const second = await first.browserContext().newPage();
  await second.goto(origin);
  await untilKeyWait(second, 0);

  await first.bringToFront();
  await playAndGiveUp(first);
  await press(first, 'KeyA');
  await press(first, 'Enter');
  // The second tab's game started before that entry and reads it now.
  await second.bringToFront();
  await playAndGiveUp(second);
  await press(second, 'KeyB');
  await press(second, 'Enter');
  assert.strictEqual(await stored(second, 'top 10.dat'),
                     Lines(DefaultTable.slice(0, 8).concat(['a       00000000', 'b       00000000'])));
  await first.browserContext().close();
});

test('on a desktop the picture is the largest 4:3 box the window allows', async () => {
  // Window size and the picture in it (the text beside or below).
  const cases = [[1366, 768, 1024, 768], [960, 600, 800, 600], [1024, 768, 1024, 768], [800, 900, 800, 600]];
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(origin);
  await untilKeyWait(page, 0);
  for (const [width, height, pictureWidth, pictureHeight] of cases) {
    await page.setViewport({width, height});
    await page.waitForFunction((w) => document.getElementById('screen').getBoundingClientRect().width === w, {}, pictureWidth)
        .catch(() => {});
    const picture = await box(page, '#screen');
    assert.deepStrictEqual([picture.width, picture.height, picture.y], [pictureWidth, pictureHeight, 0],
                           'in ' + width + ' x ' + height);
    assert.ok(picture.x >= 0 && picture.x + picture.width <= width, 'in ' + width + ' x ' + height);
  }
  await context.close();
});

test('the speed screen and level 1 under the get-ready picture are the reviewed pictures', async () => {
  // The speed screen's reference shows speed 300.
  const page = await openGame({'speed.dat': '300'});
  await press(page, 'F3');
  assert.strictEqual(await differenceFrom(page, 'speed.png'), '');
  await press(page, 'Enter');
  // One player, BOBBY, as the reference shows.
  await press(page, 'F1');
  await press(page, 'F2');
  // Level 1's walls are the ring of the board, each cell one wall tile
  // of the twelve, whichever the pick gave this attempt.
  const ring = [[0, 0, 264, 8], [0, 192, 264, 8], [0, 0, 8, 200], [256, 0, 8, 200]];
  assert.strictEqual(await differenceFrom(page, 'level1.png', ring), '');
  const tiles = await page.evaluate(() => {
    const shown = window.glimbos.picture(), tiles = new Set();
    for (let row = 0; row < 25; ++row)
      for (let column = 0; column < 33; ++column) {
        if (row !== 0 && row !== 24 && column !== 0 && column !== 32) continue;
        const cell = [];
        for (let y = 0; y < 8; ++y)
          for (let x = 0; x < 8; ++x) cell.push(shown.slice(4 * (8 * column + x + 320 * (8 * row + y)), 4 * (8 * column + x + 320 * (8 * row + y)) + 3).join());
        tiles.add(cell.join(';'));
      }
    return [...tiles].map((tile) => new Set(tile.split(';')).size);
  });
  assert.strictEqual(tiles.length, 1, 'the walls show ' + tiles.length + ' different tiles');
  assert.ok(tiles[0] > 1, 'the wall tile is one colour');
  await page.browserContext().close();
});

test('the key buffer holds 15 keys and drops the 16th, as the PC\'s does', async () => {
  const page = await openGame();
  await press(page, 'F3');
  const before = await page.evaluate(() => window.glimbos.keyWaits);
  // Sixteen + at once, faster than the speed screen reads them.
  const buffered = await page.evaluate(() => {
    for (let i = 0; i < 16; ++i) window.glimbos.giveKey('Equal', '+', 1);
    return Module._WebBufferedBytes();
  });
  assert.strictEqual(buffered, 15);
  await untilKeyWait(page, before);
  await press(page, 'Enter');
  assert.strictEqual(await stored(page, 'speed.dat'), '185');
  await page.browserContext().close();
});

// Sprites of the sheet (SPRITES.DAT: rows of 249 bytes) by where they lie
// on it, as data/ draws them: width, height, x and y on the sheet.
const SheetSprites = {stop: [33, 34, 0, 0], cross: [21, 12, 195, 0]};
// The sixteen first colours of the VGA palette.
const VgaColours = [
  [0, 0, 0], [0, 0, 170], [0, 170, 0], [0, 170, 170], [170, 0, 0], [170, 0, 170], [170, 85, 0], [170, 170, 170],
  [85, 85, 85], [85, 85, 255], [85, 255, 85], [85, 255, 255], [255, 85, 85], [255, 85, 255], [255, 255, 85],
  [255, 255, 255],
];
// In the page: whether the picture shows the sheet's sprite at (x, y), its
// pixels of the board's background (21) left as they were: every pixel of
// one sheet colour in one colour on the canvas, two sheet colours never in
// one, and the first sixteen in the VGA palette's.
async function spriteShown([width, height, sheetX, sheetY], x, y, vga) {
  const sheet = new Uint8Array(await (await fetch('SPRITES.DAT')).arrayBuffer());
  const shown = window.glimbos.picture(), byIndex = new Map(), byColour = new Map();
  for (let dy = 0; dy < height; ++dy)
    for (let dx = 0; dx < width; ++dx) {
      const index = sheet[(sheetY + dy) * 249 + sheetX + dx];
      if (index === 21) continue;
      const at = 4 * (x + dx + 320 * (y + dy)), colour = shown.slice(at, at + 3).join();
      if (index < 16 && colour !== vga[index].join()) return false;
      if ((byIndex.get(index) || colour) !== colour || (byColour.get(colour) ?? index) !== index) return false;
      byIndex.set(index, colour);
      byColour.set(colour, index);
    }
  return byIndex.size > 1;
}

// A reference picture's palette ([r, g, b] each) and pixels (indices),
// read from its PNG: 8-bit indexed, not interlaced.
function readIndexedPng(name) {
  const file = fs.readFileSync(path.join(References, name));
  let at = 8, palette = [], data = [], width = 0, height = 0;
  while (at < file.length) {
    const length = file.readUInt32BE(at), type = file.toString('latin1', at + 4, at + 8);
    const body = file.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      assert.deepStrictEqual([body[8], body[9], body[12]], [8, 3, 0], name + ' is not 8-bit indexed');
    }
    if (type === 'PLTE') for (let i = 0; i + 2 < length; i += 3) palette.push([body[i], body[i + 1], body[i + 2]]);
    if (type === 'IDAT') data.push(body);
    at += 12 + length;
  }
  const rows = zlib.inflateSync(Buffer.concat(data)), indices = new Uint8Array(width * height);
  for (let y = 0; y < height; ++y) {
    const filter = rows[y * (width + 1)];
    for (let x = 0; x < width; ++x) {
      const raw = rows[y * (width + 1) + 1 + x];
      const left = x > 0 ? indices[y * width + x - 1] : 0, up = y > 0 ? indices[(y - 1) * width + x] : 0;
      const corner = x > 0 && y > 0 ? indices[(y - 1) * width + x - 1] : 0;
      const paeth = () => {
        const p = left + up - corner, pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - corner);
        return pa <= pb && pa <= pc ? left : pb <= pc ? up : corner;
      };
      const predicted = [0, left, up, (left + up) >> 1, filter === 4 ? paeth() : 0][filter];
      indices[y * width + x] = (raw + predicted) & 255;
    }
  }
  return {palette, indices};
}

// The pause at the first step of level 1 against reference/pause.png,
// in the page's colours: the walls of any of the twelve tiles, and the
// item, which the reference leaves out, any of the ten on any one free
// cell, under the stop sign where the two meet. "" or what differs.
function pauseDifference(shown, sheet) {
  const pause = readIndexedPng('pause.png');
  const colour = (index) => pause.palette[index].join();
  const sheetAt = (x, y) => sheet[x + 249 * y];
  const tile = ([sheetX, sheetY]) => Array.from({length: 64}, (_, i) => sheetAt(sheetX + i % 8, sheetY + (i >> 3)));
  const walls = [[112, 52], [112, 61], [120, 52], [120, 61], [128, 52], [128, 61],
                 [136, 52], [136, 61], [144, 52], [144, 61], [152, 52], [152, 61]].map(tile);
  const items = Array.from({length: 10}, (_, i) => tile([112 + 8 * i, 70]));
  const [stopWidth, stopHeight] = SheetSprites.stop, stopX = 115, stopY = 83;
  const underStop = (x, y) => x >= stopX && x < stopX + stopWidth && y >= stopY && y < stopY + stopHeight &&
                              sheetAt(x - stopX, y - stopY) !== 21;
  const ring = (x, y) => x < 264 && (x < 8 || x >= 256 || y < 8 || y >= 192);
  let first = '';
  for (const wall of walls) {
    const expected = (x, y) => colour(ring(x, y) ? wall[x % 8 + 8 * (y % 8)] : pause.indices[x + 320 * y]);
    // Where the picture differs, it must be one free board cell: the item's.
    const cells = new Set();
    for (let y = 0; y < 200; ++y)
      for (let x = 0; x < 320; ++x) {
        if (shown[x + 320 * y] === expected(x, y)) continue;
        cells.add((x >> 3) + ',' + (y >> 3));
        if (!first) first = 'at (' + x + ', ' + y + ') ' + shown[x + 320 * y] + ' where pause.png has ' + expected(x, y);
      }
    if (cells.size === 0) return '';
    if (cells.size > 1) continue;
    const [column, row] = [...cells][0].split(',').map(Number);
    if (column < 1 || column > 31 || row < 1 || row > 23) continue;
    const holds = (item) => {
      for (let i = 0; i < 64; ++i) {
        const x = 8 * column + i % 8, y = 8 * row + (i >> 3);
        if (shown[x + 320 * y] !== (underStop(x, y) ? expected(x, y) : colour(item[i]))) return false;
      }
      return true;
    };
    if (items.some(holds)) return '';
  }
  return first || 'no item of the ten';
}

// The picture shown, one "r,g,b" per pixel.
const shownColours = async (page) => {
  const rgba = await page.evaluate(() => window.glimbos.picture());
  return Array.from({length: 320 * 200}, (_, i) => rgba.slice(4 * i, 4 * i + 3).join());
};

test('the selections with their crosses and the pause are the reviewed pictures', async () => {
  // The slowest speed: p must come before the first step, 301 ms on.
  const page = await openGame({'speed.dat': '0'});
  // Two players: player one's selection is player two's but for its
  // label and the cross player one then puts on TRACY; player two's
  // stands as reviewed.
  const label = [90, 85, 62, 9], crossOnTracy = [151, 98, 21, 12];
  await press(page, 'F2');
  assert.strictEqual(await differenceFrom(page, 'selection.png', [label, crossOnTracy]), '');
  await press(page, 'F1');
  assert.strictEqual(await differenceFrom(page, 'selection.png'), '');
  // Player two takes LOUIS: a cross on that row too, for a moment.
  await page.keyboard.press('F3');
  await page.waitForFunction(spriteShown, {polling: 'raf', timeout: 5000}, SheetSprites.cross, 151, 128, VgaColours)
      .catch(() => assert.fail('no cross on LOUIS'));
  await untilKeyWait(page, await page.evaluate(() => window.glimbos.keyWaits));
  // Give up the two-player game from its first level; then BOBBY alone,
  // paused before the first step.
  await page.keyboard.press('Space');
  await press(page, 'Escape');
  await press(page, 'Enter');
  assert.strictEqual(await differenceFrom(page, 'title.png'), '');
  await press(page, 'F1');
  await press(page, 'F2');
  await page.keyboard.press('Space');
  await press(page, 'KeyP');
  const sheet = fs.readFileSync(path.join(Site, 'SPRITES.DAT'));
  assert.strictEqual(pauseDifference(await shownColours(page), sheet), '');
  // p again: the stop sign goes, the board as it was under it.
  await press(page, 'KeyP');
  assert.ok(!(await page.evaluate(spriteShown, SheetSprites.stop, 115, 83, VgaColours)), 'the stop sign stays');
  await page.browserContext().close();
});

// A phone held upright: 390 x 844 CSS px, touch.
const Phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
const TouchKeys = ['F1', 'F2', 'F3', 'F4', 'Esc', 'Enter', 'Space', 'p', '+', '-', 'Up', 'Down', 'Left', 'Right'];
// The button a screen reader finds by that name, or null.
const touchKey = (page, name) => page.$('aria/' + name + '[role="button"]');
const box = (page, selector) => page.$eval(selector, (element) => {
  const {x, y, width, height} = element.getBoundingClientRect();
  return {x, y, width, height};
});

async function tap(page, name) {
  const before = await page.evaluate(() => window.glimbos.keyWaits);
  const button = await touchKey(page, name);
  assert.ok(button, 'no button named ' + name);
  await button.tap();
  await untilKeyWait(page, before);
}

// A swipe across the picture's middle, the given CSS px along and down.
async function swipe(page, dx, dy) {
  const {x, y, width, height} = await box(page, '#screen');
  const [x0, y0] = [x + width / 2, y + height / 2];
  await page.touchscreen.touchStart(x0, y0);
  for (let i = 1; i <= 4; ++i) await page.touchscreen.touchMove(x0 + dx * i / 4, y0 + dy * i / 4);
  await page.touchscreen.touchEnd();
}

// In the page: whether a cell of the board shows the 8 x 8 pixels given,
// on a row that passes the test.
function bodyShown(pixels, rowTest) {
  const shown = window.glimbos.picture();
  const at = (column, row) => {
    for (let i = 0; i < 64; ++i) {
      const p = 4 * (8 * column + (i % 8) + 320 * (8 * row + Math.floor(i / 8)));
      for (let c = 0; c < 3; ++c) if (shown[p + c] !== pixels[3 * i + c]) return false;
    }
    return true;
  };
  const test = new Function('row', 'return ' + rowTest);
  for (let row = 0; row < 25; ++row)
    for (let column = 0; column < 33; ++column) if (test(row) && at(column, row)) return true;
  return false;
}

test('on a phone the picture takes the whole width, the keys for thumbs below it', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(Phone);
  await page.goto(origin);
  await untilKeyWait(page, 0);
  // 4:3 in whole device pixels: within one of 292.5 CSS px high.
  const picture = await box(page, '#screen');
  assert.deepStrictEqual([picture.x, picture.y, picture.width], [0, 0, 390]);
  assert.ok(Math.abs(picture.height - 292.5) < 1, 'the picture is ' + picture.height + ' high');
  for (const name of TouchKeys) {
    const button = await touchKey(page, name);
    assert.ok(button, 'no button named ' + name);
    assert.strictEqual(await button.evaluate((element) => element.tagName), 'BUTTON');
    const {x, y, width, height} = await button.boundingBox();
    assert.ok(width >= 40 && height >= 40, name + ' is ' + width + ' x ' + height);
    assert.ok(y >= picture.height && y + height <= Phone.height && x >= 0 && x + width <= Phone.width,
              name + ' at ' + [x, y] + ' covers the picture or lies off the screen');
  }
  await context.close();
});

test('on a phone on its side the picture is as high as the screen, the keys for thumbs beside it', async () => {
  const Side = {width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(Side);
  await page.goto(origin);
  await untilKeyWait(page, 0);
  const picture = await box(page, '#screen');
  assert.deepStrictEqual([picture.y, picture.height], [0, 390]);
  assert.ok(Math.abs(picture.width - 520) < 1 && Math.abs(picture.x - 162) < 1, 'the picture at ' + picture.x);
  for (const name of TouchKeys) {
    const {x, y, width, height} = await (await touchKey(page, name)).boundingBox();
    assert.ok(width >= 40 && height >= 40, name + ' is ' + width + ' x ' + height);
    assert.ok(y >= 0 && y + height <= Side.height && x >= 0 && x + width <= Side.width, name + ' off the screen');
  }
  await context.close();
});

test('on a phone, taps and swipes play: F1, F1, Space, the d-pad, a swipe, and Esc', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(Phone);
  await page.goto(origin);
  await untilKeyWait(page, 0);
  await tap(page, 'F1');
  await tap(page, 'F1');
  const body = await cellOf(page, 4, 6);
  // Worm one starts on row 6 heading right: Up takes it towards the top.
  let waits = await page.evaluate(() => window.glimbos.keyWaits);
  await (await touchKey(page, 'Space')).tap();
  await (await touchKey(page, 'Up')).tap();
  await page.waitForFunction(bodyShown, {polling: 'raf', timeout: 10000}, body, 'row < 4')
      .catch(() => assert.fail('Up never turned the worm up'));
  // Into the wall: the next attempt's get-ready. A swipe down turns it down.
  await untilKeyWait(page, waits);
  waits = await page.evaluate(() => window.glimbos.keyWaits);
  await (await touchKey(page, 'Space')).tap();
  await swipe(page, 10, 120);
  await page.waitForFunction(bodyShown, {polling: 'raf', timeout: 10000}, body, 'row > 8')
      .catch(() => assert.fail('the swipe never turned the worm down'));
  // Esc gives up; a score of 0 enters no table, which shows at once.
  await tap(page, 'Esc');
  assert.strictEqual(await differenceFrom(page, 'table.png', [TopTenLetters]), '');
  assert.deepStrictEqual(page.errors || [], []);
  await context.close();
});

test('on a phone a name typed on its own keyboard enters the table in the desktop\'s bytes', async () => {
  const table = DefaultTable.slice(0, 9).concat(['LOUIS   -0000001']);
  const page = await openGame({'top 10.dat': Lines(table)}, null, Phone);
  await tap(page, 'F1');
  await tap(page, 'F1');
  const frames = await page.evaluate(() => window.glimbos.frames);
  await (await touchKey(page, 'Space')).tap();
  await page.waitForFunction((frames) => window.glimbos.frames > frames + 3, {polling: 'raf'}, frames);
  await tap(page, 'Esc');
  // The name entry: the field for the phone's keyboard has the focus.
  assert.strictEqual(await page.evaluate(() => document.activeElement.id), 'name-field');
  // The phone's keyboard: text with no key behind it, and the keys that
  // type nothing named without a code.
  const client = await page.createCDPSession();
  const typed = async (send) => {
    const before = await page.evaluate(() => window.glimbos.keyWaits);
    await send();
    await untilKeyWait(page, before);
  };
  const named = (key, code) => typed(async () => {
    await client.send('Input.dispatchKeyEvent', {type: 'rawKeyDown', key, windowsVirtualKeyCode: code});
    await client.send('Input.dispatchKeyEvent', {type: 'keyUp', key, windowsVirtualKeyCode: code});
  });
  await typed(() => client.send('Input.insertText', {text: 'Zo'}));
  await typed(() => client.send('Input.insertText', {text: '\u00eb'}));
  await typed(() => client.send('Input.insertText', {text: 'x'}));
  await named('Backspace', 8);
  await typed(() => client.send('Input.insertText', {text: ' M'}));
  assert.strictEqual(await page.evaluate(() => document.getElementById('name-field').value), '');
  await named('Enter', 13);
  await client.detach();
  assert.strictEqual(await stored(page, 'top 10.dat'), Lines(DefaultTable.slice(0, 9).concat(['Zo\x89 M   00000000'])));
  // The table shows; the field is gone, and the keys for thumbs stayed.
  assert.strictEqual(await page.evaluate(() => document.getElementById('name-field').offsetParent), null);
  assert.ok(await touchKey(page, 'Enter'));
  assert.deepStrictEqual(page.errors, []);
  await page.browserContext().close();
});

test('the keys for thumbs show on a touch screen, go at a key press and come back at a touch', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 960, height: 600, hasTouch: true});
  await page.goto(origin);
  await untilKeyWait(page, 0);
  assert.ok(await touchKey(page, 'F1'), 'no keys for thumbs on a touch screen');
  await press(page, 'F4');
  assert.strictEqual(await touchKey(page, 'F1'), null, 'keys for thumbs after a key press');
  // The table took F4 from the keyboard.
  assert.strictEqual(await differenceFrom(page, 'table.png', [TopTenLetters]), '');
  await page.touchscreen.tap(10, 10);
  await page.waitForFunction(() => document.body.classList.contains('touch'));
  assert.ok(await touchKey(page, 'Enter'), 'no keys for thumbs after a touch');
  await context.close();
});

test('the manifest names the game, its icons and how it shows when installed', async () => {
  const page = await openGame();
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    const manifest = await (await fetch(link.href)).json();
    for (const icon of manifest.icons) {
      const image = new Image();
      image.src = new URL(icon.src, link.href).href;
      await image.decode();
      icon.drawn = image.naturalWidth + 'x' + image.naturalHeight;
    }
    return manifest;
  });
  assert.strictEqual(manifest.name, 'GLIMBOS');
  assert.strictEqual(manifest.short_name, 'GLIMBOS');
  assert.ok(['standalone', 'fullscreen'].includes(manifest.display), manifest.display);
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
  assert.deepStrictEqual(manifest.icons.map((icon) => [icon.sizes, icon.type, icon.drawn]),
                         [['192x192', 'image/png', '192x192'], ['512x512', 'image/png', '512x512']]);
  await page.browserContext().close();
});

// The site served from a folder of its own (a copy, for a new version to
// be put in), on a server of its own that can be stopped, and the game
// opened on it in a page of its own, waiting for its first key.
async function ownSite() {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'glimbos-site-'));
  fs.cpSync(Site, folder, {recursive: true});
  const own = await serve([folder]);
  const at = 'http://127.0.0.1:' + own.address().port + '/';
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({width: 960, height: 600});
  await page.goto(at);
  await untilKeyWait(page, 0);
  return {
    folder, page,
    stop: () => { own.close(); own.closeAllConnections(); },
    close: async () => {
      await context.close();
      fs.rmSync(folder, {recursive: true, force: true});
    },
  };
}
// A reference picture as a URL that needs no server.
const referenceData = (name) => 'data:image/png;base64,' + fs.readFileSync(path.join(References, name)).toString('base64');

test('with the server stopped, a reload shows the title', async () => {
  const site = await ownSite();
  const page = site.page;
  await page.waitForFunction(() => window.glimbos.offlineReady === true);
  site.stop();
  await page.reload();
  await untilKeyWait(page, 0);
  assert.strictEqual(await differenceFrom(page, referenceData('title.png')), '');
  await site.close();
});

test('a new version is said once to be ready, leaves the game running and replaces the old cache', async () => {
  const site = await ownSite();
  const page = site.page;
  await page.waitForFunction(() => window.glimbos.offlineReady === true && navigator.serviceWorker.controller);
  // A new version of the site, found while a game runs.
  const worker = path.join(site.folder, 'service-worker.js');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/var Version = '[^']*'/, "var Version = 'next'"));
  await press(page, 'F1');
  const waits = await page.evaluate(() => { window.sameGame = true; return window.glimbos.keyWaits; });
  await page.evaluate(() => navigator.serviceWorker.getRegistration().then((registration) => registration.update()));
  await page.waitForFunction(() => window.glimbos.updateReady === true);
  assert.strictEqual(await page.evaluate(() => document.getElementById('update-ready').hidden), false);
  // The old version's cache goes; the game goes on in the same page.
  await page.waitForFunction(async () => (await caches.keys()).join() === 'glimbos-next', {polling: 100});
  assert.strictEqual(await page.evaluate(() => window.glimbos.keyWaits), waits);
  await press(page, 'F1');
  assert.deepStrictEqual(await page.evaluate(() => [window.sameGame, window.glimbos.state]), [true, 'running']);
  // The next start is the new version's, from its cache alone.
  site.stop();
  await page.reload();
  await untilKeyWait(page, 0);
  assert.strictEqual(await differenceFrom(page, referenceData('title.png')), '');
  assert.strictEqual(await page.evaluate(() => document.getElementById('update-ready').hidden), true);
  await site.close();
});

test('Save table downloads TOP 10.DAT; Load table takes a table and refuses what is none', async () => {
  const asked = () => { window.persistAsked = 0; navigator.storage.persist = async () => ++window.persistAsked > 0; };
  const page = await openGame({}, asked);
  // The table stored at start-up asked to be kept.
  assert.strictEqual(await page.evaluate(() => window.persistAsked), 1);
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'glimbos-downloads-'));
  await page.browserContext().setDownloadBehavior({policy: 'allow', downloadPath: downloads});
  await page.click('#save-table');
  const saved = path.join(downloads, 'TOP 10.DAT');
  for (let tries = 0; !fs.existsSync(saved) && tries < 200; ++tries) await new Promise((resolve) => setTimeout(resolve, 50));
  assert.strictEqual(fs.readFileSync(saved, 'latin1'), Lines(DefaultTable));

  const load = async (bytes) => {
    const file = path.join(downloads, 'table.dat');
    fs.writeFileSync(file, Buffer.from(bytes, 'latin1'));
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#load-table')]);
    const said = await page.evaluate(() => document.getElementById('table-said').textContent);
    await chooser.accept([file]);
    await page.waitForFunction((said) => document.getElementById('table-said').textContent !== said, {}, said);
    return page.evaluate(() => document.getElementById('table-said').textContent);
  };
  const desktops = Lines(['Zo\x89 M   00300000'].concat(DefaultTable.slice(0, 9)));
  assert.match(await load(desktops), /loaded/);
  assert.strictEqual(await stored(page, 'top 10.dat'), desktops);
  assert.strictEqual(await page.evaluate(() => String.fromCharCode(...Module.FS.readFile('/glimbos/top 10.dat'))),
                     desktops);
  // Lines ended by LF alone: the game would read one long line.
  const refusal = await load(DefaultTable.map((row) => row + '\n').join(''));
  assert.match(refusal, /no high-score table: its line 1 /);
  assert.strictEqual(await stored(page, 'top 10.dat'), desktops);
  await press(page, 'F4');
  assert.notStrictEqual(await differenceFrom(page, 'table.png', [TopTenLetters]), '', 'the loaded table shows');
  fs.rmSync(downloads, {recursive: true, force: true});
  await page.browserContext().close();
});

// Tabs of one browser, each at the name entry of a game given up at once
// over a table whose last places lie below 0, confirm their names the
// given milliseconds apart: each name stays, in the stored table and in
// every tab's own, as with games in one folder.
async function tabsConfirmAtOnce(count, apartMs) {
  const names = ['a', 'b', 'c', 'd'].slice(0, count);
  const low = Array.from({length: 4}, (_, i) => 'LOW' + (i + 1) + '    -0000001');
  const table = Lines(DefaultTable.slice(0, 6).concat(low));
  // Each tab shown as if its window were in front, so none of them sleeps.
  const shown = async (tab) => (await tab.createCDPSession()).send('Emulation.setFocusEmulationEnabled', {enabled: true});
  const tabs = [await openGame({'top 10.dat': table})];
  await shown(tabs[0]);
  while (tabs.length < count) {
    const tab = await tabs[0].browserContext().newPage();
    await shown(tab);
    await tab.goto(origin);
    await untilKeyWait(tab, 0);
    tabs.push(tab);
  }
  for (const [i, tab] of tabs.entries()) {
    await playAndGiveUp(tab);
    await press(tab, 'Key' + names[i].toUpperCase());
  }
  const waits = await Promise.all(tabs.map((tab) => tab.evaluate(() => window.glimbos.keyWaits)));
  await Promise.all(tabs.map(async (tab, i) => {
    await new Promise((resolve) => setTimeout(resolve, i * apartMs));
    await tab.keyboard.press('Enter');
  }));
  await Promise.all(tabs.map((tab, i) => untilKeyWait(tab, waits[i])));
  // Names of equal scores stand in the order they were confirmed.
  const kept = (rows) => rows.slice(6, 6 + count).map((row) => row.slice(0, 8).trim()).sort();
  const rowsOf = (text) => text.split('\r\n').slice(0, 10);
  const stored = await tabs[0].evaluate(() => localStorage.getItem('glimbos/top 10.dat'));
  assert.deepStrictEqual(rowsOf(stored).slice(0, 6), DefaultTable.slice(0, 6));
  assert.deepStrictEqual(kept(rowsOf(stored)), names, 'the stored table is\n' + stored);
  for (const tab of tabs) {
    await tab.waitForFunction((stored) => {
      const bytes = Module.FS.readFile('/glimbos/top 10.dat');
      return String.fromCharCode.apply(null, bytes) === stored;
    }, {polling: 100, timeout: 5000}, stored).catch(() => assert.fail('a tab holds a table of its own'));
  }
  await tabs[0].browserContext().close();
}

test('two tabs confirming names 40 ms apart keep both, five times over', async () => {
  for (let round = 0; round < 5; ++round) await tabsConfirmAtOnce(2, 40);
});

test('four tabs confirming names at once keep all four', async () => {
  for (let round = 0; round < 3; ++round) await tabsConfirmAtOnce(4, 0);
});

test('a garbage stored table is read as the desktop reads such a file', async () => {
  // Lines end at CR (a lone LF is a character), byte 26 ends the content,
  // each row is its first 16 characters filled with spaces, and the score
  // is the number in places 9 to 16 (here -4 in the third row).
  const garbage = 'GARBAGE!\xb0\xb1\xb2 12345678 and more\r\n' + '\r' + 'X\nY      -0000042\r\n' +
                  '\x1aTRACY   00200000\r\n';
  const page = await openGame({'top 10.dat': garbage});
  assert.strictEqual((await state(page)).console[3], 'Looking for TOP 10.DAT... found!');
  await playAndGiveUp(page);
  await press(page, 'KeyA');
  await press(page, 'Enter');
  const blank = ' '.repeat(16);
  assert.strictEqual(await stored(page, 'top 10.dat'), Lines([
    'GARBAGE!\xb0\xb1\xb2 1234', blank, 'a       00000000', 'X\nY      -000004', blank, blank, blank, blank, blank,
    blank,
  ]));
  await page.browserContext().close();
});

test('a browser that keeps nothing: the game plays, and the player is told', async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(() => {
    Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
  });
  await page.goto(origin);
  await untilKeyWait(page, 0);
  assert.strictEqual(await page.evaluate(() => window.glimbos.notKept), true);
  assert.strictEqual(await page.evaluate(() => document.getElementById('not-kept').hidden), false);
  // The table the game made at start-up is there for this visit.
  await press(page, 'F4');
  assert.strictEqual(await differenceFrom(page, 'table.png', [TopTenLetters]), '');
  await context.close();
});

test('a stored table that is no bytes is a file not found', async () => {
  const page = await openGame({'top 10.dat': 'TRACY \u20ac 00200000\r\n'});
  assert.strictEqual((await state(page)).console[3], 'Looking for TOP 10.DAT... NOT found! Creating a new one.');
  assert.strictEqual(await stored(page, 'top 10.dat'), Lines(DefaultTable));
  await page.browserContext().close();
});

// --- game pads ---
// A pad stands in where the page meets the browser: navigator.getGamepads()
// gives pads of the standard layout that the test plugs in, presses and
// moves (window.testPads). Buttons by their index there: A 0, B 1, X 2,
// Y 3, the shoulders 4 and 5, the triggers 6 and 7, Back 8, Start 9, the
// d-pad 12 to 15 (up, down, left, right).
const A = 0, B = 1, X = 2, Y = 3, LeftShoulder = 4, Start = 9, Up = 12, Down = 13, Left = 14, Right = 15;

function standInPads() {
  const pads = [];
  Object.defineProperty(navigator, 'getGamepads', {configurable: true, value: () => pads.slice()});
  const changed = (type) => window.dispatchEvent(new Event(type));
  window.testPads = {
    plug(index) {
      pads[index] = {
        index, id: 'Test pad ' + index, connected: true, mapping: 'standard', timestamp: 0, axes: [0, 0, 0, 0],
        buttons: Array.from({length: 17}, () => ({pressed: false, touched: false, value: 0})),
      };
      changed('gamepadconnected');
    },
    unplug(index) {
      pads[index] = null;
      changed('gamepaddisconnected');
    },
    button(index, button, value) {
      Object.assign(pads[index].buttons[button], {pressed: value > 0, touched: value > 0, value});
    },
    stick(index, x, y) {
      pads[index].axes[0] = x;
      pads[index].axes[1] = y;
    },
  };
}

// Until the page has read the pads once more after now.
async function padsRead(page) {
  const readings = await page.evaluate(() => window.glimbos.padReadings);
  await page.waitForFunction((readings) => window.glimbos.padReadings > readings, {polling: 'raf'}, readings);
}

// Buttons of pads held down together ([pad, button] pairs), read, then let
// go and read; and, unless the game goes on playing, its next wait for a
// key.
async function padPress(page, buttons, waitForKeyWait = true) {
  const before = await page.evaluate(() => window.glimbos.keyWaits);
  for (const value of [1, 0]) {
    await page.evaluate((buttons, value) => {
      for (const [pad, button] of buttons) window.testPads.button(pad, button, value);
    }, buttons, value);
    await padsRead(page);
  }
  if (waitForKeyWait) await untilKeyWait(page, before);
}
const padPresses = async (page, pad, buttons) => {
  for (const button of buttons) await padPress(page, [[pad, button]]);
};

// Until the game has drawn a few frames of play.
async function playing(page) {
  const frames = await page.evaluate(() => window.glimbos.frames);
  await page.waitForFunction((frames) => window.glimbos.frames > frames + 3, {polling: 'raf'}, frames);
}

// In the page: whether a cell below the given row shows the pixels.
function bodyBelow(pixels, startRow) {
  const shown = window.glimbos.picture();
  for (let row = startRow + 1; row < 25; ++row)
    for (let column = 0; column < 33; ++column) {
      let same = true;
      for (let i = 0; i < 64 && same; ++i) {
        const at = 4 * (8 * column + (i % 8) + 320 * (8 * row + Math.floor(i / 8)));
        for (let c = 0; c < 3; ++c) same = same && shown[at + c] === pixels[3 * i + c];
      }
      if (same) return true;
    }
  return false;
}

test('a pad plays from the title into a game, to the table and back with X, X, Start, the d-pad, B and A',
     async () => {
  const page = await openGame({}, standInPads);
  await page.evaluate(() => {
    window.glimbos.showTouch(true);
    window.testPads.plug(0);
  });
  await padPress(page, [[0, X]]);
  assert.strictEqual(await page.evaluate(() => document.body.classList.contains('touch')), false,
                     'a pad pressed hides the keys for thumbs');
  await padPress(page, [[0, X]]);
  const body = await cellOf(page, 4, 6);
  await padPress(page, [[0, Start]], false);
  await playing(page);
  await padPress(page, [[0, Down]], false);
  await page.waitForFunction(bodyBelow, {polling: 'raf', timeout: 10000}, body, 6)
      .catch(() => assert.fail('the worm never turned down'));
  await padPress(page, [[0, B]]);
  // Score 0 enters no table: the table screen shows at once.
  assert.strictEqual(await differenceFrom(page, 'table.png', [TopTenLetters]), '');
  await padPress(page, [[0, A]]);
  assert.strictEqual(await differenceFrom(page, 'title.png'), '');
  assert.deepStrictEqual(page.errors, []);
  // B on the title quits, as Esc does.
  await page.evaluate(() => window.testPads.button(0, 1, 1));
  await page.waitForFunction(() => window.glimbos.state === 'ended');
  assert.strictEqual((await state(page)).exitCode, 0);
  await page.browserContext().close();
});

test('a name typed with a pad is kept in the exact bytes the desktop writes', async () => {
  const table = DefaultTable.slice(0, 9).concat(['LOUIS   -0000001']);
  const page = await openGame({'top 10.dat': Lines(table)}, standInPads);
  await page.evaluate(() => window.testPads.plug(0));
  await padPresses(page, 0, [X, X]);
  await padPress(page, [[0, Start]], false);
  await playing(page);
  await padPress(page, [[0, B]]);
  // A; B; down from the space to ?; taken back; C; the stick for the
  // last place, down from the space to \.
  // (Right after a character types nothing: no key for the game to wait after.)
  const next = () => padPress(page, [[0, Right]], false);
  await padPresses(page, 0, [Up]);
  await next();
  await padPresses(page, 0, [Up, Up]);
  await next();
  await padPresses(page, 0, [Down, Down, Down, Left, Up, Up, Up]);
  await next();
  const before = await page.evaluate(() => window.glimbos.keyWaits);
  await page.evaluate(() => window.testPads.stick(0, 0, 0.8));
  await untilKeyWait(page, before);
  await page.evaluate(() => window.testPads.stick(0, 0, 0));
  await padPress(page, [[0, Down]]);
  await padPress(page, [[0, A]]);
  const expected = Lines(DefaultTable.slice(0, 9).concat(['ABC\\    00000000']));
  assert.strictEqual(await stored(page, 'top 10.dat'), expected);
  assert.deepStrictEqual(page.errors, []);
  await page.browserContext().close();
});

test('two pads steer two worms, the first pad player one', async () => {
  const low = Array.from({length: 10}, (_, i) => 'LOW' + (i + 1) + (i < 9 ? '    ' : '   ') + '-0000001');
  const page = await openGame({'top 10.dat': Lines(low), 'speed.dat': '230'}, standInPads);
  await page.evaluate(() => {
    window.testPads.plug(0);
    window.testPads.plug(1);
  });
  // Two players; TRACY for player one, LOUIS for player two.
  await padPress(page, [[0, Y]]);
  await padPress(page, [[0, X]]);
  await padPress(page, [[1, LeftShoulder]]);
  const start = await Promise.all(StartCells.map(([column, row]) => cellOf(page, column, row)));
  await padPress(page, [[1, Start]], false);
  await playing(page);
  await padPress(page, [[0, Down], [1, Up]], false);
  await page.waitForFunction(wormsTurned, {polling: 'raf', timeout: 10000}, start[1], start[4])
      .catch(() => assert.fail('worm one never headed down with worm two up'));
  // B gives up for both; A stores each player's name as it stands, empty.
  await padPress(page, [[1, B]]);
  await padPress(page, [[0, A]]);
  await padPress(page, [[1, A]]);
  const rows = (await stored(page, 'top 10.dat')).split('\r\n');
  assert.deepStrictEqual(rows.slice(0, 2).map((row) => row.slice(0, 8)), ['        ', '        ']);
  assert.deepStrictEqual(rows.slice(2, 10), low.slice(0, 8));
  assert.deepStrictEqual(page.errors, []);
  await page.browserContext().close();
});
