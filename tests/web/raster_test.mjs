// The raster test page in the browser: the picture it puts on its canvas
// must equal, pixel for pixel, the one the desktop build drew, and the
// page's web font must load. Without a tile sheet it says why, in the
// loader's words.
// Usage: node raster_test.mjs <site folder> <expected RGBA file>
import { readFile } from 'node:fs/promises';
import { launch, open, serve } from './browser.mjs';

const [site, expectedFile] = process.argv.slice(2);
if (!site || !expectedFile) {
  console.error('usage: node raster_test.mjs <site folder> <expected RGBA file>');
  process.exit(2);
}

const expected = await readFile(expectedFile);
const server = await serve(site);
const browser = await launch();
const problems = [];
let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

// The page's status line, once its program has run.
async function statusOf(page) {
  await page.waitForFunction(() => document.getElementById('status').textContent !== '…', null, { timeout: 20000 });
  return page.textContent('#status');
}

try {
  const page = await open(browser.context, server.url + 'raster.html', problems);
  const status = await statusOf(page);
  check(status === 'drawn', `the page drew its picture (status: ${status})`);

  // The canvas's pixels, as base64 of its RGBA bytes.
  const { width, height, base64 } = await page.evaluate(() => {
    const canvas = document.getElementById('picture');
    const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return { width: canvas.width, height: canvas.height, base64: btoa(text) };
  });
  const actual = Buffer.from(base64, 'base64');
  check(actual.length === expected.length, `the canvas holds ${width} x ${height} pixels, as many as expected`);
  let differing = 0;
  let first = -1;
  for (let i = 0; i < Math.min(actual.length, expected.length); i += 4) {
    if (actual.readUInt32BE(i) !== expected.readUInt32BE(i)) {
      if (first < 0) first = i / 4;
      differing++;
    }
  }
  const where = first < 0 ? '' : `; the first at (${first % width}, ${Math.floor(first / width)}): ` +
      `${actual.subarray(first * 4, first * 4 + 4).toString('hex')} instead of ` +
      `${expected.subarray(first * 4, first * 4 + 4).toString('hex')}`;
  check(differing === 0, `every pixel equals the desktop build's (${differing} differ${where})`);

  const faces = await page.evaluate(async () => (await document.fonts.load('16px "Orvel Gothic"', 'ゲーム')).length);
  check(faces === 1, 'the web font loads');
  const missing = await open(browser.context, server.url + 'raster.html?sheet=missing.bmp', problems);
  const said = await statusOf(missing);
  check(said === 'ﾌｧｲﾙ missing.bmp は開けません', `a missing sheet cannot be opened (status: ${said})`);
  check(problems.length === 0, `no errors on the pages${problems.length ? ': ' + problems.join('; ') : ''}`);
} finally {
  await browser.close();
  await server.close();
}
process.exit(failures === 0 ? 0 : 1);
