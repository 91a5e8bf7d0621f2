// The pupil's actions, as web_pupil writes them ({a: "press"|"type"|"hat"|
// "hint", c: control's name, t: text}), played in the page three ways: by
// the page's own elements (fast, for the differential), by keys alone, and
// by mouse. And what the page then shows, in web_pupil's terms.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import assert from 'node:assert/strict';
import { until } from './browser.mjs';

export function webPupil(binary, ...args) {
  return JSON.parse(execFileSync(binary, args.map(String), { encoding: 'utf8', maxBuffer: 256 << 20 }));
}

// The test's arguments: the page and web_pupil. A machine without the
// browser or the page skips (77), as ctest is told.
export function argumentsOrSkip() {
  const [page, pupil] = process.argv.slice(2);
  if (!page || !fs.existsSync(page) || !fs.existsSync(process.env.TRIBULO_CHROMIUM || '/usr/bin/chromium')) {
    console.log('skipped: no page or no chromium');
    process.exit(77);
  }
  return { file: page, pupil };
}

// Runs the test body, and fails with its message.
export async function run(body) {
  try {
    await body();
    console.log('passed');
  } catch (e) {
    console.error(e && e.stack ? e.stack : e);
    process.exit(1);
  }
}

// In the page: each action through the element a pupil would use, each
// message closed by its button and kept.
export function replayInPage(page, actions) {
  return page.evaluate((actions) => {
    const $ = (id) => document.getElementById(id);
    const messages = [];
    const refusals = [];
    const closeMessages = () => {
      while ($('message').open) {
        messages.push($('message-text').textContent);
        $('message-ok').click();
      }
    };
    for (const act of actions) {
      const e = $(act.c);
      if (act.a === 'hint') {
        window.dispatchEvent(new KeyboardEvent('keydown', { key: 'F1', bubbles: true }));
      } else if (!e || e.hidden) {
        refusals.push(act);
        continue;
      } else if (act.a === 'press') {
        e.click();
      } else if (act.a === 'hat') {
        e.click();
      } else if (act.a === 'type') {
        const field = e.tagName === 'DIV' ? e.querySelector('input') : e;
        if (field.readOnly || field.disabled) { refusals.push(act); continue; }
        field.focus();
        field.value = act.t;
        field.dispatchEvent(new Event(field.tagName === 'SELECT' ? 'change' : 'input', { bubbles: true }));
      }
      closeMessages();
    }
    return { messages, refusals };
  }, actions);
}

// What the page shows: each control's visibility and text, the hints, the
// tally and the bilan's line.
export function snapshotInPage(page) {
  return page.evaluate(() => {
    const $ = (id) => document.getElementById(id);
    const controls = {};
    for (const e of $('area').children) {
      if (!e.id || e.id === 'hints' || e.id === 'figure' || e.id === 'Indice' || e.id.startsWith('desc-')) continue;
      const field = e.tagName === 'DIV' && e.querySelector('input') ? e.querySelector('input') : e;
      let text = '';
      if (field.tagName === 'INPUT' || field.tagName === 'SELECT') text = field.value;
      else if (e.className === 'label') text = e.textContent;
      controls[e.id] = [!e.hidden, text];
    }
    return {
      panel: [...$('hints').children].map((li) => li.textContent),
      tally: $('tally').textContent,
      bilan: $('bilan').textContent,
      controls,
    };
  });
}

// Holds the page's state to web_pupil's, control by control.
export function expectSameScreen(shown, expected, where) {
  assert.deepEqual(shown.panel, expected.panel, `${where}: the hints`);
  assert.equal(shown.tally, expected.tally, `${where}: the tally`);
  assert.equal(shown.bilan, expected.bilan, `${where}: the bilan`);
  for (const [name, state] of Object.entries(expected.controls)) {
    assert.deepEqual(shown.controls[name], state, `${where}: ${name}`);
  }
  assert.equal(Object.keys(shown.controls).length, Object.keys(expected.controls).length, `${where}: the controls`);
}

async function closeMessagesByKeys(page, messages, whileOpen) {
  for (;;) {
    const text = await page.evaluate(() => {
      const box = document.getElementById('message');
      return box.open && document.activeElement === document.getElementById('message-ok')
        ? document.getElementById('message-text').textContent : null;
    });
    if (text === null) return;
    messages.push(text);
    await whileOpen(text);
    await page.keyboard.press('Enter');
    await until(page, (t) => !document.getElementById('message').open ||
                             document.getElementById('message-text').textContent !== t, text);
  }
}

// Tab (forwards) until the control's field has the focus.
async function tabTo(page, name) {
  const has = () => page.evaluate((name) => {
    const e = document.getElementById(name);
    const field = e && e.tagName === 'DIV' && e.querySelector('input') ? e.querySelector('input') : e;
    return document.activeElement === field;
  }, name);
  for (let i = 0; i < 80; ++i) {
    if (await has()) return;
    await page.keyboard.press('Tab');
  }
  throw new Error(`Tab never reaches ${name}`);
}

// Each action by keys alone: Tab to the control, then Enter, the keys of a
// box, F4 and the arrows in the list, Ctrl+Up for a hat, F1 for a hint.
export async function playByKeys(page, actions, hatBoxOf, each = async () => {}, whileOpen = async () => {}) {
  const messages = [];
  for (const act of actions) {
    if (act.a === 'hint') {
      await page.keyboard.press('F1');
    } else if (act.a === 'press') {
      await tabTo(page, act.c);
      await page.keyboard.press('Enter');
    } else if (act.a === 'hat') {
      await tabTo(page, hatBoxOf[act.c]);
      await page.keyboard.down('Control');
      await page.keyboard.press('ArrowUp');
      await page.keyboard.up('Control');
    } else if (act.c === 'pptes') {
      await tabTo(page, act.c);
      await pickByKeys(page, act.t);
    } else if (act.c === 'natureList') {
      await tabTo(page, act.c);
      for (let i = 0; i < 8 && (await page.$eval('#natureList', (s) => s.value)) !== act.t; ++i) {
        await page.keyboard.press('ArrowDown');
      }
      assert.equal(await page.$eval('#natureList', (s) => s.value), act.t);
    } else {
      await tabTo(page, act.c);
      await page.keyboard.down('Control');
      await page.keyboard.press('KeyA');
      await page.keyboard.up('Control');
      if (act.t === '') await page.keyboard.press('Backspace');
      else await page.keyboard.type(act.t);
    }
    await closeMessagesByKeys(page, messages, whileOpen);
    await each(act);
  }
  return messages;
}

// A sentence of the list, by F4 and the arrows; a text that is none of its
// items is typed, as a pupil may.
async function pickByKeys(page, text) {
  const items = await page.evaluate(() => Tribulo.items());
  if (!items.includes(text)) {
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await page.keyboard.type(text);
    return;
  }
  await page.keyboard.press('F4');
  await until(page, () => document.getElementById('pptes').querySelector('input').getAttribute('aria-expanded') === 'true');
  for (let i = 0; i <= items.length; ++i) {
    const active = await page.evaluate(() => {
      const input = document.getElementById('pptes').querySelector('input');
      const id = input.getAttribute('aria-activedescendant');
      return id ? document.getElementById(id).textContent : null;
    });
    if (active === text) break;
    await page.keyboard.press('ArrowDown');
  }
  await page.keyboard.press('Enter');
}

// Each action by mouse: a click on the button, in the box (then the text
// typed), on the list's arrow and its item, on the area above a box, on "Indice".
export async function playByMouse(page, actions) {
  const messages = [];
  const closeByMouse = async () => {
    for (;;) {
      const text = await page.evaluate(() => document.getElementById('message').open
        ? document.getElementById('message-text').textContent : null);
      if (text === null) return;
      messages.push(text);
      await page.click('#message-ok');
    }
  };
  for (const act of actions) {
    if (act.a === 'hint') await page.click('#Indice');
    else if (act.a === 'press' || act.a === 'hat') await page.click('#' + act.c);
    else if (act.c === 'pptes') {
      const items = await page.evaluate(() => Tribulo.items());
      if (items.includes(act.t)) {
        await page.click('#pptes .opener');
        const option = await page.waitForSelector(`#pptes [role="option"]:nth-child(${items.indexOf(act.t) + 1})`);
        await option.click();
      } else {
        await page.click('#pptes input', { clickCount: 3 });
        await page.keyboard.type(act.t);
      }
    } else if (act.c === 'natureList') {
      await page.select('#natureList', act.t);
    } else {
      await page.click('#' + act.c, { clickCount: 3 });
      if (act.t === '') await page.keyboard.press('Backspace');
      else await page.keyboard.type(act.t);
    }
    await closeByMouse();
  }
  return messages;
}
