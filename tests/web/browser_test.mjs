// The web build in a real browser: Debian's Chromium, headless, at a phone's viewport (390 x 844
// CSS pixels at three device pixels each, touch only), driven through the DevTools protocol.
//
//   node browser_test.mjs --site DIR --backend BIN --out DIR [--chromium PATH]
//
// It starts handhold-backend on a fresh database with `--web-root` on the site, so the page and
// the leaderboards share one origin as they do for a phone on the same network, then checks that the title renders, that a climb made of real
// two-finger touches climbs, that the run's score reaches the server's board, that a reload
// keeps the save, and that with no network the game still starts from the service worker's
// copy. Screenshots land in --out. Exit code 0 when every check held.
import {spawn, spawnSync} from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

const args = Object.fromEntries(
    process.argv.slice(2).reduce((pairs, arg, i, all) =>
        arg.startsWith('--') ? [...pairs, [arg.slice(2), all[i + 1]]] : pairs, []));
for (const required of ['site', 'backend', 'out']) {
  if (!args[required]) {
    console.error('usage: node browser_test.mjs --site DIR --backend BIN --out DIR [--chromium PATH]');
    process.exit(2);
  }
}
const chromiumPath = args.chromium || '/usr/bin/chromium';
fs.mkdirSync(args.out, {recursive: true});
const work = fs.mkdtempSync(path.join(os.tmpdir(), 'handhold-browser-'));

const failures = [];
function check(ok, what) {
  console.log((ok ? 'ok: ' : 'FAILED: ') + what);
  if (!ok) failures.push(what);
}

function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer().listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

function waitFor(predicate, ms, what) {
  return new Promise((resolve, reject) => {
    const started = Date.now();
    const timer = setInterval(() => {
      if (predicate()) {
        clearInterval(timer);
        resolve(Date.now() - started);
      } else if (Date.now() - started > ms) {
        clearInterval(timer);
        reject(new Error('timed out waiting for ' + what));
      }
    }, 50);
  });
}

const backendPort = await freePort();
const database = path.join(work, 'server.sqlite3');
const backend = spawn(args.backend, ['--listen', '127.0.0.1:' + backendPort, '--db', database,
                                     '--web-root', path.resolve(args.site)],
                      {stdio: ['ignore', 'pipe', 'pipe']});
let backendLog = '';
backend.stdout.on('data', (d) => { backendLog += d; });
backend.stderr.on('data', (d) => { backendLog += d; });
const origin = 'http://127.0.0.1:' + backendPort;
await waitFor(() => backendLog.length > 0 || backend.exitCode !== null, 10000, 'handhold-backend')
    .catch(() => {});
await new Promise((r) => setTimeout(r, 300));

const browser = await puppeteer.launch({
  executablePath: chromiumPath,
  headless: true,
  userDataDir: path.join(work, 'profile'),
  // WebGL in a headless browser without a GPU: SwiftShader, Chromium's own software renderer.
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
         '--autoplay-policy=no-user-gesture-required'],
});
const console_ = [];
let exitCode = 1;
try {
  const page = await browser.newPage();
  await page.emulate({
    viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
    userAgent: 'Mozilla/5.0 (Linux; Android 14) AppleWebKit/537.36 (KHTML, like Gecko) ' +
               'Chrome/156.0 Mobile Safari/537.36',
  });
  page.on('console', (message) => console_.push(message.text()));
  page.on('pageerror', (error) => console_.push('page error: ' + error.message));
  const has = (text) => console_.some((line) => line.includes(text));

  const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
  const cdp = await page.createCDPSession();
  // CSS pixels of the 390 x 844 page; each point is a finger [id, x, y] still on the glass.
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([id, x, y]) => ({x, y, id, radiusX: 8, radiusY: 8, force: 1})),
  });
  const tap = async (x, y) => {
    await touch('touchStart', [[9, x, y]]);
    await sleep(80);
    await touch('touchEnd', []);
    await sleep(600);
  };
  const since = (mark, text) => console_.slice(mark).some((line) => line.includes(text));
  const backendUrl = encodeURIComponent(origin);

  // ---- the title renders; a fresh install online asks for a name first
  const opened = Date.now();
  await page.goto(origin + '/?backend=' + backendUrl + '&log-level=debug');
  await waitFor(() => has('the first frame was presented'), 60000, 'the first frame');
  console.log('first frame ' + (Date.now() - opened) + ' ms after the page was opened');
  await waitFor(() => has('Showing ui: PlayfabNameChooser'), 30000, 'the name chooser');
  await sleep(1500);  // the panel's slide-in
  await page.screenshot({path: path.join(args.out, 'web-title.png')});
  check(true, 'the title renders with the name chooser');
  // Where the region is not known the game asks for consent first, over the chooser: a player
  // answers with SAVE CHOICES (both switches left off).
  if (has('Question "YOUR PRIVACY"')) {
    await tap(195, 575);
    await sleep(1200);
  }
  await tap(272, 623);  // CONFIRM
  await waitFor(() => has('Display name updated'), 20000, 'the chosen name on the server');
  check(true, 'the chosen name reached handhold-backend');
  await sleep(1500);
  await page.screenshot({path: path.join(args.out, 'web-title-named.png')});

  // ---- a climb of real fingers: a run of the endless climb, straight from its scene
  let mark = console_.length;
  await page.goto(origin + '/?scene=GameScene&mode=Infinite&backend=' + backendUrl);
  await waitFor(() => since(mark, 'the first frame was presented'), 60000, 'the run\'s first frame');
  await waitFor(() => since(mark, 'Logged in'), 20000, 'the run\'s login');
  // Hand over hand: a finger on the right half drags the left hand, then, while it is still down,
  // one on the left half drags the right hand (which pulls the body up); the second lifts first.
  const drag = async (held, id, x) => {
    for (let y = 480; y <= 660; y += 20) {
      await touch('touchMove', [...held, [id, x, y]]);
      await sleep(17);
    }
  };
  const pull = async () => {
    await touch('touchStart', [[1, 300, 480]]);
    await drag([], 1, 300);
    await touch('touchStart', [[1, 300, 660], [2, 100, 480]]);
    await drag([[1, 300, 660]], 2, 100);
    await touch('touchEnd', [[1, 300, 660]]);  // only the second finger lifts: only its hand clasps
    await sleep(50);
    await touch('touchEnd', []);
    await sleep(1300);
  };
  // Two thumbs swiped down at once, one on each side of the screen, quick as a flick: a fling.
  // Then a finger on each side grips again, which ends it.
  const fling = async () => {
    await touch('touchStart', [[3, 100, 450], [4, 290, 450]]);
    for (const y of [555, 660]) await touch('touchMove', [[3, 100, y], [4, 290, y]]);
    await touch('touchEnd', []);
    await sleep(300);
    await page.screenshot({path: path.join(args.out, 'web-fling.png')});
    await sleep(400);
    await tap(100, 600);
    await tap(300, 600);
  };
  await sleep(1000);
  // The main thread's time a frame while climbing, from the browser's own task accounting.
  await cdp.send('Performance.enable');
  const taskSeconds = async () => (await cdp.send('Performance.getMetrics')).metrics
      .find((m) => m.name === 'TaskDuration').value;
  await page.evaluate(() => {
    window.handholdFrames = 0;
    const count = () => { ++window.handholdFrames; requestAnimationFrame(count); };
    requestAnimationFrame(count);
  });
  const climbStart = [await taskSeconds(), Date.now()];
  for (let i = 0; i < 6; ++i) await pull();
  const frames = await page.evaluate(() => window.handholdFrames);
  const busy = (await taskSeconds()) - climbStart[0];
  const wall = (Date.now() - climbStart[1]) / 1000;
  console.log(`main thread while climbing: ${(1000 * busy / frames).toFixed(1)} ms a frame ` +
              `(${frames} frames in ${wall.toFixed(1)} s, ${(frames / wall).toFixed(0)} a second)`);
  await page.screenshot({path: path.join(args.out, 'web-climb.png')});
  mark = console_.length;
  await fling();
  await waitFor(() => since(mark, 'stop fling'), 10000, 'the fling').catch(() => {});
  check(since(mark, 'stop fling'), 'two real fingers swiped down fling');
  for (let i = 0; i < 6; ++i) await pull();

  // ---- the climber runs out of holds and falls: the run ends and its score reaches the server
  await waitFor(() => has('Submitting score with time check'), 120000, 'the run\'s score');
  await sleep(4000);
  await page.screenshot({path: path.join(args.out, 'web-game-over.png')});
  const day = new Date().toISOString().slice(0, 10);
  const board = spawnSync(args.backend, ['board', 'InfiniteClimb', '--day', day, '--db', database],
                          {encoding: 'utf8'});
  // "   1       442  F4D34BDDDCE23175  "Watchful Climbing Wombat"": the first row's score.
  const value = /^\s*1\s+(\d+)\s/m.exec(board.stdout);
  check(value !== null && Number(value[1]) > 0,
        'the climb climbed and its score is on handhold-backend\'s board: ' +
        (board.stdout + board.stderr).trim());

  // ---- a reload keeps the save: the name is known, so no chooser this time
  mark = console_.length;
  await page.goto(origin + '/?backend=' + backendUrl);
  await waitFor(() => since(mark, 'Showing ui: MainMenu'), 60000, 'the title after the reload');
  await sleep(2000);
  await page.screenshot({path: path.join(args.out, 'web-reloaded.png')});
  check(!since(mark, 'PlayfabNameChooser') && !since(mark, 'the saved data could not be read'),
        'a reload keeps the save: the title opens without asking for a name');
  // ---- offline: the service worker's copy of this build starts the game without a network
  // A site without its worker never gets ready: the check below then fails instead of hanging.
  await Promise.race([page.evaluate(() => navigator.serviceWorker.ready.then(() => true)),
                      sleep(10000)]);
  await page.setOfflineMode(true);
  mark = console_.length;
  await page.goto(origin + '/');
  await waitFor(() => since(mark, 'the first frame was presented'), 60000, 'the first frame offline')
      .catch(() => {});
  await sleep(2000);
  await page.screenshot({path: path.join(args.out, 'web-offline.png')});
  check(since(mark, 'the first frame was presented'), 'with no network the game starts from its offline copy');
  await page.setOfflineMode(false);

  exitCode = failures.length === 0 ? 0 : 1;
} catch (error) {
  console.error('FAILED: ' + error.message);
} finally {
  fs.writeFileSync(path.join(args.out, 'web-console.log'), console_.join('\n') + '\n');
  fs.writeFileSync(path.join(args.out, 'web-backend.log'), backendLog);
  await browser.close();
  backend.kill();
  fs.rmSync(work, {recursive: true, force: true});
}
process.exit(exitCode);
