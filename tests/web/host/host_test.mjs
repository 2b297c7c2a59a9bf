// The browser host's JavaScript in Chromium, through the driver program:
// usage: node host_test.mjs <folder with orvel.js, orvel.wasm and the page>
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { decodePng } from './png.mjs';
import { chromium } from 'playwright-core';
import { serve } from '../browser.mjs';

const folder = process.argv[2];
let site, browser;
before(async () => {
  site = await serve(folder);
  // A context for each test: each has its own viewport and pixel ratio.
  browser = await chromium.launch({ executablePath: process.env.ORVEL_CHROMIUM ?? '/usr/bin/chromium',
                                    chromiumSandbox: process.getuid?.() !== 0,
                                    args: ['--autoplay-policy=no-user-gesture-required'] });
});
after(async () => {
  await browser.close();
  await site.close();
});

// The driver's page, started; its log read with page.log().
async function open({ query = '', viewport = { width: 1280, height: 800 }, scale = 1, route } = {}) {
  const context = await browser.newContext({ viewport, deviceScaleFactor: scale });
  const page = await context.newPage();
  page.errors = [];
  page.console = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  page.on('console', (message) => page.console.push(message.text()));
  if (route) await page.route(route.url, route.handler);
  await page.goto(site.url + query);
  await waitLog(page, 'open title depth 1');
  return page;
}

const log = (page) => page.evaluate(() => Module.log.slice());
const waitLog = (page, line) =>
  page.waitForFunction((l) => window.Module && Module.log && Module.log.includes(l), line, { timeout: 5000 });

// The window with this caption ('' for the main window), in the page.
const windowExpr = (caption) => caption === ''
    ? 'OrvelHost.mainWindow()'
    : `OrvelHost.objects.find((o) => o && o.captionText && o.captionText.textContent == ${JSON.stringify(caption)})`;
const rectOf = (page, expr) => page.evaluate((e) => {
  const r = eval(e).getBoundingClientRect();
  return { left: r.left, top: r.top, width: r.width, height: r.height };
}, expr);
const clientRect = (page, caption) => rectOf(page, windowExpr(caption) + '.client');

// The page position of the middle of form pixel (x, y) of a window's client.
async function at(page, x, y, caption = '') {
  const r = await clientRect(page, caption);
  const zoom = await page.evaluate(() => OrvelHost.zoom);
  return { x: r.left + (x + 0.5) * zoom, y: r.top + (y + 0.5) * zoom };
}

async function press(page, x, y, button = 'left') {
  const p = await at(page, x, y);
  await page.mouse.move(p.x, p.y);
  await page.mouse.down({ button });
  await page.mouse.up({ button });
}

// The lines of the log from `from` on that begin with `prefix`.
const linesSince = async (page, from, prefix) => (await log(page)).slice(from).filter((l) => l.startsWith(prefix));

async function closeTitle(page) {
  await page.click('text=GAME');
  await waitLog(page, 'main goes on');
}

// The surface's pattern as the driver paints it, worked out here.
const pattern = (x, y, offset = 0) => [(x + offset) & 255, (y + offset) & 255, ((x ^ y) + offset) & 255];

test('the title comes up over the main window client on client, modal from main, until GAME', async () => {
  const page = await open();
  console.log(`first frame ${(await page.evaluate(() => OrvelHost.firstFrameTime)).toFixed(0)} ms after the page began`);
  assert.deepEqual(await clientRect(page, ''), await rectOf(page, 'OrvelHost.objects.find((o) => o && o.surface && o.style == 0).client'));
  const main = await page.evaluate(() => OrvelHost.mainWindow().element.inert);
  assert.equal(main, true);
  await closeTitle(page);
  const lines = await log(page);
  assert.deepEqual(lines.slice(lines.indexOf('click GAME')),
                   ['click GAME', 'closed title 1 frame of title ticks>0 1', 'main goes on']);
  assert.equal(await page.evaluate(() => OrvelHost.mainWindow().element.inert), false);
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('the surface shows the presented pixels exactly, and only the presented rectangle changes', async () => {
  const page = await open();
  const read = () => page.evaluate(() => {
    const w = OrvelHost.mainWindow();
    return Array.from(w.context.getImageData(0, 0, w.width, w.height).data);
  });
  const check = (data, inside, offset) => {
    for (let y = 0; y < 455; ++y)
      for (let x = 0; x < 480; ++x) {
        const expected = pattern(x, y, inside(x, y) ? offset : 0);
        const i = (y * 480 + x) * 4;
        if (data[i] != expected[0] || data[i + 1] != expected[1] || data[i + 2] != expected[2] || data[i + 3] != 255)
          assert.fail(`pixel ${x},${y} is ${data.slice(i, i + 4)}, not ${expected}`);
      }
  };
  check(await read(), () => false, 0);
  await page.evaluate(() => Module._driver_paint(10, 20, 30, 40, 7));
  check(await read(), (x, y) => x >= 10 && x < 40 && y >= 20 && y < 60, 7);
  await page.context().close();
});

test('mouse: presses, releases, moves, double presses and buttons as the desktop reports them', async () => {
  const page = await open();
  await closeTitle(page);
  await page.waitForTimeout(450);  // GAME's click is no first press
  const cases = [
    // [what, action, the lines it gives: receiver, action (0 press, 1 double
    // press, 2 release, 3 move), button, held, any held, x, y]
    ['left click', async () => press(page, 100, 50), ['mouse main 0 0 8 1 100 50', 'mouse main 2 0 0 0 100 50']],
    ['a second press in time is a double press; a third a press again', async () => {
      await press(page, 101, 50);
      await press(page, 101, 51);
      await press(page, 101, 51);
    }, ['mouse main 0 0 8 1 101 50', 'mouse main 2 0 0 0 101 50', 'mouse main 1 0 8 1 101 51',
        'mouse main 2 0 0 0 101 51', 'mouse main 0 0 8 1 101 51', 'mouse main 2 0 0 0 101 51']],
    ['right press: button 1, right held', async () => press(page, 7, 8, 'right'),
     ['mouse main 0 1 16 1 7 8', 'mouse main 2 1 0 0 7 8']],
    ['middle press', async () => press(page, 9, 8, 'middle'), ['mouse main 0 2 32 1 9 8', 'mouse main 2 2 0 0 9 8']],
    ['shift held', async () => {
      await page.keyboard.down('Shift');
      await press(page, 200, 210);
      await page.keyboard.up('Shift');
    }, ['mouse main 0 0 9 1 200 210', 'mouse main 2 0 1 0 200 210']],
    ['far second press is no double', async () => {
      await press(page, 300, 100);
      await press(page, 306, 100);
    }, ['mouse main 0 0 8 1 300 100', 'mouse main 2 0 0 0 300 100', 'mouse main 0 0 8 1 306 100',
        'mouse main 2 0 0 0 306 100']],
    ['late second press is no double', async () => {
      await press(page, 300, 120);
      await page.waitForTimeout(450);
      await press(page, 300, 120);
    }, ['mouse main 0 0 8 1 300 120', 'mouse main 2 0 0 0 300 120', 'mouse main 0 0 8 1 300 120',
        'mouse main 2 0 0 0 300 120']],
    ['moves with no button, then a drag held beyond the client', async () => {
      const p = await at(page, 20, 30);
      await page.mouse.move(p.x, p.y);
      await page.mouse.down();
      const r = await clientRect(page, '');
      await page.mouse.move(r.left - 30 + 0.5, r.top - 10 + 0.5);
      await page.mouse.up();
    }, ['mouse main 3 -1 0 0 20 30', 'mouse main 0 0 8 1 20 30', 'mouse main 3 -1 8 1 -30 -10',
        'mouse main 2 0 0 0 -30 -10']],
    // The bar lies at (0, 400) of the window, the badge at (440, 5) of the bar.
    ['a control takes the mouse over it, in its own pixels', async () => press(page, 100, 430),
     ['mouse label 0 0 8 1 100 30', 'mouse label 2 0 0 0 100 30']],
    ['a control on a control', async () => press(page, 445, 410), ['mouse badge 0 0 8 1 5 5', 'mouse badge 2 0 0 0 5 5']],
    ['a drag from a control keeps to it', async () => {
      const from = await at(page, 10, 430), to = await at(page, 10, 300);
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await page.mouse.move(to.x, to.y);
      await page.mouse.up();
    }, ['mouse label 0 0 8 1 10 30', 'mouse label 3 -1 8 1 10 -100', 'mouse label 2 0 0 0 10 -100']],
  ];
  for (const [what, action, expected] of cases) {
    await page.waitForTimeout(450);
    const from = (await log(page)).length;
    await action();
    await page.waitForTimeout(50);
    // Moves on the way to a press say nothing here.
    const lines = (await linesSince(page, from, 'mouse')).filter((l) => !/^mouse \w+ 3 /.test(l) || expected.includes(l));
    assert.deepEqual(lines, expected, what);
  }
  const menu = await page.evaluate(async () => {
    const seen = new Promise((resolve) => addEventListener('contextmenu', (e) => resolve(e.defaultPrevented), { once: true }));
    OrvelHost.mainWindow().surface.dispatchEvent(new MouseEvent('contextmenu', { bubbles: true, cancelable: true }));
    return seen;
  });
  assert.equal(menu, true, 'the right button opens no menu over the game');
  const from = (await log(page)).length;
  await page.click('text=beep');
  assert.deepEqual((await linesSince(page, from, 'mouse')).filter((l) => !/^mouse \w+ 3 /.test(l)), [],
                   'a push button takes its own presses');
  await page.context().close();
});

test('modal showings nest, the tick runs meanwhile, input below is held back, each resumes innermost first', async () => {
  const page = await open();
  await closeTitle(page);
  await page.click('text=dialog');
  await waitLog(page, 'open A depth 1');
  const a = await clientRect(page, 'Dialog A'), main = await clientRect(page, '');
  assert.equal(a.left - main.left, (480 - 300) / 2);
  assert.equal(a.top - main.top, Math.floor((455 - 200) / 2));
  let from = (await log(page)).length;
  await press(page, 5, 5);
  assert.deepEqual(await linesSince(page, from, 'mouse'), [], 'the main window takes no input under a showing');
  await page.click('text=open B');
  await waitLog(page, 'open B depth 2');
  await page.click('text=error');
  await waitLog(page, 'open box depth 3');
  const ticks = await page.evaluate(() => Module.ticks.length);
  const caught = await page.evaluate(() => Module._driver_caught());
  await page.waitForTimeout(600);
  assert.ok(await page.evaluate(() => Module.ticks.length) >= ticks + 25, 'ticks go on under three showings');
  assert.ok(await page.evaluate(() => Module._driver_caught()) > caught, 'an exception in a tick is caught in it');
  assert.ok(await page.evaluate(() => OrvelHost.objects.find((o) => o && o.captionText &&
      o.captionText.textContent == 'Dialog B').element.inert), 'B takes no input under the box');
  await page.keyboard.press('Enter');
  await waitLog(page, 'closed box 2 frame of box ticks>0 1');
  assert.equal(await page.evaluate(() => document.querySelectorAll('.orvel-window').length), 4, 'the box is gone');
  // A ends while B is still up: A waits for B.
  from = (await log(page)).length;
  await page.evaluate(() => Module._driver_end(65, 5));
  await page.waitForTimeout(100);
  assert.deepEqual(await linesSince(page, from, 'closed'), []);
  await page.keyboard.press('Enter');  // B's default button
  await waitLog(page, 'caught thrown after the showing');
  assert.deepEqual((await log(page)).slice(from).filter((l) => !l.startsWith('window key')),
                   ['click okB', 'closed B 1 frame of B ticks>0 1', 'closed A 5 frame of A ticks>0 1',
                    'caught thrown after the showing']);
  from = (await log(page)).length;
  await press(page, 5, 5);
  assert.deepEqual(await linesSince(page, from, 'mouse main 0'), ['mouse main 0 0 8 1 5 5'], 'input comes back');
  // The close box gives 2.
  await page.click('text=dialog');
  await waitLog(page, 'open A depth 1');
  await page.click('.orvel-dialog:not([hidden]) .orvel-close');
  await waitLog(page, 'closed A 2 frame of A ticks>0 1');
  assert.deepEqual(page.errors, []);
  await page.context().close();
});

test('window keys go to the program, which may take them; Enter it leaves presses the default button', async () => {
  const page = await open();
  await closeTitle(page);
  await page.evaluate(() => {
    window.prevented = [];
    addEventListener('keydown', (e) => prevented.push(e.key + ' ' + e.defaultPrevented));
  });
  await page.keyboard.press('t');
  await page.keyboard.press('q');
  assert.deepEqual(await page.evaluate(() => prevented), ['t true', 'q false']);
  assert.deepEqual((await log(page)).filter((l) => l.startsWith('window key')), ['window key main t 0', 'window key main q 0']);
  await page.context().close();
});

test('text box: keys go to the program first, which may hold them back; typed keys edit as the keyboard does', async () => {
  const page = await open();
  await closeTitle(page);
  await page.click('text=dialog');
  await waitLog(page, 'open A depth 1');
  await page.click('textarea');
  await page.evaluate(() => document.querySelector('textarea').setSelectionRange(8, 8));
  await page.keyboard.type('axb');
  await page.keyboard.press('Shift+Enter');
  // The driver holds back every x.
  assert.equal(await page.evaluate(() => document.querySelector('textarea').value), 'line oneab\n\nline two');
  const keys = (await log(page)).filter((l) => l.startsWith('key'));
  assert.deepEqual(keys, ['key a [a] 0', 'key x [x] 0', 'key b [b] 0', 'key Shift [] 1', 'key Enter [] 1']);
  await page.evaluate(() => document.querySelector('textarea').setSelectionRange(4, 4));
  const typed = [['X', 'X', 'lineX oneab'], ['Backspace', '', 'line oneab'], ['Delete', '', 'lineoneab'],
                 ['Enter', '', 'line\noneab']];
  for (const [key, text, first] of typed) {
    await page.evaluate(([k, t]) => OrvelHost.call('driver_type', k, t), [key, text]);
    const last = (await log(page)).at(-1);
    assert.ok(last.startsWith('text ' + first + '\n'), `${key}: ${JSON.stringify(last)}`);
  }
  await page.context().close();
});

test('the tick: 50 a second, steady, and no burst when a frozen page comes back', async () => {
  const page = await open();
  await page.waitForTimeout(4000);
  const times = await page.evaluate(() => Module.ticks.slice(-150));
  const gaps = times.slice(1).map((t, i) => t - times[i]);
  const mean = gaps.reduce((a, b) => a + b) / gaps.length;
  const sd = Math.sqrt(gaps.reduce((a, g) => a + (g - mean) ** 2, 0) / gaps.length);
  console.log(`tick: ${(1000 / mean).toFixed(2)}/s, sd ${sd.toFixed(2)} ms over ${gaps.length} intervals`);
  assert.ok(Math.abs(1000 / mean - 50) < 0.5, `rate ${1000 / mean}`);
  assert.ok(sd <= 1, `sd ${sd}`);
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Page.setWebLifecycleState', { state: 'frozen' });
  await new Promise((resolve) => setTimeout(resolve, 1000));
  const resumed = await page.evaluate(() => performance.now());
  await cdp.send('Page.setWebLifecycleState', { state: 'active' });
  await page.waitForTimeout(300);
  const after = await page.evaluate((t) => Module.ticks.filter((x) => x >= t), resumed);
  const closest = Math.min(...after.slice(1).map((t, i) => t - after[i]));
  assert.ok(after.length <= 18, `${after.length} ticks in the 300 ms after coming back`);
  assert.ok(closest >= 10, `two ticks ${closest} ms apart`);
  await page.context().close();
});

test('a single shot fires once', async () => {
  const page = await open();
  const from = (await log(page)).length;
  await page.evaluate(() => Module._driver_single_shot(30));
  await page.waitForTimeout(200);
  const lines = (await log(page)).slice(from);
  const id = lines[0].split(' ')[1];
  assert.deepEqual(lines, ['armed ' + id, 'single shot ' + id]);
  await page.context().close();
});

test('hints show after the pointer rests 500 ms and hide 2,500 ms later', async () => {
  const page = await open();
  await closeTitle(page);
  const p = await at(page, 100, 430);
  await page.mouse.move(p.x, p.y);
  const shown = () => page.evaluate(() => !!OrvelHost.hintElement && !OrvelHost.hintElement.hidden);
  await page.waitForTimeout(300);
  assert.equal(await shown(), false);
  await page.waitForTimeout(400);
  assert.equal(await shown(), true);
  assert.equal(await page.evaluate(() => OrvelHost.hintElement.textContent), 'the bottom bar');
  await page.waitForTimeout(2000);
  assert.equal(await shown(), true);
  await page.waitForTimeout(700);
  assert.equal(await shown(), false);
  await page.context().close();
});

// The distinct colours of a rectangle of a painted control's canvas.
const colours = (page, x, y, w, h) => page.evaluate(([x, y, w, h]) => {
  const label = OrvelHost.objects.find((o) => o && o.strokes && o.hint == 'the bottom bar');
  const s = label.scale, data = label.context.getImageData(x * s, y * s, w * s, h * s).data;
  const seen = new Set();
  for (let i = 0; i < data.length; i += 4) seen.add(data[i] << 16 | data[i + 1] << 8 | data[i + 2]);
  return [...seen];
}, [x, y, w, h]);

for (const scale of [1, 2]) {
  test(`painter at pixel ratio ${scale}: small text in one colour, large text smooth, pictures unsmoothed`, async () => {
    const page = await open({ scale });
    // The bar's grey $C0C0C0 and the text's maroon ($000080: red 128).
    const small = await colours(page, 4, 4, 200, 16);
    assert.deepEqual(small.sort(), [0x800000, 0xc0c0c0].sort());
    assert.ok((await colours(page, 240, 0, 240, 55)).length > 4, 'the large text is smoothed');
    // The 2 x 2 picture blown up to 20 x 20: red, green / blue, white quarters.
    assert.deepEqual(await colours(page, 210, 20, 10, 10), [0xff0000]);
    assert.deepEqual(await colours(page, 220, 20, 10, 10), [0x00ff00]);
    assert.deepEqual(await colours(page, 210, 30, 10, 10), [0x0000ff]);
    assert.deepEqual(await colours(page, 220, 30, 10, 10), [0xffffff]);
    // Ascent plus descent grows with the em size.
    const [cell12, cell24] = await page.evaluate(() => [Module._driver_cell_height(12), Module._driver_cell_height(24)]);
    assert.ok(cell12 >= 12 && Math.abs(cell24 - 2 * cell12) <= 1, `${cell12} ${cell24}`);
    await page.context().close();
  });
}

test('a new page size lays the page out again: a new zoom, painted controls at the new resolution', async () => {
  const page = await open();
  const label = () => page.evaluate(() => {
    const l = OrvelHost.objects.find((o) => o && o.strokes && o.hint == 'the bottom bar');
    return [OrvelHost.zoom, l.canvas.width, l.canvas.height];
  });
  assert.deepEqual(await label(), [1, 480, 55]);
  await page.setViewportSize({ width: 1000, height: 990 });
  await page.waitForFunction(() => OrvelHost.zoom == 2);
  assert.deepEqual(await label(), [2, 960, 110]);
  assert.deepEqual((await colours(page, 4, 4, 200, 16)).sort(), [0x800000, 0xc0c0c0].sort(), 'painted again, crisp');
  const r = await clientRect(page, '');
  assert.deepEqual([r.width, r.height], [960, 910]);
  await page.context().close();
});

// The whole zoom the page must pick for a viewport: the main window's client
// 480 x 455 plus its frame (2) and caption (22), in the area above the bar (24).
const zoomFor = (width, height) => Math.max(1, Math.min(Math.floor((width - 2) / 480),
                                                        Math.floor((height - 24 - 2 - 22) / 455)));

for (const [scale, viewport] of [[1, { width: 1000, height: 990 }], [1.25, { width: 1280, height: 800 }],
                                 [2, { width: 1000, height: 990 }], [1, { width: 1500, height: 1450 }]]) {
  test(`zoom at pixel ratio ${scale}, ${viewport.width} x ${viewport.height}: the largest whole zoom, every screen pixel one of the picture's`, async () => {
    const page = await open({ scale, viewport });
    const zoom = await page.evaluate(() => OrvelHost.zoom);
    assert.equal(zoom, zoomFor(viewport.width, viewport.height));
    // The top left of the picture, clear of the buttons and the title's.
    const r = await clientRect(page, '');
    const clip = { x: r.left, y: r.top, width: 380 * zoom, height: 280 * zoom };
    const shot = decodePng(await page.screenshot({ clip }));
    const step = zoom * scale;
    assert.equal(shot.width, Math.round(clip.width * scale));
    for (let y = 0; y < shot.height; ++y)
      for (let x = 0; x < shot.width; ++x) {
        const i = (y * shot.width + x) * 4, got = shot.rgba.slice(i, i + 3);
        const fx = Math.floor(x / step), fy = Math.floor(y / step);
        // On a whole device scale the pixel is exactly its picture pixel;
        // otherwise it is one of those around it, never a blend of them.
        const near = Number.isInteger(step) ? [[fx, fy]]
            : [-1, 0, 1].flatMap((dx) => [-1, 0, 1].map((dy) => [fx + dx, fy + dy]));
        const match = near.some(([px, py]) => {
          const e = pattern(px, py);
          return got[0] == e[0] && got[1] == e[1] && got[2] == e[2];
        });
        if (!match) assert.fail(`screen pixel ${x},${y} ${Array.from(got)} is none of picture pixel ${fx},${fy}'s`);
      }
    await page.context().close();
  });
}

test('full screen by Alt+Return and by the page control: frameless, centred, at the largest whole zoom', async () => {
  const page = await open({ viewport: { width: 1000, height: 700 } });
  await closeTitle(page);
  await page.keyboard.press('Alt+Enter');
  await page.waitForFunction(() => OrvelHost.fullScreen);
  const state = await page.evaluate(() => {
    const d = OrvelHost.desktopElement(), r = OrvelHost.mainWindow().client.getBoundingClientRect();
    return { width: d.clientWidth, height: d.clientHeight, zoom: OrvelHost.zoom, left: r.left, top: r.top,
             background: getComputedStyle(d).backgroundColor,
             frameless: OrvelHost.mainWindow().element.classList.contains('orvel-frameless') };
  });
  const zoom = Math.max(1, Math.min(Math.floor(state.width / 480), Math.floor(state.height / 455)));
  assert.equal(state.zoom, zoom);
  assert.equal(state.left, Math.floor((state.width - 480 * zoom) / 2));
  assert.equal(state.top, Math.floor((state.height - 455 * zoom) / 2));
  assert.equal(state.background, 'rgb(0, 0, 0)');
  assert.equal(state.frameless, true);
  await page.keyboard.press('Alt+Enter');
  await page.waitForFunction(() => !OrvelHost.fullScreen);
  await page.click('#orvel-fullscreen');
  await page.waitForFunction(() => OrvelHost.fullScreen);
  await page.context().close();
});

test('the beep sounds through Web Audio once the page has had a gesture', async () => {
  const page = await open();
  await closeTitle(page);
  await page.click('text=beep');
  assert.deepEqual(await page.evaluate(() => [OrvelHost.beeps, OrvelHost.audio.state]), [1, 'running']);
  await page.context().close();
});

test('recordings: ?replay= fetched before the program starts, a failed fetch said, a dropped file, a save link, the summary line', async () => {
  const route = { url: '**/run.rec', handler: (r) => r.fulfill({ body: Buffer.from([9, 8, 7, 6, 5]) }) };
  let page = await open({ query: '?replay=run.rec&fast', route });
  assert.ok((await log(page)).includes('replay 5 fast 1 hold 0 first 9'));
  await page.context().close();
  page = await open({ query: '?replay=run.rec&hold', route });
  assert.ok((await log(page)).includes('replay 5 fast 0 hold 1 first 9'));
  await page.context().close();
  page = await open({ query: '?replay=missing.rec' });
  assert.ok((await log(page)).includes('replay none -1'));
  assert.match(await page.textContent('#orvel-status'), /missing\.rec: 404/);
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array([1, 2, 3])], 'dropped.rec'));
    document.body.dispatchEvent(new DragEvent('drop', { bubbles: true, cancelable: true, dataTransfer: data }));
  });
  // 1 * 31 * 31 + 2 * 31 + 3
  await waitLog(page, 'dropped dropped.rec 3 1026');
  await closeTitle(page);
  // A callback with strings that shows a dialog modally: its frame survives, and so do later calls'.
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.items.add(new File([new Uint8Array([4])], 'modal.rec'));
    document.body.dispatchEvent(new DragEvent('drop', { bubbles: true, cancelable: true, dataTransfer: data }));
  });
  await waitLog(page, 'open A depth 1');
  await page.waitForTimeout(100);
  await page.click('textarea');
  await page.keyboard.type('q');
  await page.click('.orvel-dialog:not([hidden]) .orvel-close');
  await waitLog(page, 'after the showing modal.rec');
  assert.deepEqual((await log(page)).slice(-3), ['close A', 'closed A 2 frame of A ticks>0 1', 'after the showing modal.rec']);
  await page.evaluate(() => OrvelHost.call('driver_offer', 'ticks 12 stage 1'));
  const link = await page.evaluate(async () => {
    const a = document.getElementById('orvel-save');
    return { hidden: a.hidden, name: a.download, text: await (await fetch(a.href)).text() };
  });
  assert.deepEqual(link, { hidden: false, name: 'run.rec', text: 'ticks 12 stage 1' });
  assert.equal(await page.textContent('#orvel-summary'), 'ticks 12 stage 1');
  assert.ok(page.console.includes('ticks 12 stage 1'));
  // A line about the run, after the page's own.
  await page.evaluate(() => OrvelHost.call('driver_status', 'held'));
  assert.match(await page.textContent('#orvel-status'), /missing\.rec: 404 .* · held$/);
  assert.ok(page.console.includes('held'));
  await page.context().close();
});
