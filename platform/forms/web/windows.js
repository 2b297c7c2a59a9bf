// Windows: each form is an element with an optional caption bar and a client
// area holding the surface (a canvas of the client's size in the form's own
// pixels, shown blown up without smoothing) and the controls.
OrvelHost.windowStyles = {plain: 0, main: 1, dialog: 2};
// Height of a caption bar in CSS pixels; like the desktop's window frame it does not zoom.
OrvelHost.captionHeight = 22;
// The highest stacking order given so far.
OrvelHost.topOrder = 0;

// A hidden window of `style` (0 no caption, 1 caption, 2 caption and close
// box) with a client area `width` x `height` form pixels; returns its number.
OrvelHost.createWindow = function (style, width, height, caption) {
  var H = OrvelHost;
  var win = {style: style, width: width, height: height, owner: 0, visible: false, modal: false,
             controls: [], defaultButton: 0, disabledBy: 0, held: [], view: null};
  win.element = H.element('div', 'orvel-window', H.desktopElement());
  win.element.hidden = true;
  win.caption = H.element('div', 'orvel-caption', win.element);
  win.captionText = H.element('span', 'orvel-caption-text', win.caption);
  win.closeBox = H.element('button', 'orvel-close', win.caption);
  win.closeBox.type = 'button';
  win.closeBox.tabIndex = -1;
  win.closeBox.title = 'Close';
  win.closeBox.addEventListener('click', function () { H.call('orvel_web_close', win.id); });
  // The window takes the keyboard when it comes up; it gives it back to
  // the control that had it.
  win.element.tabIndex = -1;
  win.element.addEventListener('focusin', function (event) { win.lastFocus = event.target; });
  win.client = H.element('div', 'orvel-client', win.element);
  win.surface = H.element('canvas', 'orvel-surface', win.client);
  win.context = win.surface.getContext('2d');
  win.id = H.add(win);
  win.client.dataset.host = win.id;
  H.setCaption(win.id, caption);
  H.setStyle(win.id, style);
  H.setClientSize(win.id, width, height);
  H.listenToMouse(win);
  H.listenToKeys(win);
  return win.id;
};

OrvelHost.setCaption = function (id, caption) {
  OrvelHost.get(id).captionText.textContent = caption;
};

// Resizes the client area; the surface's pixels are lost.
OrvelHost.setClientSize = function (id, width, height) {
  var win = OrvelHost.get(id);
  win.width = width;
  win.height = height;
  win.surface.width = width;
  win.surface.height = height;
  win.view = null;
  OrvelHost.layout();
};

// Whether a window shown from now on holds input back from every other
// window shown, until it is hidden.
OrvelHost.setModal = function (id, modal) {
  OrvelHost.get(id).modal = modal;
};

// Shows the window above every other; a window shown over `ownerId` (0 for
// none) has its client centred on the owner's client.
OrvelHost.showWindow = function (id, ownerId) {
  var H = OrvelHost, win = H.get(id);
  win.owner = ownerId;
  if (win.modal && !win.visible) {
    win.held = H.objects.filter(function (o) { return o && o.surface && o.visible && o !== win; });
    win.held.forEach(function (other) { H.holdInput(other, 1); });
  }
  win.visible = true;
  win.element.hidden = false;
  win.element.style.zIndex = String(++H.topOrder);
  H.layout();
  H.activate(win);
};

// Counts one more (1) or one fewer (-1) modal window holding input back
// from `win`; with any, it takes no mouse, keys or focus.
OrvelHost.holdInput = function (win, change) {
  win.disabledBy += change;
  win.element.inert = win.disabledBy > 0;
};

// The frame: 0 none, 1 a caption (the main window, which sets the page's
// zoom), 2 a caption and a close box (a dialog).
OrvelHost.setStyle = function (id, style) {
  var win = OrvelHost.get(id);
  win.style = style;
  win.element.classList.toggle('orvel-main', style == OrvelHost.windowStyles.main);
  win.element.classList.toggle('orvel-dialog', style == OrvelHost.windowStyles.dialog);
  win.caption.hidden = style == OrvelHost.windowStyles.plain;
  win.closeBox.hidden = style != OrvelHost.windowStyles.dialog;
  OrvelHost.layout();
};

// The pointer over the window's client: a cross, or the default.
OrvelHost.setCrossCursor = function (id, cross) {
  OrvelHost.get(id).client.classList.toggle('orvel-cross', cross);
};

// The keyboard goes to the first text box or button, in creation order, that is shown.
OrvelHost.focusFirstControl = function (id) {
  var faces = OrvelHost.get(id).client.querySelectorAll('.orvel-face');
  for (var i = 0; i < faces.length; ++i) {
    if (faces[i].offsetParent !== null) {
      faces[i].focus();
      return;
    }
  }
};

// The keyboard goes to the window, to the control in it that had it last.
OrvelHost.activate = function (win) {
  var focus = win.lastFocus;
  if (focus && win.element.contains(focus) && !focus.hidden) focus.focus();
  else win.element.focus();
};

// Hides the window; the keyboard goes to the topmost window left that takes input.
OrvelHost.hideWindow = function (id) {
  var H = OrvelHost, win = H.get(id);
  var hadFocus = win.element.contains(document.activeElement);
  win.visible = false;
  win.element.hidden = true;
  win.held.forEach(function (other) { H.holdInput(other, -1); });
  win.held = [];
  H.hideHint();
  if (!hadFocus) return;
  var top = null;
  H.objects.forEach(function (o) {
    if (o && o.surface && o.visible && !o.element.inert && (!top || +o.element.style.zIndex > +top.element.style.zIndex)) top = o;
  });
  if (top) H.activate(top);
};

OrvelHost.destroyWindow = function (id) {
  var win = OrvelHost.get(id);
  OrvelHost.hideWindow(id);
  win.controls.forEach(function (control) { OrvelHost.remove(control.id); });
  win.element.remove();
  OrvelHost.remove(id);
};

// Puts the rectangle (x, y, width, height) of the client's pixels on the
// surface. `pixels` is the address in the program's memory of a picture of
// pixelsWidth x pixelsHeight from the client's top left corner, 4 bytes a
// pixel in the canvas's order (red, green, blue, alpha), rows one after
// another.
OrvelHost.present = function (id, pixels, pixelsWidth, pixelsHeight, x, y, width, height) {
  var win = OrvelHost.get(id);
  // A view on the program's memory, made again when the memory grows or the pixels move.
  var view = win.view;
  if (!view || view.data.buffer !== HEAPU8.buffer || win.viewAddress !== pixels || view.width !== pixelsWidth ||
      view.height !== pixelsHeight) {
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, pixelsWidth * pixelsHeight * 4);
    win.view = new ImageData(bytes, pixelsWidth, pixelsHeight);
    win.viewAddress = pixels;
  }
  win.context.putImageData(win.view, 0, 0, x, y, width, height);
  if (!OrvelHost.firstFrameTime) OrvelHost.firstFrameTime = performance.now();
};

// What the frame adds to the client, in CSS pixels: the border (1 each
// side) and the caption bar; nothing for a plain window or one shown
// frameless.
OrvelHost.frameSize = function (win) {
  var framed = win.style != OrvelHost.windowStyles.plain && !OrvelHost.frameless(win);
  return framed ? {width: 2, height: 2 + OrvelHost.captionHeight} : {width: 0, height: 0};
};

// The window's outer size in CSS pixels at the page's zoom.
OrvelHost.outerSize = function (win) {
  var frame = OrvelHost.frameSize(win);
  return {width: win.width * OrvelHost.zoom + frame.width, height: win.height * OrvelHost.zoom + frame.height};
};

// Whether the window shows without its frame: the main window in full screen.
OrvelHost.frameless = function (win) {
  return OrvelHost.fullScreen && win.style == OrvelHost.windowStyles.main;
};

// The main window: the first window made with a caption and no close box.
OrvelHost.mainWindow = function () {
  return OrvelHost.objects.find(function (o) {
    return o && o.surface && o.style == OrvelHost.windowStyles.main;
  });
};

// Places and sizes every window and control at the page's zoom: the main
// window centred on the desktop, every other window's client centred on its
// owner's (on the desktop when it has none), never above or left of it.
OrvelHost.layout = function () {
  var H = OrvelHost;
  H.zoom = H.chooseZoom();
  var desktop = H.desktopElement();
  var area = {left: 0, top: 0, width: desktop.clientWidth, height: desktop.clientHeight};
  var windows = H.objects.filter(function (o) { return o && o.surface; });
  windows.forEach(function (win) {
    win.element.classList.toggle('orvel-frameless', H.frameless(win));
    win.client.style.width = win.width * H.zoom + 'px';
    win.client.style.height = win.height * H.zoom + 'px';
    win.controls.forEach(H.placeControl);
  });
  var main = H.mainWindow();
  if (main) H.centre(main, area, true);
  // Owners first: a dialog over a dialog follows it.
  windows.sort(function (a, b) { return a.element.style.zIndex - b.element.style.zIndex; });
  windows.forEach(function (win) {
    if (win === main || !win.visible) return;
    var owner = win.owner && H.objects[win.owner];
    if (owner && owner.visible) {
      var rect = owner.client.getBoundingClientRect();
      var base = desktop.getBoundingClientRect();
      H.centre(win, {left: rect.left - base.left, top: rect.top - base.top,
                     width: rect.width, height: rect.height}, false);
    } else {
      H.centre(win, area, true);
    }
  });
};

// Puts the window's client (or, with `whole`, its outer box) centred on `area`.
OrvelHost.centre = function (win, area, whole) {
  var H = OrvelHost, frame = H.frameSize(win);
  var box = whole ? H.outerSize(win) : {width: win.width * H.zoom, height: win.height * H.zoom};
  var left = area.left + Math.floor((area.width - box.width) / 2);
  var top = area.top + Math.floor((area.height - box.height) / 2);
  if (!whole) {
    // From the client's corner to the window's: the border, and the caption above.
    left -= frame.width / 2;
    top -= frame.height - frame.width / 2;
  }
  win.element.style.left = Math.max(0, left) + 'px';
  win.element.style.top = Math.max(0, top) + 'px';
};
