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
- a console page's form holds the program's parameters (names, meanings,
  defaults and ranges as its native build describes them, --parameters); an instance in the page's address
  (<name>.html?a=10&p=13), the first accepted one of its table
  tests/<name>/<name>.arguments, gives the transcript that the native release
  build prints for the same arguments, and so does the form, filled in and
  submitted; every refusal of the table that names its arguments or gives
  them all (then named after the form's fields) ends the page `done` with
  exit 2 and the table's line as its message; markup typed in the address
  comes back as text, no element made of it;
- the index links every program in the catalogue's order;
- on a 400 px wide screen no page scrolls sideways and a canvas is shown
  smaller with its pixels unchanged;
- no page fetches anything, and the browser's console shows no error.
Every wait is bounded; a broken page fails in seconds. The last line says
how many checks passed and failed: "N passed, N failed".
    browser_test.py SITE_DIR
"""
import pathlib
import re
import subprocess
import sys
import time
import urllib.parse

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / 'scripts'))
import catalogue  # noqa: E402
import chromium  # noqa: E402
from selenium.webdriver.common.action_chains import ActionChains  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.common.keys import Keys  # noqa: E402
from selenium.common.exceptions import WebDriverException  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
LEGEND = '. white  # black  r red'
LOAD_SECONDS = 10   # from the page's load to its first wait
STEP_SECONDS = 5    # from a key to the next state
STILL_SECONDS = 0.3  # how long a wait must hold without a key
NATIVE_SECONDS = 30  # a native run, as in tests/support/arguments.sh
# Markup typed in an address, as values and as a name: the page must show it
# as text and make no element of it.
MARKUP = [('a', '<b>x</b>'), ('p', '"><script>window.injected = 1</script>'),
          ('<img src=x onerror="window.injected = 1">', '1')]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def references(name):
    """The reference pages of a gallery, tests/<name>/<name>.page<N>.txt."""
    found = []
    while (ROOT / 'tests' / name / f'{name}.page{len(found) + 1}.txt').is_file():
        found.append(ROOT / 'tests' / name / f'{name}.page{len(found) + 1}.txt')
    check(found, f'no reference page under tests/{name}/')
    return found


def read_picture(path):
    """A reference page: the header names the window's size (the C++ tests
    hold it to lib/raster/raster.h's) and the box outside which all is white,
    then the legend and the box's rows, one character per pixel. Returns the
    width, the height and the pixels row after row."""
    lines = path.read_text(encoding='ascii').split('\n')
    if lines and lines[-1] == '':
        lines.pop()
    words = lines[0].replace(',', ' ').split()
    # window W x H  white outside columns L ... R  rows T ... B
    check(len(words) == 14 and words[0] == 'window' and words[1].isdigit() and words[2] == 'x' and
          words[3].isdigit() and lines[1] == LEGEND, f'{path}: not a picture of the window')
    width, height = int(words[1]), int(words[3])
    left, right, top, bottom = int(words[7]), int(words[9]), int(words[11]), int(words[13])
    rows = lines[2:]
    check(len(rows) == bottom - top + 1 and all(len(row) == right - left + 1 for row in rows),
          f'{path}: its rows do not fill its box')
    pixels = [['.'] * width for _ in range(height)]
    for y, row in zip(range(top, bottom + 1), rows):
        pixels[y][left:right + 1] = row
    return width, height, ''.join(''.join(row) for row in pixels)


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


def same_picture(expected, actual, width):
    differing = [i for i in range(len(expected)) if expected[i] != actual[i]]
    first = '; '.join(f'({i % width}, {i // width}) {expected[i]!r} expected, {actual[i]!r} found'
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


def native_program(name):
    program = catalogue.binary(ROOT / 'build' / 'release', name)
    check(program.is_file(), f'{program} is missing: the release workflow builds it')
    return program


def native(name, arguments):
    """What the native release build prints for these arguments, its standard
    input at end of file: (standard output, standard error, exit status)."""
    program = native_program(name)
    run = subprocess.run([str(program), *arguments], stdin=subprocess.DEVNULL, capture_output=True,
                         timeout=NATIVE_SECONDS)
    return run.stdout, run.stderr.decode('utf-8'), run.returncode


def native_parameters(name):
    """The program's parameters as its native release build describes them
    (--parameters), in order."""
    try:
        parameters = catalogue.descriptor(native_program(name)).parameters
    except catalogue.Malformed as error:
        raise Failure(str(error))
    check(parameters, f'{name} --parameters describes no parameter')
    return parameters


def table_cases(name):
    """The cases of tests/<name>/<name>.arguments, read as
    tests/support/arguments.sh reads them: (status, what it prints, arguments)."""
    cases = []
    for line in (ROOT / 'tests' / name / f'{name}.arguments').read_text(encoding='utf-8').split('\n'):
        fields = line.split('\t')
        if len(fields) < 2 or fields[0].startswith('#'):
            continue
        cases.append((int(fields[0]), fields[1], ['' if arg == "''" else arg for arg in fields[2:]]))
    return cases


def as_pairs(arguments, names):
    """A case's arguments as the pairs of an address: named ones as they are,
    one value per parameter named after it; None for any other case (a wrong
    count, named and unnamed mixed), which an address cannot express."""
    if arguments and all('=' in arg for arg in arguments):
        return [tuple(arg.split('=', 1)) for arg in arguments]
    if len(arguments) == len(names) and not any('=' in arg for arg in arguments):
        return list(zip(names, arguments))
    return None


def address(base, name, pairs):
    return f'{base}{name}.html?' + urllib.parse.urlencode(pairs, quote_via=urllib.parse.quote)


def form_fields(page):
    return page.js("return [...document.querySelectorAll('#instance input')].map(i => "
                   "[i.name, i.value, i.min, i.max, i.type, i.labels.length ? i.labels[0].textContent : ''])")


def check_form(page, name, pairs=()):
    """The form holds one labelled field per parameter of the native program,
    in its order, bounded by its range, holding the address's value as typed
    or the default: a number field, or a text field for a value that cannot
    be a number."""
    given = dict(reversed(pairs))  # the first value of a name, as the page takes it
    parameters = native_parameters(name)
    fields = form_fields(page)
    check([field[0] for field in fields] == [p.name for p in parameters],
          f'the form has the fields {[field[0] for field in fields]}, the program {[p.name for p in parameters]}')
    for (field, value, least, most, kind, label), parameter in zip(fields, parameters):
        wanted = given.get(field, parameter.default)
        check(value == wanted, f'field {field} holds {value!r}, not {wanted!r}')
        check(kind == 'number' or kind == 'text' and not re.fullmatch(r'-?[0-9]+', wanted),
              f'field {field} for {wanted!r} is a {kind} field')
        check([least, most] == [parameter.least, parameter.most], f'field {field} from {least} to {most}')
        check(all(part in label for part in (field, parameter.meaning, parameter.least, parameter.most)),
              f'field {field} is labelled {label!r}')
    check(page.visible('instance'), 'the form is hidden')


def wait_address(page, query):
    """Once the page at the given query has loaded (a click that loads a page
    returns before it has)."""
    def loaded():
        try:
            return page.js('return location.search') == query and page.state() is not None
        except WebDriverException:
            return False
    chromium.wait_until(f'the page at {query}', loaded, LOAD_SECONDS)


def runs_as_native(page, name, arguments):
    out, err, status = native(name, arguments)
    check(status == 0 and err == '', f'natively {arguments} exit {status}: {err!r}')
    check(out != (ROOT / 'tests' / name / f'{name}.expected').read_bytes(), f'{arguments} is the default instance')
    page.wait_state('waiting', LOAD_SECONDS)
    check(page.transcript() == out, f'transcript of {arguments} differs from the native one:\n'
          f'  native {out!r}\n  page   {page.transcript()!r}')
    check(not page.visible('errors'), 'something was written on standard error')
    page.press_key(' ')
    page.wait_state('done', STEP_SECONDS)
    check(page.js('return document.body.dataset.exit') == '0', 'exit status is not 0')
    check(page.transcript() == out, 'the transcript changed after the pause')


def refused(page, message):
    page.wait_state('done', LOAD_SECONDS)
    check(page.js('return document.body.dataset.exit') == '2', 'exit status is not 2')
    shown = page.js("return document.getElementById('errors').textContent")
    check(shown == message + '\n', f'message {shown!r}, expected {message!r}')
    check(page.visible('errors'), 'the message is hidden')
    check(page.transcript() == b'', f'a refused instance wrote {page.transcript()!r}')


def own_instance(page, base, name):
    """The table's first accepted instance that an address can name, from the
    address, then typed into the form of the default page and submitted."""
    names = [p.name for p in native_parameters(name)]
    pairs = next(pairs for status, want, arguments in table_cases(name)
                 if status == 0 and want == '-' and (pairs := as_pairs(arguments, names)))
    page.driver.get(address(base, name, pairs))
    check_form(page, name, pairs)
    runs_as_native(page, name, [f'{key}={value}' for key, value in pairs])

    page.driver.get(f'{base}{name}.html')
    page.wait_state('waiting', LOAD_SECONDS)
    typed = dict(pairs)
    for key, value in typed.items():
        field = page.driver.find_element(By.NAME, key)
        field.clear()
        field.send_keys(value)
    page.holds('waiting')  # keys typed in the form leave the pause alone
    submitted = [(field[0], field[1]) for field in form_fields(page)]
    check(dict(submitted) == {**dict(submitted), **typed}, f'the form holds {submitted} after typing {typed}')
    page.click('run')
    query = '?' + urllib.parse.urlencode(submitted)
    wait_address(page, query)
    runs_as_native(page, name, [f'{key}={value}' for key, value in submitted])


def refusals(page, base, name):
    """Every refusal of the table that an address can name."""
    names = [p.name for p in native_parameters(name)]
    count = 0
    for status, message, arguments in table_cases(name):
        pairs = as_pairs(arguments, names)
        if status != 2 or pairs is None:
            continue
        page.driver.get(address(base, name, pairs))
        try:
            refused(page, message)
            check_form(page, name, pairs)
        except Failure as failure:
            raise Failure(f'{pairs}: {failure}')
        count += 1
    check(count > 0, f'no refusal of tests/{name}/{name}.arguments fits an address')
    return count


def markup(page, base, name):
    """Markup in an address is refused, shown as the native program shows it,
    as text: no element is made of it, no script of it runs."""
    for pair in MARKUP:
        page.driver.get(address(base, name, [pair]))
        _, err, status = native(name, ['='.join(pair)])
        check(status == 2, f'natively {pair} exit {status}')
        refused(page, err.rstrip('\n'))
        made = page.js("return [document.querySelectorAll('b, img').length, document.scripts.length, "
                       "document.getElementById('errors').childElementCount, window.injected === undefined]")
        check(made == [0, 2, 0, True], f'{pair} made elements or ran: {made}')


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
    check_form(page, name)
    answer()
    if over_http:
        page.click('again')
        pause_with_transcript()
        answer()


def gallery_page(page, name, over_http):
    pages = references(name)
    expected_file = ROOT / 'tests' / name / f'{name}.expected'
    expected_out = expected_file.read_bytes() if expected_file.is_file() else b''
    for number, reference in enumerate(pages, start=1):
        page.wait_state('waiting', LOAD_SECONDS if number == 1 else STEP_SECONDS, page=number)
        width, height, expected = read_picture(reference)
        # The program has given the canvas its window's size.
        check(page.js("const c = document.getElementById('screen');"
                      "return c.tagName === 'CANVAS' && c.width === arguments[0] && c.height === arguments[1]",
                      width, height) is True, f'no {width} x {height} canvas#screen')
        count, first = same_picture(expected, page.js(CANVAS_PICTURE), width)
        check(count == 0, f'page {number}: {count} pixels differ from {reference.relative_to(ROOT)}: {first}')
        label = page.js("return document.getElementById('page-number').textContent")
        check(label == f'page {number} / {len(pages)}', f'page label {label!r}')
        out = page.transcript()
        if number < len(pages):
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
    keeps the window's pixels."""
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
                width, height, _ = read_picture(references(name)[0])
                check(shown[:2] == [width, height] and shown[2] <= 400, f'{name}: canvas {shown}')
    finally:
        page.driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})


def main():
    if len(sys.argv) != 2:
        sys.exit('usage: browser_test.py SITE_DIR')
    site = pathlib.Path(sys.argv[1]).resolve()
    try:
        programs = [(program.name, program.kind) for program in catalogue.programs()]
    except catalogue.Malformed as error:
        sys.exit(f'browser_test.py: {error}')
    passed = failures = 0
    with chromium.browser() as driver, chromium.http_server(site) as http_base:
        page = Page(driver)

        def attempt(what, test):
            """One check: its line, ok or FAIL; every check is tried, whatever
            breaks another."""
            nonlocal passed, failures
            started = time.monotonic()
            try:
                detail = test()
                page.no_fetch()
                errors = page.console_errors()
                check(not errors, f'the browser console shows errors: {errors}')
                passed += 1
                print(f'ok   {what}{detail or ""} ({time.monotonic() - started:.2f} s)')
            except Exception as failure:
                failures += 1
                print(f'FAIL {what}: {type(failure).__name__}: {failure}')
                page.console_errors()  # a failed check's log is not charged to the next

        for base, over_http in ((site.as_uri() + '/', False), (http_base, True)):
            mode = 'http' if over_http else 'file'
            for name, kind in [('index', 'index')] + programs:
                def whole_page(name=name, kind=kind, base=base, over_http=over_http):
                    driver.get(base + f'{name}.html')
                    if kind == 'index':
                        index_page(page, programs)
                    elif kind == 'console':
                        console_page(page, name, over_http)
                    else:
                        gallery_page(page, name, over_http)
                attempt(f'{mode} {name}', whole_page)
            for name, kind in programs:
                if kind == 'console':
                    attempt(f'{mode} {name}: its own instance, from the address and from the form',
                            lambda name=name, base=base: own_instance(page, base, name))
        for name, kind in programs:
            if kind == 'console':
                attempt(f'file {name}: refusals from the address',
                        lambda name=name: f', {refusals(page, site.as_uri() + "/", name)} of them')
        first_console = next(name for name, kind in programs if kind == 'console')
        attempt(f'file {first_console}: markup in the address shown as text',
                lambda: markup(page, site.as_uri() + '/', first_console))
        attempt('every page fits a 400 px wide screen', lambda: phone_width(page, site.as_uri() + '/', programs))
    print(f'{passed} passed, {failures} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
