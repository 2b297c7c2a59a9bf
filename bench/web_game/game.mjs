// The game's page in headless Chromium, at zoom 1, measured against the
// browser build's targets:
// - per tick: the game tick's handler with putting its frame on the canvas
//   (the whole call of the 20 ms timer, called back to back), beside the floor measured in the
//   same page: the bytes a tick copies (ring to frame, 480 x 432, and frame
//   to window, 480 x 425, 4 bytes a pixel) copied in wasm memory, plus
//   putImageData of the 480 x 455 window;
// - the tick rate and the interval's sd over a stretch of play;
// - the page's weight, gzipped: every file it loads;
// - the load time from a local server to the first painted frame.
// usage: node game.mjs <site folder> [seconds of play]
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, serve } from '../../tests/web/browser.mjs';

const [site, seconds = '60'] = process.argv.slice(2);
const server = await serve(site);
const browser = await launch();

// Page weight.
const files = ['index.html', 'style.css', 'orvel.js', 'orvel.wasm', 'orvel.data', 'orvel.woff2'];
let weight = 0;
for (const name of files) weight += gzipSync(await readFile(join(site, name)), { level: 9 }).length;
console.log(`page weight gzipped: ${(weight / 1e6).toFixed(3)} MB (${files.join(', ')}; target 1.5 MB)`);

// Load time, over fresh pages.
const loads = [];
for (let i = 0; i < 7; ++i) {
  const page = await browser.context.newPage();
  await page.setViewportSize({ width: 1000, height: 700 });
  await page.goto(server.url);
  await page.waitForFunction(() => window.OrvelHost && OrvelHost.firstFrameTime, null, { timeout: 10000 });
  loads.push(await page.evaluate(() => OrvelHost.firstFrameTime));
  await page.close();
}
loads.sort((a, b) => a - b);
console.log(`load to first painted frame: median ${loads[3].toFixed(0)} ms, worst ${loads[6].toFixed(0)} ms ` +
            `of 7 (target 300 ms)`);

// Play: GAME on the title, START, the pointer over the playfield; every
// call of the 20 ms timer timed, and when it came.
const page = await browser.context.newPage();
await page.setViewportSize({ width: 1000, height: 700 });
await page.goto(server.url);
await page.waitForFunction(() => window.OrvelHost && OrvelHost.objects.filter((o) => o && o.surface && o.visible).length === 2);
const client = (i) => page.evaluate((n) => {
  const r = OrvelHost.objects.filter((o) => o && o.surface && o.visible)[n].client.getBoundingClientRect();
  return { x: r.left, y: r.top, zoom: OrvelHost.zoom };
}, i);
const zoom = (await client(0)).zoom;
let c = await client(1);
await page.mouse.click(c.x + 40 * zoom, c.y + 439 * zoom);  // GAME
c = await client(0);
await page.mouse.click(c.x + 44 * zoom, c.y + 440 * zoom);  // START
await page.mouse.move(c.x + 240 * zoom, c.y + 300 * zoom);
await page.evaluate(() => {
  const H = OrvelHost, call = H.call;
  window.ticks = { at: [] };
  H.call = function (name, id) {
    const timer = H.objects[id];
    if (name === 'orvel_web_timer' && timer && timer.interval === 20) ticks.at.push(performance.now());
    return call.apply(H, arguments);
  };
});
await page.waitForTimeout(Number(seconds) * 1000);
const play = await page.evaluate(() => {
  const { at } = window.ticks;
  const intervals = at.slice(1).map((t, i) => t - at[i]);
  const mean = intervals.reduce((a, b) => a + b, 0) / intervals.length;
  const sd = Math.sqrt(intervals.reduce((a, b) => a + (b - mean) ** 2, 0) / intervals.length);
  return { ticks: at.length, span: (at[at.length - 1] - at[0]) / 1000, mean, sd };
});

// Per tick: the page's clock is too coarse for one tick, so the game's
// timer is called back to back, as the page calls it, and the whole timed.
const perTick = await page.evaluate(() => {
  const H = OrvelHost;
  const id = H.objects.findIndex((o) => o && o.interval === 20 && o.repeat);
  const rounds = 1000;
  const t = performance.now();
  for (let i = 0; i < rounds; ++i) H.call('orvel_web_timer', id);
  return (performance.now() - t) / rounds;
});

// The floor, in the same page.
const floor = await page.evaluate(() => {
  const ringToFrame = 480 * 432 * 4, frameToWindow = 480 * 425 * 4, window = 480 * 455 * 4;
  const from = _malloc(ringToFrame), frame = _malloc(ringToFrame), to = _malloc(window);
  const canvas = document.createElement('canvas');
  canvas.width = 480;
  canvas.height = 455;
  document.body.appendChild(canvas);
  const context = canvas.getContext('2d');
  const rounds = 2000;
  let total = 0;
  for (let i = 0; i < rounds; ++i) {
    const t = performance.now();
    HEAPU8.copyWithin(frame, from, from + ringToFrame);
    HEAPU8.copyWithin(to, frame, frame + frameToWindow);
    context.putImageData(new ImageData(new Uint8ClampedArray(HEAPU8.buffer, to, window), 480, 455), 0, 0);
    total += performance.now() - t;
  }
  _free(from);
  _free(frame);
  _free(to);
  return total / rounds;
});
const us = (ms) => (ms * 1000).toFixed(0);
console.log(`per tick: ${us(perTick)} us; floor ${us(floor)} us; x floor ${(perTick / floor).toFixed(2)} (target 1.5)`);
console.log(`tick rate: ${play.ticks} ticks over ${play.span.toFixed(1)} s = ${((play.ticks - 1) / play.span).toFixed(2)}/s, ` +
            `interval mean ${play.mean.toFixed(2)} ms sd ${play.sd.toFixed(2)} ms (target 50/s, sd <= 1 ms)`);
await browser.close();
await server.close();
