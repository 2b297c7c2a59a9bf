// The browser host's present path in headless Chromium: a window's pixels
// from wasm memory onto its canvas through the host (the C++ import and
// putImageData of a view on the memory), beside the floor, putImageData of
// the same bytes straight from JavaScript onto a canvas of the same size.
// Rounds alternate case and floor; both are the mean of the same rounds.
// usage: node present.mjs <folder of the host's test program>
import { launch, serve } from '../../tests/web/browser.mjs';

const site = await serve(process.argv[2]);
const browser = await launch();
const page = await browser.context.newPage();
await page.goto(site.url);
await page.waitForFunction(() => window.Module && Module.log && Module.log.includes('ready'));
const results = await page.evaluate(() => {
  const floorCanvas = document.createElement('canvas');
  floorCanvas.width = 480;
  floorCanvas.height = 455;
  document.body.appendChild(floorCanvas);
  const floorContext = floorCanvas.getContext('2d');
  const pixels = Module._driver_surface();
  const image = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, 480 * 455 * 4), 480, 455);
  const measure = (rows) => {
    const rounds = 3000;
    let caseTime = 0, floorTime = 0;
    for (let i = 0; i < rounds; ++i) {
      let t = performance.now();
      Module._driver_present(0, rows);
      caseTime += performance.now() - t;
      t = performance.now();
      floorContext.putImageData(image, 0, 0, 0, 0, 480, rows);
      floorTime += performance.now() - t;
    }
    return { rows, case_us: (caseTime / rounds) * 1000, floor_us: (floorTime / rounds) * 1000 };
  };
  return [measure(455), measure(40)];
});
for (const r of results) {
  console.log(`present 480x${r.rows}: case_us ${r.case_us.toFixed(1)} floor_us ${r.floor_us.toFixed(1)} ` +
              `x_floor ${(r.case_us / r.floor_us).toFixed(2)}`);
}
await browser.close();
await site.close();
