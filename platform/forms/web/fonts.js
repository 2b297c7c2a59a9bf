// Fonts: the page's web fonts are loaded before the program starts, so
// that its first measures and drawings use them rather than a fallback.
OrvelHost.fontFamilies = ['ＭＳ Ｐゴシック', 'MS PGothic', 'Orvel Gothic'];

Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  if (!document.fonts) return;
  addRunDependency('orvel-fonts');
  Promise.all(OrvelHost.fontFamilies.map(function (family) {
    return document.fonts.load('16px ' + JSON.stringify(family));
  })).catch(function (error) {
    OrvelHost.showStatus('a font did not load: ' + error.message);
  }).finally(function () {
    removeRunDependency('orvel-fonts');
  });
});

// Ascent plus descent of the font at its em size, in pixels.
OrvelHost.cellHeight = function (family, pixels, style) {
  var context = OrvelHost.scratchCanvas(1, 1).getContext('2d', {willReadFrequently: true});
  context.font = OrvelHost.cssFont(family, pixels, style);
  var metrics = context.measureText('');
  return Math.round(metrics.fontBoundingBoxAscent) + Math.round(metrics.fontBoundingBoxDescent);
};
