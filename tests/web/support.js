"use strict";
// What the browser build's tests share: the build served on 127.0.0.1, headless Chromium (the
// machine's own, driven through the DevTools protocol), a folder of the test's own, and a small
// PNG reader for screenshots.
const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const { execFileSync } = require("child_process");
const { chromium } = require("playwright-core");
const { serve } = require("../../web/serve.js");

const root = path.resolve(__dirname, "..", "..");
const buildFolder = process.env.PAIRSIEGE_WEB_BUILD || path.join(root, "build", "web");

function findChromium() {
  if (process.env.PAIRSIEGE_CHROMIUM) return process.env.PAIRSIEGE_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {}
  }
  return "/usr/bin/chromium";
}

// Software WebGL 2, and none of the browser's own traffic (this machine has no network).
const CHROMIUM_ARGS = ["--enable-unsafe-swiftshader", "--use-angle=swiftshader", "--no-first-run",
                       "--disable-background-networking", "--disable-component-update", "--disable-sync",
                       "--disable-features=Translate,MediaRouter", "--autoplay-policy=user-gesture-required"];

// A phone-sized touch screen, with a profile folder of its own (kept across its pages).
async function openBrowser(profile) {
  return chromium.launchPersistentContext(profile, {
    executablePath: findChromium(),
    args: CHROMIUM_ARGS,
    // The sandbox stays on, but Chromium refuses to start with it as root.
    chromiumSandbox: !(process.getuid && process.getuid() === 0),
    viewport: { width: 360, height: 640 },
    deviceScaleFactor: 1,
    hasTouch: true,
    isMobile: false,
  });
}

function tempFolder(name) {
  return fs.mkdtempSync(path.join(os.tmpdir(), `pairsiege-web-${name}-`));
}

// The RGBA pixels of an 8-bit RGB(A) PNG, as Chromium writes its screenshots.
function decodePng(bytes) {
  let at = 8, width = 0, height = 0, channels = 4;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at), type = bytes.toString("ascii", at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || (body[9] !== 2 && body[9] !== 6) || body[12] !== 0) throw new Error("unsupported PNG");
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === "IDAT") {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data)), stride = width * channels;
  const out = Buffer.alloc(width * height * 4), line = Buffer.alloc(stride), previous = Buffer.alloc(stride);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)], src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const a = i >= channels ? line[i - channels] : 0, b = previous[i], c = i >= channels ? previous[i - channels] : 0;
      let p = src[i];
      if (filter === 1) p += a;
      else if (filter === 2) p += b;
      else if (filter === 3) p += (a + b) >> 1;
      else if (filter === 4) {
        const e = a + b - c, da = Math.abs(e - a), db = Math.abs(e - b), dc = Math.abs(e - c);
        p += da <= db && da <= dc ? a : db <= dc ? b : c;
      }
      line[i] = p & 255;
    }
    for (let x = 0; x < width; ++x) {
      for (let k = 0; k < 3; ++k) out[(y * width + x) * 4 + k] = line[x * channels + k];
      out[(y * width + x) * 4 + 3] = channels === 4 ? line[x * channels + 3] : 255;
    }
    line.copy(previous);
  }
  return { width, height, rgba: out };
}

module.exports = { buildFolder, serve, openBrowser, tempFolder, decodePng, root };
