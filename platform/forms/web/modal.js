// Modal showings. The C++ that shows a window modally waits in
// host_modal_wait, suspended by Asyncify, while the page goes on: ticks,
// input to the shown window, and further showings over it. Asyncify keeps
// the state of one suspended stack only, so each showing keeps its own here,
// and only the innermost one is ever resumed: a showing that ends under
// another resumes once every showing over it has.

// The showings, outermost first: window, how to resume, the saved stack,
// the result once ended, the windows it holds input back from.
OrvelHost.showings = [];

// Begins a showing of `windowId`: every other visible window takes no input
// until it ends. `resume` is Asyncify's wake-up.
OrvelHost.beginShowing = function (windowId, resume) {
  var H = OrvelHost, showings = H.showings;
  // The showing below that suspended last has its stack as Asyncify's
  // current one, about to be replaced: keep it.
  var below = showings[showings.length - 1];
  if (below && below.stack === null) below.stack = Asyncify.currData;
  var held = H.objects.filter(function (o) { return o && o.surface && o.visible && o.id != windowId; });
  held.forEach(function (win) { H.holdInput(win, 1); });
  showings.push({window: windowId, resume: resume, stack: null, result: null, held: held});
};

// Ends the innermost showing of `windowId` with `result`; the C++ waiting
// for it resumes once the current event is over and no showing over it is left.
OrvelHost.endShowing = function (windowId, result) {
  var showings = OrvelHost.showings;
  for (var i = showings.length - 1; i >= 0; --i) {
    if (showings[i].window == windowId && showings[i].result === null) {
      showings[i].result = result;
      // Resuming needs the program's code off the stack.
      queueMicrotask(OrvelHost.resumeShowings);
      return;
    }
  }
};

// Resumes the innermost showings that have ended, one after another.
OrvelHost.resumeShowings = function () {
  var H = OrvelHost, showings = H.showings;
  while (showings.length && showings[showings.length - 1].result !== null) {
    var top = showings.pop();
    top.held.forEach(function (win) { H.holdInput(win, -1); });
    if (top.stack !== null) Asyncify.currData = top.stack;
    top.resume(top.result);
  }
};

// Counts one more (1) or one fewer (-1) reason for the window to take no input.
OrvelHost.holdInput = function (win, change) {
  win.disabledBy += change;
  win.element.inert = win.disabledBy > 0;
};
