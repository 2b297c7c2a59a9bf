// Hints: a control's hint shows once the pointer has rested on it for
// 500 ms, below and right of the pointer, and hides 2,500 ms later, when the
// pointer leaves or a button goes down.
OrvelHost.hintDelay = 500;
OrvelHost.hintDuration = 2500;
OrvelHost.hintTimer = 0;

OrvelHost.setHint = function (id, text) {
  OrvelHost.get(id).hint = text;
};

OrvelHost.listenForHint = function (control) {
  var H = OrvelHost, element = control.element;
  element.addEventListener('mousemove', function (event) {
    // Over a control on this one, that control's hint holds.
    if (!control.hint || H.hintShown || event.target.closest('[data-host]') !== element) return;
    clearTimeout(H.hintTimer);
    var x = event.clientX, y = event.clientY;
    H.hintTimer = setTimeout(function () { H.showHint(control.hint, x, y); }, H.hintDelay);
  });
  element.addEventListener('mouseleave', H.hideHint);
  element.addEventListener('mousedown', H.hideHint);
};

// Shows `text` near the page position (x, y) and arms its hiding.
OrvelHost.showHint = function (text, x, y) {
  var H = OrvelHost;
  var hint = H.hintElement || (H.hintElement = H.element('div', 'orvel-hint', document.body));
  hint.textContent = text;
  hint.style.left = x + 'px';
  hint.style.top = y + 20 + 'px';
  hint.hidden = false;
  H.hintShown = true;
  H.hintTimer = setTimeout(H.hideHint, H.hintDuration);
};

OrvelHost.hideHint = function () {
  var H = OrvelHost;
  clearTimeout(H.hintTimer);
  H.hintShown = false;
  if (H.hintElement) H.hintElement.hidden = true;
};
