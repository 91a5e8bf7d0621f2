// A pupil solves one exercise of each of the six kinds by keys alone, and
// one by mouse, to "Bravo !": the three hint levels and a refused try on the
// way, every message as the desktop's session gives it, and the screen at
// the end as the desktop's in-memory screen holds it.
import assert from 'node:assert/strict';
import { launch, openPage, until } from './browser.mjs';
import { argumentsOrSkip, expectSameScreen, playByKeys, playByMouse, run, snapshotInPage, webPupil } from './pupil.mjs';

const { file, pupil } = argumentsOrSkip();

function panel(page) {
  return page.evaluate(() => [...document.getElementById('hints').children].map((li) => li.textContent));
}

async function solve(browser, kind, play) {
  const script = webPupil(pupil, 'solve', kind);
  const where = `kind ${kind} ${play === playByMouse ? 'by mouse' : 'by keys'}`;
  const page = await openPage(browser, file, 'serie=' + script.code);
  const hatBoxOf = await page.evaluate(() => Tribulo.hatBoxes());
  const hints = [];
  const messages = play === playByMouse
    ? await playByMouse(page, script.actions)
    : await playByKeys(page, script.actions, hatBoxOf, async (act) => {
      if (act.a === 'hint') hints.push(await panel(page));
      // A right row names the triangle's angles: the one typed lights up on the figure.
      if (act.a === 'type' && /^[A-Z]{3}$/.test(act.t)) {
        assert.ok(await page.$('#figure path[stroke-width="3"]'), `${where}: ${act.t} lit`);
      }
    });
  assert.deepEqual(messages, script.after.messages, `${where}: the messages`);
  assert.equal(messages.at(-1), 'Bravo !', where);
  if (play !== playByMouse) {
    // Level 1, level 2, the refused try in words, level 3: each a new line.
    assert.deepEqual(hints, script.hints, `${where}: the hints as they came`);
    for (let i = 1; i < hints.length; ++i) assert.ok(hints[i].length > hints[i - 1].length, `${where}: hint ${i + 1} adds a line`);
  }
  expectSameScreen(await snapshotInPage(page), script.after, where);
  assert.deepEqual(page.requests, [], `${where}: requests`);
  assert.deepEqual(page.errors, [], `${where}: errors`);
  await page.close();
}

// "Quitter": a page cannot close its tab; it shows the session's tally,
// and a button that starts a new session.
async function quitAndStartAgain(page) {
  await page.click('#Button1');
  const tally = await page.$eval('#tally', (t) => t.textContent);
  await page.click('#Button2');
  await until(page, () => !document.getElementById('quit').hidden);
  assert.equal(await page.$eval('#quit-tally', (t) => t.textContent), tally);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'start-again');
  await page.keyboard.press('Enter');
  await until(page, () => document.getElementById('quit').hidden && document.activeElement.id === 'Button1');
  assert.equal(await page.$eval('#tally', (t) => t.textContent), '');
}

// Where the window leaves no room for the figure, there is no panel: a
// hint comes in a message box, said once, and the focus comes back.
async function hintInABoxWithoutFigure(browser) {
  const page = await openPage(browser, file, '', { width: 900, height: 650 });
  assert.equal(await page.$('#figure'), null);
  await page.click('#Button1');
  await page.focus('#pptes input');
  await page.keyboard.press('F1');
  await until(page, () => document.getElementById('message').open);
  const hint = await page.$eval('#message-text', (m) => m.textContent);
  assert.equal(await page.$eval('#voice', (v) => v.textContent), `${hint} Entrée ferme ce message.`);
  // F1 again behind the box: the box must be closed first.
  await page.keyboard.press('F1');
  await until(page, () => document.getElementById('voice').textContent.includes('message'));
  await page.keyboard.press('Enter');
  await until(page, () => !document.getElementById('message').open);
  assert.equal(await page.evaluate(() => document.activeElement === document.querySelector('#pptes input')), true);
  await page.close();
}

// Beside the figure, the hints panel: Up and Down step hint by hint from the
// last one given, each said whole, and past either end its cue.
async function hintsStepByStep(browser) {
  const page = await openPage(browser, file);
  await page.click('#Button1');
  await page.focus('#pptes input');
  for (const n of [1, 2]) {
    await page.keyboard.press('F1');
    await until(page, (count) => document.getElementById('hints').children.length === count, n);
  }
  const lines = await panel(page);
  const { hintsTop, hintsBottom } = await page.evaluate(() => Tribulo.texts());
  await page.focus('#hints');
  const voice = () => page.$eval('#voice', (v) => v.textContent);
  for (const [key, heard] of [['ArrowUp', lines[0]], ['ArrowUp', hintsTop], ['ArrowDown', lines[1]],
                              ['ArrowDown', hintsBottom], ['ArrowUp', lines[0]]]) {
    await page.evaluate(() => { document.getElementById('voice').textContent = ''; });
    await page.keyboard.press(key);
    await until(page, (text) => document.getElementById('voice').textContent === text, heard);
    assert.equal(await voice(), heard, key);
  }
  await page.close();
}

run(async () => {
  const browser = await launch();
  try {
    for (let kind = 1; kind <= 6; ++kind) await solve(browser, kind, playByKeys);
    await solve(browser, 4, playByMouse);
    await hintInABoxWithoutFigure(browser);
    await hintsStepByStep(browser);
    const page = await openPage(browser, file);
    await quitAndStartAgain(page);
    await page.close();
  } finally {
    await browser.close();
  }
});
