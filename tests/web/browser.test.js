"use strict";
// The browser build in a real browser: headless Chromium (WebGL 2 on SwiftShader) loads
// build/web from a loopback server and plays, one player's profile through the whole file, as a
// player's phone would: a bot's whole first game, a reload that finds the progress again, a real
// touch on PLAY, the tab hidden and shown, and a second visit with the server gone.
//   node --test tests/web        (scripts/test runs it when build/web exists)
const test = require("node:test");
const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const { execFileSync } = require("child_process");
const { buildFolder, serve, openBrowser, tempFolder, decodePng, root } = require("./support.js");

const GAME_TIMEOUT = 240000;
// The command line's summary of a game (app/GameReport), as the page must show it.
const SUMMARY = /^game (\d+): won by (you \(.+\)|the computer \(.+\)), (tutorial, )?tier \w+, (\d+) rounds?, [\d.]+ s, ranked points [+-]\d+ \((\d+)\), gold \+(\d+) \((\d+)\)$/;

let server, browser, page, base, folder;
const vibrations = () => page.evaluate(() => window.vibrations || []);

test.before(async () => {
  assert.ok(fs.existsSync(path.join(buildFolder, "pairsiege.wasm")), `no browser build in ${buildFolder}`);
  folder = tempFolder("browser");
  server = await serve(buildFolder);
  base = `http://127.0.0.1:${server.address().port}/`;
  browser = await openBrowser(path.join(folder, "profile"));
  // The country lookup, answered here through the browser's own fetch: outside Europe, so no
  // consent card covers the title screen.
  await browser.route("https://ip-api.com/**", (route) =>
    route.fulfill({ status: 200, contentType: "application/json", headers: { "Access-Control-Allow-Origin": "*" },
                    body: JSON.stringify({ status: "success", countryCode: "US" }) }));
  // The phone's vibration motor, recorded.
  await browser.addInitScript(() => {
    window.vibrations = [];
    navigator.vibrate = (pattern) => { window.vibrations.push(pattern); return true; };
  });
  page = browser.pages()[0] || (await browser.newPage());
});

test.after(async () => {
  if (browser) await browser.close();
  if (server) server.close();
  if (folder && !process.env.PAIRSIEGE_KEEP_SCREENSHOTS) fs.rmSync(folder, { recursive: true, force: true });
});

async function open(query) {
  await page.goto(base + query);
  await page.waitForFunction(() => window.pairsiege && (pairsiege.frames > 0 || pairsiege.status === "failed"),
                             null, { timeout: 60000 });
  assert.equal(await page.evaluate(() => pairsiege.status), "running", await page.evaluate(() => pairsiege.error));
}

async function ended() {
  await page.waitForFunction(() => ["ended", "failed"].includes(pairsiege.status), null, { timeout: GAME_TIMEOUT });
  return page.evaluate(() => ({ status: pairsiege.status, exitCode: pairsiege.exitCode, summaries: pairsiege.summaries,
                                shown: document.getElementById("results").textContent, error: pairsiege.error }));
}

const traceOf = (type) => page.evaluate((t) => pairsiege.trace().filter((r) => r.type === t), type);

async function screenshot(name) {
  const bytes = await page.screenshot();
  fs.writeFileSync(path.join(folder, name + ".png"), bytes);
  return decodePng(bytes);
}

// Share of the picture's pixels of each kind of colour.
function colours(image) {
  const count = { sky: 0, meadow: 0, warm: 0, dark: 0, dim: 0 }, distinct = new Set();
  for (let i = 0; i < image.rgba.length; i += 4) {
    const [r, g, b] = image.rgba.subarray(i, i + 3);
    if (b > r + 40 && b >= g) count.sky++;
    else if (g > r + 15 && g > b + 15) count.meadow++;
    else if (r > g + 40 && r > b + 60) count.warm++;
    if (r + g + b < 90) count.dark++;
    if (r + g + b < 250) count.dim++;
    distinct.add((r >> 4) * 256 + (g >> 4) * 16 + (b >> 4));
  }
  const n = image.width * image.height;
  return { sky: count.sky / n, meadow: count.meadow / n, warm: count.warm / n, dark: count.dark / n,
           dim: count.dim / n, distinct: distinct.size };
}

function bottomFifth(image) {
  const from = image.height - Math.floor(image.height / 5);
  return { width: image.width, height: image.height - from, rgba: image.rgba.subarray(from * image.width * 4) };
}

let firstGame;

test("a bot plays one whole game; the page reports it as the command line does; a round is drawn in the game's colours", async () => {
  await open("?human-bot=perfect&matches=1&seed=7&trace");
  // A round on the board: the sky behind the other tower, the meadow, the tiles' colours.
  await page.waitForFunction(() => pairsiege.trace().some((r) => r.type === "round_start"), null, { timeout: 60000 });
  const frames = await page.evaluate(() => pairsiege.frames);
  await page.waitForFunction((f) => pairsiege.frames > f + 90, frames, { timeout: 60000 });
  const round = colours(await screenshot("round"));
  assert.ok(round.sky > 0.05, `sky ${JSON.stringify(round)}`);
  assert.ok(round.meadow > 0.05, `meadow ${JSON.stringify(round)}`);
  assert.ok(round.warm > 0.002, `the tiles and towers' warm colours ${JSON.stringify(round)}`);
  assert.ok(round.distinct > 200, `a drawn scene, not a flat screen ${JSON.stringify(round)}`);
  // The HUD and the banner at the bottom are kept from earlier frames while only what moves is
  // redrawn: the bottom fifth is theirs (dark panels), not the meadow the 3D picture has there.
  const bottom = colours(bottomFifth(await screenshot("round-hud")));
  assert.ok(bottom.dim > 0.5 && bottom.meadow < 0.3, `the HUD and the banner kept ${JSON.stringify(bottom)}`);

  const run = await ended();
  assert.equal(run.status, "ended", run.error);
  assert.equal(run.exitCode, 0);
  assert.equal(run.summaries.length, 1, run.summaries.join("\n"));
  const m = SUMMARY.exec(run.summaries[0]);
  assert.ok(m, `not a game summary: ${run.summaries[0]}`);
  assert.equal(m[1], "1");
  assert.ok(m[3], "a fresh profile's first game is the tutorial");
  assert.equal(run.shown, run.summaries[0], "the page shows the summary");
  firstGame = { rankedTotal: Number(m[5]), goldTotal: Number(m[7]) };

  // The web request went through the browser's fetch and its answer reached the game.
  const log = await page.evaluate(() => pairsiege.log.join("\n"));
  assert.match(log, /GDPR Manager : CC = US/);
  // Every haptic the game gave reached the vibration motor, with a pattern of whole milliseconds.
  const haptics = await traceOf("haptic"), buzzes = await vibrations();
  assert.equal(buzzes.length, haptics.length);
  assert.ok(buzzes.every((p) => Array.isArray(p) && p.length > 0 && p.every((ms) => Number.isInteger(ms) && ms > 0)));
  // The progress reached the browser's storage.
  assert.ok((await page.evaluate(() => pairsiege.storageSyncs)) > 0);
});

test("a reload finds the player's gold, points and tutorial done, in the command line's JSON", async (t) => {
  if (!firstGame) t.skip("needs the first game");
  await open("?human-bot=perfect&matches=1&seed=8&json");
  const run = await ended();
  assert.equal(run.exitCode, 0, run.error);
  assert.equal(run.summaries.length, 1);
  const game = JSON.parse(run.summaries[0]);
  assert.equal(game.tutorial, false);
  assert.equal(game.goldTotal, firstGame.goldTotal + game.gold);
  assert.equal(game.rankedPointsTotal, firstGame.rankedTotal + game.rankedPoints);
  // The same fields as the desktop's headless summary, when that build is here.
  const desktop = process.env.PAIRSIEGE_BINARY || path.join(root, "build", "release", "pairsiege");
  if (fs.existsSync(desktop)) {
    const out = execFileSync(desktop, ["--headless", "--human-bot", "perfect", "--matches", "1", "--seed", "8", "--json",
                                       "--data-dir", path.join(folder, "desktop"), "--log-level", "off"], { encoding: "utf8" });
    assert.deepEqual(Object.keys(game).sort(), Object.keys(JSON.parse(out.trim().split("\n")[0])).sort());
  }
});

// The PLAY button: the title's patch of its green, found on the screenshot.
function findPlay(image) {
  let sx = 0, sy = 0, n = 0;
  for (let y = Math.floor(image.height / 2); y < image.height; ++y)
    for (let x = 0; x < image.width; ++x) {
      const i = (y * image.width + x) * 4, [r, g, b] = image.rgba.subarray(i, i + 3);
      if (g > 150 && g > r + 60 && g > b + 60) { sx += x; sy += y; ++n; }
    }
  return n > 200 ? { x: sx / n, y: sy / n } : null;
}

test("a real touch on PLAY opens matchmaking, with sound unlocked by that touch", async (t) => {
  if (!firstGame) t.skip("needs a returning player");
  await open("?trace");
  await page.waitForFunction(() => pairsiege.trace().some((r) => r.type === "screen" && r.panel === "TITLE_SCREEN" && r.shown),
                             null, { timeout: 30000 });
  const before = await page.evaluate(() => pairsiege.frames);
  await page.waitForFunction((f) => pairsiege.frames > f + 60, before, { timeout: 30000 });
  assert.equal(await page.evaluate(() => pairsiege.audio), "locked");
  const play = findPlay(await screenshot("title"));
  assert.ok(play, "no PLAY button on the title screen");
  const cdp = await browser.newCDPSession(page);
  const point = [{ x: play.x, y: play.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point });
  await page.waitForTimeout(80);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  // The search: "Waiting for player..." and its countdown until an opponent is found.
  await page.waitForFunction(() => pairsiege.trace().some((r) => r.type === "sound" && r.name === "OpponentFound"),
                             null, { timeout: 30000 });
  const sounds = (await traceOf("sound")).map((r) => r.name);
  assert.ok(sounds.indexOf("Click") >= 0 && sounds.indexOf("Click") < sounds.indexOf("OpponentFound"), sounds.join(" "));
  assert.equal(await page.evaluate(() => pairsiege.audio), "on");
});

test("a hidden tab pauses the game and saves; shown again it goes on", async (t) => {
  if (!firstGame) t.skip("needs a running page");
  const hide = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
    Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await hide(true);
  await page.waitForTimeout(200); // the frame under way ends
  const paused = await page.evaluate(() => pairsiege.frames);
  await page.waitForTimeout(1000);
  assert.equal(await page.evaluate(() => pairsiege.frames), paused, "frames went on while hidden");
  assert.deepEqual(await page.evaluate(() => pairsiege.lastSync), { why: "page hidden", ok: true });
  assert.equal(await page.evaluate(() => pairsiege.audio), "paused");
  await hide(false);
  await page.waitForFunction((f) => pairsiege.frames > f + 10, paused, { timeout: 10000 });
  assert.equal(await page.evaluate(() => pairsiege.audio), "on");
});

test("a second visit plays with the server gone (the service worker's copy)", async (t) => {
  if (!firstGame) t.skip("needs a first visit");
  await page.evaluate(() => navigator.serviceWorker.ready);
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
  server = null;
  await open("?frames=30");
  await page.waitForFunction(() => pairsiege.status === "ended", null, { timeout: 30000 });
  assert.equal(await page.evaluate(() => pairsiege.exitCode), 0);
});
