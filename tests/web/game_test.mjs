// The game's page in Chromium: the windows it starts with, the committed
// recordings played back to their committed summary lines, a broken
// tile sheet; no browser menu on a right click, and no file asked for that
// the site lacks; the start and play by the mouse, steering and firing; a run recorded in the page
// and replayed by the desktop program; a dropped recording; the English
// story's words apart and evenly set; the help dialog, the title screen and
// the demonstration against the desktop's pictures of them.
// Usage: node game_test.mjs <site folder> <folder of the committed recordings>
//        <desktop program> <folder of the tile sheet> <the desktop's help dialog, PNG>
//        <the desktop's help text rows, in files ending .ja and .en>
//        <folder of the held runs: NAME.rec, its NAME.summary and the desktop's NAME.png held at its end>
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtemp, readFile, rm, writeFile } from 'node:fs/promises';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { launch, serve } from './browser.mjs';

const run = promisify(execFile);
const [site, recordings, desktopProgram, assets, desktopHelp, desktopHelpRows, held] = process.argv.slice(2);
let server, browser;
before(async () => {
  server = await serve(site);
  browser = await launch();
});
after(async () => {
  await browser.close();
  await server.close();
});

// The page at `query`, its uncaught errors and console lines collected.
async function open(query = '', route) {
  const page = await browser.context.newPage();
  page.errors = [];
  page.lines = [];
  page.on('pageerror', (error) => page.errors.push(error.message));
  page.on('console', (message) => page.lines.push(message.text()));
  if (route) await page.route(route.url, route.handler);
  await page.goto(server.url + query);
  return page;
}

// The captions of the windows shown, bottom to top.
const shownCaptions = (page) => page.evaluate(() => OrvelHost.objects
  .filter((o) => o && o.surface && o.visible).map((o) => o.captionText ? o.captionText.textContent : ''));

test('the title screen comes up over the game window, with the first frame painted', async () => {
  const page = await open();
  await page.waitForFunction(() => window.OrvelHost && OrvelHost.firstFrameTime, null, { timeout: 10000 });
  await page.waitForFunction(() => OrvelHost.objects.filter((o) => o && o.surface && o.visible).length === 2,
                             null, { timeout: 10000 });
  const captions = await shownCaptions(page);
  assert.equal(captions.length, 2);
  assert.equal(captions[0], 'Orvel ver1.1');
  assert.deepEqual(page.errors, []);
  await page.close();
});

for (const name of ['game_over', 'victory']) {
  test(`${name}.rec played back to back in the page gives its committed summary line`, async () => {
    const expected = (await readFile(join(recordings, `${name}.summary`), 'utf8')).trim();
    const page = await open(`?replay=${name}.rec&fast`, {
      url: `**/${name}.rec`,
      handler: async (route) => route.fulfill({ body: await readFile(join(recordings, `${name}.rec`)) }),
    });
    await page.waitForFunction(() => document.getElementById('orvel-summary').textContent !== '', null,
                               { timeout: 120000 });
    assert.equal(await page.evaluate(() => document.getElementById('orvel-summary').textContent), expected);
    assert.ok(page.lines.includes(expected));
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}

test('a broken tile sheet gives the error box with the desktop text, and no game', async () => {
  // The page's data holds the sheet alone: spoil its signature, keep its size.
  const data = Buffer.from(await readFile(join(site, 'orvel.data')));
  data.write('XX', 0, 'latin1');
  const page = await open('', { url: '**/orvel.data', handler: (route) => route.fulfill({ body: data }) });
  await page.waitForFunction(() => window.OrvelHost && OrvelHost.objects.some((o) => o && o.surface && o.visible),
                             null, { timeout: 10000 });
  assert.deepEqual(await shownCaptions(page), ['Orvel']);
  assert.ok(page.lines.includes('ﾋﾞｯﾄﾏｯﾌﾟｲﾒｰｼﾞが不正です.'), page.lines.join('\n'));
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The window with this caption, shown; its client's page rectangle and the page's zoom.
async function clientOf(page, caption) {
  return page.evaluate((c) => {
    const win = OrvelHost.objects.find((o) => o && o.surface && o.visible && o.captionText.textContent === c);
    if (!win) return null;
    const r = win.client.getBoundingClientRect();
    return { left: r.left, top: r.top, zoom: OrvelHost.zoom };
  }, caption);
}

// Presses and releases `button` on form pixel (x, y) of the window with this caption.
async function clickAt(page, caption, x, y, button = 'left') {
  const client = await clientOf(page, caption);
  assert.ok(client, `no window "${caption}" is shown`);
  await page.mouse.move(client.left + (x + 0.5) * client.zoom, client.top + (y + 0.5) * client.zoom);
  await page.mouse.down({ button });
  await page.mouse.up({ button });
}

const waitShown = (page, captions) => page.waitForFunction((want) => JSON.stringify(OrvelHost.objects
  .filter((o) => o && o.surface && o.visible).map((o) => o.captionText.textContent)) === JSON.stringify(want),
  captions, { timeout: 10000 });

// The title's controls that are hidden.
const hiddenOnTitle = (page) => page.evaluate(() => OrvelHost.objects
  .filter((o) => o && o.surface && o.visible)[1].controls.filter((c) => c.element.hidden).length);

const kGame = 'Orvel ver1.1', kHelp = 'Orvel Help', kVersion = 'ﾊﾞｰｼﾞｮﾝ情報';

// The page opened, the title closed by GAME and a game begun by START.
const openAndStart = async () => {
  const page = await open();
  await waitShown(page, [kGame, kGame]);
  await clickAt(page, kGame, 40, 439);  // GAME
  await waitShown(page, [kGame]);
  await clickAt(page, kGame, 44, 440);  // START
  return page;
};

test('the title reveals its story; HELP opens the help, closed by OK and by its close box; GAME', async () => {
  const page = await open();
  await waitShown(page, [kGame, kGame]);
  // The name and the story's three lines come up as the emblem arrives, a
  // pixel down every 100 ms from -80 to 80: after 16 s.
  assert.equal(await hiddenOnTitle(page), 5);
  await page.waitForFunction(() => OrvelHost.objects.filter((o) => o && o.surface && o.visible)[1].controls
    .every((c) => !c.element.hidden), null, { timeout: 25000 });
  // The title is the window on top: HELP at (444, 439) of its client, in the bar.
  await clickAt(page, kGame, 444, 439);
  await waitShown(page, [kGame, kGame, kHelp]);
  await clickAt(page, kHelp, 381, 254);  // OK
  await waitShown(page, [kGame, kGame]);
  await clickAt(page, kGame, 444, 439);
  await waitShown(page, [kGame, kGame, kHelp]);
  await page.evaluate(() => OrvelHost.objects.find((o) => o && o.surface && o.visible &&
    o.captionText.textContent === 'Orvel Help').closeBox.click());
  await waitShown(page, [kGame, kGame]);
  await clickAt(page, kGame, 40, 439);  // GAME
  await waitShown(page, [kGame]);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('"?" opens the help with the left button and the version dialog with the right; START', async () => {
  const page = await open();
  await waitShown(page, [kGame, kGame]);
  await clickAt(page, kGame, 40, 439);  // GAME on the title
  await waitShown(page, [kGame]);
  await clickAt(page, kGame, 460, 440);  // "?"
  await waitShown(page, [kGame, kHelp]);
  await clickAt(page, kHelp, 381, 254);
  await waitShown(page, [kGame]);
  await clickAt(page, kGame, 460, 440, 'right');
  await waitShown(page, [kGame, kVersion]);
  await page.evaluate((c) => OrvelHost.objects.find((o) => o && o.surface && o.visible &&
    o.captionText.textContent === c).closeBox.click(), kVersion);
  await waitShown(page, [kGame]);
  assert.equal(await page.evaluate(() => document.querySelectorAll('.orvel-window:not([hidden])').length), 1);
  await clickAt(page, kGame, 44, 440);  // START
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a right click opens no browser menu anywhere on the page, with a dialog up or not; the page asks for no file it lacks; <html lang> follows the language', async () => {
  const lacking = [];
  const note = (response) => { if (response.status() >= 400) lacking.push(response.url()); };
  browser.context.on('response', note);
  const page = await open();
  await waitShown(page, [kGame, kGame]);
  await clickAt(page, kGame, 40, 439);  // GAME
  await waitShown(page, [kGame]);
  // Whether each menu the browser was asked for was prevented, seen last, on the window.
  await page.evaluate(() => {
    window.menus = [];
    addEventListener('contextmenu', (event) => window.menus.push(event.defaultPrevented));
  });
  await page.mouse.click(5, 5, { button: 'right' });  // the margin around the windows
  await clickAt(page, kGame, 470, 20, 'right');
  await clickAt(page, kGame, 460, 440);  // "?": the help, which disables the game window
  await waitShown(page, [kGame, kHelp]);
  await clickAt(page, kGame, 470, 20, 'right');  // the game window, clear of the help
  await clickAt(page, kHelp, 10, 10, 'right');
  await page.mouse.click(5, 5, { button: 'right' });
  assert.deepEqual(await page.evaluate(() => window.menus), [true, true, true, true, true]);
  assert.equal(await page.evaluate(() => document.documentElement.lang), 'ja');
  assert.deepEqual(page.errors, []);
  await page.close();

  const english = await open('?lang=en');
  await waitShown(english, [kGame, kGame]);
  assert.equal(await english.evaluate(() => document.documentElement.lang), 'en');
  await english.close();
  browser.context.off('response', note);
  assert.deepEqual(lacking, []);
});

test('a run played in the page, ended by the save link, replays on the desktop to the same summary line', async () => {
  const page = await openAndStart();
  for (let i = 0; i < 20; ++i) await clickAt(page, kGame, 100 + 15 * i, 300);
  await page.click('#orvel-save');
  await page.waitForFunction(() => document.getElementById('orvel-summary').textContent !== '', null,
                             { timeout: 10000 });
  const summary = await page.evaluate(() => document.getElementById('orvel-summary').textContent);
  assert.match(summary, /^ticks [1-9]\d* stage 1 /);
  const bytes = await page.evaluate(async () => {
    const link = document.getElementById('orvel-save');
    return Array.from(new Uint8Array(await (await fetch(link.href)).arrayBuffer()));
  });
  assert.deepEqual(page.errors, []);
  await page.close();

  const folder = await mkdtemp(join(tmpdir(), 'orvel-page-run-'));
  const file = join(folder, 'page.rec');
  await writeFile(file, Buffer.from(bytes));
  const { stdout } = await run(desktopProgram, ['--replay', file, '--fast'],
                               { cwd: assets, env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
  await rm(folder, { recursive: true, force: true });
  assert.equal(stdout.trim(), summary);
});

test('a recording dropped on the page plays as the page starts again', async () => {
  const page = await open();
  await waitShown(page, [kGame, kGame]);
  const bytes = Array.from(await readFile(join(recordings, 'victory.rec')));
  await page.evaluate((b) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(b)], 'victory.rec'));
    window.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, bytes);
  // At the recording's pace: 561 ticks of 20 ms.
  await page.waitForFunction(() => document.getElementById('orvel-summary')?.textContent, null, { timeout: 60000 });
  const expected = (await readFile(join(recordings, 'victory.summary'), 'utf8')).trim();
  assert.equal(await page.evaluate(() => document.getElementById('orvel-summary').textContent), expected);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('?lang=en shows the texts in English and the switch offers Japanese; an unknown language is said', async () => {
  const data = Buffer.from(await readFile(join(site, 'orvel.data')));
  data.write('XX', 0, 'latin1');
  const broken = { url: '**/orvel.data', handler: (route) => route.fulfill({ body: data }) };
  const page = await open('?lang=en', broken);
  await page.waitForFunction(() => window.OrvelHost && OrvelHost.objects.some((o) => o && o.surface && o.visible),
                             null, { timeout: 10000 });
  assert.ok(page.lines.includes('The bitmap image is not valid.'), page.lines.join('\n'));
  assert.equal(await page.textContent('#orvel-lang'), '日本語');
  assert.equal(await page.getAttribute('#orvel-lang', 'href'), '?lang=ja');
  await page.close();

  const english = await open('?lang=en');
  await waitShown(english, [kGame, kGame]);
  // The title's story in English, once the emblem has arrived.
  await english.waitForFunction(() => OrvelHost.objects.filter((o) => o && o.surface && o.visible)[1].controls
    .every((c) => !c.element.hidden), null, { timeout: 25000 });
  const painted = await english.evaluate(() => OrvelHost.objects.filter((o) => o && o.surface && o.visible)[1]
    .controls.flatMap((c) => (c.strokes || []).filter((s) => s.kind === 'text').map((s) => s.text)));
  for (const line of ['Far beyond the distant nebulae', 'there lay a verdant cluster of planets named Orvel',
                      'In that land, far too beautiful to be called a battlefield...']) {
    assert.ok(painted.includes(line), painted.join(' | '));
  }
  // HELP: the help's text in English.
  await clickAt(english, kGame, 444, 439);
  await waitShown(english, [kGame, kGame, kHelp]);
  const help = await english.evaluate(() => [...document.querySelectorAll('textarea')]
    .map((box) => box.value).join('\n'));
  assert.ok(help.startsWith('\u3000Far beyond the nebulae, a long way from our own galaxy, lies a\n'), help);
  await clickAt(english, kHelp, 381, 254);  // OK
  await waitShown(english, [kGame, kGame]);
  await clickAt(english, kGame, 40, 439);  // GAME
  await waitShown(english, [kGame]);
  await clickAt(english, kGame, 460, 440, 'right');
  await waitShown(english, [kGame, 'Version Information']);
  await english.close();

  const unknown = await open('?lang=xx');
  await waitShown(unknown, [kGame, kGame]);
  assert.equal(await unknown.textContent('#orvel-summary'), 'orvel: unknown language xx');
  assert.equal(await unknown.textContent('#orvel-lang'), 'English');
  await unknown.close();
});

// The ink of the line a label paints, and of each of its words painted
// alone in its place: each a list of columns from the first with ink to the
// last, a column a string of its pixels top to bottom, "1" for ink; and the
// label's device pixels to the form's pixel.
const inkOfWords = (page, control) => page.evaluate((at) => {
  const H = OrvelHost, label = H.objects.filter((o) => o && o.surface && o.visible)[at.window].controls[at.control];
  const stroke = label.strokes.find((s) => s.kind === 'text');
  const ink = (text) => {
    const canvas = document.createElement('canvas');
    canvas.width = label.canvas.width;
    canvas.height = label.canvas.height;
    H.drawStroke({ context: canvas.getContext('2d'), scale: label.scale }, { ...stroke, text });
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    const columns = [];
    for (let x = 0; x < canvas.width; ++x) {
      let column = '';
      for (let y = 0; y < canvas.height; ++y) column += data[4 * (y * canvas.width + x) + 3] ? '1' : '0';
      columns.push(column);
    }
    const first = columns.findIndex((c) => c.includes('1'));
    const last = columns.findLastIndex((c) => c.includes('1'));
    return columns.slice(first, last + 1);
  };
  return { text: stroke.text, scale: label.scale, line: ink(stroke.text),
           words: stroke.text.split(' ').filter((w) => w).map(ink) };
}, control);

test('?lang=en: a story line shows its words apart, each as it stands alone', async () => {
  const page = await open('?lang=en');
  await waitShown(page, [kGame, kGame]);
  await page.waitForFunction(() => OrvelHost.objects.filter((o) => o && o.surface && o.visible)[1].controls
    .every((c) => !c.element.hidden), null, { timeout: 25000 });
  const lines = await page.evaluate(() => OrvelHost.objects.filter((o) => o && o.surface && o.visible)[1].controls
    .flatMap((c, i) => (c.strokes || []).some((s) => s.kind === 'text' && s.text.includes(' ')) ? [i] : []));
  assert.equal(lines.length, 3);
  for (const control of lines) {
    const { text, scale, line, words } = await inkOfWords(page, { window: 1, control });
    // As on the desktop: the words' letters stand as they do anywhere, and
    // a gap of at least 2 pixels (at the page's scale) parts two words.
    let at = 0;
    words.forEach((word, i) => {
      assert.deepEqual(line.slice(at, at + word.length), word, `${text}: word ${i} at column ${at}`);
      at += word.length;
      if (i + 1 === words.length) return;
      const gap = at;
      while (at < line.length && !line[at].includes('1')) ++at;
      assert.ok(at - gap >= 2 * scale, `${text}: ${at - gap} columns after word ${i}`);
    });
    assert.equal(at, line.length, text);
  }
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The reserve ships shown in the game window's bar (28 x 28 panels, each
// holding a picture), and whether its "Game Over" panel is up.
const reserveShips = (page) => page.evaluate(() => OrvelHost.mainWindow().controls
  .filter((c) => c.width === 28 && c.height === 28 && c.element.querySelector('.orvel-control') &&
                 !c.element.hidden).length);
const gameOverShown = (page) => page.evaluate(() => OrvelHost.mainWindow().controls
  .some((c) => c.width === 238 && c.height === 41 && !c.element.hidden));

test('START: a right click while the ship flies brings none; each ship lost, a right click brings the next', async () => {
  const page = await openAndStart();
  assert.equal(await reserveShips(page), 4);
  assert.equal(await gameOverShown(page), false);
  await clickAt(page, kGame, 240, 300, 'right');
  assert.equal(await reserveShips(page), 4);
  // The ship waits under the pointer until it is lost (to the enemies'
  // fire, about every 13 s); the right button then brings the next from the
  // reserve, and the game goes on.
  for (let waited = 0; (await reserveShips(page)) === 4; waited += 200) {
    assert.ok(waited < 90000, 'no ship lost');
    await clickAt(page, kGame, 240, 300, 'right');
    await page.waitForTimeout(200);
  }
  assert.equal(await reserveShips(page), 3);
  assert.equal(await gameOverShown(page), false);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// In one turn of the page, with no tick between them: the pointer moved
// over the game window through the form pixels `moves`, then the left
// button pressed and released at the last of them. Gives the window's
// pixels that the press and release changed, each with its colour before
// and after, and the beeps they made.
async function steerAndFire(page, moves) {
  return page.evaluate((path) => {
    const win = OrvelHost.mainWindow(), zoom = OrvelHost.zoom;
    const rect = win.client.getBoundingClientRect();
    const send = (type, [x, y], buttons) => {
      const clientX = rect.left + (x + 0.5) * zoom, clientY = rect.top + (y + 0.5) * zoom;
      document.elementFromPoint(clientX, clientY).dispatchEvent(new MouseEvent(type,
        { clientX, clientY, button: 0, buttons, bubbles: true, cancelable: true }));
    };
    const canvas = win.context.canvas;
    const pixels = () => win.context.getImageData(0, 0, canvas.width, canvas.height).data;
    for (const at of path) send('mousemove', at, 0);
    const before = pixels(), beeps = OrvelHost.beeps;
    send('mousedown', path[path.length - 1], 1);
    send('mouseup', path[path.length - 1], 0);
    const after = pixels(), changed = [];
    for (let i = 0; i < before.length; i += 4) {
      const was = Array.from(before.subarray(i, i + 4)), now = Array.from(after.subarray(i, i + 4));
      if (was.some((v, k) => v !== now[k])) {
        changed.push({ x: (i / 4) % canvas.width, y: Math.floor(i / 4 / canvas.width), was, now });
      }
    }
    return { changed, beeps: OrvelHost.beeps - beeps };
  }, moves);
}

test('mouse steering closes an eighth of the way at each move; a left click draws the laser up from the nose', async () => {
  const page = await openAndStart();  // the ship at (240, 400), its centre at 256
  // Each move: X -= (X + 16 - mx) div 8, Y -= (Y - my) div 8, truncating toward zero.
  //   (100, 300): dx 156 -> 19, X 221; dy 100 -> 12, Y 388
  //   (100, 300): dx 137 -> 17, X 204; dy 88 -> 11, Y 377
  //   (400, 380): dx -180 -> -22 (not -23), X 226; dy -3 -> 0, Y stays 377
  //   (300, 10): dx -58 -> -7, X 233; dy 367 -> 45, Y 332
  const { changed, beeps } = await steerAndFire(page, [[100, 300], [100, 300], [400, 380], [300, 10]]);
  // The pen two pixels wide at the centre line X + 16 = 249 covers columns
  // 248 and 249, from the nose at row 332 up to the top; it is in XOR mode
  // since the first tick, so red flips the red of what lies beneath.
  const beam = [];
  for (let y = 0; y <= 332; ++y) for (const x of [248, 249]) beam.push(`${x},${y}`);
  assert.deepEqual(changed.map((p) => `${p.x},${p.y}`).sort(), beam.sort());
  for (const p of changed) assert.deepEqual(p.now, [255 - p.was[0], p.was[1], p.was[2], p.was[3]], `${p.x},${p.y}`);
  assert.equal(beeps, 0);  // no enemy is yet in the field to be hit
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a left click under an enemy hits it: the click itself beeps and bursts it', async () => {
  const page = await openAndStart();
  // The pointer sweeps the width of the field low down, firing on the way
  // (far enough apart that no two presses make a double click); a lost ship
  // is brought back by the right button.
  let hit = null;
  for (let i = 0; !hit; ++i) {
    assert.ok(i < 1500, 'no enemy hit');
    const shot = await steerAndFire(page, [[40 + (i * 37) % 400, 360]]);
    if (shot.beeps > 0) hit = shot;
    else await clickAt(page, kGame, 240, 300, 'right');
    await page.waitForTimeout(40);
  }
  assert.equal(hit.beeps, 1);
  // Beside the beam's two columns, the burst's rays around the enemy.
  const columns = new Set(hit.changed.map((p) => p.x));
  assert.ok(columns.size > 2, `the click changed only columns ${[...columns]}`);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The pixels of a PNG picture: its size and its bytes red, green, blue, alpha.
async function pixelsOf(png) {
  const size = await run('identify', ['-format', '%w %h', png]);
  const [width, height] = size.stdout.trim().split(' ').map(Number);
  const { stdout } = await run('convert', [png, '-depth', '8', 'rgba:-'], { encoding: 'buffer', maxBuffer: 1 << 26 });
  return { width, height, data: stdout };
}

// The client of the last shown window with this caption against the
// desktop's picture of it (PNG): equal pixel for pixel outside the
// rectangles of the controls that show text (faces, such as the text box
// and the button, and painted captions), whose glyphs each host draws with
// its own font engine. Gives the page's picture, those rectangles (in the
// client's pixels) and the number of pixels compared.
async function assertLikeTheDesktop(page, caption, desktopPng) {
  const masks = await page.evaluate((c) => {
    const win = OrvelHost.objects.findLast((o) => o && o.surface && o.visible && o.captionText.textContent === c);
    win.client.id = 'orvel-compared-client';
    const client = win.client.getBoundingClientRect(), z = OrvelHost.zoom;
    return win.controls.filter((c) => !c.element.hidden &&
                                      (c.face || (c.strokes || []).some((s) => s.kind === 'text' && s.text !== '')))
      .map((c) => {
        const r = c.element.getBoundingClientRect();
        return { left: (r.left - client.left) / z, top: (r.top - client.top) / z,
                 right: (r.right - client.left) / z, bottom: (r.bottom - client.top) / z };
      });
  }, caption);
  const folder = await mkdtemp(join(tmpdir(), 'orvel-page-picture-'));
  const shot = join(folder, 'client.png');
  await page.locator('#orvel-compared-client').screenshot({ path: shot });
  const [ours, desktop] = await Promise.all([pixelsOf(shot), pixelsOf(desktopPng)]);
  await rm(folder, { recursive: true, force: true });
  assert.deepEqual([ours.width, ours.height], [desktop.width, desktop.height]);
  const masked = (x, y) => masks.some((m) => m.left <= x && x < m.right && m.top <= y && y < m.bottom);
  const differing = [];
  let compared = 0;
  for (let y = 0; y < ours.height; ++y) {
    for (let x = 0; x < ours.width; ++x) {
      if (masked(x, y)) continue;
      ++compared;
      const i = 4 * (y * ours.width + x);
      if (!ours.data.subarray(i, i + 3).equals(desktop.data.subarray(i, i + 3))) differing.push(`${x},${y}`);
    }
  }
  assert.ok(compared > 0);
  assert.deepEqual(differing.slice(0, 20), [], `${differing.length} pixels differ`);
  return { ours, masks, compared };
}

test('the help dialog in the page equals the desktop\'s pixel for pixel outside its controls with text', async (t) => {
  const page = await open();
  await waitShown(page, [kGame, kGame]);
  await clickAt(page, kGame, 444, 439);  // HELP
  await waitShown(page, [kGame, kGame, kHelp]);
  const { masks, compared } = await assertLikeTheDesktop(page, kHelp, desktopHelp);
  // The text box, the OK button and the caption under the icons at least.
  assert.ok(masks.length >= 3, JSON.stringify(masks));
  t.diagnostic(`${compared} pixels compared`);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The page replaying the held run `name` back to back, once it says it holds.
async function openHeld(name) {
  const page = await open(`?replay=${name}.rec&fast&hold`, {
    url: `**/${name}.rec`,
    handler: async (route) => route.fulfill({ body: await readFile(join(held, `${name}.rec`)) }),
  });
  await page.waitForFunction(() => document.getElementById('orvel-status').textContent.includes('holds at its end'),
                             null, { timeout: 60000 });
  const said = await page.textContent('#orvel-status');
  assert.match(said, /^orvel: the replay holds at its end \(\d+ records\); close the game window to end$/);
  assert.ok(page.lines.includes(said));
  return page;
}

// The texts painted on each shown control of the last shown window with
// this caption, for the controls that paint any.
const paintedTexts = (page, caption) => page.evaluate((c) => OrvelHost.objects
  .findLast((o) => o && o.surface && o.visible && o.captionText.textContent === c).controls
  .filter((c) => !c.element.hidden)
  .map((c) => (c.strokes || []).filter((s) => s.kind === 'text' && s.text !== '').map((s) => s.text))
  .filter((texts) => texts.length > 0), caption);

// The pixels of `picture` in the rectangle [left, right) x [top, bottom) for which `test(r, g, b)` holds.
function countPixels(picture, { left, top, right, bottom }, test) {
  let n = 0;
  for (let y = top; y < bottom; ++y) {
    for (let x = left; x < right; ++x) {
      const i = 4 * (y * picture.width + x);
      if (test(picture.data[i], picture.data[i + 1], picture.data[i + 2])) ++n;
    }
  }
  return n;
}

test('the title screen held with its emblem arrived equals the desktop\'s pixel for pixel outside its texts', async (t) => {
  const page = await openHeld('title');
  await waitShown(page, [kGame, kGame]);
  const { ours, masks, compared } = await assertLikeTheDesktop(page, kGame, join(held, 'title.png'));
  // The emblem has arrived: the name, its shadow, the story's three lines,
  // GAME and HELP show, each a text on one line.
  assert.equal(masks.length, 7, JSON.stringify(masks));
  const texts = await paintedTexts(page, kGame);
  assert.equal(texts.length, 7);
  for (const text of texts) assert.ok(text.length === 1 && !text[0].includes('\n'), JSON.stringify(text));
  // The emblem fills its square (x 200 to 279, y 80 to 159) with the
  // shuttle, and the red beam runs from the top edge down to it: the pen
  // 3 pixels wide, centred on x = 240 from y = 100 up to y = 1, covers
  // columns 239 to 241 from row 0 on, and the emblem's panel from row 80.
  assert.ok(countPixels(ours, { left: 200, top: 80, right: 280, bottom: 160 }, (r, g, b) => r + g + b > 0) > 1000);
  const red = (r, g, b) => r === 255 && g === 0 && b === 0;
  assert.equal(countPixels(ours, { left: 239, top: 0, right: 242, bottom: 80 }, red), 3 * 80);
  assert.equal(countPixels(ours, { left: 0, top: 0, right: 480, bottom: 80 }, red), 3 * 80);
  t.diagnostic(`${compared} pixels compared`);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the demonstration held with enemies and fan beams equals the desktop\'s pixel for pixel outside its texts; its close box ends the run on the recorded line', async (t) => {
  const page = await openHeld('demonstration');
  await waitShown(page, [kGame]);
  const { ours, compared } = await assertLikeTheDesktop(page, kGame, join(held, 'demonstration.png'));
  // START and "?" are the bar's texts, each on one line.
  assert.deepEqual((await paintedTexts(page, kGame)).sort(), [['?'], ['START']]);
  // In the playfield, the colours that only the sprite tiles of the sheet
  // have (the enemies, the mothership), and the colours the sheet has
  // nowhere (the beams and the enemy laser, drawn by XOR over the picture).
  const sheet = await pixelsOf(join(assets, 'Orvel.bmp'));
  const key = (r, g, b) => (r << 16) | (g << 8) | b;
  const terrain = new Set(), sprites = new Set();
  for (let y = 0; y < sheet.height; ++y) {
    for (let x = 0; x < sheet.width; ++x) {
      const i = 4 * (y * sheet.width + x);
      (y < 16 ? terrain : sprites).add(key(sheet.data[i], sheet.data[i + 1], sheet.data[i + 2]));
    }
  }
  const playfield = { left: 0, top: 0, right: 480, bottom: 432 };
  const ofSprites = countPixels(ours, playfield, (r, g, b) => sprites.has(key(r, g, b)) && !terrain.has(key(r, g, b)));
  const offSheet = countPixels(ours, playfield, (r, g, b) => !sprites.has(key(r, g, b)) && !terrain.has(key(r, g, b)));
  // Two thirds of the 192-pixel mothership and three 32-pixel enemies; beams
  // of thousands of pixels each.
  assert.ok(ofSprites > 10000, `${ofSprites} pixels of the sprites' colours`);
  assert.ok(offSheet > 4000, `${offSheet} pixels of colours off the sheet`);
  t.diagnostic(`${compared} pixels compared; ${ofSprites} of sprites' colours, ${offSheet} of beams'`);
  // The game window's close box ends the held run: no tick came after the
  // recording's last, so the line is the recorded run's.
  await page.evaluate(() => OrvelHost.mainWindow().closeBox.click());
  await page.waitForFunction(() => document.getElementById('orvel-summary').textContent !== '', null, { timeout: 10000 });
  const summary = await page.textContent('#orvel-summary');
  assert.equal(summary, (await readFile(join(held, 'demonstration.summary'), 'utf8')).trim());
  assert.deepEqual(page.errors, []);
  await page.close();
});

for (const lang of ['ja', 'en']) {
  test(`the help text in ${lang} breaks its lines in the page where the desktop does`, async () => {
    const page = await open(`?lang=${lang}`);
    await waitShown(page, [kGame, kGame]);
    await clickAt(page, kGame, 444, 439);  // HELP
    await waitShown(page, [kGame, kGame, kHelp]);
    // The rows of the page's text box: its text laid out again in a block
    // of the box's font, wrapping and inner width, each character's row read
    // from where it lands.
    const rows = await page.evaluate(() => {
      const box = document.querySelector('.orvel-window:not([hidden]) textarea');
      const style = getComputedStyle(box);
      const block = document.createElement('div');
      for (const name of ['font', 'letterSpacing', 'wordSpacing', 'whiteSpace', 'overflowWrap', 'wordBreak',
                          'lineBreak', 'lineHeight', 'tabSize']) {
        block.style[name] = style[name];
      }
      block.style.whiteSpace = 'pre-wrap';
      block.style.position = 'absolute';
      block.style.boxSizing = 'content-box';
      block.style.width = `${box.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight)}px`;
      block.textContent = box.value;
      document.body.append(block);
      const text = block.firstChild, range = document.createRange(), found = [''];
      let top = null;
      for (let i = 0; i < box.value.length; ++i) {
        const c = box.value[i];
        if (c === '\n') {
          found.push('');
          top = null;
          continue;
        }
        range.setStart(text, i);
        range.setEnd(text, i + 1);
        const rects = range.getClientRects();
        const at = rects.length ? rects[rects.length - 1].top : top;
        if (top !== null && at > top) found.push('');
        top = at;
        found[found.length - 1] += c;
      }
      block.remove();
      return found;
    });
    const expected = (await readFile(`${desktopHelpRows}.${lang}`, 'utf8')).replace(/\n$/, '').split('\n');
    // A row's spaces at its break may hang past the edge on either host.
    assert.deepEqual(rows.map((r) => r.trimEnd()), expected.map((r) => r.trimEnd()));
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}
