// Mouse and keys, as the desktop gives them. Presses, releases and moves go
// to the innermost control under the pointer, or to the window where there
// is none, in its own pixels; never to a face (text box, push button),
// which the browser handles. The second press of a double click is marked;
// while a button is held, the control or window it went down on keeps the
// pointer, so that far positions reach it too. The browser's own menu
// never opens over a window.
OrvelHost.mouseActions = {press: 0, doublePress: 1, release: 2, move: 3};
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

// The button's number, left 0, right 1, middle 2; -1 for one without a number here.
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
  // The control or window that takes the event: none for a face.
  var receiver = function (event) {
    var target = event.target;
    return target.classList.contains('orvel-face') ? null : target.closest('[data-host]');
  };
  var report = function (action, event, button) {
    var element = receiver(event);
    if (!element) return;
    var rect = element.getBoundingClientRect();
    H.call('orvel_web_mouse', +element.dataset.host, action, button, H.shiftState(event),
           event.buttons ? 1 : 0, (event.clientX - rect.left) / H.zoom, (event.clientY - rect.top) / H.zoom);
  };
  client.addEventListener('pointerdown', function (event) {
    var element = receiver(event);
    if (element && event.pointerType == 'mouse') element.setPointerCapture(event.pointerId);
  });
  client.addEventListener('mousedown', function (event) {
    if (!receiver(event)) return;
    // No text selection from pressing on the picture; the window takes the keyboard.
    event.preventDefault();
    if (!win.element.contains(document.activeElement)) win.element.focus({preventScroll: true});
    H.hideHint();
    var button = H.buttonNumber(event);
    var double = H.isDoublePress(button, event.clientX, event.clientY, event.timeStamp);
    report(double ? H.mouseActions.doublePress : H.mouseActions.press, event, button);
  });
  client.addEventListener('mouseup', function (event) {
    report(H.mouseActions.release, event, H.buttonNumber(event));
  });
  client.addEventListener('mousemove', function (event) {
    report(H.mouseActions.move, event, -1);
  });
  // The middle button's scrolling.
  win.element.addEventListener('auxclick', function (event) { event.preventDefault(); });
};

// A key in a window outside a text box goes to C++ (orvel_web_window_key);
// Enter that C++ does not take presses the window's default button.
OrvelHost.listenToKeys = function (win) {
  var H = OrvelHost;
  win.element.addEventListener('keydown', function (event) {
    if (event.target.tagName == 'TEXTAREA') return;
    if (H.call('orvel_web_window_key', win.id, event.key, H.modifiers(event))) {
      event.preventDefault();
    } else if (event.key == 'Enter' && !event.altKey) {
      event.preventDefault();
      if (win.defaultButton) H.get(win.defaultButton).face.click();
    }
  });
};
