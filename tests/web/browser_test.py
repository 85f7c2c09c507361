#!/usr/bin/python3
"""The site in headless Chromium, every page opened from file:// and over a
local HTTP server:
- a console page reaches `waiting` with its whole transcript out, equal byte
  for byte to tests/<name>/<name>.expected; a lone modifier does not end the
  pause, a key (from file://) or the Continue button (over HTTP) makes it
  `done` with exit 0; over HTTP it is also run again;
- a gallery page shows at each wait, pixel for pixel, the reference page of
  tests/<name>/<name>.page<N>.txt with `page N / count` under it; a key (from
  file://) or a click on the canvas (over HTTP) turns it; its standard output
  is empty until the last page and then equals tests/<name>/<name>.expected
  (nothing when there is none); after the last page it is `done` with exit 0;
- the index links every program in the catalogue's order;
- on a 400 px wide screen no page scrolls sideways and a canvas is shown
  smaller with its pixels unchanged;
- no page fetches anything, and the browser's console shows no error.
Every wait is bounded; a broken page fails in seconds.
    browser_test.py SITE_DIR
"""
import pathlib
import sys
import time

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import chromium  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
WIDTH, HEIGHT = 800, 600
LEGEND = '. white  # black  r red'
LOAD_SECONDS = 10   # from the page's load to its first wait
STEP_SECONDS = 5    # from a key to the next state
STILL_SECONDS = 0.3  # how long a wait must hold without a key


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def catalogue():
    lines = (ROOT / 'programs' / 'catalogue.tsv').read_text(encoding='utf-8').splitlines()
    return [tuple(line.split('\t')[:2]) for line in lines]


def read_picture(path):
    """A reference page: the header names the box outside which all is white,
    then the legend and the box's rows, one character per pixel."""
    lines = path.read_text(encoding='ascii').split('\n')
    if lines and lines[-1] == '':
        lines.pop()
    words = lines[0].replace(',', ' ').split()
    # window 800 x 600  white outside columns L ... R  rows T ... B
    check(words[:4] == ['window', '800', 'x', '600'] and lines[1] == LEGEND, f'{path}: not a picture of the window')
    left, right, top, bottom = int(words[7]), int(words[9]), int(words[11]), int(words[13])
    rows = lines[2:]
    check(len(rows) == bottom - top + 1 and all(len(row) == right - left + 1 for row in rows),
          f'{path}: its rows do not fill its box')
    pixels = [['.'] * WIDTH for _ in range(HEIGHT)]
    for y, row in zip(range(top, bottom + 1), rows):
        pixels[y][left:right + 1] = row
    return ''.join(''.join(row) for row in pixels)


# The canvas in the characters of the reference pages; a pixel that is not
# opaque white, black or red is '?'.
CANVAS_PICTURE = '''
const canvas = document.getElementById('screen');
const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
const out = new Array(data.length / 4);
for (let i = 0; i < data.length; i += 4) {
  const [r, g, b, a] = [data[i], data[i + 1], data[i + 2], data[i + 3]];
  out[i / 4] = a !== 255 ? '?' : r === 255 && g === 255 && b === 255 ? '.' : r === 0 && g === 0 && b === 0 ? '#'
             : r === 255 && g === 0 && b === 0 ? 'r' : '?';
}
return out.join('');
'''


def same_picture(expected, actual):
    differing = [i for i in range(len(expected)) if expected[i] != actual[i]]
    first = '; '.join(f'({i % WIDTH}, {i // WIDTH}) {expected[i]!r} expected, {actual[i]!r} found'
                      for i in differing[:5])
    return len(differing), first


class Page:
    def __init__(self, driver):
        self.driver = driver

    def js(self, script, *args):
        return self.driver.execute_script(script, *args)

    def state(self):
        return self.js('return document.body.dataset.state')

    def transcript(self):
        return self.js("return document.getElementById('transcript').textContent").encode('utf-8')

    def wait_state(self, state, seconds, page=None):
        def reached():
            current = self.state()
            check(current != 'aborted', 'the program stopped on an error')
            if current == state and (page is None or self.js('return document.body.dataset.page') == str(page)):
                return True
            check(current != 'done' or state == 'done', f'ended while {state} was awaited')
            return False
        what = f'state {state}' + (f' with page {page}' if page else '')
        try:
            chromium.wait_until(what, reached, seconds)
        except chromium.Timeout as timeout:
            raise Failure(f'{timeout} (state {self.state()}, page {self.js("return document.body.dataset.page")})')

    def holds(self, state):
        time.sleep(STILL_SECONDS)
        check(self.state() == state, f'left {state} without a key')

    def press_key(self, key=' '):
        ActionChains(self.driver).send_keys(key).perform()

    def click(self, element_id):
        self.driver.find_element(By.ID, element_id).click()

    def visible(self, element_id):
        return self.driver.find_element(By.ID, element_id).is_displayed()

    def no_fetch(self):
        fetched = self.js("return performance.getEntriesByType('resource').map(entry => entry.name)")
        check(not fetched, f'fetched {fetched}')

    def console_errors(self):
        return [entry['message'] for entry in self.driver.get_log('browser') if entry['level'] == 'SEVERE']


def console_page(page, name, over_http):
    expected = (ROOT / 'tests' / name / f'{name}.expected').read_bytes()

    def pause_with_transcript():
        page.wait_state('waiting', LOAD_SECONDS)
        actual = page.transcript()
        check(actual == expected, f'transcript differs from tests/{name}/{name}.expected:\n'
              f'  expected {expected!r}\n  found    {actual!r}')
        check(page.js("return document.getElementById('transcript').tagName") == 'PRE', 'the transcript is no <pre>')
        check(page.js("return document.getElementById('continue').disabled") is False, 'Continue is disabled')
        check(not page.visible('again'), '"Run it again" is shown while the program runs')
        check(not page.visible('errors'), 'something was written on standard error')
        page.holds('waiting')

    def answer():
        if over_http:
            page.click('continue')
        else:
            # A lone modifier (as when copying the transcript) leaves the pause.
            page.press_key(Keys.SHIFT)
            page.holds('waiting')
            page.press_key('x')
        page.wait_state('done', STEP_SECONDS)
        check(page.js('return document.body.dataset.exit') == '0', 'exit status is not 0')
        check(page.transcript() == expected, 'the transcript changed after the pause')
        check(page.js("return document.getElementById('continue').disabled") is True, 'Continue stays enabled')
        check(page.visible('again'), 'no "Run it again" once ended')

    pause_with_transcript()
    answer()
    if over_http:
        page.click('again')
        pause_with_transcript()
        answer()


def gallery_page(page, name, over_http):
    references = []
    while (ROOT / 'tests' / name / f'{name}.page{len(references) + 1}.txt').is_file():
        references.append(ROOT / 'tests' / name / f'{name}.page{len(references) + 1}.txt')
    check(references, f'no reference page under tests/{name}/')
    expected_file = ROOT / 'tests' / name / f'{name}.expected'
    expected_out = expected_file.read_bytes() if expected_file.is_file() else b''
    check(page.js("const c = document.getElementById('screen');"
                  "return c.tagName === 'CANVAS' && c.width === 800 && c.height === 600") is True,
          'no 800 x 600 canvas#screen')
    for number, reference in enumerate(references, start=1):
        page.wait_state('waiting', LOAD_SECONDS if number == 1 else STEP_SECONDS, page=number)
        count, first = same_picture(read_picture(reference), page.js(CANVAS_PICTURE))
        check(count == 0, f'page {number}: {count} pixels differ from {reference.relative_to(ROOT)}: {first}')
        label = page.js("return document.getElementById('page-number').textContent")
        check(label == f'page {number} / {len(references)}', f'page label {label!r}')
        out = page.transcript()
        if number < len(references):
            check(out == b'', f'wrote {out!r} before its last page')
        else:
            check(out == expected_out, f'standard output {out!r}, expected {expected_out!r}')
            check(page.visible('transcript') == bool(expected_out), 'the output block is shown only when written')
        page.holds('waiting')
        if over_http:
            page.driver.find_element(By.ID, 'screen').click()
        else:
            page.press_key(' ')
    page.wait_state('done', STEP_SECONDS)
    check(page.js('return document.body.dataset.exit') == '0', 'exit status is not 0')
    check(page.transcript() == expected_out, 'standard output changed at the end')
    check(page.visible('again'), 'no "Run it again" once ended')


def index_page(page, programs):
    hrefs = page.js("return [...document.querySelectorAll('table a')].map(a => a.getAttribute('href'))")
    check(hrefs == [f'{name}.html' for name, _ in programs], f'the index links {hrefs}')
    check(page.js('return document.title') == 'Residues and walks', 'the index has no title')


def phone_width(page, base, programs):
    """On a 400 px wide screen no page scrolls sideways (a transcript block
    scrolls within itself), and a gallery's canvas is shown smaller while it
    keeps its 800 x 600 pixels."""
    page.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                {'width': 400, 'height': 800, 'deviceScaleFactor': 2, 'mobile': True})
    try:
        for name, kind in programs:
            page.driver.get(base + f'{name}.html')
            page.wait_state('waiting', LOAD_SECONDS, page=1 if kind == 'gallery' else None)
            width = page.js('return document.documentElement.scrollWidth')
            check(width <= 400, f'{name}: the page is {width} px wide on a 400 px screen')
            if kind == 'gallery':
                shown = page.js("const c = document.getElementById('screen');"
                                "return [c.width, c.height, c.getBoundingClientRect().width]")
                check(shown[:2] == [800, 600] and shown[2] <= 400, f'{name}: canvas {shown}')
    finally:
        page.driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: browser_test.py SITE_DIR')
    site = pathlib.Path(sys.argv[1]).resolve()
    programs = catalogue()
    failures = 0
    with chromium.browser() as driver, chromium.http_server(site) as http_base:
        page = Page(driver)
        for base, over_http in ((site.as_uri() + '/', False), (http_base, True)):
            mode = 'http' if over_http else 'file'
            for name, kind in [('index', 'index')] + programs:
                started = time.monotonic()
                try:
                    driver.get(base + f'{name}.html')
                    if kind == 'index':
                        index_page(page, programs)
                    elif kind == 'console':
                        console_page(page, name, over_http)
                    else:
                        gallery_page(page, name, over_http)
                    page.no_fetch()
                    errors = page.console_errors()
                    check(not errors, f'the browser console shows errors: {errors}')
                    print(f'ok   {mode} {name} ({time.monotonic() - started:.2f} s)')
                except Exception as failure:  # every page is tried, whatever breaks one
                    failures += 1
                    print(f'FAIL {mode} {name}: {type(failure).__name__}: {failure}')
                    page.console_errors()  # a failed page's log is not charged to the next
        try:
            phone_width(page, site.as_uri() + '/', programs)
            print('ok   every page fits a 400 px wide screen')
        except Exception as failure:
            failures += 1
            print(f'FAIL on a 400 px wide screen: {type(failure).__name__}: {failure}')
    print(f'{failures} checks failed' if failures else
          f'all {2 * (len(programs) + 1)} pages right, from file:// and over HTTP, and on a narrow screen')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
