"use strict";
// The browser build's budgets, measured in headless Chromium on this machine (run by
// bench/web-budgets, which installs what it needs):
//   1. the download: pairsiege.js + .wasm + .data as a server sends them (gzip -9); budget 6 MB;
//   2. page load to the first frame shown, a first visit (empty profile, nothing cached) and a
//      second (the service worker's copy); budget 2 s;
//   3. frames in a round (the bot playing, 540 x 960 at pixel ratio 1, as the desktop benchmark
//      BM_WindowedRound draws): the game's work per frame (from the browser's frame to the
//      frame handed back) and the frames the page gets per second.
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");
const { buildFolder, serve, openBrowser, tempFolder } = require("../tests/web/support.js");

const LOADS = 5;
const median = (v) => { const s = [...v].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const percentile = (v, p) => { const s = [...v].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(s.length * p))]; };
const mb = (bytes) => (bytes / 1e6).toFixed(2) + " MB";

async function firstFrame(base, profile, viewport) {
  const browser = await openBrowser(profile);
  if (viewport) await browser.pages()[0].setViewportSize(viewport);
  const page = browser.pages()[0];
  return { browser, page, load: async (query = "") => {
    await page.goto(base + query);
    await page.waitForFunction(() => pairsiege.frames > 0 || pairsiege.status === "failed", null, { timeout: 60000 });
    return page.evaluate(() => pairsiege.firstFrameMs);
  } };
}

(async () => {
  console.log("== download (as served, gzip -9)");
  let total = 0;
  for (const f of ["pairsiege.js", "pairsiege.wasm", "pairsiege.data"]) {
    const raw = fs.readFileSync(path.join(buildFolder, f)), sent = zlib.gzipSync(raw, { level: 9 }).length;
    total += sent;
    console.log(`${f.padEnd(16)} ${mb(raw.length).padStart(9)} -> ${mb(sent).padStart(9)}`);
  }
  console.log(`${"total".padEnd(16)} ${"".padStart(9)}    ${mb(total).padStart(9)}  (budget 6 MB: ${total <= 6e6 ? "within" : "OVER"})`);

  const server = await serve(buildFolder), base = `http://127.0.0.1:${server.address().port}/`;
  const folder = tempFolder("bench");
  try {
    console.log(`\n== page load to first frame (${LOADS} loads each, median and slowest)`);
    const cold = [], warm = [];
    for (let i = 0; i < LOADS; ++i) {
      const { browser, page, load } = await firstFrame(base, path.join(folder, "p" + i));
      cold.push(await load("?frames=2"));
      await page.evaluate(() => navigator.serviceWorker.ready);
      warm.push(await load("?frames=2"));
      await browser.close();
    }
    const show = (name, v) => console.log(`${name.padEnd(34)} ${median(v).toFixed(0).padStart(5)} ms  (slowest ${Math.max(...v).toFixed(0)} ms; budget 2000 ms: ${Math.max(...v) <= 2000 ? "within" : "OVER"})`);
    show("first visit (nothing cached)", cold);
    show("second visit (service worker)", warm);

    console.log("\n== frames in a round (540 x 960, the bot playing)");
    const { browser, page, load } = await firstFrame(base, path.join(folder, "round"), { width: 540, height: 960 });
    await load("?human-bot=perfect&matches=1&seed=7&trace");
    await page.waitForFunction(() => pairsiege.trace().some((r) => r.type === "round_start"), null, { timeout: 60000 });
    await page.waitForTimeout(1500); // the tiles dealt
    await page.evaluate(() => { pairsiege.frameWorkMs = []; pairsiege.sampleStart = [performance.now(), pairsiege.frames]; });
    await page.waitForTimeout(10000);
    const s = await page.evaluate(() => ({ work: pairsiege.frameWorkMs.slice(), frames: pairsiege.frames - pairsiege.sampleStart[1],
                                            seconds: (performance.now() - pairsiege.sampleStart[0]) / 1000 }));
    await browser.close();
    console.log(`frames: ${s.frames} in ${s.seconds.toFixed(1)} s = ${(s.frames / s.seconds).toFixed(1)} frames per second`);
    console.log(`the game's work a frame: median ${median(s.work).toFixed(2)} ms, 90th percentile ${percentile(s.work, 0.9).toFixed(2)} ms, slowest ${Math.max(...s.work).toFixed(2)} ms`);
  } finally {
    server.close();
    fs.rmSync(folder, { recursive: true, force: true });
  }
})().catch((e) => { console.error(e); process.exit(1); });
