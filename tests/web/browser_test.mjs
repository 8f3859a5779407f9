// The browser build played in Debian's Chromium, headless, as on a phone
// (390 x 844 CSS pixels, device scale 3, touch), driven through the DevTools
// protocol with real touch events: first start, guest profile, main menu, a
// Ludo match against the computer to its result dialog, back to the menu; then
// a reload keeps the profile and the gold, and a second tab waits for the first.
// A 412 x 915 phone shows the first screens too. Any error line in a page's
// console fails the run. Screenshots go to --out.
//
//   node browser_test.mjs [--dir BUILD] [--out DIR] [--chromium PATH] [--figures FILE]
//
// --figures also measures load times (cold, and from the service worker's
// cache), the transfer size, the frame times of the match and the page's memory,
// and writes them as JSON.

import { spawn, execFileSync } from 'node:child_process';
import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(here, '..', '..');

function option(name, fallback) {
  const at = process.argv.indexOf(`--${name}`);
  return at > 0 && process.argv[at + 1] ? process.argv[at + 1] : fallback;
}

function findChromium() {
  const named = option('chromium', process.env.BRACKENFOLD_CHROMIUM);
  if (named) return named;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {
      // try the next name
    }
  }
  throw new Error('no chromium on PATH (apt-get install chromium, or --chromium PATH)');
}

const buildDir = resolve(option('dir', join(root, 'build', 'web', 'app', 'web')));
const outDir = resolve(option('out', join(root, 'build', 'web-test')));
const figuresFile = option('figures', '');
mkdirSync(outDir, { recursive: true });

const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// ---- The server ------------------------------------------------------------------

function startServer() {
  const server = spawn('python3', [join(root, 'tools', 'web', 'serve.py'), '--dir', buildDir, '--port', '0'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((ready, fail) => {
    let text = '';
    server.stdout.on('data', (chunk) => {
      text += chunk;
      const found = /serving (http:\/\/\S+)/.exec(text);
      if (found) ready({ server, url: found[1] });
    });
    server.on('exit', (code) => fail(new Error(`the server ended (${code})`)));
  });
}

// ---- The page ----------------------------------------------------------------------

const consoleErrors = [];

const consoleLines = new Map();  // page -> every line it printed

function watchConsole(page, label) {
  consoleLines.set(page, []);
  page.on('console', (message) => {
    consoleLines.get(page).push(message.text());
    if (message.type() === 'error') consoleErrors.push(`${label}: ${message.text()}`);
  });
  page.on('pageerror', (error) => consoleErrors.push(`${label}: ${error.message}`));
}

async function probe(page, fn, path = '') {
  return page.evaluate(([f, p]) => (typeof Module !== 'undefined' && Module.calledRun
    ? Module.ccall(f, 'string', ['string'], [p]) : ''), [fn, path]);
}

// The centre of a shown node, in CSS pixels, or null.
async function shownAt(page, path) {
  const parts = (await probe(page, 'brackenfold_node_centre', path)).split(',').map(Number);
  return parts.length === 3 && parts[2] === 1 ? { x: parts[0], y: parts[1] } : null;
}

async function waitShown(page, path, seconds = 20) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const at = await shownAt(page, path);
    if (at) return at;
    if (Date.now() > end) throw new Error(`${path} not shown within ${seconds} s`);
    await sleep(50);
  }
}

// Waits for the node, lets its entry animation end, then touches it.
async function tap(page, path, settleMs = 900) {
  await waitShown(page, path);
  await sleep(settleMs);
  const at = await waitShown(page, path);
  await page.touchscreen.tap(at.x, at.y);
  return at;
}

async function labelText(page, path) {
  return probe(page, 'brackenfold_label_text', path);
}

function expectEqual(actual, expected, what) {
  if (actual !== expected) throw new Error(`${what}: expected "${expected}", got "${actual}"`);
  console.log(`ok: ${what} is "${actual}"`);
}

async function openPhone(browser, width, height, scale) {
  const context = await browser.newContext({
    viewport: { width, height }, deviceScaleFactor: scale, hasTouch: true, isMobile: true,
  });
  const page = await context.newPage();
  watchConsole(page, `${width}x${height}`);
  return { context, page };
}

async function firstFrame(page, seconds = 60) {
  await page.waitForFunction(() => typeof Module !== 'undefined' && Module.brackenfoldTimes
    && Module.brackenfoldTimes.firstFrame, null, { timeout: seconds * 1000 });
  return page.evaluate(() => Module.brackenfoldTimes.firstFrame);
}

// The player's seat, played by touching where a player would until the result shows.
async function playMatch(page, seconds) {
  const end = Date.now() + seconds * 1000;
  let taps = 0;
  while (!(await shownAt(page, 'backToMenuControl'))) {
    if (Date.now() > end) throw new Error(`the match did not end within ${seconds} s (${taps} taps)`);
    const next = (await probe(page, 'brackenfold_next_tap')).split(',').map(Number);
    if (next.length === 2) {
      await page.touchscreen.tap(next[0], next[1]);
      taps += 1;
      if (taps === 12) await page.screenshot({ path: join(outDir, '390x844-3-match.png') });
    }
    await sleep(40);
  }
  return taps;
}

function percentile(values, p) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length ? sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))] : NaN;
}

// ---- The run -----------------------------------------------------------------------

async function main() {
  const { server, url } = await startServer();
  const address = `${url}?clock=fast&seed=2024`;
  const isRoot = process.getuid?.() === 0;
  const browser = await chromium.launch({
    executablePath: findChromium(),
    headless: true,
    // WebGL on the CPU (SwiftShader); no calls to outside services.
    args: ['--use-gl=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run', '--disable-quic',
      ...(isRoot ? ['--no-sandbox'] : [])],
  });
  const figures = {};
  try {
    // First start on a phone: login, guest profile, main menu.
    const { context, page } = await openPhone(browser, 390, 844, 3);
    await page.goto(address);
    await firstFrame(page);
    await tap(page, 'loginAsControl');
    await tap(page, 'nameEditBox');
    // Typing goes to the page's text field once the game has given it the keyboard.
    await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'text-entry');
    await page.keyboard.type('Ana');
    await page.keyboard.press('Enter');
    await sleep(300);
    await page.screenshot({ path: join(outDir, '390x844-1-guest.png') });
    await tap(page, 'continueControl', 300);
    await waitShown(page, 'playVsAIControl');
    expectEqual(await labelText(page, 'playerNameLabel'), 'Ana', 'the menu\'s player name');
    expectEqual(await labelText(page, 'playerCoinCountLabel'), '0', 'the gold of a new profile');
    await sleep(900);
    await page.screenshot({ path: join(outDir, '390x844-2-menu.png') });

    // A Ludo match against the computer, to its result dialog and back to the menu.
    await tap(page, 'playVsAIControl');
    await tap(page, 'playControl');  // the number of players the dialog offers first
    await waitShown(page, 'selectColor2Control');
    await tap(page, 'playControl');  // the colour the dialog offers first
    await waitShown(page, 'throwPublicControl');
    await probe(page, 'brackenfold_frame_costs');  // from here on: the match's frames
    const matchStart = Date.now();
    const framesBefore = await page.evaluate(() => Module.ccall('brackenfold_total_frames', 'number'));
    const taps = await playMatch(page, 900);  // minutes on a small machine: SwiftShader draws every pixel
    const matchMs = Date.now() - matchStart;
    const matchFrames = await page.evaluate(() => Module.ccall('brackenfold_total_frames', 'number')) - framesBefore;
    const frameCosts = (await probe(page, 'brackenfold_frame_costs')).split(',').map(Number);
    figures.match = { taps, ms: matchMs, framesPerSecond: +((1000 * matchFrames) / matchMs).toFixed(1) };
    console.log(`ok: the match ended with the result dialog after ${taps} taps in ${matchMs} ms`);
    await sleep(1500);
    await page.screenshot({ path: join(outDir, '390x844-4-result.png') });
    await tap(page, 'backToMenuControl');
    await waitShown(page, 'playVsAIControl');
    const gold = await labelText(page, 'playerCoinCountLabel');
    if (gold !== '0' && gold !== '500') throw new Error(`gold after one match is "${gold}"`);
    console.log(`ok: back in the menu with ${gold} gold`);

    // The progress outlives a reload.
    await page.waitForFunction(() => (Module.brackenfoldFlushes || 0) > 0 && Module.brackenfoldStorageIdle());
    await page.reload();
    await firstFrame(page);
    await waitShown(page, 'playVsAIControl');
    expectEqual(await labelText(page, 'playerNameLabel'), 'Ana', 'the player name after a reload');
    expectEqual(await labelText(page, 'playerCoinCountLabel'), gold, 'the gold after a reload');
    await sleep(900);
    await page.screenshot({ path: join(outDir, '390x844-5-reloaded.png') });

    // A second tab of the same browser waits for the first instead of sharing the progress.
    const second = await context.newPage();
    watchConsole(second, 'second tab');
    await second.goto(address);
    await second.waitForSelector('#elsewhere', { state: 'visible', timeout: 20000 });
    const startedThere = await second.evaluate(() => Boolean(Module.brackenfoldTimes.firstFrame));
    if (startedThere) throw new Error('the second tab started the game while the first holds it');
    console.log('ok: a second tab says the game is open elsewhere');
    await second.close();

    // Hidden, the game stops its frames (and its sound) and keeps its progress; shown, it goes on.
    const frames = () => page.evaluate(() => Module.ccall('brackenfold_total_frames', 'number'));
    const flushes = await page.evaluate(() => Module.brackenfoldFlushes || 0);
    await setHidden(page, true);
    const hiddenAt = await frames();
    await sleep(600);
    if ((await frames()) > hiddenAt + 1) throw new Error('frames went on while the page was hidden');
    await page.waitForFunction((n) => (Module.brackenfoldFlushes || 0) > n, flushes, { timeout: 5000 });
    await setHidden(page, false);
    await sleep(300);
    if ((await frames()) <= hiddenAt + 1) throw new Error('frames did not start again when the page was shown');
    console.log('ok: hiding the page stops the frames and stores the progress; showing it goes on');

    if (figuresFile) Object.assign(figures, await playedFigures(page, frameCosts));
    await context.close();
    if (figuresFile) Object.assign(figures, await loadFigures(browser, url));

    // A browser that refuses IndexedDB: the page says progress cannot be kept, the game still plays.
    const refusing = await openPhone(browser, 390, 844, 3);
    await refusing.page.addInitScript(() => Object.defineProperty(window, 'indexedDB', { get: () => undefined }));
    await refusing.page.goto(address);
    await firstFrame(refusing.page);
    await refusing.page.waitForSelector('#storage-notice', { state: 'visible', timeout: 5000 });
    await tap(refusing.page, 'loginAsControl');
    await refusing.page.screenshot({ path: join(outDir, '390x844-6-no-storage.png') });
    console.log('ok: without IndexedDB the page says progress cannot be kept, and the game plays');
    await refusing.context.close();

    // Another phone size: the first screens.
    const other = await openPhone(browser, 412, 915, 2.625);
    await other.page.goto(address);
    await firstFrame(other.page);
    await tap(other.page, 'loginAsControl');
    await waitShown(other.page, 'continueControl');
    await sleep(1200);  // the dialog's entry animation
    await other.page.screenshot({ path: join(outDir, '412x915-1-guest.png') });
    await tap(other.page, 'continueControl', 300);
    await waitShown(other.page, 'playVsAIControl');
    await sleep(900);
    await other.page.screenshot({ path: join(outDir, '412x915-2-menu.png') });
    // Turned to landscape and back: the drawing buffer follows the page at the device pixel ratio.
    const drawn = () => consoleLines.get(other.page).filter((line) => /web: drawing/.test(line)).pop();
    const upright = drawn();
    await other.page.setViewportSize({ width: 915, height: 412 });
    await other.page.waitForFunction(() => true);
    await sleep(1000);
    const turned = drawn();
    if (turned === upright) throw new Error(`the drawing did not follow the turn (${upright})`);
    await other.page.screenshot({ path: join(outDir, '915x412-landscape.png') });
    await other.page.setViewportSize({ width: 412, height: 915 });
    await sleep(1000);
    if (drawn() !== upright) throw new Error(`turned back, the drawing is "${drawn()}", not "${upright}"`);
    console.log(`ok: turning the phone redraws at its size (${upright.replace(/^.*drawing /, '')}, `
      + `${turned.replace(/^.*drawing /, '')} turned)`);
    await other.context.close();
  } finally {
    await browser.close();
    server.kill();
  }
  if (figuresFile) writeFileSync(figuresFile, JSON.stringify(figures, null, 2) + '\n');
  if (consoleErrors.length) {
    for (const line of consoleErrors) console.log(`console error: ${line}`);
    throw new Error(`${consoleErrors.length} error line(s) in the console`);
  }
  console.log(`screenshots in ${outDir}`);
}

// Pretends the page was hidden or shown, as a phone does when the browser goes to the background.
async function setHidden(page, hidden) {
  await page.evaluate((h) => {
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => h });
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (h ? 'hidden' : 'visible') });
    document.dispatchEvent(new Event('visibilitychange'));
  }, hidden);
}

// The work time of the match's frames and the memory of the page that played it.
async function playedFigures(page, frameCosts) {
  const result = {};
  result.matchFrameWorkMs = {
    frames: frameCosts.length, p50: percentile(frameCosts, 50), p99: percentile(frameCosts, 99),
    max: Math.max(...frameCosts),
  };
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const metrics = await cdp.send('Performance.getMetrics');
  const metric = (name) => metrics.metrics.find((m) => m.name === name)?.value;
  result.memory = {
    jsHeapUsedMB: +(metric('JSHeapUsedSize') / 1048576).toFixed(1),
    jsHeapTotalMB: +(metric('JSHeapTotalSize') / 1048576).toFixed(1),
    wasmHeapMB: +((await page.evaluate(() => Module.HEAPU8.length)) / 1048576).toFixed(1),
  };
  return result;
}

// Load times cold and from the service worker's cache, offline, and the transfer size.
async function loadFigures(browser, url) {
  const result = {};

  const { context, page } = await openPhone(browser, 390, 844, 3);
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  const sizes = {};
  const names = {};
  cdp.on('Network.responseReceived', (e) => { names[e.requestId] = e.response.url; });
  cdp.on('Network.loadingFinished', (e) => {
    const name = (names[e.requestId] || '').split('/').pop().split('?')[0];
    sizes[name] = (sizes[name] || 0) + e.encodedDataLength;
  });
  // From the start of the navigation to the first frame and to the first touchable button.
  const loadTimes = async (load, button) => {
    const navigationStart = Date.now();
    await load();
    const first = await firstFrame(page);
    await waitShown(page, button, 60);
    return { firstFrameMs: Math.round(first), interactiveMs: Date.now() - navigationStart };
  };
  result.coldFirstStart = await loadTimes(() => page.goto(url), 'loginAsControl');
  result.transferBytes = Object.fromEntries(Object.entries(sizes).filter(([n]) => /\.(wasm|data|js|html)$/.test(n)));
  result.transferGzipTotalMB = +(['brackenfold.wasm', 'brackenfold.data', 'brackenfold.js']
    .reduce((sum, n) => sum + (sizes[n] || 0), 0) / 1048576).toFixed(2);
  await tap(page, 'loginAsControl');
  await tap(page, 'continueControl', 300);
  await waitShown(page, 'playVsAIControl');
  await page.waitForFunction(() => (Module.brackenfoldFlushes || 0) > 0);
  // To the main menu with a profile: from the network with nothing cached, then from the
  // service worker's cache, then with the network cut.
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
  await cdp.send('Network.setBypassServiceWorker', { bypass: true });
  result.coldToMenu = await loadTimes(() => page.reload(), 'playVsAIControl');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: false });
  await cdp.send('Network.setBypassServiceWorker', { bypass: false });
  result.serviceWorkerControls = await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  result.serviceWorkerCacheToMenu = await loadTimes(() => page.reload(), 'playVsAIControl');
  await context.setOffline(true);
  result.offlineToMenu = await loadTimes(() => page.reload(), 'playVsAIControl');
  await context.setOffline(false);
  await context.close();
  console.log(`figures: ${JSON.stringify(result)}`);
  return result;
}

main().then(() => {
  console.log('browser: 1 passed, 0 failed');
}, (error) => {
  console.error(`browser test failed: ${error.stack || error.message}`);
  console.log('browser: 0 passed, 1 failed');
  process.exit(1);
});
