// What a page must bear: a megabyte pasted into each box it shows on the way
// through an exercise, links of 100 KB and links with junk in them. Each
// gets a clear answer, the page goes on answering, and nothing leaves it:
// no request, no cookie, no storage.
import assert from 'node:assert/strict';
import { launch, openPage, until } from './browser.mjs';
import { argumentsOrSkip, replayInPage, run, webPupil } from './pupil.mjs';

const { file, pupil } = argumentsOrSkip();
const megabyte = 'ABC + 180 = ° é 🙂 '.repeat(65536).slice(0, 1 << 20);

// The page answers: F2 says the statement (or that there is none yet).
async function answers(page, where) {
  await page.evaluate(() => { document.getElementById('voice').textContent = ''; });
  await page.keyboard.press('F2');
  await until(page, () => document.getElementById('voice').textContent !== '');
  assert.equal(await page.$eval('#message', (d) => d.open), false, where);
}

async function nothingKept(page, where) {
  assert.deepEqual(page.requests, [], `${where}: requests`);
  assert.deepEqual(await page.cookies(), [], `${where}: cookies`);
  const kept = await page.evaluate(async () => [document.cookie, localStorage.length, sessionStorage.length,
                                                (await indexedDB.databases()).length]);
  assert.deepEqual(kept, ['', 0, 0, 0], `${where}: storage`);
}

run(async () => {
  const browser = await launch();
  try {
    // A megabyte in each box, the first time it shows on the way through a solved exercise.
    const script = webPupil(pupil, 'solve', 4);
    const page = await openPage(browser, file, 'serie=' + script.code);
    const maxEntry = await page.evaluate(() => document.getElementById('Edit1').maxLength);
    const pasted = new Set();
    for (const [i, act] of script.actions.entries()) {
      const boxes = await page.evaluate(() => [...document.querySelectorAll('#area input')]
        .filter((e) => !e.readOnly && !e.disabled && e.offsetParent !== null).map((e) => e.id || e.parentElement.id));
      for (const box of boxes.filter((b) => !pasted.has(b))) {
        const selector = `#${box}` + (box === 'pptes' ? ' input' : '');
        const before = await page.$eval(selector, (e) => e.value);
        await page.focus(selector);
        await page.$eval(selector, (e) => e.select());
        await page.keyboard.sendCharacter(megabyte);
        const length = await page.$eval(selector, (e) => e.value.length);
        assert.ok(length <= maxEntry, `box ${box}: ${length} characters kept`);
        // The list judges what is typed: its answer is a message, then the page answers again.
        while (await page.$eval('#message', (d) => d.open)) await page.click('#message-ok');
        await answers(page, `after a megabyte in ${box}`);
        // Back as it was, for the pupil's next action.
        await replayInPage(page, [{ a: 'type', c: box, t: before }]);
        pasted.add(box);
      }
      const { messages } = await replayInPage(page, [act]);
      if (i === script.actions.length - 1) assert.deepEqual(messages, ['Bravo !']);
    }
    // The list, the three rows of sums, the calculation, the conclusion and the side row.
    for (const box of ['pptes', 'Edit2', 'Edit3', 'Edit4', 'Edit6', 'Edit7', 'Edit8', 'Edit9', 'Edit10', 'Edit11', 'Edit12']) {
      assert.ok(pasted.has(box), `${box} pasted into`);
    }
    await nothingKept(page, 'after the pastes');
    // The page's policy refuses any connection, even one made from inside it.
    const attempts = await page.evaluate(async () => {
      const fetched = await fetch('http://127.0.0.1:9/').then(() => 'sent', () => 'refused');
      const picture = await new Promise((done) => {
        const img = new Image();
        img.onload = () => done('loaded');
        img.onerror = () => done('refused');
        img.src = 'http://127.0.0.1:9/x.png';
      });
      return [fetched, picture];
    });
    assert.deepEqual(attempts, ['refused', 'refused']);
    // The browser names the picture it refused; nothing was answered.
    assert.deepEqual(page.requests.filter((url) => url !== 'http://127.0.0.1:9/x.png'), []);
    assert.deepEqual(page.responses, []);
    await page.close();

    // Links: one clear line, and the ordinary draw.
    const links = [
      ['serie=' + 'A'.repeat(100 * 1024), /^Le lien donne un code de série inconnu : « A{40}… »/],
      ['serie=2222GA<img src=x onerror=alert(1)>', /« 2222GA<img src=x onerror=alert\(1\)> »/],
      ['serie=%FF%FE%00junk%0Aline', /« ��junkline »/],
      ['types=quelconque,' + 'z'.repeat(100 * 1024), /^Le lien donne un type d'exercice inconnu : « z{40}… »/],
      ['zoom=' + '9'.repeat(100 * 1024), /^Le lien donne un zoom inconnu/],
      ['&'.repeat(50 * 1024) + 'x', /^Le lien contient une partie inconnue : « x »/],
    ];
    for (const [fragment, line] of links) {
      const where = fragment.slice(0, 30);
      const linked = await openPage(browser, file, fragment);
      const problem = await linked.$eval('#problem', (p) => [p.hidden, p.textContent, p.children.length]);
      assert.equal(problem[0], false, where);
      assert.match(problem[1], line, where);
      assert.equal(problem[2], 0, `${where}: the line is text only`);
      assert.equal(await linked.$$eval('img', (i) => i.length), 0, where);
      await linked.click('#Button1');
      await until(linked, () => document.getElementById('consigne1').textContent !== '');
      await answers(linked, where);
      await nothingKept(linked, where);
      await linked.close();
    }
  } finally {
    await browser.close();
  }
});
