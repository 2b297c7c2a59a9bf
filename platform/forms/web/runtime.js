// The browser host's shared state: the objects C++ knows by number, the page
// elements they live in, and the calls back into C++. Loaded first, before
// the other parts of the host, as part of the program's JavaScript.
var OrvelHost = {
  // Windows, controls and timers by the number C++ holds; numbers are never reused.
  objects: [null],
  // The element every window is placed in.
  desktop: null,
  // CSS pixels per form pixel: the page's whole zoom.
  zoom: 1,

  // Keeps `object` under a new number and returns it.
  add: function (object) {
    OrvelHost.objects.push(object);
    return OrvelHost.objects.length - 1;
  },

  // The object under `id`; throws on a number C++ never got, so that a fault
  // shows where it happens rather than as a missing window later.
  get: function (id) {
    var object = OrvelHost.objects[id];
    if (!object) throw new Error('no host object ' + id);
    return object;
  },

  // Forgets the object under `id`.
  remove: function (id) {
    OrvelHost.objects[id] = null;
  },

  // Calls the C++ export `name` with numbers and strings; strings go in as
  // UTF-8 from malloc, freed when the call returns. A call that runs a loop
  // returns at once, while its C++ is suspended: the strings are freed then
  // too, so C++ copies what it keeps before it runs one. (They cannot live
  // on the C++ stack: the frames of a suspended loop stay there, below
  // where the call began.)
  call: function (name) {
    var fn = Module['_' + name];
    if (!fn) throw new Error('the program has no ' + name);
    var args = Array.prototype.slice.call(arguments, 1);
    var strings = [];
    for (var i = 0; i < args.length; ++i) {
      if (typeof args[i] == 'string') strings.push(args[i] = allocateUTF8(args[i]));
    }
    try {
      return fn.apply(null, args);
    } finally {
      strings.forEach(function (pointer) { _free(pointer); });
    }
  },

  // A TColor value ($00BBGGRR) as a CSS colour.
  cssColor: function (color) {
    var r = color & 0xff, g = (color >> 8) & 0xff, b = (color >> 16) & 0xff;
    return 'rgb(' + r + ',' + g + ',' + b + ')';
  },

  // A CSS font for a family, a size in CSS pixels and the style bits (1 bold, 2 italic).
  cssFont: function (family, pixels, style) {
    return (style & 2 ? 'italic ' : '') + (style & 1 ? 'bold ' : '') + pixels + 'px ' +
        JSON.stringify(family) + ', "Orvel Gothic", sans-serif';
  },

  // Makes an element of `tag` with `className` under `parent`.
  element: function (tag, className, parent) {
    var element = document.createElement(tag);
    if (className) element.className = className;
    if (parent) parent.appendChild(element);
    return element;
  },

  // The desktop element, made on first use when the page has none.
  desktopElement: function () {
    if (!OrvelHost.desktop) {
      OrvelHost.desktop = document.getElementById('orvel-desktop') ||
          OrvelHost.element('div', '', document.body);
      OrvelHost.desktop.id = 'orvel-desktop';
    }
    return OrvelHost.desktop;
  },
};
