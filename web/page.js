"use strict";
// The page around the browser build: it starts the game with the options its address gives,
// shows a loading bar while the game downloads, unlocks sound at the first touch (browsers keep
// it off until then), mutes it while the tab is hidden (the game itself waits: no frame comes),
// gives the game the safe area of a notched phone, and reports what a run prints: each finished
// game's summary, as the command line prints it, in window.pairsiege.summaries and on the page.
(function () {
  // The command line's options an address may set (?human-bot=perfect&matches=1&seed=7).
  // ?trace writes the run's trace into the page's memory: window.pairsiege.trace() reads it.
  const OPTIONS = { "human-bot": "value", matches: "value", seed: "value", frames: "value",
                    seconds: "value", "log-level": "value", json: "flag", trace: "trace" };
  const TRACE = "/tmp/pairsiege-trace.jsonl";
  const args = [];
  for (const [key, value] of new URLSearchParams(location.search)) {
    const kind = OPTIONS[key];
    if (!kind) {
      console.warn(`pairsiege: ?${key} is ignored: the page takes only ${Object.keys(OPTIONS).join(", ")}`);
    } else if (kind === "flag" || kind === "trace") {
      if (!/^(0|false|no|off)$/i.test(value)) args.push("--" + key, ...(kind === "trace" ? [TRACE] : []));
    } else {
      args.push("--" + key, value);
    }
  }

  const state = window.pairsiege = {
    args, status: "loading", summaries: [], log: [], exitCode: null,
    timings: {}, frames: 0, firstFrameMs: null, frameWorkMs: [], storageSyncs: 0, audio: "locked",
    trace() {
      if (!window.Module.FS || !args.includes(TRACE)) return [];
      const text = new TextDecoder().decode(window.Module.FS.readFile(TRACE));
      return text.split("\n").filter((l) => l).map((l) => JSON.parse(l));
    },
  };
  const $ = (id) => document.getElementById(id);
  const canvas = $("canvas"), loading = $("loading"), bar = $("bar").firstElementChild;
  const statusLine = $("status"), results = $("results"), safe = $("safe");

  function fail(text) {
    state.status = "failed";
    state.error = text;
    statusLine.textContent = text;
    loading.classList.remove("gone");
    console.error("pairsiege: " + text);
  }
  // The loading bar: the code (wasm) and the data file, by bytes.
  const parts = { wasm: [0, 0], data: [0, 0] };
  function showProgress() {
    const got = parts.wasm[0] + parts.data[0], total = parts.wasm[1] + parts.data[1];
    if (total > 0) bar.style.width = Math.min(100, (100 * got) / total).toFixed(1) + "%";
  }
  // The answer's body, counted into the bar as it arrives (the game compiles while it downloads).
  async function fetchCounted(url, part) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: HTTP ${response.status}`);
    const length = Number(response.headers.get("Content-Length")) || 0;
    if (!response.body || !length) return response;
    parts[part] = [0, length];
    let got = 0;
    const counted = response.body.pipeThrough(new TransformStream({
      transform(chunk, controller) {
        got += chunk.length;
        parts[part] = [got, Math.max(length, got)];
        showProgress();
        controller.enqueue(chunk);
      },
    }));
    return new Response(counted, { headers: { "Content-Type": "application/wasm" } });
  }

  // The game's code downloads and compiles from the first moment, in the background, while the
  // check below starts the browser's WebGL (a first context takes a few hundred milliseconds of
  // this thread) and pairsiege.js starts on the data file.
  const compiling = fetchCounted("pairsiege.wasm", "wasm")
    .then((response) => WebAssembly.compileStreaming(response))
    .then((module) => { state.timings.compiled = performance.now(); return module; });
  compiling.catch(() => {}); // reported when the game asks for it (instantiateWasm)
  if (!document.createElement("canvas").getContext("webgl2")) {
    fail("This browser cannot draw the game (it needs WebGL 2).");
    return;
  }

  // The safe area as it overlaps the canvas, in CSS pixels (left, top, right, bottom); read
  // again when the page's size or orientation changes.
  let insets = null;
  function readInsets() {
    const s = getComputedStyle(safe), c = canvas.getBoundingClientRect();
    const px = (v) => parseFloat(v) || 0;
    insets = [
      Math.max(0, px(s.paddingLeft) - c.left),
      Math.max(0, px(s.paddingTop) - c.top),
      Math.max(0, px(s.paddingRight) - (innerWidth - c.right)),
      Math.max(0, px(s.paddingBottom) - (innerHeight - c.bottom)),
    ];
  }
  addEventListener("resize", () => { insets = null; });
  addEventListener("orientationchange", () => { insets = null; });

  // Sound: browsers start it suspended until the player touches the page.
  let touched = false;
  function audioContext() { return Module.SDL2 && Module.SDL2.audioContext; }
  function followAudio() {
    const ctx = audioContext();
    if (!ctx) { state.audio = touched ? "none" : "locked"; return; }
    if (document.hidden) { if (ctx.state === "running") ctx.suspend(); }
    else if (touched && ctx.state === "suspended") ctx.resume();
    state.audio = touched ? (document.hidden ? "paused" : "on") : "locked";
  }
  for (const type of ["pointerdown", "touchstart", "touchend", "mousedown", "keydown"])
    addEventListener(type, () => { touched = true; followAudio(); }, { capture: true, passive: true });
  document.addEventListener("visibilitychange", followAudio);

  let frameStart = null;
  window.Module = {
    canvas,
    arguments: args,
    print(line) {
      state.summaries.push(line);
      results.textContent = state.summaries.join("\n");
      results.classList.add("shown");
      console.log(line);
    },
    printErr(line) {
      state.log.push(line);
      if (state.log.length > 20000) state.log.splice(0, 10000);
      console.log(line);
    },
    setStatus(text) {
      // The data file's loader reports "Downloading data... (got/total)".
      const m = /\((\d+)\/(\d+)\)/.exec(text || "");
      if (m) { parts.data = [Number(m[1]), Number(m[2])]; showProgress(); }
    },
    instantiateWasm(imports, receive) {
      compiling
        .then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch((error) => fail("The game could not be loaded: " + error.message));
      return {};
    },
    onRuntimeInitialized() { state.timings.started = performance.now(); state.status = "starting"; statusLine.textContent = "Starting…"; },
    onExit(code) {
      state.exitCode = code;
      state.status = "ended";
    },
    onAbort(what) { fail("The game stopped: " + what); },
    pairsiegePage: {
      frameStarted() { frameStart = performance.now(); },
      frameEnded() {
        const now = performance.now();
        if (frameStart !== null) {
          state.frameWorkMs.push(now - frameStart);
          if (state.frameWorkMs.length > 6000) state.frameWorkMs.splice(0, 3000);
        }
        if (++state.frames === 1) {
          state.firstFrameMs = now;
          state.status = "running";
          bar.style.width = "100%";
          loading.classList.add("gone");
          followAudio();
        }
      },
      safeAreaInset(edge) {
        if (!insets) readInsets();
        return insets[edge] || 0;
      },
      storageSynced(why, ok) { state.storageSyncs++; state.lastSync = { why, ok }; },
    },
  };

  if ("serviceWorker" in navigator && isSecureContext) {
    addEventListener("load", () => {
      navigator.serviceWorker.register("sw.js").catch((e) => console.warn("pairsiege: no offline copy:", e));
    });
  }
})();
