// Timers: setInterval drives the tick (requestAnimationFrame comes every
// 16.7 or 33 ms, never every 20). A tick never comes twice in a row: when a
// hidden or frozen page comes back, the browser may run missed callbacks at
// once, and those come sooner than half an interval after the last tick and
// are dropped, so the game goes on at its pace instead of in a burst.

// Starts a timer every `interval` ms (or once, when `repeat` is false) that
// reports orvel_web_timer with its number; returns the number.
OrvelHost.startTimer = function (interval, repeat) {
  var H = OrvelHost;
  var timer = {repeat: repeat, interval: interval, last: -Infinity, handle: 0};
  var id = H.add(timer);
  var fire = function () {
    var now = performance.now();
    if (now - timer.last < timer.interval / 2) return;
    timer.last = now;
    if (!timer.repeat) H.remove(id);
    H.call('orvel_web_timer', id);
  };
  timer.handle = repeat ? setInterval(fire, interval) : setTimeout(fire, interval);
  return id;
};

// Stops the timer; a number already stopped or fired is ignored.
OrvelHost.stopTimer = function (id) {
  var timer = OrvelHost.objects[id];
  if (!timer || timer.repeat === undefined) return;
  // Called bare: the browser's clearInterval refuses any other `this`.
  (timer.repeat ? clearInterval : clearTimeout)(timer.handle);
  OrvelHost.remove(id);
};
