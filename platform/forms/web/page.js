// The page around the windows: the zoom, the largest whole one at which the
// main window fits the desktop area; full screen through the Fullscreen API
// (Alt+Return or the page's full-screen control), where the main window
// loses its frame and sits centred on black at the largest whole zoom; and
// a new layout whenever the page's size, zoom or pixel ratio changes.
OrvelHost.fullScreen = false;

// The largest whole zoom at which the main window fits; 1 when none does.
OrvelHost.chooseZoom = function () {
  var H = OrvelHost, main = H.mainWindow();
  if (!main || !main.width || !main.height) return 1;
  var desktop = H.desktopElement();
  var frame = H.frameSize(main);
  var across = Math.floor((desktop.clientWidth - frame.width) / main.width);
  var down = Math.floor((desktop.clientHeight - frame.height) / main.height);
  return Math.max(1, Math.min(across, down));
};

OrvelHost.toggleFullScreen = function () {
  if (document.fullscreenElement) document.exitFullscreen();
  else OrvelHost.desktopElement().requestFullscreen().catch(function (error) {
    console.warn('full screen refused: ' + error.message);
  });
};

document.addEventListener('fullscreenchange', function () {
  OrvelHost.fullScreen = document.fullscreenElement === OrvelHost.desktopElement();
  OrvelHost.desktopElement().classList.toggle('orvel-fullscreen', OrvelHost.fullScreen);
  OrvelHost.layout();
});

addEventListener('keydown', function (event) {
  if (event.key == 'Enter' && event.altKey && !event.ctrlKey && !event.shiftKey) {
    event.preventDefault();
    event.stopPropagation();
    OrvelHost.toggleFullScreen();
  }
}, true);

// The page's own parts, once they are there: a new layout whenever the
// desktop area's size in device pixels changes (the page's size, its zoom,
// the screen's pixel ratio), and the full-screen control.
OrvelHost.watchPage = function () {
  var observer = new ResizeObserver(function () { OrvelHost.layout(); });
  try {
    observer.observe(OrvelHost.desktopElement(), {box: 'device-pixel-content-box'});
  } catch (error) {
    // Browsers without device pixel boxes see CSS sizes only.
    observer.observe(OrvelHost.desktopElement());
  }
  var button = document.getElementById('orvel-fullscreen');
  if (button) button.addEventListener('click', OrvelHost.toggleFullScreen);
  // The right button is the game's anywhere on the page: over a window, one
  // a dialog disables, or the margin around them, the browser's menu never
  // opens.
  document.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  // The language switch starts the page again in the other language.
  var language = document.getElementById('orvel-lang');
  if (new URLSearchParams(location.search).get('lang') == 'en') {
    document.documentElement.lang = 'en';
    if (language) {
      language.href = '?lang=ja';
      language.lang = 'ja';
      language.textContent = '日本語';
    }
  }
};
if (document.readyState == 'loading') addEventListener('DOMContentLoaded', OrvelHost.watchPage);
else OrvelHost.watchPage();
