// Built into pairsiege.js, ahead of the game (emcc --pre-js): the player's progress lives in the
// browser's storage. The data folder (XDG_DATA_HOME/pairsiege: the preference store, the save
// files, the log) is an IndexedDB-backed folder, read back before the game starts, and written
// back after each batch of writes (the writes of one frame: the copy starts once the frame has
// given way to the browser) and whenever the page is hidden or left.
(function () {
  var root = "/persistent";
  var dirty = false, syncing = false, scheduled = false;
  var page = function () { return Module["pairsiegePage"] || {}; };

  function sync(why) {
    scheduled = false;
    if (syncing) { dirty = true; return; } // again when this one is done
    syncing = true;
    dirty = false;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn("pairsiege: progress not copied to the browser's storage (" + why + "):", error);
      if (page().storageSynced) page().storageSynced(why, !error);
      if (dirty) sync("more writes");
    });
  }

  function written(path) {
    // The log alone is no reason to copy: it goes along with the next real write.
    if (typeof path !== "string" || path.indexOf(root + "/") !== 0 || /\.log$/.test(path)) return;
    dirty = true;
    if (!scheduled) { scheduled = true; setTimeout(function () { sync("writes"); }, 0); }
  }

  function watch(name, pathOf) {
    var original = FS[name];
    FS[name] = function () {
      var result = original.apply(FS, arguments);
      written(pathOf.apply(null, arguments));
      return result;
    };
  }

  Module["preRun"] = [].concat(Module["preRun"] || []);
  Module["preRun"].push(function () {
    FS.mkdir(root);
    FS.mount(IDBFS, {}, root);
    ENV["XDG_DATA_HOME"] = root;
    addRunDependency("pairsiege-storage");
    FS.syncfs(true, function (error) {
      if (error) console.warn("pairsiege: the browser's storage could not be read, starting afresh:", error);
      // Watched from now on: reading the folder back writes it too.
      watch("write", function (stream) { return stream && stream.path; });
      watch("rename", function (from, to) { return to; });
      watch("unlink", function (path) { return path; });
      watch("truncate", function (path) { return typeof path === "string" ? path : path && path.path; });
      removeRunDependency("pairsiege-storage");
    });
    document.addEventListener("visibilitychange", function () { if (document.hidden) sync("page hidden"); });
    window.addEventListener("pagehide", function () { sync("page left"); });
  });
  Module["pairsiegeSyncStorage"] = sync;
})();
