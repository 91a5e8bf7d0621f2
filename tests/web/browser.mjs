// Debian's chromium, headless, driven by puppeteer-core: nothing is
// downloaded, and each run starts from an empty profile of its own.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import puppeteer from 'puppeteer-core';

export const chromium = process.env.TRIBULO_CHROMIUM || '/usr/bin/chromium';

export async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tribulo-page-'));
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: ['--headless', '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--window-size=1280,800'],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A tab on the page, with every request it makes after the page's own file
// kept in `requests`, and every cookie or storage use counted by the test.
export async function openPage(browser, file, fragment = '', size = { width: 1280, height: 800 }) {
  const page = await browser.newPage();
  await page.setViewport(size);
  const url = pathToFileURL(path.resolve(file)).href + (fragment ? '#' + fragment : '');
  page.requests = [];
  page.on('request', (r) => { if (r.url() !== url && r.url().split('#')[0] !== url.split('#')[0]) page.requests.push(r.url()); });
  page.responses = [];
  page.on('response', (r) => { if (r.url().split('#')[0] !== url.split('#')[0]) page.responses.push(r.url()); });
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  await page.goto(url);
  await page.waitForFunction(() => document.documentElement.dataset.ready === 'true');
  return page;
}

// Waits until the function, run in the page, gives something true; never a fixed time.
export function until(page, fn, ...args) {
  return page.waitForFunction(fn, { polling: 'raf', timeout: 20000 }, ...args);
}
