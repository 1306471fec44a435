// The browser build's cost, measured in headless Chromium: the page's
// weight gzipped (without the two data files), the time from navigation
// to the first picture, and the CPU the browser spends (all its
// processes; the page's main thread, where the game runs, as puppeteer's
// TaskDuration and as the thread's own run time) while the title menu
// waits, while the table screen runs and in play at speed 170, the worm
// steered round a square as bench/real_picture_cost steers the desktop
// game's; how late the game's waits end there, and at speed 300 how many
// steps the worm takes across the first level and in how long (each a
// delay of 1 ms, so as many milliseconds is exact).
//
//   scripts/web --build-only && node bench/web_page.js build-web/game/site [LOADS] [ROUNDS]
//
// LOADS (default 10) fresh loads time the first picture; each of ROUNDS
// (default 3) measures every screen on a page of its own.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const {serve, launch} = require('../tests/web/harness.js');

const site = path.resolve(process.argv[2] || 'build-web/game/site');
const loads = Number(process.argv[3] || 10);
const rounds = Number(process.argv[4] || 3);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// CPU seconds of each process of the tree under root, from /proc.
function treeCpu(root) {
  const parents = new Map(), cpu = new Map();
  for (const entry of fs.readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync('/proc/' + entry + '/stat', 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      parents.set(Number(entry), Number(fields[1]));
      cpu.set(Number(entry), (Number(fields[11]) + Number(fields[12])) / 100);  // utime + stime, in ticks
    } catch (e) { /* gone meanwhile */ }
  }
  const inTree = (pid) => { for (; pid > 1; pid = parents.get(pid) || 0) if (pid === root) return true; return false; };
  return new Map([...cpu].filter(([pid]) => inTree(pid)));
}

// Percent of a core the tree spent between two readings, counting the
// processes that ran through both.
function treeShare(before, after, seconds) {
  let spent = 0;
  for (const [pid, cpu] of after) if (before.has(pid)) spent += cpu - before.get(pid);
  return spent / seconds * 100;
}

// The renderer process that runs the page (its main thread has the
// process's own id), from the browser's trace.
async function rendererOf(page) {
  await page.tracing.start({categories: ['disabled-by-default-devtools.timeline']});
  await sleep(50);
  const trace = JSON.parse(Buffer.from(await page.tracing.stop()).toString());
  const started = trace.traceEvents.find((e) => e.name === 'TracingStartedInBrowser');
  const origin = new URL(page.url()).origin;
  return started.args.data.frames.find((frame) => frame.url && frame.url.startsWith(origin)).processId;
}

// Seconds the page's main thread has run, from /proc (not counting the
// time it waited for a core, which TaskDuration counts).
function mainThreadSeconds(pid) {
  return Number(fs.readFileSync('/proc/' + pid + '/task/' + pid + '/schedstat', 'utf8').split(' ')[0]) / 1e9;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// Every wait of the game that ends at a set time (the front's sleep, a
// delay's whole wait), from now on: its deadline and when it ended, ms on
// the page's clock.
function watchWaits(page) {
  return page.evaluate(() => {
    window.waitsEnded = [];
    for (const name of ['sleepUntil', 'delayUntil']) {
      const wait = window.glimbos[name];
      if (!wait) continue;
      window.glimbos[name] = (deadline, wakeUp) => wait(deadline, () => {
        window.waitsEnded.push({deadline, ended: performance.now()});
        wakeUp();
      });
    }
  });
}
async function waitsEnded(page) {
  return page.evaluate(() => window.waitsEnded);
}
function lateness(waits) {
  const late = waits.map((w) => w.ended - w.deadline).sort((a, b) => a - b);
  const at = (q) => late[Math.min(late.length - 1, Math.floor(q * late.length))];
  return {count: late.length, median: at(0.5), p99: at(0.99), most: late[late.length - 1]};
}
// The steps at speed 300: the waits from the first on while each ends a
// delay of 1 ms (its deadline within 2 ms of the last one's end), and the
// time from the first step's start (its deadline less 1 ms) to the last
// one's end.
function fastSteps(waits) {
  let steps = 1;
  while (steps < waits.length && waits[steps].deadline - waits[steps - 1].ended < 2) ++steps;
  return {steps, ms: waits[steps - 1].ended - (waits[0].deadline - 1)};
}

(async () => {
  let weight = 0;
  for (const file of fs.readdirSync(site).sort()) {
    if (/\.DAT$/.test(file)) continue;
    const gz = zlib.gzipSync(fs.readFileSync(path.join(site, file)), {level: 9}).length;
    weight += gz;
    console.log('%s: %d bytes gzipped', file, gz);
  }
  console.log('page weight without the data files: %d bytes gzipped', weight);

  const server = await serve([site]);
  const origin = 'http://127.0.0.1:' + server.address().port + '/';
  const browser = await launch();
  const pid = browser.process().pid;
  async function openGame(speed) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    if (speed) await page.evaluateOnNewDocument((speed) => localStorage.setItem('glimbos/speed.dat', speed), speed);
    await page.goto(origin);
    await page.waitForFunction(() => window.glimbos && window.glimbos.waitingForKey, {polling: 'raf'});
    return page;
  }

  const firstFrames = [];
  for (let i = 0; i < loads; ++i) {
    const page = await openGame();
    firstFrames.push(await page.evaluate(() => window.glimbos.firstFrame));
    await page.browserContext().close();
  }
  console.log('first frame after navigation: median %s ms, slowest %s ms (%d loads)',
              median(firstFrames).toFixed(0), Math.max(...firstFrames).toFixed(0), loads);

  const figures = {};
  function note(what, value) {
    (figures[what] = figures[what] || []).push(value);
  }
  // The CPU while what() runs for the seconds given.
  async function cpu(page, renderer, what, seconds, during) {
    const before = await page.metrics(), tree = treeCpu(pid), thread = mainThreadSeconds(renderer);
    const start = Date.now();
    if (during) await during(start, seconds);
    else await sleep(seconds * 1000);
    const elapsed = (Date.now() - start) / 1000;
    const after = await page.metrics();
    const tasks = (after.TaskDuration - before.TaskDuration) / elapsed * 100;
    const own = (mainThreadSeconds(renderer) - thread) / elapsed * 100;
    const all = treeShare(tree, treeCpu(pid), elapsed);
    console.log('  %s: main thread %s %% of a core (its run time %s %%), browser %s %%', what, tasks.toFixed(2),
                own.toFixed(2), all.toFixed(2));
    note(what + ', main thread', tasks);
    note(what + ', its run time', own);
    note(what + ', browser', all);
  }
  // Down, left, up, right, a side a second, the space bar after each turn
  // for a new attempt after a crash: as the desktop's bench steers.
  async function steer(page, start, seconds) {
    const turns = ['ArrowDown', 'ArrowLeft', 'ArrowUp', 'ArrowRight'];
    for (let side = 0; Date.now() - start < seconds * 1000; ++side) {
      await page.keyboard.press(turns[side % 4]);
      await page.keyboard.press('Space');
      while (Date.now() - start < (side + 1) * 1000) await sleep(20);
    }
  }

  for (let round = 1; round <= rounds; ++round) {
    console.log('round %d, load average %s', round, os.loadavg().map((l) => l.toFixed(2)).join(' '));
    const page = await openGame();
    const renderer = await rendererOf(page);
    // The first second after start-up has the browser's own clearing up
    // (a collection of the start-up's garbage): the title is measured
    // once that is over.
    await sleep(2000);
    await cpu(page, renderer, 'title menu waiting', 10);
    await page.keyboard.press('F4');
    await sleep(300);
    await cpu(page, renderer, 'table screen', 10);
    await page.keyboard.press('Enter');
    await sleep(300);
    await page.keyboard.press('F1');
    await sleep(300);
    await page.keyboard.press('F1');
    await sleep(800);
    await page.keyboard.press('Space');
    await sleep(200);
    await watchWaits(page);
    await cpu(page, renderer, 'play at speed 170', 10, (start, seconds) => steer(page, start, seconds));
    const slow = lateness(await waitsEnded(page));
    console.log('  speed 170: %d waits to a set time, late by median %s ms, p99 %s ms, most %s ms', slow.count,
                slow.median.toFixed(3), slow.p99.toFixed(3), slow.most.toFixed(3));
    note('speed 170, p99 late (ms)', slow.p99);
    await page.browserContext().close();

    // At speed 300 a step is a delay of 1 ms: the worm crosses the open
    // field from its start to the wall, then the crash's delays follow.
    const fast = await openGame('300');
    for (const key of ['F1', 'F1']) {
      await fast.keyboard.press(key);
      await sleep(600);
    }
    await watchWaits(fast);
    await fast.keyboard.press('Space');
    await sleep(1500);
    const waits = await waitsEnded(fast);
    const steps = fastSteps(waits), late = lateness(waits);
    console.log('  speed 300: %d steps in %s ms; %d waits to a set time, late by median %s ms, p99 %s ms, most %s ms',
                steps.steps, steps.ms.toFixed(1), late.count, late.median.toFixed(3), late.p99.toFixed(3),
                late.most.toFixed(3));
    note('speed 300, steps', steps.steps);
    note('speed 300, ms for them', steps.ms);
    note('speed 300, p99 late (ms)', late.p99);
    await fast.browserContext().close();
  }
  console.log('over %d rounds (least to most):', rounds);
  for (const [what, values] of Object.entries(figures))
    console.log('  %s: %s to %s', what, Math.min(...values).toFixed(2), Math.max(...values).toFixed(2));
  await browser.close();
  server.close();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
