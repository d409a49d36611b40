"use strict";
// A small static server for build/web: the right types (application/wasm for streaming
// compilation, the manifest's), gzip for whoever accepts it, nothing cached by the browser
// itself (the service worker keeps the offline copy). Used by scripts/serve-web and the tests.
const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");

const TYPES = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm", ".data": "application/octet-stream",
  ".webmanifest": "application/manifest+json", ".png": "image/png", ".json": "application/json",
};

// Resolves with the listening server; `folder` is served read-only, nothing outside it.
function serve(folder, { host = "127.0.0.1", port = 0 } = {}) {
  const root = path.resolve(folder);
  const gzipped = new Map(); // path -> [mtime, bytes]
  const server = http.createServer((req, res) => {
    let name;
    try {
      name = decodeURIComponent(new URL(req.url, "http://x").pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (name.endsWith("/")) name += "index.html";
    const file = path.join(root, path.normalize(name));
    if (file !== root && !file.startsWith(root + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.stat(file, (error, stat) => {
      if (error || !stat.isFile() || (req.method !== "GET" && req.method !== "HEAD")) {
        res.writeHead(error || !stat.isFile() ? 404 : 405, { "Content-Type": "text/plain" }).end("not here\n");
        return;
      }
      const headers = { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
                        "Cache-Control": "no-cache", "X-Content-Type-Options": "nosniff" };
      let body = fs.readFileSync(file);
      if (/\bgzip\b/.test(req.headers["accept-encoding"] || "")) {
        const cached = gzipped.get(file);
        if (!cached || cached[0] !== stat.mtimeMs) gzipped.set(file, [stat.mtimeMs, zlib.gzipSync(body, { level: 9 })]);
        body = gzipped.get(file)[1];
        headers["Content-Encoding"] = "gzip";
        headers["Vary"] = "Accept-Encoding";
      }
      headers["Content-Length"] = body.length;
      res.writeHead(200, headers);
      res.end(req.method === "HEAD" ? undefined : body);
    });
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const args = process.argv.slice(2);
  const option = (name, fallback) => {
    const i = args.indexOf(name);
    return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
  };
  const folder = option("--folder", path.join(__dirname, "..", "build", "web"));
  const host = option("--host", "127.0.0.1"), port = Number(option("--port", "8640"));
  if (!fs.existsSync(path.join(folder, "index.html"))) {
    console.error(`serve-web: no build in ${folder}: run scripts/build-web first`);
    process.exit(1);
  }
  serve(folder, { host, port }).then((server) => {
    const { port: p } = server.address();
    console.log(`Pair Siege: http://${host === "0.0.0.0" ? "127.0.0.1" : host}:${p}/  (Ctrl-C stops)`);
    if (host === "127.0.0.1")
      console.log("Only this machine can open it: see scripts/serve-web --help for a phone on the same network.");
  }, (error) => {
    console.error(`serve-web: cannot listen on ${host}:${port}: ${error.message}`);
    process.exit(1);
  });
}
