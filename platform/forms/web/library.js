// The functions the C++ web host imports (em++ --js-library). They act on
// the page through OrvelHost, the host's runtime (the --pre-js files).
//
// Units: positions and sizes are in the form's own pixels (client pixels at
// zoom 1): the page zooms everything itself (host_zoom says by how much),
// so to the forms on this host the zoom is always 1. Colours are TColor values $00BBGGRR; strings are UTF-8, valid
// only during the call; pixels are 4 bytes each in the canvas's order (red,
// green, blue, alpha), rows one after another without padding. Windows,
// controls and timers are numbers the host hands out (never 0, never
// reused).
//
// What the host calls back, functions the program exports. The strings and
// bytes they are given are valid until they return or begin a loop
// (host_loop_exec), whichever comes first: C++ copies what it keeps before
// it runs one.
//   void orvel_web_mouse(int receiver, int action, int button, int held, int anyHeld, double x, double y)
//     Mouse input over the innermost control under the pointer, or over a
//     window where there is none (never over a text box or push button):
//     action 0 press, 1 the second press of a double click (400 ms, 5 CSS
//     pixels), 2 release, 3 move (also with no button held); button 0 left,
//     1 right, 2 middle, -1 none or one without a number; held the
//     modifiers and numbered buttons held after the event as TShiftState
//     bits (shift 1, alt 2, ctrl 4, left 8, right 16, middle 32); anyHeld
//     whether any button is held; (x, y) the position in the receiver's
//     pixels, fractions kept, outside it while a button pressed on it is held.
//   int orvel_web_window_key(int window, const char* key, int modifiers)
//     A key goes down in a window, outside a text box: key the
//     KeyboardEvent key name, modifiers shift 1, alt 2, ctrl 4. Returns
//     nonzero when the program took it. Enter that it did not take presses
//     the window's default button. (Alt+Return is the page's: full screen.)
//   void orvel_web_close(int window)
//     The close box of a dialog, or a message box's OK, was pressed.
//   void orvel_web_click(int control)
//     A push button was pressed: clicked, the space bar on it, or Enter
//     in its window when it is the default button.
//   int orvel_web_key(int control, const char* key, const char* typed, int modifiers)
//     A key goes down in a text box: key the KeyboardEvent key name
//     ("a", "Enter", "Backspace", "ArrowLeft", ...), typed the text it
//     types ("" for none), modifiers as above. Returns 0 to hold the key
//     back, else the box takes it.
//   void orvel_web_timer(int timer)
//     A timer went off.
//   void orvel_web_file_dropped(const uint8_t* bytes, int size, const char* name)
//     A file was dropped on the page.
//   void orvel_web_end_run()
//     The save link offered by host_offer_save was pressed.
mergeInto(LibraryManager.library, {
  // A hidden window with a client area width x height; style 0 has no
  // frame, 1 a caption (the main window, which sets the page's zoom), 2 a
  // caption and a close box (a dialog). Returns the window.
  host_window_create: function (style, width, height, caption) {
    return OrvelHost.createWindow(style, width, height, UTF8ToString(caption));
  },

  // The frame, as host_window_create takes it.
  host_window_set_style: function (window, style) {
    OrvelHost.setStyle(window, style);
  },

  host_window_set_caption: function (window, caption) {
    OrvelHost.setCaption(window, UTF8ToString(caption));
  },

  // Resizes the client area; its pixels must be presented again.
  host_window_set_client_size: function (window, width, height) {
    OrvelHost.setClientSize(window, width, height);
  },

  // Shows the window over every other; over owner (0 for none) its client
  // is centred on the owner's client, else the window on the page.
  host_window_show: function (window, owner) {
    OrvelHost.showWindow(window, owner);
  },

  // Hides the window; the keyboard goes to the topmost window left that takes input.
  host_window_hide: function (window) {
    OrvelHost.hideWindow(window);
  },

  // Whether the window, from its next showing until it is hidden, holds
  // input back from every other window shown (mouse, keys and focus).
  host_window_set_modal: function (window, modal) {
    OrvelHost.setModal(window, !!modal);
  },

  // The pointer over the window: a cross (nonzero) or the default.
  host_window_set_cross_cursor: function (window, cross) {
    OrvelHost.setCrossCursor(window, !!cross);
  },

  // Gives the keyboard to the first text box or push button, in creation
  // order, that is shown.
  host_window_focus_first_control: function (window) {
    OrvelHost.focusFirstControl(window);
  },

  // Removes the window and its controls.
  host_window_destroy: function (window) {
    OrvelHost.destroyWindow(window);
  },

  // Puts the rectangle (x, y, width, height) of the client's pixels on the
  // screen; pixels holds a picture of pixelsWidth x pixelsHeight from the
  // client's top left corner.
  host_window_present: function (window, pixels, pixelsWidth, pixelsHeight, x, y, width, height) {
    OrvelHost.present(window, pixels, pixelsWidth, pixelsHeight, x, y, width, height);
  },

  // CSS pixels per form pixel: the page's whole zoom.
  host_zoom: function () {
    return OrvelHost.zoom;
  },

  // A control on parent (a window's client or another control) at (x, y)
  // in the parent's pixels, width x height; shown. Returns the control.
  host_control_create: function (parent, x, y, width, height) {
    return OrvelHost.createControl(parent, x, y, width, height);
  },

  // Clears the control: a new painting of it begins, under the controls on it.
  host_paint_begin: function (control) {
    OrvelHost.beginPaint(control);
  },

  // Fills the rectangle with the colour.
  host_paint_fill: function (control, color, x, y, width, height) {
    OrvelHost.paint(control, {kind: 'fill', color: color, x: x, y: y, width: width, height: height});
  },

  // Draws a picture of pictureWidth x pictureHeight pixels into the
  // rectangle, stretched without smoothing when the sizes differ.
  host_paint_picture: function (control, pixels, pictureWidth, pictureHeight, x, y, width, height) {
    OrvelHost.paint(control, {kind: 'picture', picture: OrvelHost.picture(pixels, pictureWidth, pictureHeight),
                              x: x, y: y, width: width, height: height});
  },

  // Draws one line of text in the rectangle, clipped to it: font family,
  // em size in pixels, style (bold 1, italic 2), colour; align 0 left and
  // top, 1 centred and top, 2 centred both ways; crisp nonzero draws it in
  // one colour, unsmoothed (small text in the windows' fonts), and 2 sets
  // each glyph at a whole-pixel advance besides.
  host_paint_text: function (control, text, family, pixels, style, color, x, y, width, height, align, crisp) {
    OrvelHost.paint(control, {kind: 'text', text: UTF8ToString(text), family: UTF8ToString(family),
                              pixels: pixels, style: style, color: color, x: x, y: y, width: width,
                              height: height, align: align, crisp: !!crisp, wholePixels: crisp == 2});
  },

  host_control_set_bounds: function (control, x, y, width, height) {
    OrvelHost.setBounds(control, x, y, width, height);
  },

  host_control_set_visible: function (control, visible) {
    OrvelHost.setVisible(control, !!visible);
  },

  // The hint shown when the pointer rests on the control; "" for none.
  host_control_set_hint: function (control, text) {
    OrvelHost.setHint(control, UTF8ToString(text));
  },

  // Makes the control a text box covering it: editable, wrapping, with a
  // frame and no scroll bar; its keys go to orvel_web_key first.
  host_textbox_create: function (control) {
    OrvelHost.createTextBox(control);
  },

  // frame 0 none, 1 single; scrollBar nonzero shows the vertical scroll bar
  // at all times; wrap nonzero breaks lines at the box's width.
  host_textbox_set_style: function (control, frame, scrollBar, wrap) {
    OrvelHost.setTextBoxStyle(control, !!frame, !!scrollBar, !!wrap);
  },

  // The font (family, em size, style as host_paint_text takes them; always
  // smoothed: the browser's controls cannot draw unsmoothed text) and the
  // background and text colours.
  host_textbox_set_look: function (control, family, pixels, style, background, color) {
    OrvelHost.setFaceFont(control, UTF8ToString(family), pixels, style);
    OrvelHost.setTextBoxColors(control, background, color);
  },

  // Replaces the text (lines joined by "\n"); caret and scroll go to the start.
  host_textbox_set_text: function (control, text) {
    OrvelHost.setText(control, UTF8ToString(text));
  },

  // The text as it stands, edits included, in memory from malloc that the caller frees.
  host_textbox_text__deps: ['malloc'],
  host_textbox_text: function (control) {
    return allocateUTF8(OrvelHost.text(control));
  },

  // Applies a key as orvel_web_key reported it (a replay types it again).
  host_textbox_type: function (control, key, typed) {
    OrvelHost.typeKey(control, UTF8ToString(key), UTF8ToString(typed));
  },

  // Makes the control a push button covering it, with the caption.
  host_button_create: function (control, caption) {
    OrvelHost.createButton(control, UTF8ToString(caption));
  },

  host_button_set_caption: function (control, caption) {
    OrvelHost.setButtonCaption(control, UTF8ToString(caption));
  },

  // The caption's font, as host_textbox_set_look takes it.
  host_button_set_font: function (control, family, pixels, style) {
    OrvelHost.setFaceFont(control, UTF8ToString(family), pixels, style);
  },

  // Whether Enter in the button's window, outside a text box, presses it.
  host_button_set_default: function (control, isDefault) {
    OrvelHost.setDefaultButton(control, !!isDefault);
  },

  // A timer every interval milliseconds (repeat nonzero) or once; calls
  // orvel_web_timer with the number it returns. A tick that would come
  // sooner than half an interval after the last is dropped.
  host_timer_start: function (interval, repeat) {
    return OrvelHost.startTimer(interval, !!repeat);
  },

  // Stops a timer; one that has stopped or fired already is ignored.
  host_timer_stop: function (timer) {
    OrvelHost.stopTimer(timer);
  },

  // A loop (the program's, or a modal showing's), not running.
  host_loop_create: function () {
    return OrvelHost.createLoop();
  },

  // Runs the loop: waits, suspended, until host_loop_quit ends it and every
  // loop run over it has ended. Timers and input go on meanwhile.
  // Must be listed in ASYNCIFY_IMPORTS.
  host_loop_exec__deps: ['$Asyncify'],
  host_loop_exec: function (loop) {
    Asyncify.handleSleep(function (resume) {
      OrvelHost.execLoop(loop, resume);
    });
  },

  // Ends the loop's innermost run; its C++ resumes after the current event.
  // A loop that is not running ignores it.
  host_loop_quit: function (loop) {
    OrvelHost.quitLoop(loop);
  },

  // A hidden modal message box: the stop icon, the text (lines split at
  // "\n"), an OK button; the caption. Returns its window, to show, run a
  // loop over and destroy like any other.
  host_message_box_create: function (text, caption) {
    return OrvelHost.createMessageBox(UTF8ToString(text), UTF8ToString(caption));
  },

  // The page's title.
  host_app_set_title: function (title) {
    document.title = UTF8ToString(title);
  },

  // The page's icon, width x height pixels.
  host_app_set_icon: function (pixels, width, height) {
    var link = document.querySelector('link[rel=icon]') || OrvelHost.element('link', '', document.head);
    link.rel = 'icon';
    link.href = OrvelHost.picture(pixels, width, height).toDataURL();
  },

  // Ascent plus descent of the font (family, em size, style as
  // host_paint_text takes them), in pixels.
  host_font_cell_height: function (family, pixels, style) {
    return OrvelHost.cellHeight(UTF8ToString(family), pixels, style);
  },

  // A short tone; silent until the user's first press or key on the page.
  host_beep: function () {
    OrvelHost.beep();
  },

  // The recording the page's address asks for (?replay=URL, &fast to play
  // it back to back, &hold to keep the windows at its end): its bytes, in
  // memory from malloc that the caller frees, with *size, *fast and *hold
  // set. No recording asked for gives 0 and *size 0; one that could not be
  // fetched gives 0 and *size -1 (the page says why).
  host_replay_take__deps: ['malloc', 'free'],
  host_replay_take: function (size, fast, hold) {
    var replay = OrvelHost.replay;
    HEAP32[fast >> 2] = replay && replay.fast ? 1 : 0;
    HEAP32[hold >> 2] = replay && replay.hold ? 1 : 0;
    if (!replay || !replay.bytes) {
      HEAP32[size >> 2] = replay ? -1 : 0;
      return 0;
    }
    HEAP32[size >> 2] = replay.bytes.length;
    return OrvelHost.copyIn(replay.bytes);
  },

  // The value of the page address's query parameter name, in memory from
  // malloc that the caller frees; 0 when the address has none.
  host_query__deps: ['malloc'],
  host_query: function (name) {
    var value = new URLSearchParams(location.search).get(UTF8ToString(name));
    return value === null ? 0 : allocateUTF8(value);
  },

  // The address given with ?replay=, in memory from malloc that the caller
  // frees; 0 when none was given.
  host_replay_url__deps: ['malloc'],
  host_replay_url: function () {
    return OrvelHost.replay ? allocateUTF8(OrvelHost.replay.url) : 0;
  },

  // Offers size bytes as a file named name, through the page's save link.
  host_offer_download: function (bytes, size, name) {
    OrvelHost.offerDownload(HEAPU8.slice(bytes, bytes + size), UTF8ToString(name));
  },

  // Shows the page's save link for the run being recorded. Pressing it
  // calls orvel_web_end_run, which ends the run; the finished recording
  // then comes through host_offer_download and is saved at once.
  host_offer_save: function () {
    OrvelHost.offerSave();
  },

  // Starts the page again to play size bytes, a recording named name, as
  // ?replay= would (the page's address loses its query).
  host_replay_on_restart: function (bytes, size, name) {
    OrvelHost.replayOnRestart(HEAPU8.slice(bytes, bytes + size), UTF8ToString(name));
  },

  // Shows a summary line on the page and in the console.
  host_summary: function (line) {
    OrvelHost.showSummary(UTF8ToString(line));
  },

  // Shows a line about the run on the page, after any said before, and in
  // the console.
  host_status: function (line) {
    OrvelHost.showStatus(UTF8ToString(line));
  },
});
