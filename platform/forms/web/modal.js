// Event loops that block their C++ caller: the program's own and each modal
// showing's. The C++ that runs a loop waits in host_loop_exec, suspended by
// Asyncify, while the page goes on: ticks, input, and further loops run
// from inside it. Asyncify keeps the state of one suspended stack only, so
// each running loop keeps its own here, and only the innermost one is ever
// resumed: a loop that quits under another resumes once every loop over it
// has.

// The running loops, outermost first: the loop, how to resume it, its
// saved stack, whether it has quit.
OrvelHost.running = [];

// A loop, not running.
OrvelHost.createLoop = function () {
  return OrvelHost.add({loop: true});
};

// Runs loop `id`: C++ waits until it quits. `resume` is Asyncify's wake-up.
OrvelHost.execLoop = function (id, resume) {
  var running = OrvelHost.running;
  // The loop below that suspended last has its stack as Asyncify's current
  // one, about to be replaced: keep it.
  var below = running[running.length - 1];
  if (below && below.stack === null) below.stack = Asyncify.currData;
  running.push({id: id, resume: resume, stack: null, quit: false});
};

// Ends the innermost run of loop `id`; its C++ resumes once the current
// event is over and no loop over it is left. A loop not running ignores it.
OrvelHost.quitLoop = function (id) {
  var running = OrvelHost.running;
  for (var i = running.length - 1; i >= 0; --i) {
    if (running[i].id == id && !running[i].quit) {
      running[i].quit = true;
      // Resuming needs the program's code off the stack.
      queueMicrotask(OrvelHost.resumeLoops);
      return;
    }
  }
};

// Resumes the innermost loops that have quit, one after another.
OrvelHost.resumeLoops = function () {
  var running = OrvelHost.running;
  while (running.length && running[running.length - 1].quit) {
    var top = running.pop();
    if (top.stack !== null) Asyncify.currData = top.stack;
    top.resume();
  }
};
