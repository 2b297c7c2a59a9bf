// Painting a control: C++ paints it between a begin and its strokes, on a
// canvas of the control's own under whatever sits on it. The strokes are
// kept, so that a change of zoom or of the screen's pixel ratio paints them
// again at the new resolution without asking C++.
OrvelHost.alignments = {left: 0, centre: 1, middle: 2};

// Device pixels per form pixel on a painted control's canvas.
OrvelHost.paintScale = function () {
  return OrvelHost.zoom * (window.devicePixelRatio || 1);
};

// Gives a painted control's canvas the size for the current scale, painting
// its strokes again when the size changed.
OrvelHost.fitPainted = function (control) {
  var scale = OrvelHost.paintScale(), canvas = control.canvas;
  var width = Math.round(control.width * scale), height = Math.round(control.height * scale);
  if (control.scale == scale && canvas.width == width && canvas.height == height) return;
  control.scale = scale;
  canvas.width = width;
  canvas.height = height;
  control.strokes.forEach(function (stroke) { OrvelHost.drawStroke(control, stroke); });
};

// Clears the control and its strokes: a new painting begins. The canvas
// is made with the first.
OrvelHost.beginPaint = function (id) {
  var H = OrvelHost, control = H.get(id);
  control.strokes = [];
  if (!control.canvas) {
    control.canvas = document.createElement('canvas');
    control.canvas.className = 'orvel-painted';
    control.element.prepend(control.canvas);
    control.context = control.canvas.getContext('2d');
    control.scale = 0;
  }
  H.fitPainted(control);
  control.context.setTransform(1, 0, 0, 1, 0, 0);
  control.context.clearRect(0, 0, control.canvas.width, control.canvas.height);
};

// Keeps a stroke and draws it.
OrvelHost.paint = function (id, stroke) {
  var control = OrvelHost.get(id);
  control.strokes.push(stroke);
  OrvelHost.drawStroke(control, stroke);
};

OrvelHost.drawStroke = function (control, stroke) {
  var context = control.context, s = control.scale;
  context.save();
  context.setTransform(1, 0, 0, 1, 0, 0);
  context.imageSmoothingEnabled = false;
  // Device pixels of the stroke's box, whole pixels so that edges stay sharp.
  var box = {x: Math.round(stroke.x * s), y: Math.round(stroke.y * s),
             width: Math.round((stroke.x + stroke.width) * s) - Math.round(stroke.x * s),
             height: Math.round((stroke.y + stroke.height) * s) - Math.round(stroke.y * s)};
  if (stroke.kind == 'fill') {
    context.fillStyle = OrvelHost.cssColor(stroke.color);
    context.fillRect(box.x, box.y, box.width, box.height);
  } else if (stroke.kind == 'picture') {
    context.drawImage(stroke.picture, box.x, box.y, box.width, box.height);
  } else {
    OrvelHost.drawText(context, stroke, box, s);
  }
  context.restore();
};

// One line of text in its box: left or centred, at the top or (middle)
// centred both ways; clipped to the box.
OrvelHost.drawText = function (context, stroke, box, scale) {
  if (box.width <= 0 || box.height <= 0) return;
  var target = context;
  // Canvas text is always smoothed: small text is drawn alone on a scratch
  // canvas, and every pixel at least half covered takes the text's colour,
  // the rest none, as bitmap glyphs would be.
  var crisp = stroke.crisp;
  if (crisp) {
    var scratch = OrvelHost.scratchCanvas(box.width, box.height);
    target = scratch.getContext('2d', {willReadFrequently: true});
    target.clearRect(0, 0, box.width, box.height);
  }
  target.save();
  if (!crisp) {
    target.beginPath();
    target.rect(box.x, box.y, box.width, box.height);
    target.clip();
  }
  target.font = OrvelHost.cssFont(stroke.family, stroke.pixels * scale, stroke.style);
  target.fillStyle = OrvelHost.cssColor(stroke.color);
  target.textBaseline = 'alphabetic';
  var metrics = target.measureText(stroke.text);
  var ascent = metrics.fontBoundingBoxAscent, descent = metrics.fontBoundingBoxDescent;
  // With whole-pixel advances, each glyph stands at its advance at the
  // face's own size rounded, as hinting rounds it on the desktop: a glyph
  // then comes out the same wherever it stands, and the letters sit evenly.
  var glyphs = stroke.wholePixels ? [...stroke.text] : [stroke.text];
  var advances = stroke.wholePixels ? glyphs.map(function (glyph) {
    return Math.round(target.measureText(glyph).width / scale) * scale;
  }) : [metrics.width];
  var width = advances.reduce(function (sum, advance) { return sum + advance; }, 0);
  var left = crisp ? 0 : box.x, top = crisp ? 0 : box.y;
  var x = stroke.align == OrvelHost.alignments.left ? left : left + Math.floor((box.width - width) / 2);
  var y = stroke.align == OrvelHost.alignments.middle
      ? top + Math.floor((box.height - ascent - descent) / 2) : top;
  glyphs.forEach(function (glyph, i) {
    target.fillText(glyph, Math.round(x), y + Math.round(ascent));
    x += advances[i];
  });
  target.restore();
  if (crisp) {
    var image = target.getImageData(0, 0, box.width, box.height);
    var data = image.data, color = stroke.color;
    for (var i = 0; i < data.length; i += 4) {
      var on = data[i + 3] >= 128;
      data[i] = color & 0xff;
      data[i + 1] = (color >> 8) & 0xff;
      data[i + 2] = (color >> 16) & 0xff;
      data[i + 3] = on ? 255 : 0;
    }
    target.putImageData(image, 0, 0);
    context.drawImage(target.canvas, 0, 0, box.width, box.height, box.x, box.y, box.width, box.height);
  }
};

// A canvas at least `width` x `height` for drawing text alone.
OrvelHost.scratchCanvas = function (width, height) {
  var scratch = OrvelHost.scratch || (OrvelHost.scratch = document.createElement('canvas'));
  if (scratch.width < width) scratch.width = width;
  if (scratch.height < height) scratch.height = height;
  return scratch;
};

// A picture of `width` x `height` pixels copied from the program's memory
// (4 bytes each in the canvas's order, rows one after another), as a canvas.
OrvelHost.picture = function (pixels, width, height) {
  var canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  if (width > 0 && height > 0) {
    var bytes = new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4);
    canvas.getContext('2d').putImageData(new ImageData(new Uint8ClampedArray(bytes), width, height), 0, 0);
  }
  return canvas;
};
