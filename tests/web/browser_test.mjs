// The browser build in headless Chromium, played by touch: a new game, an egg, the map, a tile
// explored, a turn ended, the page reloaded and the game continued from the browser's storage;
// then, at two phone sizes, the menu, the nest, the map and a live fight photographed; and a
// busy nest timed. The game's state is read through the page's read-only hook
// (myrmica.dumpSave(), the driver's "dump save").
//
// Usage: node browser_test.mjs SITE_DIR SIM_BINARY SCENARIO_DIR SHOTS_DIR
// Exit status 77 (skipped) without a web build or without Chromium.
import { existsSync, mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { gzipSync } from 'node:zlib';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { Browser, findChromium, serve, sleep } from './cdp.mjs';

const [site, simBinary, scenarios, shots] = process.argv.slice(2);
const SKIP = 77;
if (!site || !existsSync(join(site, 'index.html'))) {
  console.log(`skipped: no browser build in ${site} (build it with: bash tools/web.sh --build-only)`);
  process.exit(SKIP);
}
const chromium = findChromium();
if (!chromium) {
  console.log('skipped: no Chromium found (apt-get install chromium, or set MYRMICA_CHROMIUM)');
  process.exit(SKIP);
}
mkdirSync(shots, { recursive: true });

const PHONES = [
  { name: '915x412', width: 915, height: 412, deviceScaleFactor: 2.625 },
  { name: '844x390', width: 844, height: 390, deviceScaleFactor: 3 },
];
// Every tutorial screen seen already (the settings a returning player has).
const TUTORIALS_SEEN = '{"int":{"build":0,"dead":0,"drones":0,"eggs":0,"empty":0,"enemy":0,"food":0,' +
  '"harvest":0,"health":0,"overflow":0,"saving":0,"scout":0,"start":0,"winternew":0}}';

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failures++;
  return ok;
}

const server = await serve(site);
const browser = await Browser.launch(chromium);
const page = await browser.page();
await page.send('Runtime.enable');
await page.send('Page.enable');
await page.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });

async function usePhone(phone) {
  await page.send('Emulation.setDeviceMetricsOverride', {
    width: phone.width, height: phone.height, deviceScaleFactor: phone.deviceScaleFactor, mobile: true,
    screenOrientation: { type: 'landscapePrimary', angle: 90 },
  });
}

// Loads the page and waits for the drawn main menu; the milliseconds from navigation to it.
async function open() {
  page.console.length = 0;
  const started = Date.now();
  await page.send('Page.navigate', { url: server.url + 'index.html' });
  await page.until('window.myrmica && myrmica.running() && document.getElementById("loading").style.display === "none"', 'the game to start', 60000);
  await page.until('myrmica.locate("MainMenu.newGameButton").shown', 'the main menu', 30000);
  const note = page.console.find((c) => c.text.includes('Main menu on screen'));
  return note ? note.at - started : NaN;
}

const locate = (what) => page.eval(`myrmica.locate(${JSON.stringify(what)})`);
const save = async () => { const text = await page.eval('myrmica.dumpSave()'); return text ? JSON.parse(text) : null; };

// A finger on the control (or tile) and off again, as a phone's touch screen reports it. A
// tutorial card in the way is closed first, as a player would.
async function tap(what) {
  if (what !== 'TutorialControl.closeButton') await closeTutorial();
  // Where it is once it stands still over a few of the game's frames (panels slide in, the map
  // camera glides home and takes no taps until it is there).
  const where = `(() => { const p = myrmica.locate(${JSON.stringify(what)}); return p.shown && p.interactable !== false && p; })()`;
  const frames = 'new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => requestAnimationFrame(() => r(true)))))';
  let at = await page.until(where, `${what} to show`, 10000);
  for (let tries = 0; tries < 60; tries++) {
    await page.eval(frames);
    const now = await page.until(where, `${what} to show`, 10000);
    if (now.x === at.x && now.y === at.y && now.w === at.w) break;
    at = now;
  }
  const x = at.x + at.w / 2, y = at.y + at.h / 2;
  await page.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }] });
  await sleep(80);
  await page.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await sleep(250);
}
// A tap on a map tile until what it opens shows: while the map camera glides home the map takes
// no taps, and a player simply taps again.
async function tapTileFor(tile, opens) {
  for (let tries = 0; tries < 5; tries++) {
    await tap(tile);
    if ((await locate(opens)).shown) return;
    await sleep(500);
  }
}
async function closeTutorial() {
  while ((await locate('TutorialControl.closeButton')).shown) await tap('TutorialControl.closeButton');
}
async function shoot(name) {
  await sleep(700); // let fades and slides settle
  writeFileSync(join(shots, `${name}.png`), await page.screenshot());
}
async function persisted() { await page.until('!myrmica.persisting()', 'the save to reach the browser storage'); }

// Puts files into the page's data folder the way the browser keeps it (IndexedDB, one record
// per file), as a player's earlier session would have left them.
async function putSavedFiles(files) {
  await page.send('Page.navigate', { url: server.url + 'blank.html' }); // the game's origin, no game running
  await page.until('document.title === "blank"', 'the blank page');
  const records = Object.entries(files).map(([name, text]) => [`/data/${name}`, Buffer.from(text).toString('base64')]);
  await page.eval(`new Promise((resolve, reject) => {
    const open = indexedDB.open('/data', 21);
    open.onupgradeneeded = () => open.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp', { unique: false });
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction('FILE_DATA', 'readwrite');
      for (const [path, bytes] of ${JSON.stringify(records)})
        tx.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 33206,
                                          contents: Uint8Array.from(atob(bytes), (c) => c.charCodeAt(0)) }, path);
      tx.oncomplete = () => { open.result.close(); resolve(true); };
      tx.onerror = () => reject(tx.error);
    };
  })`);
}

// A game the driver played: a soldier barracks, bugs found, soldiers sent; their fight is ready.
function fightReadyGame() {
  const folder = mkdtempSync(join(tmpdir(), 'myrmica-web-'));
  writeFileSync(join(folder, 'settings.json'), TUTORIALS_SEEN);
  const lines = readFileSync(join(scenarios, 'fight.txt'), 'utf8').split('\n');
  const sent = lines.findIndex((l, i) => l === 'press sendSoldiersButton' && lines.slice(0, i).includes('press sendSoldiersButton'));
  const script = lines.slice(0, lines.indexOf('end-turn', sent) + 1).filter((l) => !l.startsWith('dump')).join('\n') + '\n';
  execFileSync(simBinary, ['--seed', '5', '--lang', 'keys', '--data-dir', folder], { input: script });
  const files = { 'ant.nest': readFileSync(join(folder, 'ant.nest'), 'utf8'), 'settings.json': TUTORIALS_SEEN };
  rmSync(folder, { recursive: true, force: true });
  return files;
}

// That game's nest grown to twelve more barracks with 800 workers, 150 soldiers and 50 drones.
function busyNestGame(files) {
  const game = JSON.parse(files['ant.nest']);
  const taken = new Set(game.MBs.map((room) => room.name));
  for (const name of ['5 3', '7 3', '6 2', '4 3', '8 3', '5 2', '7 2', '6 1', '4 4', '8 4', '3 3', '9 3']) {
    if (!taken.has(name)) game.MBs.push({ isObstacle: false, roomType: 0, turnsUntilFinished: 0, isActive: true, name });
  }
  Object.assign(game.playerColony, { workerAnts: 800, soldierAnts: 150, drones: 50, workerMax: 1000, soldierMax: 200 });
  return { ...files, 'ant.nest': JSON.stringify(game) };
}

try {
  // A new game, played by touch.
  await usePhone(PHONES[0]);
  const menuMs = await open();
  const sound = 'Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : "none"';
  const soundBefore = await page.eval(sound);
  await tap('MainMenu.newGameButton');
  const soundAfter = await page.eval(sound);
  check(soundAfter === 'running', `the sound starts with the first touch (${soundBefore} -> ${soundAfter})`);
  await tap('StartGamePanelController.startButton');
  await page.until('myrmica.locate("ActionBar.layEggButton").shown', 'the nest');
  const fresh = await save();
  await tap('ActionBar.layEggButton');
  const laid = await save();
  check(laid.playerColony.eggs === fresh.playerColony.eggs + 1,
        `a tap on the lay-egg button lays an egg (${fresh.playerColony.eggs} -> ${laid.playerColony.eggs})`);
  await tap('mapButton');
  await tapTileFor('tile 14 8', 'ExploreHandler.sendWorkers');
  await tap('ExploreHandler.sendWorkers');
  const sent = await save();
  check(sent.playerColony.workerAnts < laid.playerColony.workerAnts,
        `explorers leave the colony (${laid.playerColony.workerAnts} -> ${sent.playerColony.workerAnts} workers)`);
  await tap('backToNest');
  await tap('ActionBar.nextTurnButton');
  await tap('EventPanelHandler.endTurnButton');
  await persisted();
  const ended = await save();
  check(ended.playerColony.turn === fresh.playerColony.turn + 1, `the turn ends (${fresh.playerColony.turn} -> ${ended.playerColony.turn})`);

  // Reloaded: the game continues from the browser's storage, exactly as it was saved.
  await open();
  check((await locate('GUILink.loadGameButton')).interactable, 'after a reload the continue button can be pressed');
  await tap('GUILink.loadGameButton');
  await page.until('myrmica.locate("ActionBar.layEggButton").shown', 'the continued game');
  check(JSON.stringify(await save()) === JSON.stringify(ended), 'the continued game is the one saved before the reload');

  // The screens at two phone sizes, over a game the driver prepared.
  const fight = fightReadyGame();
  for (const phone of PHONES) {
    await usePhone(phone);
    await putSavedFiles(fight);
    await open();
    await shoot(`menu-${phone.name}`);
    await tap('GUILink.loadGameButton');
    await page.until('myrmica.locate("ActionBar.layEggButton").shown', 'the nest');
    await shoot(`nest-${phone.name}`);
    await tap('mapButton');
    await shoot(`map-${phone.name}`);
    await tap('tile 15 9');
    check((await locate('LiveFightPopUp.fleeButton')).shown || (await locate('LiveFightPopUp.startFightButton')).shown,
          `${phone.name}: a tap on the ready fight's tile opens the live fight`);
    await shoot(`fight-${phone.name}`);
  }

  // Upright, the phone is asked to turn, in the player's language.
  await page.send('Emulation.setDeviceMetricsOverride', { width: 412, height: 915, deviceScaleFactor: 2.625, mobile: true,
                                                          screenOrientation: { type: 'portraitPrimary', angle: 0 } });
  await sleep(300);
  const turn = await page.eval(`getComputedStyle(document.getElementById('turn')).display + '|' + document.getElementById('turn-text').textContent`);
  check(turn === 'flex|Turn your phone on its side to play', `upright, the page asks to turn the phone (${turn})`);
  await shoot('portrait-412x915');

  // A busy nest: what one frame costs the page's main thread.
  await usePhone(PHONES[0]);
  await putSavedFiles(busyNestGame(fight));
  await open();
  await tap('GUILink.loadGameButton');
  await page.until('myrmica.locate("ActionBar.layEggButton").shown', 'the busy nest');
  await sleep(1000);
  const seconds = 4;
  const costs = await page.eval(`new Promise((resolve) => {
    const costs = []; let start = 0;
    Module.preMainLoop = () => { start = performance.now(); };
    Module.postMainLoop = () => { costs.push(performance.now() - start); };
    setTimeout(() => { Module.preMainLoop = Module.postMainLoop = undefined; resolve(costs); }, ${seconds * 1000});
  })`);
  costs.sort((a, b) => a - b);
  const at = (q) => costs[Math.min(costs.length - 1, Math.floor(q * costs.length))].toFixed(2);
  await shoot('busy-nest-915x412');

  // A damaged save in the browser's storage: kept aside there under another name, the player told.
  await putSavedFiles({ 'ant.nest': '{"version":"0.1.0","tileList":[', 'settings.json': TUTORIALS_SEEN });
  await open();
  await persisted();
  const kept = await page.eval(`new Promise((resolve, reject) => {
    const open = indexedDB.open('/data', 21);
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const keys = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      keys.onsuccess = () => { open.result.close(); resolve(keys.result); };
    };
  })`);
  check(!kept.includes('/data/ant.nest') && kept.some((k) => k.startsWith('/data/ant.nest.damaged')),
        `a damaged save is kept aside in the browser storage (${kept.join(', ')})`);
  check((await locate('GUILink.loadingText')).shown, 'the main menu tells the player about the damaged save');
  await shoot('damaged-save-915x412');

  const files = readdirSync(site).map((f) => [f, readFileSync(join(site, f))]);
  const mib = (n) => (n / 1048576).toFixed(2);
  const raw = files.reduce((sum, [, body]) => sum + body.length, 0);
  const packed = files.reduce((sum, [, body]) => sum + gzipSync(body, { level: 9 }).length, 0);
  console.log(`download: ${mib(raw)} MiB, ${mib(packed)} MiB gzipped ` +
              `(${files.map(([f, body]) => `${f} ${Math.round(body.length / 1024)} KiB`).join(', ')})`);
  console.log(`first drawn menu: ${Math.round(menuMs)} ms after navigation`);
  console.log(`busy nest frame: median ${at(0.5)} ms, 95th percentile ${at(0.95)} ms of the page's main thread, ` +
              `${(costs.length / seconds).toFixed(1)} frames a second (headless Chromium draws WebGL in software)`);
  console.log(`screenshots: ${shots}`);
  const errors = page.console.filter((c) => c.type === 'exception' || c.type === 'error' || c.text.includes('not in the emoji font'));
  check(errors.length === 0, `no errors and no missing pictures in the page${errors.length ? '\n' + page.consoleText() : ''}`);
} catch (error) {
  check(false, `${error.message}\n${page.consoleText()}`);
  writeFileSync(join(shots, 'failure.png'), await page.screenshot());
} finally {
  await browser.close();
  await server.close();
}
console.log(failures ? `${failures} checks failed` : 'all checks passed');
process.exit(failures ? 1 : 0);
