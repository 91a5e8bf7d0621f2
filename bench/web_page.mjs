// The page's figures, printed and judged by no one: its size (whole and
// gzipped), the time from navigation to the first statement on screen
// after "Nouvelle consigne", and each action's time inside the page over a
// whole exercise of each kind, by the browser's performance clock.
//
// Usage: node bench/web_page.mjs PAGE WEB_PUPIL [RUNS]
import fs from 'node:fs';
import zlib from 'node:zlib';
import { launch, openPage } from '../tests/web/browser.mjs';
import { webPupil } from '../tests/web/pupil.mjs';

const [file, pupil, runsArg] = process.argv.slice(2);
const runs = Number(runsArg || 15);
const bytes = fs.readFileSync(file);
const kb = (n) => (n / 1024).toFixed(1) + ' KiB';
console.log(`page: ${kb(bytes.length)}, gzip -9: ${kb(zlib.gzipSync(bytes, { level: 9 }).length)}`);

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const ms = (x) => x.toFixed(2) + ' ms';

const browser = await launch();
try {
  // From the navigation's start (the page's time origin) to the statement
  // on screen: the page's start, then "Nouvelle consigne", each timed inside.
  const ready = [], firstStatement = [];
  for (let i = 0; i < runs; ++i) {
    const page = await openPage(browser, file);
    const [readyAt, clickTook] = await page.evaluate(() => {
      const readyAt = Number(document.documentElement.dataset.readyAt);
      const start = performance.now();
      document.getElementById('Button1').click();
      if (!document.getElementById('consigne1').textContent) throw new Error('no statement');
      // The statement is laid out and painted at the next frame.
      return new Promise((done) => requestAnimationFrame(() => done([readyAt, performance.now() - start])));
    });
    ready.push(readyAt);
    firstStatement.push(readyAt + clickTook);
    await page.close();
  }
  console.log(`navigation to the page ready: median ${ms(median(ready))}, max ${ms(Math.max(...ready))} (${runs} runs)`);
  console.log(`navigation to the first statement: median ${ms(median(firstStatement))}, max ${ms(Math.max(...firstStatement))}`);

  // Each action of a scripted exercise of each kind, timed in the page.
  const byAction = {};
  for (let kind = 1; kind <= 6; ++kind) {
    const script = webPupil(pupil, 'solve', kind);
    const page = await openPage(browser, file, 'serie=' + script.code);
    const times = await page.evaluate((actions) => {
      const $ = (id) => document.getElementById(id);
      const out = [];
      for (const act of actions) {
        const e = $(act.c);
        const start = performance.now();
        if (act.a === 'hint') window.dispatchEvent(new KeyboardEvent('keydown', { key: 'F1' }));
        else if (act.a === 'type') {
          const field = e.tagName === 'DIV' ? e.querySelector('input') : e;
          field.value = act.t;
          field.dispatchEvent(new Event(field.tagName === 'SELECT' ? 'change' : 'input'));
        } else e.click();
        const took = performance.now() - start;
        out.push([act.a === 'press' && act.c.startsWith('valid') ? 'valider' : act.a, took]);
        while ($('message').open) $('message-ok').click();
      }
      return out;
    }, script.actions);
    for (const [action, took] of times) (byAction[action] ||= []).push(took);
    await page.close();
  }
  for (const [action, times] of Object.entries(byAction)) {
    console.log(`${action}: median ${ms(median(times))}, max ${ms(Math.max(...times))} over ${times.length} actions`);
  }
} finally {
  await browser.close();
}
