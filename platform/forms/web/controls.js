// Controls on a window's client: the place, visibility, font and colours
// every control has, and the two the browser hosts itself, the text box (a
// <textarea>) and the push button (a <button>).

// Puts `element` on the window's client as a control at (x, y), width x
// height form pixels, and returns the control.
OrvelHost.addControl = function (windowId, element, x, y, width, height) {
  var H = OrvelHost;
  var win = H.get(windowId);
  var control = {window: win, element: element, x: x, y: y, width: width, height: height,
                 fontPixels: 12, hint: ''};
  control.id = H.add(control);
  element.classList.add('orvel-control');
  win.client.appendChild(element);
  win.controls.push(control);
  H.listenForHint(control);
  H.placeControl(control);
  return control;
};

// Places the control at the page's zoom.
OrvelHost.placeControl = function (control) {
  var z = OrvelHost.zoom, style = control.element.style;
  style.left = control.x * z + 'px';
  style.top = control.y * z + 'px';
  style.width = control.width * z + 'px';
  style.height = control.height * z + 'px';
  if (control.family !== undefined) style.font = OrvelHost.cssFont(control.family, control.fontPixels * z, control.fontStyle);
  if (control.strokes) OrvelHost.fitPainted(control);
};

OrvelHost.setBounds = function (id, x, y, width, height) {
  var control = OrvelHost.get(id);
  control.x = x;
  control.y = y;
  control.width = width;
  control.height = height;
  OrvelHost.placeControl(control);
};

OrvelHost.setVisible = function (id, visible) {
  OrvelHost.get(id).element.hidden = !visible;
};

// The font of a hosted control's text: family, em size in form pixels,
// style bits (1 bold, 2 italic) and colour.
OrvelHost.setFont = function (id, family, pixels, style, color) {
  var control = OrvelHost.get(id);
  control.family = family;
  control.fontPixels = pixels;
  control.fontStyle = style;
  control.element.style.color = OrvelHost.cssColor(color);
  OrvelHost.placeControl(control);
};

OrvelHost.setBackground = function (id, color) {
  OrvelHost.get(id).element.style.backgroundColor = OrvelHost.cssColor(color);
};

OrvelHost.focus = function (id) {
  OrvelHost.get(id).element.focus();
};

// A text box: editable, wrapping at the box's width. Its key presses go to
// C++ first (orvel_web_key), which may hold them back.
OrvelHost.createTextBox = function (windowId, x, y, width, height) {
  var H = OrvelHost;
  var box = document.createElement('textarea');
  box.className = 'orvel-textbox';
  box.spellcheck = false;
  var control = H.addControl(windowId, box, x, y, width, height);
  box.addEventListener('keydown', function (event) {
    // Keys that compose a character belong to the input method until it is done.
    if (event.isComposing) return;
    var printable = [...event.key].length == 1 && !event.ctrlKey && !event.altKey && !event.metaKey;
    var typed = printable ? event.key : '';
    if (!H.call('orvel_web_key', control.id, event.key, typed, H.modifiers(event))) event.preventDefault();
  });
  return control.id;
};

// The frame (bsSingle 1, none 0), the vertical scroll bar (shown at all
// times when asked) and wrapping at the box's width.
OrvelHost.setTextBoxStyle = function (id, frame, scrollBar, wrap) {
  var box = OrvelHost.get(id).element;
  box.classList.toggle('orvel-frame', !!frame);
  box.style.overflowY = scrollBar ? 'scroll' : 'hidden';
  box.wrap = wrap ? 'soft' : 'off';
};

OrvelHost.setText = function (id, text) {
  var box = OrvelHost.get(id).element;
  box.value = text;
  box.setSelectionRange(0, 0);
  box.scrollTop = 0;
};

OrvelHost.text = function (id) {
  return OrvelHost.get(id).element.value;
};

// Applies a key press as the text box would take it from the keyboard: a
// replay types what was typed. `key` is a KeyboardEvent key name, `typed`
// the text the key types ("" for none).
OrvelHost.typeKey = function (id, key, typed) {
  var box = OrvelHost.get(id).element;
  var start = box.selectionStart, end = box.selectionEnd, value = box.value;
  var caret = function (at) { box.setSelectionRange(at, at); };
  var lineStart = value.lastIndexOf('\n', start - 1) + 1;
  var lineEnd = value.indexOf('\n', end);
  if (lineEnd < 0) lineEnd = value.length;
  switch (key) {
    case 'Enter': box.setRangeText('\n', start, end, 'end'); break;
    case 'Backspace':
      if (start == end && start > 0) box.setRangeText('', start - 1, end, 'end');
      else box.setRangeText('', start, end, 'end');
      break;
    case 'Delete':
      if (start == end && end < value.length) box.setRangeText('', start, end + 1, 'end');
      else box.setRangeText('', start, end, 'end');
      break;
    case 'ArrowLeft': caret(start == end ? Math.max(0, start - 1) : start); break;
    case 'ArrowRight': caret(start == end ? Math.min(value.length, end + 1) : end); break;
    case 'Home': caret(lineStart); break;
    case 'End': caret(lineEnd); break;
    case 'ArrowUp': caret(Math.max(0, lineStart - 1)); break;
    case 'ArrowDown': caret(Math.min(value.length, lineEnd + 1)); break;
    default: if (typed) box.setRangeText(typed, start, end, 'end');
  }
};

// A push button. A click, or Enter in its window when it is the default
// button, reports orvel_web_click, or calls `onClick` when given.
OrvelHost.createButton = function (windowId, x, y, width, height, caption, onClick) {
  var H = OrvelHost;
  var button = document.createElement('button');
  button.type = 'button';
  button.className = 'orvel-button';
  button.textContent = caption;
  var control = H.addControl(windowId, button, x, y, width, height);
  button.addEventListener('click', onClick || function () { H.call('orvel_web_click', control.id); });
  return control.id;
};

OrvelHost.setButtonCaption = function (id, caption) {
  OrvelHost.get(id).element.textContent = caption;
};

// Whether Enter in the button's window presses it.
OrvelHost.setDefaultButton = function (id, isDefault) {
  var control = OrvelHost.get(id);
  var win = control.window;
  if (isDefault) win.defaultButton = id;
  else if (win.defaultButton == id) win.defaultButton = 0;
  control.element.classList.toggle('orvel-default', !!isDefault);
};
