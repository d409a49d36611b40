// The browser build's own versions of emscripten's system calls (emcc --js-library).
mergeInto(LibraryManager.library, {
  // fsync returns at once, as it does in memory: web/storage.js copies the data folder to the
  // browser's storage after each batch of writes. Emscripten's own fsync would copy the whole
  // folder and wait for it in the middle of a frame (SQLite syncs on every commit).
  fd_sync__sig: "ii",
  fd_sync: function (fd) {
    SYSCALLS.getStreamFromFD(fd); // EBADF for a closed descriptor, as before
    return 0;
  },
});
