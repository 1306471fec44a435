// The browser build's cost, measured in headless Chromium: the page's
// weight gzipped (without the two data files), the time from navigation
// to the first picture, and the CPU the browser spends (all its
// processes, and the page's main thread alone) while the title menu
// waits, while the table screen runs and during play; and how late the
// game's sleeps end at speeds 170 and 300 (how exact its steps are).
//
//   scripts/web --build-only && node bench/web_page.js build-web/game/site [LOADS]
'use strict';
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const {serve, launch} = require('../tests/web/harness.js');

const site = path.resolve(process.argv[2] || 'build-web/game/site');
const loads = Number(process.argv[3] || 10);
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
  return (spent / seconds * 100).toFixed(2);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// How late each of the game's sleeps ends (the exactness of a step), from
// now on: the page's sleepUntil, watched.
function lateSleeps(page) {
  return page.evaluate(() => {
    const sleepUntil = window.glimbos.sleepUntil;
    window.sleepsLate = [];
    window.glimbos.sleepUntil = (deadline, wakeUp) => sleepUntil(deadline, () => {
      window.sleepsLate.push(performance.now() - deadline);
      wakeUp();
    });
  });
}
async function reportSleeps(page, what) {
  const late = (await page.evaluate(() => window.sleepsLate)).sort((a, b) => a - b);
  const at = (q) => late[Math.min(late.length - 1, Math.floor(q * late.length))].toFixed(3);
  console.log('%s: %d sleeps, late by median %s ms, p99 %s ms, most %s ms', what, late.length, at(0.5), at(0.99),
              late[late.length - 1].toFixed(3));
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
  const firstFrames = [];
  let page;
  for (let i = 0; i < loads; ++i) {
    const context = await browser.createBrowserContext();
    page = await context.newPage();
    await page.goto(origin);
    await page.waitForFunction(() => window.glimbos && window.glimbos.waitingForKey, {polling: 'raf'});
    firstFrames.push(await page.evaluate(() => window.glimbos.firstFrame));
    if (i < loads - 1) await context.close();
  }
  console.log('first frame after navigation: median %s ms, slowest %s ms (%d loads)',
              median(firstFrames).toFixed(0), Math.max(...firstFrames).toFixed(0), loads);

  const pid = browser.process().pid;
  async function cpu(what, seconds) {
    const before = await page.metrics(), tree = treeCpu(pid);
    await sleep(seconds * 1000);
    const after = await page.metrics();
    console.log('%s: browser %s%% of a core, page main thread %s%%', what,
                treeShare(tree, treeCpu(pid), seconds),
                ((after.TaskDuration - before.TaskDuration) / seconds * 100).toFixed(2));
  }
  await cpu('title menu waiting', 10);
  await page.keyboard.press('F4');
  await sleep(300);
  await cpu('table screen', 10);
  await page.keyboard.press('Enter');
  await sleep(300);
  await page.keyboard.press('F1');
  await sleep(300);
  await page.keyboard.press('F1');
  await sleep(800);
  await lateSleeps(page);
  await page.keyboard.press('Space');
  // The worm heads right across level 1's open field for some 3.5 s.
  await cpu('play at speed 170', 3);
  await reportSleeps(page, 'speed 170');

  // At speed 300 a step is a sleep of 1 ms; the worm crosses the field in
  // a few tenths of a second, then the get-ready picture waits.
  const fast = await (await browser.createBrowserContext()).newPage();
  await fast.evaluateOnNewDocument(() => localStorage.setItem('glimbos/speed.dat', '300'));
  await fast.goto(origin);
  await fast.waitForFunction(() => window.glimbos && window.glimbos.waitingForKey, {polling: 'raf'});
  for (const key of ['F1', 'F1']) {
    await fast.keyboard.press(key);
    await sleep(600);
  }
  await lateSleeps(fast);
  await fast.keyboard.press('Space');
  await sleep(1500);
  await reportSleeps(fast, 'speed 300');
  await browser.close();
  server.close();
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
