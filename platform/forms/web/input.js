// Mouse and keys, as the desktop gives them: presses, releases and moves on
// a window's client (its surface and painted controls) reported to C++ in
// the form's own pixels, the second press of a double click marked, the
// pointer held by the client while a button is down so that far positions
// pass too. The browser's own menu never opens over a window.
OrvelHost.mouseKinds = {move: 0, press: 1, release: 2, doublePress: 3};
// The desktop's double click: the second press of a button within this
// many milliseconds and CSS pixels of the first.
OrvelHost.doubleClickTime = 400;
OrvelHost.doubleClickDistance = 5;
// The last press that could begin a double click.
OrvelHost.lastPress = null;

// Shift 1, Alt 2, Ctrl 4 of an event.
OrvelHost.modifiers = function (event) {
  return (event.shiftKey ? 1 : 0) | (event.altKey ? 2 : 0) | (event.ctrlKey ? 4 : 0);
};

// The modifiers and the buttons held (left 8, right 16, middle 32).
OrvelHost.shiftState = function (event) {
  var b = event.buttons;
  return OrvelHost.modifiers(event) | (b & 1 ? 8 : 0) | (b & 2 ? 16 : 0) | (b & 4 ? 32 : 0);
};

// The button's number, left 0, right 1, middle 2; -1 for any other.
OrvelHost.buttonNumber = function (event) {
  var numbers = {0: 0, 2: 1, 1: 2};
  return event.button in numbers ? numbers[event.button] : -1;
};

// Whether a press of `button` at (x, y) CSS pixels at `time` is the second
// of a double click; a double click's own press begins none.
OrvelHost.isDoublePress = function (button, x, y, time) {
  var H = OrvelHost, last = H.lastPress;
  var double = !!last && last.button == button && time - last.time < H.doubleClickTime &&
      Math.abs(x - last.x) <= H.doubleClickDistance && Math.abs(y - last.y) <= H.doubleClickDistance;
  H.lastPress = double ? null : {button: button, x: x, y: y, time: time};
  return double;
};

OrvelHost.listenToMouse = function (win) {
  var H = OrvelHost, client = win.client;
  // Whether the event belongs to the window's own pixels rather than to a
  // control the browser hosts.
  var ours = function (event) {
    var t = event.target;
    return t === client || t === win.surface || t.classList.contains('orvel-painted');
  };
  var report = function (kind, event, button) {
    var rect = client.getBoundingClientRect();
    var x = Math.floor((event.clientX - rect.left) / H.zoom);
    var y = Math.floor((event.clientY - rect.top) / H.zoom);
    H.call('orvel_web_mouse', win.id, kind, button, H.shiftState(event), x, y);
  };
  client.addEventListener('pointerdown', function (event) {
    if (ours(event) && event.pointerType == 'mouse') client.setPointerCapture(event.pointerId);
  });
  client.addEventListener('mousedown', function (event) {
    var button = H.buttonNumber(event);
    if (!ours(event) || button < 0) return;
    // No text selection or focus change from pressing on the picture.
    event.preventDefault();
    H.hideHint();
    var double = H.isDoublePress(button, event.clientX, event.clientY, event.timeStamp);
    report(double ? H.mouseKinds.doublePress : H.mouseKinds.press, event, button);
  });
  client.addEventListener('mouseup', function (event) {
    var button = H.buttonNumber(event);
    if (ours(event) && button >= 0) report(H.mouseKinds.release, event, button);
  });
  client.addEventListener('mousemove', function (event) {
    if (ours(event)) report(H.mouseKinds.move, event, 0);
  });
  win.element.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  // The middle button's scrolling.
  win.element.addEventListener('auxclick', function (event) { event.preventDefault(); });
};

// Enter in a window, outside a text box, presses its default button.
OrvelHost.listenToKeys = function (win) {
  win.element.addEventListener('keydown', function (event) {
    if (event.key != 'Enter' || event.altKey || event.target.tagName == 'TEXTAREA') return;
    event.preventDefault();
    if (win.defaultButton) OrvelHost.get(win.defaultButton).element.click();
  });
};
