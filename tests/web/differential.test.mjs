// One scripted pupil, two screens: web_pupil plays random exercises on the
// desktop's in-memory screen (right rows, spoilt rows in many spellings,
// hints, hats, stray entries), and the page plays the same actions through
// its elements; after each exercise both hold the same messages, hints,
// tally, and every control's text and visibility.
import assert from 'node:assert/strict';
import { launch, openPage } from './browser.mjs';
import { argumentsOrSkip, expectSameScreen, replayInPage, run, snapshotInPage, webPupil } from './pupil.mjs';

const { file, pupil } = argumentsOrSkip();
const kExercises = 80;

run(async () => {
  // A series of the four kinds and two of the six, from the desktop's side.
  const codes = webPupil(pupil, 'series').series.map((s) => s.code);
  const browser = await launch();
  let played = 0;
  try {
    for (const [i, code] of codes.entries()) {
      const seed = 1000 + i;
      const script = webPupil(pupil, 'play', code, kExercises, seed);
      const page = await openPage(browser, file, 'serie=' + code);
      for (const [n, exercise] of script.exercises.entries()) {
        const where = `${code}, seed ${seed}, exercise ${n + 1}`;
        const { messages, refusals } = await replayInPage(page, exercise.actions);
        assert.deepEqual(refusals, [], `${where}: actions the page did not offer`);
        assert.deepEqual(messages, exercise.after.messages, `${where}: the messages`);
        expectSameScreen(await snapshotInPage(page), exercise.after, where);
        ++played;
      }
      assert.deepEqual(page.requests, []);
      assert.deepEqual(page.errors, []);
      await page.close();
    }
  } finally {
    await browser.close();
  }
  assert.equal(played, codes.length * kExercises);
});
