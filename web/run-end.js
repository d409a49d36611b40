// Built into pairsiege.js, ahead of the game (emcc --pre-js): the end of main(). A frame that
// gives way to the browser unwinds main's stack (Asyncify); when the run's last frame is over and
// main returns for real, emscripten has no one waiting for it. Its value is taken here, as the
// end of an asynchronous export, and the program exits with it: stdio flushed, the page told
// (Module.onExit), as a command-line run ends.
Module["preRun"] = [].concat(Module["preRun"] || []);
Module["preRun"].push(function () {
  Asyncify.asyncPromiseHandlers = {
    resolve: function (status) {
      try {
        exit(status);
      } catch (e) {
        if (!(e instanceof ExitStatus)) throw e;
      }
    },
    reject: function (error) {
      abort(error);
    },
  };
});
