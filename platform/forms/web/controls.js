// Controls: a box on a window's client or on another control, at a place
// and size in its parent's pixels, shown or hidden with what sits on it.
// The program paints it (painter.js) or gives it a face the browser draws:
// the text box (a <textarea>) or the push button (a <button>), covering it.

// A control on `parentId` (a window or a control) at (x, y), width x
// height pixels; returns its number.
OrvelHost.createControl = function (parentId, x, y, width, height) {
  var H = OrvelHost, parent = H.get(parentId);
  var win = parent.surface ? parent : parent.window;
  var element = H.element('div', 'orvel-control', parent.surface ? parent.client : parent.element);
  var control = {window: win, element: element, x: x, y: y, width: width, height: height,
                 face: null, hint: '', canvas: null};
  control.id = H.add(control);
  element.dataset.host = control.id;
  win.controls.push(control);
  H.listenForHint(control);
  H.placeControl(control);
  return control.id;
};

// Places the control at the page's zoom.
OrvelHost.placeControl = function (control) {
  var z = OrvelHost.zoom, style = control.element.style;
  style.left = control.x * z + 'px';
  style.top = control.y * z + 'px';
  style.width = control.width * z + 'px';
  style.height = control.height * z + 'px';
  if (control.font) {
    var font = control.font;
    control.face.style.font = OrvelHost.cssFont(font.family, font.pixels * z, font.style);
  }
  if (control.canvas) OrvelHost.fitPainted(control);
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

// Gives the control a face of `tag`, covering it.
OrvelHost.addFace = function (control, tag) {
  control.face = OrvelHost.element(tag, 'orvel-face', control.element);
  return control.face;
};

// The font of a face's text: family, em size in the form's pixels, style
// bits (1 bold, 2 italic). Text in the browser's controls is smoothed
// whatever its size: the page cannot turn that off.
OrvelHost.setFaceFont = function (id, family, pixels, style) {
  var control = OrvelHost.get(id);
  control.font = {family: family, pixels: pixels, style: style};
  OrvelHost.placeControl(control);
};

// Makes the control a text box: editable, wrapping at its width, framed,
// without a scroll bar. Its key presses go to C++ first (orvel_web_key),
// which may hold them back.
OrvelHost.createTextBox = function (id) {
  var H = OrvelHost, control = H.get(id);
  var box = H.addFace(control, 'textarea');
  box.classList.add('orvel-textbox');
  box.spellcheck = false;
  box.addEventListener('keydown', function (event) {
    // Keys that compose a character belong to the input method until it is done.
    if (event.isComposing) return;
    var printable = [...event.key].length == 1 && !event.ctrlKey && !event.altKey && !event.metaKey;
    var typed = printable ? event.key : '';
    if (!H.call('orvel_web_key', id, event.key, typed, H.modifiers(event))) event.preventDefault();
  });
  H.setTextBoxStyle(id, true, false, true);
};

// The frame (a single line, or none), the vertical scroll bar (shown at
// all times when asked) and wrapping at the box's width.
OrvelHost.setTextBoxStyle = function (id, frame, scrollBar, wrap) {
  var box = OrvelHost.get(id).face;
  box.classList.toggle('orvel-frame', frame);
  box.style.overflowY = scrollBar ? 'scroll' : 'hidden';
  box.wrap = wrap ? 'soft' : 'off';
};

// The text box's background and text colours.
OrvelHost.setTextBoxColors = function (id, background, color) {
  var box = OrvelHost.get(id).face;
  box.style.backgroundColor = OrvelHost.cssColor(background);
  box.style.color = OrvelHost.cssColor(color);
};

OrvelHost.setText = function (id, text) {
  var box = OrvelHost.get(id).face;
  box.value = text;
  box.setSelectionRange(0, 0);
  box.scrollTop = 0;
};

OrvelHost.text = function (id) {
  return OrvelHost.get(id).face.value;
};

// Applies a key press as the text box would take it from the keyboard: a
// replay types what was typed. `key` is a KeyboardEvent key name, `typed`
// the text the key types ("" for none).
OrvelHost.typeKey = function (id, key, typed) {
  var box = OrvelHost.get(id).face;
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

// Makes the control a push button with `caption`. A click, the space bar
// on it, or Enter in its window when it is the default button reports
// orvel_web_click, or calls `onClick` when given.
OrvelHost.createButton = function (id, caption, onClick) {
  var H = OrvelHost, control = H.get(id);
  var button = H.addFace(control, 'button');
  button.type = 'button';
  button.classList.add('orvel-button');
  button.textContent = caption;
  button.addEventListener('click', onClick || function () { H.call('orvel_web_click', id); });
};

OrvelHost.setButtonCaption = function (id, caption) {
  OrvelHost.get(id).face.textContent = caption;
};

// Whether Enter in the button's window presses it.
OrvelHost.setDefaultButton = function (id, isDefault) {
  var control = OrvelHost.get(id);
  var win = control.window;
  if (isDefault) win.defaultButton = id;
  else if (win.defaultButton == id) win.defaultButton = 0;
  control.face.classList.toggle('orvel-default', isDefault);
};
