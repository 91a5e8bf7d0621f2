// Series by link: "#serie=CODE" draws the exercises the desktop draws for
// the code, six characters or eight, or seven as earlier versions printed
// them (the codes and their statements come from the desktop's side, so
// that they follow its scheme), and the status bar names the series, as
// this version writes its code, and the exercise.
import assert from 'node:assert/strict';
import { launch, openPage, until } from './browser.mjs';
import { argumentsOrSkip, run, webPupil } from './pupil.mjs';

const { file, pupil } = argumentsOrSkip();

run(async () => {
  const { series } = webPupil(pupil, 'series');
  assert.deepEqual(series.map((s) => s.link.length), [6, 8, 8, 7]);
  assert.equal(series[3].code.length, 8);
  // The first of the desktop's fixed series: its first triangle is MUF.
  assert.equal(series[0].code, '2222GA');
  assert.match(series[0].statements[0][0], /^MUF /);
  const browser = await launch();
  try {
    for (const { link, code, statements } of series) {
      // A code in small letters is the same code.
      for (const written of [link, link.toLowerCase()]) {
        const page = await openPage(browser, file, 'serie=' + written);
        assert.equal(await page.$eval('#problem', (p) => p.hidden), true, `${written}: no problem line`);
        assert.equal(await page.$eval('#series', (s) => s.textContent), `Série ${code}`);
        for (const [n, expected] of statements.entries()) {
          await page.click('#Button1');
          await until(page, (line) => document.getElementById('series').textContent === line,
                      `Série ${code} – exercice ${n + 1}`);
          const shown = await page.evaluate(() =>
            ['consigne1', 'consigne2', 'consigne3', 'consigne4'].map((id) => document.getElementById(id).textContent));
          assert.deepEqual(shown, expected, `${written}, exercise ${n + 1}`);
        }
        // F2 says the statement, then the code spelt out.
        await page.keyboard.press('F2');
        await until(page, (spelt) => document.getElementById('voice').textContent.includes(spelt),
                    `Série ${code.split('').join(' ')}, exercice ${statements.length}.`);
        assert.deepEqual(page.requests, []);
        await page.close();
      }
    }
    // "#zoom=" as --zoom: the layout at that scale, whatever the window.
    for (const [fragment, scale] of [['serie=2222GA&zoom=2', 'scale(2)'], ['zoom=1.5', 'scale(1.5)']]) {
      const page = await openPage(browser, file, fragment);
      assert.equal(await page.$eval('#area', (a) => a.style.transform), scale, fragment);
      await page.close();
    }
  } finally {
    await browser.close();
  }
});
