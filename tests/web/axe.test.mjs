// axe-core finds no violation on the page at any step of one exercise (a
// question of nature, which shows every row), played by keys: the start,
// each action, each message box open.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import { launch, openPage } from './browser.mjs';
import { argumentsOrSkip, playByKeys, run, webPupil } from './pupil.mjs';

const { file, pupil } = argumentsOrSkip();
const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

async function violations(page, where) {
  // Given to the page by the browser's debugger, which the page's policy
  // does not govern; the page itself could not load it.
  if (!(await page.evaluate(() => typeof axe !== 'undefined'))) await page.evaluate(axeSource);
  const found = await page.evaluate(async () => {
    const result = await axe.run(document, { resultTypes: ['violations'] });
    return result.violations.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target.join(' ')).join(', ')})`);
  });
  assert.deepEqual(found, [], where);
}

run(async () => {
  const script = webPupil(pupil, 'solve', 6);
  const browser = await launch();
  try {
    const page = await openPage(browser, file, 'serie=' + script.code);
    await violations(page, 'at start');
    let step = 0;
    const messages = await playByKeys(page, script.actions, await page.evaluate(() => Tribulo.hatBoxes()),
      async (act) => violations(page, `after action ${++step} (${act.a} ${act.c})`),
      async (text) => violations(page, `with the message « ${text} » open`));
    assert.equal(messages.at(-1), 'Bravo !');
    // The end of the session, and its page.
    await page.click('#Button2');
    await page.waitForSelector('#quit:not([hidden])');
    await violations(page, 'after "Quitter"');
    assert.deepEqual(page.requests, []);
    await page.close();
  } finally {
    await browser.close();
  }
});
