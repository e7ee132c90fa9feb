// Debian's Chromium, headless, as the page's test and benchmark start it: no sandbox where they
// run as root (Chromium will not start so otherwise), and no traffic of the browser's own.
import puppeteer from 'puppeteer-core';

// Debian's Firefox ESR, headless, driven over WebDriver BiDi. `env`, where given, is the
// browser's environment; `language`, the language its user prefers ("ja").
export function launchFirefox({ env, language } = {}) {
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
    headless: true,
    env,
    extraPrefsFirefox: language ? { 'intl.accept_languages': language } : {},
  });
}

// The browser a test names in TURNVIEW_BROWSER: chromium (the default) or firefox.
export function launchBrowser(options = {}) {
  return process.env.TURNVIEW_BROWSER === 'firefox' ? launchFirefox(options) : launchChromium(options);
}

export function launchChromium({ env, language } = {}) {
  return puppeteer.launch({
    env,
    executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    args: [...(process.getuid?.() === 0 ? ['--no-sandbox'] : []), '--disable-gpu',
      '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync',
      ...(language ? [`--lang=${language}`, `--accept-lang=${language}`] : [])],
  });
}
