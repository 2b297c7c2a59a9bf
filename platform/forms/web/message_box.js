// The message box: a modal dialog with the stop icon, the text and an OK
// button that is the default. OK and the close box both report the
// window's close request (orvel_web_close); C++ closes it.
OrvelHost.messageFont = {family: 'ＭＳ Ｐゴシック', pixels: 12, line: 16};

// Makes a hidden message box showing `text` (lines split at "\n") under
// `caption`; returns its window's number.
OrvelHost.createMessageBox = function (text, caption) {
  var H = OrvelHost, font = H.messageFont;
  var lines = text.split('\n');
  var measure = H.scratchCanvas(1, 1).getContext('2d', {willReadFrequently: true});
  measure.font = H.cssFont(font.family, font.pixels, 0);
  var textWidth = Math.ceil(Math.max.apply(null, lines.map(function (l) { return measure.measureText(l).width; })));
  var margin = 12, icon = 32, button = {width: 75, height: 23};
  var textHeight = lines.length * font.line;
  var width = Math.max(margin + icon + margin + textWidth + margin, button.width + 2 * margin);
  var top = margin + Math.max(icon, textHeight);
  var height = top + margin + button.height + margin;
  var id = H.createWindow(H.windowStyles.dialog, width, height, caption);
  H.setModal(id, true);
  // The box's own picture, whose mouse input goes to the window.
  var body = H.createControl(id, 0, 0, width, height);
  delete H.get(body).element.dataset.host;
  H.beginPaint(body);
  H.paint(body, {kind: 'fill', color: 0xf0f0f0, x: 0, y: 0, width: width, height: height});
  H.paint(body, {kind: 'picture', picture: H.stopIcon(), x: margin, y: margin, width: icon, height: icon});
  var textTop = margin + Math.max(0, Math.floor((icon - textHeight) / 2));
  lines.forEach(function (line, i) {
    H.paint(body, {kind: 'text', text: line, family: font.family, pixels: font.pixels, style: 0,
                   color: 0, x: margin + icon + margin, y: textTop + i * font.line,
                   width: textWidth + 1, height: font.line, align: H.alignments.left, crisp: true});
  });
  // OK asks to close, as the close box does.
  var ok = H.createControl(id, width - margin - button.width, top + margin, button.width, button.height);
  H.createButton(ok, 'OK', function () { H.call('orvel_web_close', id); });
  H.setDefaultButton(ok, true);
  return id;
};

// The stop icon: a red disc with a white cross, 32 x 32 pixels.
OrvelHost.stopIcon = function () {
  var canvas = document.createElement('canvas');
  canvas.width = canvas.height = 32;
  var c = canvas.getContext('2d');
  c.fillStyle = '#d32f2f';
  c.beginPath();
  c.arc(16, 16, 15, 0, 2 * Math.PI);
  c.fill();
  c.strokeStyle = '#ffffff';
  c.lineWidth = 4;
  c.beginPath();
  c.moveTo(10, 10); c.lineTo(22, 22);
  c.moveTo(22, 10); c.lineTo(10, 22);
  c.stroke();
  return canvas;
};
