// The game's page in Chromium: the windows it starts with, the committed
// recordings played back to their committed summary lines, and a broken
// tile sheet.
// Usage: node game_test.mjs <site folder> <folder of the committed recordings>
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { join } from 'node:path';
import { launch, serve } from './browser.mjs';

const [site, recordings] = process.argv.slice(2);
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
