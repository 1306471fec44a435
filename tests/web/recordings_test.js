// Recordings in the page, held against the desktop build: every golden
// recording checked in the page (?check=) gives the desktop --check's
// verdict and exit code; a game played by keys in the page and saved
// with "Save recording" checks on the desktop; a replay (?replay=, or a
// file opened) plays to its end, at the speed + sets, and pauses on p.
//
//   node tests/web/recordings_test.js SITE GLIMBOS DATA
//
// SITE is the built site, GLIMBOS a desktop build of the game and DATA
// the folder of the data files both were built with.
'use strict';
const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const test = require('node:test');
const {serve, launch} = require('./harness.js');

const Site = path.resolve(process.argv[2] || 'build-web/game/site');
const Desktop = path.resolve(process.argv[3] || 'build-web/data/glimbos');
const Data = path.resolve(process.argv[4] || 'build-web/data/run');
const Recordings = path.resolve(__dirname, '../recordings');

// Every golden recording, as the page names it (relative to it).
const Goldens = [];
for (const folder of ['', '1.18']) {
  for (const name of fs.readdirSync(path.join(Recordings, folder)).sort())
    if (name.endsWith('.rec')) Goldens.push(folder ? folder + '/' + name : name);
}

let server, browser, origin, work, edited;

test.before(async () => {
  work = fs.mkdtempSync(path.join(os.tmpdir(), 'glimbos-recordings-'));
  // Recordings edited by hand, one for each of the other verdicts.
  edited = path.join(work, 'edited');
  fs.mkdirSync(edited);
  const golden = fs.readFileSync(path.join(Recordings, 'solo_crashes.rec'), 'latin1');
  fs.writeFileSync(path.join(edited, 'speed.rec'), golden.replace('final speed "170"', 'final speed "171"'));
  fs.writeFileSync(path.join(edited, 'version.rec'), golden.replace('version 1.18', 'version 9.99'));
  fs.writeFileSync(path.join(edited, 'spaces.rec'), golden.replace('key 14 80', 'key  14 80'));
  server = await serve([Site, Recordings, edited]);
  origin = 'http://127.0.0.1:' + server.address().port + '/';
  browser = await launch();
});

test.after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  if (work) fs.rmSync(work, {recursive: true, force: true});
});

// The desktop's --check of a file: its exit code, and its line after
// the file's name.
function desktopCheck(file) {
  const folder = fs.mkdtempSync(path.join(work, 'check-'));
  for (const name of ['SPRITES.DAT', 'LEVELS.DAT']) fs.copyFileSync(path.join(Data, name), path.join(folder, name));
  const run = childProcess.spawnSync(Desktop, ['--check', file], {cwd: folder, encoding: 'latin1', timeout: 60000});
  const lines = (run.stdout + run.stderr).split('\n').filter((line) => line !== '');
  assert.strictEqual(lines.length, 1, 'the desktop said: ' + lines.join(' / '));
  const out = file + ': ', err = 'glimbos: ' + file + ': ';
  const line = lines[0];
  return {exitCode: run.status, verdict: line.startsWith(err) ? line.slice(err.length) : line.slice(out.length)};
}

// A page of its own, opened at the given address after the site's.
async function open(query, options = {}) {
  const context = await browser.createBrowserContext(options);
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  page.errors = errors;
  await page.goto(origin + query);
  return page;
}

const ended = (page, timeout = 30000) =>
  page.waitForFunction(() => window.glimbos && window.glimbos.state === 'ended', {polling: 100, timeout});

const outcome = (page) => page.evaluate(() => ({
  exitCode: window.glimbos.exitCode, verdict: window.glimbos.recording.verdict, line: window.glimbos.recording.line,
}));

test('?check= gives the desktop verdict for every golden recording and for edited ones', async () => {
  const cases = Goldens.map((name) => ({name, file: path.join(Recordings, name)}))
      .concat(['speed.rec', 'version.rec', 'spaces.rec'].map((name) => ({name, file: path.join(edited, name)})));
  const codes = new Set();
  for (const {name, file} of cases) {
    const desktop = desktopCheck(file);
    const page = await open('?check=' + encodeURIComponent(name));
    await ended(page);
    const shown = await outcome(page);
    assert.deepStrictEqual(shown, {exitCode: desktop.exitCode, verdict: desktop.verdict,
                                   line: name + ': ' + desktop.verdict}, name);
    // The page shows that line and nothing of the game's console.
    const text = await page.evaluate(() => window.glimbos.consoleLines().filter((line) => line !== ''));
    assert.deepStrictEqual(text, [name + ': ' + desktop.verdict], name);
    assert.deepStrictEqual(page.errors, [], name);
    await page.browserContext().close();
    codes.add(desktop.exitCode);
  }
  // Each golden checks; the edited ones differ (1) or are refused (2).
  assert.deepStrictEqual([...codes].sort(), [0, 1, 2]);
});

test('?check= of a recording that is not there is refused as the desktop refuses it', async () => {
  const page = await open('?check=missing.rec');
  await ended(page);
  const shown = await outcome(page);
  assert.strictEqual(shown.exitCode, 2);
  assert.strictEqual(shown.verdict, 'No such file or directory');
  await page.browserContext().close();
});

// Until the game waits for a key, with all keys read, after the count
// of key waits given.
const untilKeyWait = (page, after) => page.waitForFunction(
    (after) => window.glimbos.state === 'ended' ||
        (window.glimbos.waitingForKey && window.glimbos.keyWaits > after && Module._WebBufferedBytes() === 0),
    {polling: 'raf', timeout: 20000}, after);
async function press(page, key) {
  const before = await page.evaluate(() => window.glimbos.keyWaits);
  await page.keyboard.press(key);
  await untilKeyWait(page, before);
}

// The file "Save recording" downloads into the folder (each under a name
// of its own, so that two in one second are two), once it is whole.
async function saved(page, folder) {
  const before = new Set(fs.readdirSync(folder));
  await page.click('#save-recording');
  for (let i = 0; i < 300; ++i) {
    const names = fs.readdirSync(folder).filter((name) => !before.has(name) && !name.endsWith('.crdownload'));
    if (names.length && fs.statSync(path.join(folder, names[0])).size > 0) return path.join(folder, names[0]);
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  throw new Error('no recording was downloaded');
}

test('a game played in the page and saved checks on the desktop, during play and at the end', async () => {
  const downloads = fs.mkdtempSync(path.join(work, 'downloads-'));
  const page = await open('', {downloadBehavior: {policy: 'allowAndName', downloadPath: downloads}});
  await untilKeyWait(page, 0);
  const files = [await saved(page, downloads)];  // on the title, before any key
  await press(page, 'F1');
  await press(page, 'F1');
  const frames = await page.evaluate(() => window.glimbos.frames);
  await page.keyboard.press('Space');
  await page.waitForFunction((frames) => window.glimbos.frames > frames + 3, {polling: 'raf'}, frames);
  files.push(await saved(page, downloads));  // in play, mostly in a delay
  await page.waitForFunction((frames) => window.glimbos.frames > frames + 6, {polling: 'raf'}, frames);
  files.push(await saved(page, downloads));
  await press(page, 'Escape');
  // Esc until the game has ended: the table, the title.
  for (let i = 0; i < 4 && (await page.evaluate(() => window.glimbos.state)) !== 'ended'; ++i)
    await press(page, 'Escape');
  await ended(page);
  assert.strictEqual(await page.evaluate(() => window.glimbos.exitCode), 0);
  files.push(await saved(page, downloads));  // the whole game, as the program wrote it
  const ends = [];
  for (const file of files) {
    const desktop = desktopCheck(file);
    assert.strictEqual(desktop.exitCode, 0, file + ': ' + desktop.verdict);
    assert.match(desktop.verdict, /^as recorded \(\d+ calls, \d+ checkpoints\)$/);
    ends.push(desktop.verdict);
  }
  // Each goes further than the one before.
  assert.strictEqual(new Set(ends).size, ends.length, ends.join(' / '));
  assert.deepStrictEqual(page.errors, []);
  await page.browserContext().close();
});

// Until the replay runs, or its title shows the pace given.
const replaying = (page) => page.waitForFunction(
    () => window.glimbos.state === 'running' && window.glimbos.recording.pace, {polling: 100, timeout: 20000});
const paceShows = (page, pace) => page.waitForFunction(
    (pace) => window.glimbos.recording.pace === pace, {polling: 'raf', timeout: 20000}, pace);

test('?replay= plays to the end at the speed + sets, and shows it', async () => {
  const page = await open('?replay=solo_crashes.rec');
  await replaying(page);
  assert.strictEqual(await page.title(), 'GLIMBOS: replay at 1\u00d7');
  for (const pace of ['replay at 2\u00d7', 'replay at 4\u00d7', 'replay at 8\u00d7', 'replay, as fast as it goes']) {
    await page.keyboard.press('+');
    await paceShows(page, pace);
    assert.strictEqual(await page.title(), 'GLIMBOS: ' + pace);
  }
  await ended(page);
  const shown = await outcome(page);
  assert.strictEqual(shown.exitCode, 0);
  assert.strictEqual(shown.verdict, null);
  // It sounded: the recording's tones reached the page's speaker.
  assert.ok(await page.evaluate(() => window.glimbos.tones.length > 0));
  assert.deepStrictEqual(page.errors, []);
  await page.browserContext().close();
});

test('p pauses the replay in the page and goes on, Esc stops it', async () => {
  const page = await open('?replay=solo_crashes.rec');
  await replaying(page);
  await page.keyboard.press('p');
  await paceShows(page, 'replay paused at 1\u00d7');
  // Paused, it still takes the speed, and p again goes on at it.
  await page.keyboard.press('+');
  await paceShows(page, 'replay paused at 2\u00d7');
  await page.keyboard.press('p');
  await paceShows(page, 'replay at 2\u00d7');
  await page.keyboard.press('Escape');
  await ended(page, 5000);
  assert.strictEqual(await page.evaluate(() => window.glimbos.exitCode), 0);
  assert.deepStrictEqual(page.errors, []);
  await page.browserContext().close();
});

// A recording opened (by the button or a drop) is played from the page's
// start: the page loads anew with it.
async function playsOpened(page, name) {
  assert.match(page.url(), new RegExp('\\?opened=' + name.replace('.', '\\.') + '$'));
  await replaying(page);
  for (let i = 0; i < 4; ++i) await page.keyboard.press('+');
  await ended(page);
  assert.strictEqual(await page.evaluate(() => window.glimbos.exitCode), 0);
  assert.deepStrictEqual(page.errors, []);
  await page.browserContext().close();
}

test('a recording opened with the button is replayed', async () => {
  const page = await open('');
  await untilKeyWait(page, 0);
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#open-recording')]);
  await Promise.all([page.waitForNavigation(), chooser.accept([path.join(Recordings, '1.18', 'solo_crashes.rec')])]);
  await playsOpened(page, 'solo_crashes.rec');
});

test('a recording dropped on the page is replayed', async () => {
  const page = await open('');
  await untilKeyWait(page, 0);
  const text = fs.readFileSync(path.join(Recordings, 'pause_speed_give_up.rec'), 'latin1');
  await Promise.all([page.waitForNavigation(), page.evaluate((text) => {
    const files = new DataTransfer();
    files.items.add(new File([text], 'dropped.rec'));
    document.getElementById('game').dispatchEvent(
        new DragEvent('drop', {dataTransfer: files, bubbles: true, cancelable: true}));
  }, text)]);
  await playsOpened(page, 'dropped.rec');
});
