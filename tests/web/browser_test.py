#!/usr/bin/python3
"""The site in headless Chromium, every page opened from file:// and over a
local HTTP server:
- a console page ends `done` with exit 0 and no key, "Finished", its whole
  transcript equal byte for byte to tests/<name>/<name>.expected and its last
  line that is not blank in the result summary; over HTTP it is also run
  again; once ended no key is taken, Space scrolls, Tab reaches the copy
  buttons;
- a gallery page shows at each wait, pixel for pixel, the reference page of
  tests/<name>/<name>.page<N>.txt with "page N of count, F figures" beside
  it, the count the program's, and the address naming page=N once turned; a
  key on its focused canvas (from file://) or a click on the canvas (over
  HTTP) turns it; its standard output is empty until the last page and then
  equals tests/<name>/<name>.expected (nothing when there is none); after the
  last page it is `done` with exit 0;
- each page's form holds the program's parameters (names, English meanings,
  defaults and ranges as its native build describes them, --parameters) in
  text fields; an instance in a console page's address (<name>.html?a=10&p=13),
  the first accepted one of its table tests/<name>/<name>.arguments, gives the
  transcript that the native release build prints for the same arguments,
  and so does the form, filled in and submitted; every refusal of a program's
  table that names its arguments or gives them all (then named after the
  form's fields) ends the page `done` with exit 2, the table's line as its
  message and an English line beside it that states a range or the method's
  conditions; markup typed in the address comes back as text, no element
  made of it; what is typed reaches the check unchanged, and a NUL or another
  control character in the address is refused with the message the native
  program gives for that byte;
- the page names its instance (heading, title, about text); a refusal stands
  beside its field, marked and focused, inside the first screen at 1280 x 657;
  the result stands inside the first screen at 360 x 740, before the form;
  names stay with their values; a very long value is shortened in the
  heading; a gallery's refused page= is said in the first screen, in a live
  region;
- keys: a gallery's wait is answered by a deliberate key pressed after it
  began, never by the browser's keys nor by a key from before, nor by the
  rule's near misses (a key held down, Control, Alt or Meta with a key, a
  key being composed), while Escape, Enter, Space and Shift with a letter
  answer it; explain=0, explain=yes and every value but 1 explain nothing;
  each control character (C0, DEL, C1) in a value is refused with the
  native program's message, its code shown; a gallery
  takes keys only on its focused canvas, and none once ended;
- every page and the index fit 320, 360, 390, 400 and 1280 px wide (device
  pixel ratio 2), every transcript line visible, and a canvas shown smaller
  keeps its aspect and its pixels, smoothed when the screen has fewer pixels
  for it than it has; at 320 and 360 px the figures counted on a screenshot
  of the canvas as shown are those drawn; a copy of the transcript gives its
  exact bytes;
- no main-thread task over 200 ms on any page (Long Tasks API, 4 times less
  CPU), the largest explained instances included, whose transcript comes in
  while they run and which say that they are working past half a second;
- the site's words are English and the programs' French (lang), with one
  h1, landmarks, a canvas described in words page by page, a dark scheme
  that leaves the canvas's pixels alone, a copy-link button on every page,
  and no violation that axe-core (scripts/axe.sh, a pinned version from the
  npm registry) finds on any page, loaded and finished;
- the galleries on other sizes: their pages and figures, counted on the canvas
  as groups of 8-connected non-white pixels, none touching the border, against
  C(m + n, m) paths and the self-avoiding walks counted here; the control that
  goes to a page;
- with explain=1 (--explain) every explanation stands under its line as text
  (found by the browser's find, its exponents raised, no rule stated
  twice), the method summed up first, the lines past the first 24 in
  folded groups, while the transcript's text stays the expected file and
  Copy transcript copies it; a gallery's explanation stands under its canvas;
  the switch runs the values typed in the form;
- sqrt_mod, whose parameters are integer expressions: no range in its form
  (data-least and data-most "expression"), its own instance's roots
  against those counted here, its refusals stated in English by the
  method's conditions (never as a range), a result of 1000 digits inside
  the screen at 360 px, and its worked example explained as natively;
- the index groups every program of the catalogue under its topic (the
  catalogue's last column), in the catalogue's order, with a worked example
  (explain=1) for each, and starts a newcomer at the first of them;
- no page fetches anything, and the browser's console shows no error.
Every wait is bounded; a broken page fails in seconds. The last line says
how many checks passed and failed: "N passed, N failed".
    browser_test.py SITE_DIR
"""
import math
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
AXE_SECONDS = 60    # the installation of axe-core, when it is not there yet
# Markup typed in an address, as values and as a name: the page must show it
# as text and make no element of it.
MARKUP = [('a', '<b>x</b>'), ('p', '"><script>window.injected = 1</script>'),
          ('<img src=x onerror="window.injected = 1">', '1')]
WIDTHS = (320, 360, 390, 400, 1280)
FIRST_SCREEN = (1280, 657)
# The keys that stay the browser's: a lone modifier, a shortcut, the arrows,
# Page Up and Down, Home, End, a function key. A pair is a modifier held
# down over a key.
BROWSER_KEYS = [Keys.SHIFT, Keys.CONTROL, Keys.ALT, Keys.META, (Keys.CONTROL, 'c'), (Keys.ALT, 'x'),
                (Keys.META, 'x'), Keys.ARROW_DOWN, Keys.ARROW_UP, Keys.PAGE_DOWN, Keys.PAGE_UP, Keys.HOME,
                Keys.END, Keys.F2]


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
        """The transcript's text: #transcript's text without its explanations."""
        return self.js("const t = document.getElementById('transcript').cloneNode(true);"
                       "t.querySelectorAll('.explanation').forEach(e => e.remove()); return t.textContent").encode('utf-8')

    def settled(self, seconds=None):
        """Once a console page has ended or a gallery waits at its first page."""
        chromium.wait_until('the end or the first wait', lambda: self.state() in ('waiting', 'done', 'aborted'),
                            seconds or LOAD_SECONDS)
        check(self.state() != 'aborted', 'the program stopped on an error')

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


def native_descriptor(name):
    try:
        return catalogue.descriptor(native_program(name))
    except catalogue.Malformed as error:
        raise Failure(str(error))


def check_result(page, out):
    """The result stands in the summary at the top: the transcript's last
    line that is not blank; no summary for a transcript of blank lines."""
    lines = [line.strip() for line in out.decode('utf-8').split('\n') if line.strip()]
    result = page.js("return document.getElementById('result').textContent")
    if not lines:
        check(not page.visible('answer'), f'a result {result!r} for a blank transcript')
    else:
        check(result == lines[-1] and page.visible('answer'), f'the result reads {result!r}, not {lines[-1]!r}')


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
    count, named and unnamed mixed, a word a terminal reads as an option:
    "--", or "-x"), which an address cannot express."""
    if any(arg.startswith('-') and not arg[1:2].isdigit() for arg in arguments if '=' not in arg):
        return None
    if arguments and all('=' in arg for arg in arguments):
        return [tuple(arg.split('=', 1)) for arg in arguments]
    if len(arguments) == len(names) and not any('=' in arg for arg in arguments):
        return list(zip(names, arguments))
    return None


def address(base, name, pairs):
    return f'{base}{name}.html?' + urllib.parse.urlencode(pairs, quote_via=urllib.parse.quote)


def form_fields(page):
    """The instance's fields: name, value, range, type, input mode, label."""
    return page.js("return [...document.querySelectorAll('#fields input')].map(i => "
                   "[i.name, i.value, i.dataset.least, i.dataset.most, i.type, i.inputMode, "
                   "i.labels.length ? i.labels[0].textContent : ''])")


def check_form(page, name, pairs=()):
    """The form holds one labelled field per parameter of the native program,
    in its order, with its range, holding the address's value exactly as typed
    or the default: a text field, which rewrites nothing, with the numeric
    keyboard of a phone when the range has no negative number."""
    given = dict(reversed(pairs))  # the first value of a name, as the page takes it
    parameters = native_parameters(name)
    fields = form_fields(page)
    check([field[0] for field in fields] == [p.name for p in parameters],
          f'the form has the fields {[field[0] for field in fields]}, the program {[p.name for p in parameters]}')
    for (field, value, least, most, kind, mode, label), parameter in zip(fields, parameters):
        wanted = given.get(field, parameter.default)
        check(value == wanted, f'field {field} holds {value!r}, not {wanted!r}')
        check(kind == 'text', f'field {field} is a {kind} field')
        # An expression (+ - * ^ and parentheses) needs the whole keyboard.
        numeric = not parameter.least.startswith('-') and parameter.least != 'expression'
        check((mode == 'numeric') == numeric, f'field {field} from {parameter.least}: input mode {mode!r}')
        check([least, most] == [parameter.least, parameter.most], f'field {field} from {least} to {most}')
        check(all(part in label for part in (field, parameter.english, parameter.least, parameter.most)),
              f'field {field} is labelled {label!r}')
    check(page.visible('instance'), 'the form is hidden')


def reloaded(page, action):
    """Once the action has loaded the page again."""
    page.js('window.beforeReload = true')
    action()
    chromium.wait_until('the page loaded again', lambda: page.js('return window.beforeReload') is None, LOAD_SECONDS)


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
    page.wait_state('done', LOAD_SECONDS)
    check(page.transcript() == out, f'transcript of {arguments} differs from the native one:\n'
          f'  native {out!r}\n  page   {page.transcript()!r}')
    check(not page.visible('errors'), 'something was written on standard error')
    check(page.js('return document.body.dataset.exit') == '0', 'exit status is not 0')
    check_result(page, out)


def refused(page, message):
    page.wait_state('done', LOAD_SECONDS)
    check(page.js('return document.body.dataset.exit') == '2', 'exit status is not 2')
    shown = page.js("return document.getElementById('errors').textContent")
    check(shown == message + '\n', f'message {shown!r}, expected {message!r}')
    check(page.visible('errors'), 'the message is hidden')
    english = page.js("const r = document.getElementById('refusal'); return [r.lang, r.textContent]")
    check(english[0] == 'en' and english[1] and page.visible('refusal'), f'no English beside {message!r}: {english}')
    program = page.js('return document.body.dataset.program')
    # A parameter written as an expression has no range: "expression" is its
    # least and most, never a bound to state.
    facts = [native_descriptor(program).conditions] + [f'from {p.least} to {p.most}' for p in native_parameters(program)
                                                       if p.least != catalogue.EXPRESSION]
    check(any(fact in english[1] for fact in facts), f'{message!r}: {english[1]!r} states no condition nor range')
    check(f'{catalogue.EXPRESSION} to' not in english[1], f'{message!r}: {english[1]!r} gives an expression as a bound')
    said = page.js("return document.getElementById('status').textContent")
    check(said == f'Refused: {message} {english[1]}', f'the status says {said!r}')
    check(page.transcript() == b'', f'a refused instance wrote {page.transcript()!r}')


def own_instance(page, base, name):
    """The table's first accepted instance that an address can name, from the
    address, then typed into the form of the default page and submitted."""
    names = [p.name for p in native_parameters(name)]
    pairs = next(pairs for status, want, arguments in table_cases(name)
                 if status == 0 and want == '-' and (pairs := as_pairs(arguments, names)))
    page.driver.get(address(base, name, pairs))
    page.settled()
    check_form(page, name, pairs)
    runs_as_native(page, name, [f'{key}={value}' for key, value in pairs])

    page.driver.get(f'{base}{name}.html')
    page.wait_state('done', LOAD_SECONDS)
    typed = dict(pairs)
    for key, value in typed.items():
        field = page.driver.find_element(By.NAME, key)
        field.clear()
        field.send_keys(value)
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
        # The page's three scripts: the copy button's, the page's and the program's.
        check(made == [0, 3, 0, True], f'{pair} made elements or ran: {made}')


def console_page(page, name, over_http):
    expected = (ROOT / 'tests' / name / f'{name}.expected').read_bytes()

    def finished():
        """The page answers the closing pause itself: it ends with the
        result, exit 0, and holds its state."""
        page.wait_state('done', LOAD_SECONDS)
        actual = page.transcript()
        check(actual == expected, f'transcript differs from tests/{name}/{name}.expected:\n'
              f'  expected {expected!r}\n  found    {actual!r}')
        check(page.js("return document.getElementById('transcript').tagName") == 'PRE', 'the transcript is no <pre>')
        check(page.js('return document.body.dataset.exit') == '0', 'exit status is not 0')
        check(page.js("return document.getElementById('status').textContent") == 'Finished.', 'not "Finished."')
        check(not page.visible('errors'), 'something was written on standard error')
        check(page.visible('again'), 'no "Run it again" once ended')
        check_result(page, expected)
        page.holds('done')

    finished()
    check_form(page, name)
    if over_http:
        reloaded(page, lambda: page.click('again'))
        finished()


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
        check(label == f'page {number} of {len(pages)}', f'page label {label!r}')
        caption = page.js("return document.querySelector('figcaption').textContent")
        check(re.match(rf'page {number} of {len(pages)}, \d+ figures?$', caption.split('\n')[0]), f'caption {caption!r}')
        search = page.js('return location.search')
        check((f'page={number}' in search) == (number > 1), f'page {number} at the address {search!r}')
        check(page.js('return document.body.dataset.pages') == str(len(pages)), 'data-pages is not the page count')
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
            check(page.js("return document.activeElement.id") == 'screen', 'the canvas has not the focus')
            page.press_key(' ')
    page.wait_state('done', STEP_SECONDS)
    check(page.js('return document.body.dataset.exit') == '0', 'exit status is not 0')
    check(page.transcript() == expected_out, 'standard output changed at the end')
    check(page.visible('again'), 'no "Run it again" once ended')


# The index's topics.
def index_page(page):
    """The index groups every program of the catalogue, once, under its
    topic (the catalogue's last column), a line each: its page, what it
    shows and its worked example (explain=1); the topics in the order of
    their first program, each topic's programs in the catalogue's order; a
    newcomer is told to start at the first program of the first topic, with
    its example link."""
    wanted = {}
    for program in catalogue.programs():
        wanted.setdefault(program.topic, []).append([f'{program.name}.html', f'{program.name}.html?explain=1'])
    topics = page.js("""return [...document.querySelectorAll('main section[aria-labelledby^="topic-"]')].map(s =>
        [s.querySelector('h2').textContent, [...s.querySelectorAll('li')].map(li =>
            [[...li.querySelectorAll('a')].map(a => a.getAttribute('href')), li.textContent])])""")
    check([topic[0] for topic in topics] == list(wanted), f'the index\'s topics {[topic[0] for topic in topics]}')
    for heading, items in topics:
        listed = [links for links, _ in items]
        check(listed == wanted.get(heading), f'{heading}: the index links {listed}, not {wanted.get(heading)}')
    for _, items in topics:
        for links, text in items:
            check(len(text) > 40, f'{links[0]}: {text!r} says nothing of what it shows')
    start = page.js("const s = document.getElementById('start-heading').parentElement;"
                    "return [s.textContent, [...s.querySelectorAll('a')].map(a => a.getAttribute('href'))]")
    first = next(iter(wanted.values()))[0][1]
    check('Start here' in start[0] and start[1][:1] == [first], f'start: {start}, not at {first}')
    check(page.js('return document.title') == 'Residues and walks', 'the index has no title')


def set_screen(page, width, height):
    page.driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                                {'width': width, 'height': height, 'deviceScaleFactor': 2, 'mobile': width < 800})


def clear_screen(page):
    page.driver.execute_cdp_cmd('Emulation.clearDeviceMetricsOverride', {})


def first_wait(page, kind):
    """A console page's end, a gallery's first wait."""
    if kind == 'console':
        page.wait_state('done', LOAD_SECONDS)
    elif kind == 'gallery':
        page.wait_state('waiting', LOAD_SECONDS, page=1)


def finish(page, kind):
    """Answers every wait of the page with its button until the program has
    ended."""
    for _ in range(50):
        chromium.wait_until('a wait or the end', lambda: page.state() in ('waiting', 'done'), STEP_SECONDS)
        if page.state() == 'done':
            return
        before = page_number(page)
        page.click('next' if kind == 'gallery' else 'continue')
        chromium.wait_until('the wait answered', lambda: page.state() != 'waiting' or page_number(page) != before,
                            STEP_SECONDS)
    check(page.state() == 'done', 'the program has not ended after 50 waits')


def page_number(page):
    return page.js('return document.body.dataset.page')


def widths(page, base, programs):
    """At each width (device pixel ratio 2) no page is wider than the screen;
    every transcript line lies within it once wrapped, the last one too, and
    a gallery's canvas is shown smaller, its aspect and its pixels kept (the
    first page compared with its reference page at 320 px), smoothed when the
    screen has fewer pixels for it than it has, pixelated otherwise."""
    widest = {}
    pages = [('index', 'index', '')] + [(name, kind, '') for name, kind in programs]
    pages.append(('residues_133', 'console', '?n=1497'))  # the longest lines
    try:
        for width in WIDTHS:
            set_screen(page, width, 800)
            for name, kind, query in pages:
                where = f'{name}{query} at {width} px'
                page.driver.get(f'{base}{name}.html{query}')
                first_wait(page, kind)
                scroll = page.js('return document.documentElement.scrollWidth')
                widest[width] = max(widest.get(width, 0), scroll)
                check(scroll <= width, f'{where}: the page is {scroll} px wide')
                if kind == 'console':
                    lines = page.js("return [...document.querySelectorAll('#transcript .line')].map(l => "
                                    "{const r = l.getBoundingClientRect(); return [r.left, r.right, r.height, l.textContent]})")
                    check(lines, f'{where}: no transcript line')
                    outside = [line for line in lines if line[0] < 0 or line[1] > width or line[2] <= 0]
                    check(not outside, f'{where}: lines outside the screen: {outside[:3]}')
                    check(''.join(line[3] for line in lines).encode('utf-8') == page.transcript(),
                          f'{where}: the lines are not the transcript')
                if kind == 'gallery':
                    shown = page.js("const c = document.getElementById('screen');"
                                    "return [c.width, c.height, c.clientWidth, c.clientHeight, "
                                    "getComputedStyle(c).imageRendering]")
                    reference = references(name)[0]
                    native_width, native_height, expected = read_picture(reference)
                    check(shown[:2] == [native_width, native_height], f'{where}: canvas {shown}')
                    check(shown[2] <= width and abs(shown[3] - shown[2] * native_height / native_width) <= 1,
                          f'{where}: canvas shown {shown[2]} x {shown[3]}, not in its aspect')
                    # Fewer device pixels than the canvas has: smoothed, so that no line is dropped.
                    # The page learns its size from a resize observer, which may report after the
                    # first wait: its rendering is read again for at most 2 s.
                    reduced = shown[2] * 2 < native_width
                    wanted = 'auto' if reduced else 'pixelated'
                    deadline = time.monotonic() + 2
                    rendering = shown[4]
                    while rendering != wanted and time.monotonic() < deadline:
                        time.sleep(0.05)
                        rendering = page.js("return getComputedStyle(document.getElementById('screen')).imageRendering")
                    check(rendering == wanted, f'{where}: canvas shown {rendering}')
                    if width == WIDTHS[0]:
                        count, first = same_picture(expected, page.js(CANVAS_PICTURE), native_width)
                        check(count == 0, f'{where}: {count} pixels differ from {reference.name}: {first}')
    finally:
        clear_screen(page)
    return ', widest page ' + ', '.join(f'{widest[width]} px at {width}' for width in WIDTHS)


def press(page, key):
    """A key, or a modifier held down over one."""
    chain = ActionChains(page.driver)
    if isinstance(key, tuple):
        chain.key_down(key[0]).send_keys(key[1]).key_up(key[0])
    else:
        chain.send_keys(key)
    chain.perform()


def not_taken_after_end(page, target):
    """Once ended, a key is the browser's: not cancelled, nothing changes."""
    prevented = page.js(f"const e = new KeyboardEvent('keydown', {{key: 'x', bubbles: true, cancelable: true}});"
                        f"{target}.dispatchEvent(e); return e.defaultPrevented")
    check(prevented is False, 'a key is cancelled after the end')
    page.press_key('x')
    page.holds('done')


def console_keys(page, base, name):
    """No pause on a console page: it ends "Finished" without a key, and then
    no key is taken, Space and the browser's keys included (Space scrolls);
    Tab reaches the copy buttons (at 360 x 740, where the page scrolls)."""
    set_screen(page, 360, 740)
    try:
        no_pause(page, base, name)
    finally:
        clear_screen(page)


def no_pause(page, base, name):
    page.driver.get(f'{base}{name}.html')
    page.wait_state('done', LOAD_SECONDS)
    check(page.js('return document.body.dataset.exit') == '0', 'exit status is not 0')
    for key in BROWSER_KEYS:
        press(page, key)
        check(page.state() == 'done', f'{key!r} changed the state')
    for key in (' ', 'x', Keys.ENTER, Keys.ESCAPE):
        prevented = page.js(f"const e = new KeyboardEvent('keydown', {{key: {key!r}, bubbles: true, cancelable: true}});"
                            "document.dispatchEvent(e); return e.defaultPrevented")
        check(prevented is False, f'{key!r} is cancelled on a finished page')
    page.js('window.scrollTo(0, 0)')
    page.js('document.activeElement.blur()')
    page.press_key(' ')
    chromium.wait_until('Space scrolls', lambda: page.js('return window.scrollY') > 0, STEP_SECONDS)
    page.js('window.scrollTo(0, 0)')
    tabbed = []
    for _ in range(12):
        press(page, Keys.TAB)
        tabbed.append(page.js('return document.activeElement.id || document.activeElement.tagName'))
    check('copy-transcript' in tabbed and 'copy-link' in tabbed, f'Tab never reaches the copy buttons: {tabbed}')
    not_taken_after_end(page, 'document')


def gallery_keys(page, base, name):
    """The canvas has the focus and a ring; the browser's keys on it and keys
    elsewhere leave the wait; Tab leaves the canvas; a key from before the
    wait does not answer it; Next page and a letter on the canvas do; after
    the end no key is taken."""
    # Headless, the window never has the system's focus, without which no
    # element matches :focus.
    page.driver.execute_cdp_cmd('Emulation.setFocusEmulationEnabled', {'enabled': True})
    page.driver.get(f'{base}{name}.html')
    page.wait_state('waiting', LOAD_SECONDS, page=1)
    check(page.js('return document.body.dataset.pages') == '2', f'{name} has not two pages')
    focus = page.js("const c = document.getElementById('screen'); const s = getComputedStyle(c);"
                    "return [document.activeElement === c, c.tabIndex, s.outlineStyle, parseFloat(s.outlineWidth)]")
    check(focus[0] is True and focus[1] == 0 and focus[2] != 'none' and focus[3] >= 2,
          f'the canvas has not the focus with a ring: {focus}')
    for key in BROWSER_KEYS:
        press(page, key)
        check(page.state() == 'waiting' and page_number(page) == '1', f'{key!r} turned the page')
    page.holds('waiting')
    press(page, Keys.TAB)
    check(page.js("return document.activeElement.id") != 'screen', 'Tab stays on the canvas')
    page.js("document.activeElement.blur()")
    page.press_key('x')  # a key with the canvas unfocused
    page.holds('waiting')
    page.click('next')
    page.wait_state('waiting', STEP_SECONDS, page=2)
    check(page.js("return document.activeElement.id") == 'screen', 'the canvas lost the focus at page 2')
    # A key made on page 1 and dispatched at page 2 stands for one pressed
    # while the page was being drawn.
    page.driver.get(f'{base}{name}.html')
    page.wait_state('waiting', LOAD_SECONDS, page=1)
    page.js("window.earlyKey = new KeyboardEvent('keydown', {key: 'x', bubbles: true, cancelable: true})")
    page.click('next')
    page.wait_state('waiting', STEP_SECONDS, page=2)
    prevented = page.js("document.getElementById('screen').dispatchEvent(window.earlyKey);"
                        "return window.earlyKey.defaultPrevented")
    check(prevented is False, 'a key from before the wait was taken')
    page.holds('waiting')
    page.press_key('x')
    page.wait_state('done', STEP_SECONDS)
    not_taken_after_end(page, "document.getElementById('screen')")


def named_instance(page, base, name, pairs):
    """With values in the address, the heading, the title and the about text
    name them; without, the default's."""
    page.driver.get(f'{base}{name}.html')
    page.settled()
    said = page.js("return [document.getElementById('heading').textContent, document.title]")
    check(said[0] == name and said[1].startswith(name + ' '), f'the default page is headed {said}')
    check(not page.visible('own'), 'the default page says it runs an own instance')
    page.driver.get(address(base, name, pairs))
    page.settled()
    named = ', '.join(f'{key} = {value}' for key, value in pairs)
    said = page.js("return [document.getElementById('heading').textContent, document.title, "
                   "document.getElementById('own').textContent]")
    check(said[0] == f'{name}: {named}', f'heading {said[0]!r}')
    check(said[1].startswith(f'{name}: {named} '), f'title {said[1]!r}')
    check(page.visible('own') and 'your own instance' in said[2].lower() and named in said[2], f'about {said[2]!r}')


def control_characters(page, base):
    """A NUL or another control character in a name or a value is refused
    before the run with the native program's message for that byte: the
    native message for the same bytes, or, for a NUL (which no argument of a
    process can hold), the message for a printable byte in its place, which
    the program shows as it is, with the NUL's \\x00 there."""
    cases = [('primes_17_square', [('limit', '100\x00000')]),
             ('primes_17_square', [('limit\x00', '100')]),
             ('primes_17_square', [('a', '1' * 38 + '\x00' + '2' * 5)]),
             ('primes_17_square', [('x', '1'), ('a', '1\x002')]),
             ('primes_17_square', [('a', '17'), ('a', '1\x002')]),
             ('sqrt_tonelli', [('a', '1\x01')]),
             ('sqrt_tonelli', [('a', '\n10')]),
             ('sqrt_tonelli', [('p', '13\t')]),
             ('sqrt_tonelli', [('p', '1\x7f3')]),
             ('sqrt_tonelli', [('p', '13\u0085')]),
             ('sqrt_tonelli', [('a\x1b', '10')]),
             ('lattice_paths', [('m', '3\x00')])]
    for name, pairs in cases:
        arguments = [f'{key}={value}' for key, value in pairs]
        if any('\x00' in argument for argument in arguments):
            _, err, status = native(name, [argument.replace('\x00', '?') for argument in arguments])
            message = err.rstrip('\n').replace('?', '\\x00')
        else:
            _, err, status = native(name, arguments)
            message = err.rstrip('\n')
        check(status == 2, f'natively {arguments!r}: exit {status}, {message!r}')
        page.driver.get(address(base, name, pairs))
        try:
            refused(page, message)
        except Failure as failure:
            raise Failure(f'{name} {pairs!r}: {failure}')
    return f', {len(cases)} of them'


# The near misses of the rule for a gallery's waits, as keydown events on
# the focused canvas: (what, the event's fields, whether it answers). A key
# held down (repeat), one with Control, Alt or Meta, or one being composed
# is not deliberate; Shift is part of a printable key; Escape and Enter are
# deliberate; Tab, a lone modifier and a named key stay the browser's. Each
# refused key is followed by a taken one, so that a canvas that takes no key
# at all fails too.
WAIT_KEYS = [('a held-down x', {'key': 'x', 'repeat': True}, False),
             ('Escape', {'key': 'Escape'}, True),
             ('Control with x', {'key': 'x', 'ctrlKey': True}, False),
             ('Shift with X', {'key': 'X', 'shiftKey': True}, True),
             ('Alt with x', {'key': 'x', 'altKey': True}, False),
             ('Enter', {'key': 'Enter'}, True),
             ('Meta with x', {'key': 'x', 'metaKey': True}, False),
             ('a held-down Escape', {'key': 'Escape', 'repeat': True}, False),
             ('Control with Escape', {'key': 'Escape', 'ctrlKey': True}, False),
             ('an x being composed', {'key': 'x', 'isComposing': True}, False),
             ('Tab', {'key': 'Tab'}, False),
             ('a lone Shift', {'key': 'Shift', 'shiftKey': True}, False),
             ('Escape held with Alt', {'key': 'Escape', 'altKey': True}, False),
             ('Space', {'key': ' '}, True)]


def wait_key_near_misses(page, base):
    """Each near miss of the waits' rule leaves the page; each deliberate key
    turns it, not cancelled for the browser when refused, cancelled when
    taken."""
    name, pairs = 'self_avoiding_walks', [('k', '7')]
    page.driver.execute_cdp_cmd('Emulation.setFocusEmulationEnabled', {'enabled': True})
    page.driver.get(address(base, name, pairs))
    page.wait_state('waiting', LOAD_SECONDS, page=1)
    taken = sum(answers for _, _, answers in WAIT_KEYS)
    check(int(page.js('return document.body.dataset.pages')) > taken, f'{name} k=7 has no {taken + 1} pages')
    number = 1
    for what, fields, answers in WAIT_KEYS:
        prevented = page.js("const e = new KeyboardEvent('keydown', Object.assign({bubbles: true, cancelable: true}, "
                            "arguments[0])); document.getElementById('screen').dispatchEvent(e); "
                            "return e.defaultPrevented", fields)
        if answers:
            number += 1
            check(prevented is True, f'{what} is not taken')
            page.wait_state('waiting', STEP_SECONDS, page=number)
        else:
            check(prevented is False, f'{what} is cancelled')
            page.holds('waiting')
            check(page_number(page) == str(number), f'{what} turned page {number}')
    return f', {len(WAIT_KEYS)} keys'


def explain_values(page, base):
    """Only explain=1 explains: explain=0, explain=yes and the other near
    misses run the plain program, with the switch off and no explanation;
    explain is never handed to the program as a parameter."""
    name = 'sqrt_tonelli'
    plain, _, _ = native(name, [])
    for value in ('0', 'yes', '', '01', '1 ', 'true', 'on', '2', 'one'):
        page.driver.get(f'{base}{name}.html?explain={urllib.parse.quote(value)}')
        page.wait_state('done', LOAD_SECONDS)
        said = page.js("return [document.body.dataset.exit, document.querySelectorAll('#transcript .explanation').length,"
                       "document.getElementById('explain').checked]")
        check(said == ['0', 0, False], f'explain={value!r}: exit, explanations, switch {said}')
        check(page.transcript() == plain, f'explain={value!r}: the transcript is not the plain one')
    page.driver.get(f'{base}{name}.html?explain=1')
    page.wait_state('done', LOAD_SECONDS)
    check(page.js("return document.querySelectorAll('#transcript .explanation').length") > 0, 'explain=1 explains nothing')
    page.driver.get(f'{base}lattice_paths.html?explain=yes')
    page.wait_state('waiting', LOAD_SECONDS, page=1)
    check(not page.visible('caption'), 'a gallery captioned with explain=yes')
    return ', 9 values besides 1'


def each_control_character(page, base):
    """Each control character, C0 (but NUL, tried apart), DEL and C1, in a
    value: refused with the native program's message for the same bytes,
    the character shown by its code."""
    name = 'sqrt_tonelli'
    codes = [*range(0x01, 0x20), 0x7f, *range(0x80, 0xa0)]
    for code in codes:
        value = '1' + chr(code) + '0'
        _, err, status = native(name, [f'a={value}'])
        message = err.rstrip('\n')
        shown = ''.join(f'\\x{byte:02X}' for byte in chr(code).encode('utf-8'))
        check(status == 2 and shown in message, f'natively U+{code:04X}: exit {status}, {message!r}')
        page.driver.get(address(base, name, [('a', value)]))
        try:
            refused(page, message)
        except Failure as failure:
            raise Failure(f'U+{code:04X}: {failure}')
    return f', {len(codes)} of them'


def first_screen(page, base, programs):
    """A refusal's message stands beside the field at fault, inside the
    first screen at 1280 x 657 without scrolling; the field is marked
    (aria-invalid, its own border) and focused."""
    set_screen(page, *FIRST_SCREEN)
    try:
        for name, _kind in programs:
            names = [p.name for p in native_parameters(name)]
            status, message, arguments = next(
                case for case in table_cases(name)
                if case[0] == 2 and as_pairs(case[2], names) and re.match(rf'{name}: ({"|".join(names)}) = ', case[1]))
            field = re.match(rf'{name}: (\w+) = ', message).group(1)
            page.driver.get(address(base, name, as_pairs(arguments, names)))
            refused(page, message)
            seen = page.js("""
                const field = document.getElementById('field-' + arguments[0]);
                const errors = document.getElementById('errors');
                const other = [...document.querySelectorAll('#fields input')].find(i => i !== field);
                const box = e => { const r = e.getBoundingClientRect(); return [r.top, r.bottom, r.left, r.right]; };
                return {field: box(field), errors: box(errors), scrolled: window.scrollY,
                        invalid: field.getAttribute('aria-invalid'), focused: document.activeElement === field,
                        beside: field.parentElement.contains(errors),
                        marked: !other || getComputedStyle(field).borderTopColor !== getComputedStyle(other).borderTopColor
                                && getComputedStyle(other).borderTopWidth !== getComputedStyle(field).borderTopWidth,
                        described: field.getAttribute('aria-describedby')}""", field)
            where = f'{name} ({message})'
            check(seen['scrolled'] == 0, f'{where}: the page scrolled')
            for box in ('field', 'errors'):
                top, bottom, left, right = seen[box]
                check(0 <= top and bottom <= FIRST_SCREEN[1] and 0 <= left and right <= FIRST_SCREEN[0],
                      f'{where}: the {box} lies at {seen[box]}, outside the first screen')
            check(seen['invalid'] == 'true' and seen['focused'] and seen['beside'] and seen['marked']
                  and seen['described'] == 'errors refusal', f'{where}: the field is not marked: {seen}')
    finally:
        clear_screen(page)


def typed_unchanged(page, base):
    """What is typed in the form reaches the check as typed: the refusal is
    the native program's for the same text, and the form keeps it."""
    name = 'sqrt_tonelli'
    for typed in ('0x1F', '1,5', ' 7', '7 ', '+7', '1e3', '٣'):
        page.driver.get(f'{base}{name}.html')
        page.wait_state('done', LOAD_SECONDS)
        field = page.driver.find_element(By.NAME, 'a')
        field.clear()
        field.send_keys(typed)
        submitted = [(f[0], f[1]) for f in form_fields(page)]
        check(dict(submitted)['a'] == typed, f'the field holds {dict(submitted)["a"]!r} after typing {typed!r}')
        page.click('run')
        wait_address(page, '?' + urllib.parse.urlencode(submitted))
        _, err, status = native(name, [f'{key}={value}' for key, value in submitted])
        check(status == 2, f'natively {typed!r} exit {status}')
        refused(page, err.rstrip('\n'))
        check(dict((f[0], f[1]) for f in form_fields(page))['a'] == typed, f'the form lost {typed!r}')


def languages(page, base, programs):
    """English for the site's words, French for what the programs print; one
    h1, then sections with headings, every part in a landmark; a message for
    a browser without scripts."""
    for name, kind in [('index', 'index')] + programs:
        page.driver.get(f'{base}{name}.html')
        first_wait(page, kind)
        seen = page.js("""
            const lang = id => { const e = document.getElementById(id); return e ? e.lang : null; };
            return {html: document.documentElement.lang, transcript: lang('transcript'), errors: lang('errors'),
                    h1: document.querySelectorAll('h1').length, h2: document.querySelectorAll('main section > h2').length,
                    sections: document.querySelectorAll('main section').length,
                    noscript: [...document.querySelectorAll('noscript')].map(n => n.textContent).join(''),
                    meanings: [...document.querySelectorAll('#fields label span')].map(s => s.lang),
                    landmarks: [...document.body.children].filter(e => !['HEADER', 'MAIN', 'FOOTER', 'SCRIPT']
                                                                         .includes(e.tagName)).map(e => e.tagName)}""")
        where = f'{name}:'
        check(seen['html'] == 'en' and seen['h1'] == 1 and not seen['landmarks'], f'{where} {seen}')
        if kind != 'index':
            check(seen['transcript'] == 'fr' and seen['errors'] == 'fr', f'{where} transcript and errors {seen}')
            check(seen['h2'] == seen['sections'] >= 3, f'{where} sections and headings {seen}')
            check('JavaScript' in seen['noscript'], f'{where} no message without scripts: {seen["noscript"]!r}')
            # The fields' meanings are in the page's English, with no language of their own.
            check(seen['meanings'] and all(lang == '' for lang in seen['meanings']), f'{where} meanings {seen}')


def dark_scheme(page, base, programs):
    """With the system's dark scheme the page is dark, its text light, and a
    gallery's canvas keeps its pixels."""
    def luminance(colour):
        r, g, b = (int(x) / 255 for x in re.findall(r'[\d.]+', colour)[:3])
        return 0.2126 * r + 0.7152 * g + 0.0722 * b
    page.driver.execute_cdp_cmd('Emulation.setEmulatedMedia',
                                {'features': [{'name': 'prefers-color-scheme', 'value': 'dark'}]})
    try:
        for name, kind in [('index', 'index')] + programs:
            page.driver.get(f'{base}{name}.html')
            first_wait(page, kind)
            colours = page.js("const s = getComputedStyle(document.body); return [s.backgroundColor, s.color]")
            check(luminance(colours[0]) < 0.15 and luminance(colours[1]) > 0.7, f'{name}: dark scheme {colours}')
            if kind == 'gallery':
                width, _, expected = read_picture(references(name)[0])
                count, first = same_picture(expected, page.js(CANVAS_PICTURE), width)
                check(count == 0, f'{name}: {count} pixels differ in the dark scheme: {first}')
            found = axe_violations(page)
            check(not found, f'{name} in the dark scheme: axe-core finds {found}')
    finally:
        page.driver.execute_cdp_cmd('Emulation.setEmulatedMedia', {'features': []})


AXE = {}


def axe_violations(page):
    """axe-core's violations on the page as it stands, of any impact."""
    if 'script' not in AXE:
        run = subprocess.run([str(ROOT / 'scripts' / 'axe.sh')], capture_output=True, text=True, timeout=AXE_SECONDS)
        check(run.returncode == 0, f'scripts/axe.sh: {run.stderr.strip()}')
        AXE['script'] = pathlib.Path(run.stdout.strip()).read_text(encoding='utf-8')
    if not page.js('return typeof axe !== "undefined"'):
        page.js(AXE['script'])
    return page.driver.execute_async_script("""
        const done = arguments[arguments.length - 1];
        axe.run(document, {resultTypes: ['violations']})
           .then(r => done(r.violations.map(v => `${v.id} (${v.impact}): ${v.nodes.map(n => n.target.join(' ')).join(', ')}`)))
           .catch(e => done(['axe failed: ' + e]));""")


def accessibility(page, base, programs):
    """axe-core reports no violation on any page, loaded and finished, nor on
    a refused instance, an explained one or a gallery at another size."""
    pages = [('index', 'index', '')] + [(name, kind, '') for name, kind in programs]
    pages += [('sqrt_tonelli', 'console', '?a=10&p=12'), ('sqrt_tonelli', 'console', '?explain=1'),
              ('euler_jacobi_census', 'console', '?explain=1'), ('self_avoiding_walks', 'gallery', '?page=99'),
              ('lattice_paths', 'gallery', '?m=5&n=5&explain=1'), ('self_avoiding_walks', 'gallery', '?k=0')]
    found = []
    for name, kind, query in pages:
        page.driver.get(f'{base}{name}.html{query}')
        if kind != 'index':
            chromium.wait_until(f'{name}{query} settled', lambda: page.state() in ('waiting', 'done'), LOAD_SECONDS)
        found += [f'{name}{query} loaded: {v}' for v in axe_violations(page)]
        if kind != 'index' and page.state() != 'done':
            finish(page, kind)
            found += [f'{name}{query} finished: {v}' for v in axe_violations(page)]
    check(not found, 'axe-core finds:\n  ' + '\n  '.join(found))
    return f', {len(pages)} pages'


def self_avoiding_walks_count(k):
    """The k-step self-avoiding walks on the square lattice whose first step
    is up, by a depth-first search of their own."""
    def extend(point, seen, left):
        if left == 0:
            return 1
        total = 0
        for dx, dy in ((1, 0), (0, 1), (-1, 0), (0, -1)):
            step = (point[0] + dx, point[1] + dy)
            if step not in seen:
                seen.add(step)
                total += extend(step, seen, left - 1)
                seen.remove(step)
        return total
    return extend((0, 1), {(0, 0), (0, 1)}, k - 1)


# 8-connected groups of ink among the pixels (x, y) that inside admits, in a
# picture of width x height, and whether one lies on its outermost rows and
# columns: the figures of a page, counted by both pixel checks.
INK_GROUPS = '''
function inkGroups(width, height, ink, inside) {
  const seen = new Uint8Array(width * height);
  const stack = new Int32Array(width * height);
  let groups = 0, border = false;
  for (let i = 0; i < width * height; ++i) {
    if (seen[i] || !inside(i % width, (i - i % width) / width) || !ink(i)) continue;
    ++groups;
    let top = 0;
    stack[top++] = i;
    seen[i] = 1;
    while (top > 0) {
      const j = stack[--top], x = j % width, y = (j - x) / width;
      if (x === 0 || y === 0 || x === width - 1 || y === height - 1) border = true;
      for (let dy = -1; dy <= 1; ++dy)
        for (let dx = -1; dx <= 1; ++dx) {
          const nx = x + dx, ny = y + dy, k = ny * width + nx;
          if (inside(nx, ny) && !seen[k] && ink(k)) {
            seen[k] = 1;
            stack[top++] = k;
          }
        }
    }
  }
  return [groups, border];
}
'''

# The figures on the canvas: groups of non-white pixels, and whether any lies
# on the outermost rows and columns.
CANVAS_FIGURES = INK_GROUPS + '''
const canvas = document.getElementById('screen');
const width = canvas.width, height = canvas.height;
const data = canvas.getContext('2d').getImageData(0, 0, width, height).data;
const ink = i => !(data[4 * i] === 255 && data[4 * i + 1] === 255 && data[4 * i + 2] === 255 && data[4 * i + 3] === 255);
return inkGroups(width, height, ink, (x, y) => x >= 0 && y >= 0 && x < width && y < height);
'''


def gallery_sizes(page, base):
    """Each size's pages, as the program counts them, hold on the canvas the
    figures expected, every page said in words (label, figure count, the
    canvas's text alternative), no figure on the border."""
    sizes = [('lattice_paths', [('m', '1'), ('n', '1')], 2), ('lattice_paths', [('m', '3'), ('n', '5')], math.comb(8, 3)),
             ('lattice_paths', [('m', '5'), ('n', '5')], math.comb(10, 5)), ('lattice_paths', [('n', '3'), ('m', '7')],
                                                                               math.comb(10, 3))]
    # Half-default sizes: one of m and n given or equal to the default, the other not.
    sizes += [('lattice_paths', [('m', '4'), ('n', '3')], math.comb(7, 3)), ('lattice_paths', [('n', '3')], math.comb(7, 3)),
              ('lattice_paths', [('m', '6')], math.comb(10, 4))]
    sizes += [('self_avoiding_walks', [('k', str(k))], self_avoiding_walks_count(k)) for k in range(1, 8)]
    report = []
    for name, pairs, expected in sizes:
        page.driver.get(address(base, name, pairs))
        page.wait_state('waiting', LOAD_SECONDS, page=1)
        pages = int(page.js('return document.body.dataset.pages'))
        counted = 0
        for number in range(1, pages + 1):
            where = f'{name} {pairs} page {number}'
            page.wait_state('waiting', STEP_SECONDS, page=number)
            groups, border = page.js(CANVAS_FIGURES)
            said = page.js("return [document.getElementById('page-number').textContent, "
                           "document.getElementById('figures').textContent, "
                           "document.getElementById('screen').getAttribute('aria-label'), document.body.dataset.pages]")
            figures = f'{groups} figure' + ('s' if groups != 1 else '')
            check(said[0] == f'page {number} of {pages}' and said[3] == str(pages), f'{where}: {said}')
            check(figures in said[1] and f'page {number} of {pages}: {figures}' in said[2], f'{where}: {said}')
            check(groups > 0 and not border, f'{where}: {groups} figures, one on the border: {border}')
            counted += groups
            page.click('next')
        page.wait_state('done', STEP_SECONDS)
        check(counted == expected, f'{name} {pairs}: {counted} figures on {pages} pages, expected {expected}')
        report.append(f'{"".join(v for _, v in pairs)}: {counted} in {pages}')
    return ', ' + '; '.join(report)


def gallery_form(page, base, name):
    """A gallery's form holds its sizes; a size typed there is drawn."""
    page.driver.get(f'{base}{name}.html')
    page.wait_state('waiting', LOAD_SECONDS, page=1)
    check_form(page, name)
    parameters = native_parameters(name)
    for parameter in parameters:
        field = page.driver.find_element(By.NAME, parameter.name)
        field.clear()
        field.send_keys(parameter.least)
    page.holds('waiting')
    submitted = [(f[0], f[1]) for f in form_fields(page)]
    page.click('run')
    wait_address(page, '?' + urllib.parse.urlencode(submitted))
    page.wait_state('waiting', LOAD_SECONDS, page=1)
    check_form(page, name, submitted)
    groups, _ = page.js(CANVAS_FIGURES)
    check(groups >= 1 and page.js('return document.body.dataset.pages') == '1', f'{submitted}: {groups} figures')


def go_to_page(page, base):
    """The control goes to a later page by turning the pages, to an earlier
    one by drawing them again, and refuses what is no page; the address's
    page=N opens at page N; the default's pages keep their pixels."""
    name = 'self_avoiding_walks'

    def go(text):
        field = page.driver.find_element(By.ID, 'goto')
        field.clear()
        field.send_keys(text)
        page.click('go')

    page.driver.get(address(base, name, [('k', '7')]))
    page.wait_state('waiting', LOAD_SECONDS, page=1)
    pages = int(page.js('return document.body.dataset.pages'))
    check(pages >= 5, f'k = 7 has {pages} pages')
    go('4')
    page.wait_state('waiting', STEP_SECONDS, page=4)
    go('2')
    wait_address(page, '?k=7&page=2')
    page.wait_state('waiting', LOAD_SECONDS, page=2)
    for wrong in ('0', str(pages + 1), 'x', '2.5', ''):
        go(wrong)
        time.sleep(0.1)
        seen = page.js("const g = document.getElementById('goto'); return [g.getAttribute('aria-invalid'), "
                       "document.getElementById('goto-note').hidden, document.body.dataset.page, location.search]")
        check(seen == ['true', False, '2', '?k=7&page=2'], f'going to page {wrong!r}: {seen}')
    page.driver.get(f'{base}{name}.html?page=2')
    page.wait_state('waiting', LOAD_SECONDS, page=2)
    width, _, expected = read_picture(references(name)[1])
    count, first = same_picture(expected, page.js(CANVAS_PICTURE), width)
    check(count == 0, f'{name}.html?page=2: {count} pixels differ from its page 2: {first}')


def explanation_prefix(name):
    """The mark that begins each explanation line, as the native program gives it (--parameters)."""
    try:
        return catalogue.descriptor(native_program(name)).explanation
    except catalogue.Malformed as error:
        raise Failure(str(error))


def native_explained(name, arguments):
    """The native program's standard output with --explain; a gallery's under
    SDL's dummy driver with each wait answered by the key-press shim."""
    program = native_program(name)
    environment = None
    if catalogue.descriptor(program).kind == 'gallery':
        shim = ROOT / 'build' / 'release' / 'tests' / 'window' / 'libkey_presses.so'
        check(shim.is_file(), f'{shim} is missing: the release workflow builds it')
        environment = {'SDL_VIDEODRIVER': 'dummy', 'LD_PRELOAD': str(shim), 'PATH': '/usr/bin:/bin'}
    run = subprocess.run([str(program), '--explain', *arguments], stdin=subprocess.DEVNULL, capture_output=True,
                         timeout=NATIVE_SECONDS, env=environment)
    check(run.returncode == 0, f'natively {name} --explain {arguments}: exit {run.returncode}')
    return run.stdout.decode('utf-8')


def explained_text(page, prefix):
    """The page's transcript with its explanations put back where --explain
    prints them: an explanation element's lines (data-text) right after the
    transcript line it stands under (the transcript's text, split into lines,
    has one line per line element, and a last empty one after a final line
    break). Each explanation element holds its explanation as text."""
    children = page.js("return [...document.querySelectorAll('#transcript .line, #transcript .explanation[data-text]')]"
                       ".map(e => e.classList.contains('explanation') ? [true, e.dataset.text, e.textContent] : [false, '', ''])")
    lines = page.transcript().decode('utf-8').split('\n')
    check(all(text.strip() for is_note, _, text in children if is_note), 'an explanation element holds no text')
    seen, inserted = 0, 0
    for is_note, text, _ in children:
        if is_note:
            for line in text.split('\n'):
                lines.insert(seen + inserted, prefix + line)
                inserted += 1
        else:
            seen += 1
    return '\n'.join(lines)


def explained(page, base, programs):
    """With explain=1 each console page's transcript text is its expected
    file, and its explanations stand each under its line, as --explain prints
    them, in a style of their own; a copy of the transcript gives its bytes."""
    with_explanations = raised = folds = 0
    for name, kind in programs:
        if kind != 'console':
            continue
        expected = (ROOT / 'tests' / name / f'{name}.expected').read_bytes()
        page.driver.get(f'{base}{name}.html?explain=1')
        page.wait_state('done', LOAD_SECONDS)
        check(page.transcript() == expected, f'{name}: the transcript with explain=1 is not {name}.expected')
        check(page.js("return document.getElementById('explain').checked") is True, f'{name}: the switch is off')
        native_out = native_explained(name, [])
        shown = explained_text(page, explanation_prefix(name))
        check(shown == native_out, f'{name}: explained page\n  {shown!r}\n  native {native_out!r}')
        # One element for the explanation lines that follow a line.
        count = page.js("return document.querySelectorAll('#transcript .explanation[data-text]').length")
        mark = re.escape(explanation_prefix(name))
        runs = len(re.findall(f'(?:^|\n)(?!{mark}).*\n{mark}', native_out))
        check(count == runs, f'{name}: {count} explanation elements, {runs} lines explained')
        if count:
            with_explanations += 1
            style = page.js("""
                const note = getComputedStyle(document.querySelector('#transcript .explanation[data-text]'));
                const line = getComputedStyle(document.querySelector('#transcript .line'));
                return [note.fontFamily, parseFloat(note.fontSize), parseFloat(line.fontSize), parseFloat(note.marginLeft),
                        document.querySelector('#transcript .explanation').lang]""")
            check('mono' not in style[0] and style[1] < style[2] and style[3] > 0 and style[4] == 'en',
                  f'{name}: explanations not in a style of their own: {style}')
            found_in_page(page, name)
            check(page.visible('method') and page.js("return document.getElementById('method').textContent.length") > 40,
                  f'{name}: no summary of the method before the steps')
            folds += folded(page, name)
            raised += page.js("return document.querySelectorAll('#transcript .explanation sup').length")
            stated_once(page, name)
        copied = page.js(COPY_TRANSCRIPT)
        check(copied.encode('utf-8') == expected, f'{name}: a copy gives {copied!r}')
        check(copy_button(page).encode('utf-8') == expected, f'{name}: Copy transcript gives another text')
    check(with_explanations > 0, 'no console program explains a step')
    check(raised > 0, 'no exponent raised in any explanation')
    return f', {with_explanations} programs with explanations, {raised} exponents raised, {folds} groups folded'


# The phrases an explanation states once: a clause (up to a full stop, a
# colon or a semicolon) of 24 characters or more without a digit.
CLAUSE_SPLIT = r'(?<=[.:;])\s+'


def found_in_page(page, name):
    """The first explanation's words are found by the browser's find in page,
    in an explanation."""
    words = page.js("return document.querySelector('#transcript .explanation[data-text]').textContent")
    phrase = max(re.split(r'[0-9^()≡−=/]+', words), key=len).strip()
    check(len(phrase) >= 8, f'{name}: no phrase to find in {words!r}')
    found = page.js("getSelection().removeAllRanges(); const found = window.find(arguments[0], true);"
                    "const node = getSelection().anchorNode;"
                    "return [found, !!(node && node.parentElement.closest('.explanation'))]", phrase)
    check(found == [True, True], f'{name}: find in page does not find {phrase!r} in an explanation: {found}')


def folded(page, name):
    """The first lines stand open; past them the lines come in <details>
    groups, folded."""
    lines = page.js("return document.querySelectorAll('#transcript .line').length")
    groups = page.js("return [...document.querySelectorAll('#transcript details.steps')].map(d => "
                     "[d.open, d.querySelectorAll('.line').length, d.querySelector('summary').textContent])")
    first = page.js("return [...document.getElementById('transcript').children].filter(e => e.matches('.line')).length")
    check(first == min(lines, 24), f'{name}: {first} lines before the folds, of {lines}')
    check(sum(group[1] for group in groups) == lines - first and all(not group[0] for group in groups),
          f'{name}: the groups {groups} of {lines} lines')
    return len(groups)


def stated_once(page, name):
    """No rule is shown twice: a clause without a digit, of 24 characters or
    more, stands in one explanation at most."""
    texts = page.js("return [...document.querySelectorAll('#transcript .explanation[data-text]')].map(e => e.textContent)")
    seen = {}
    for number, text in enumerate(texts):
        for clause in re.split(CLAUSE_SPLIT, text):
            if len(clause) >= 24 and not re.search('[0-9]', clause):
                check(clause not in seen, f'{name}: {clause!r} in explanations {seen.get(clause)} and {number}')
                seen[clause] = number


def copy_button(page):
    """The text that the Copy transcript button hands the clipboard."""
    page.js("window.copied = null; navigator.clipboard.writeText = text => { window.copied = text; return Promise.resolve(); };"
            "document.getElementById('copy-transcript').click()")
    return page.js('return window.copied')


COPY_TRANSCRIPT = """
const t = document.getElementById('transcript');
const range = document.createRange();
range.selectNodeContents(t);
const selection = document.getSelection();
selection.removeAllRanges();
selection.addRange(range);
const data = new DataTransfer();
t.dispatchEvent(new ClipboardEvent('copy', {clipboardData: data, bubbles: true, cancelable: true}));
selection.removeAllRanges();
return data.getData('text/plain');
"""


def explain_switch(page, base):
    """The switch runs the instance typed in the form (a = 2, p = 7 typed on
    the page of a = 10, p = 13), with --explain and without; a refused
    instance shows its refusal alone; a wrapped transcript copies as its
    bytes."""
    name, pairs = 'sqrt_tonelli', [('a', '2'), ('p', '7')]
    arguments = [f'{key}={value}' for key, value in pairs]
    plain, _, _ = native(name, arguments)
    explained_out = native_explained(name, arguments)
    page.driver.get(address(base, name, [('a', '10'), ('p', '13')]))
    page.wait_state('done', LOAD_SECONDS)
    for key, value in pairs:
        field = page.driver.find_element(By.NAME, key)
        field.clear()
        field.send_keys(value)
    page.click('explain')
    wait_address(page, '?a=2&p=7&explain=1')
    page.wait_state('done', LOAD_SECONDS)
    check_form(page, name, pairs)
    check(page.transcript() == plain, 'the explained transcript differs from the plain one')
    check(explained_text(page, explanation_prefix(name)) == explained_out, 'the explanations differ from --explain\'s')
    page.click('explain')
    wait_address(page, '?a=2&p=7')
    page.wait_state('done', LOAD_SECONDS)
    check(page.transcript() == plain, 'the transcript after switching off differs')
    check(page.js("return document.querySelectorAll('#transcript .explanation').length") == 0, 'explanations left')

    _, err, _ = native(name, ['p=12'])
    page.driver.get(f'{base}{name}.html?p=12&explain=1')
    refused(page, err.rstrip('\n'))
    check(page.js("return document.querySelectorAll('.explanation').length") == 0, 'a refusal with explanations')

    set_screen(page, WIDTHS[0], 800)
    try:
        page.driver.get(f'{base}residues_133.html?n=1497')
        page.wait_state('done', LOAD_SECONDS)
        out, _, _ = native('residues_133', ['n=1497'])
        check(page.js(COPY_TRANSCRIPT).encode('utf-8') == out, 'a copy of the wrapped transcript differs')
    finally:
        clear_screen(page)


def explained_galleries(page, base):
    """With explain=1 each page's explanation stands under the canvas as its
    caption: the pages' captions are --explain's lines, in order; the
    standard output stays the program's; without it there is no caption."""
    for name, pairs in (('lattice_paths', [('m', '3'), ('n', '5')]), ('self_avoiding_walks', [])):
        arguments = [f'{key}={value}' for key, value in pairs]
        native_out = native_explained(name, arguments)
        prefix = explanation_prefix(name)
        lines = [line[len(prefix):] for line in native_out.split('\n') if line.startswith(prefix)]
        # The output may end on an explanation, that of the gallery's last line.
        plain = '\n'.join(line for line in native_out.split('\n') if not line.startswith(prefix))
        page.driver.get(address(base, name, pairs + [('explain', '1')]))
        captions = []
        page.wait_state('waiting', LOAD_SECONDS, page=1)
        pages = int(page.js('return document.body.dataset.pages'))
        for number in range(1, pages + 1):
            page.wait_state('waiting', STEP_SECONDS, page=number)
            caption = page.js("const c = document.getElementById('caption'); return c.hidden ? '' : c.textContent")
            check(caption, f'{name} page {number}: no caption')
            captions.append(caption)
            page.click('next')
        page.wait_state('done', STEP_SECONDS)
        check(' '.join(captions) == ' '.join(lines), f'{name}: captions {captions!r}, --explain {lines!r}')
        check(page.transcript() == plain.encode('utf-8'), f'{name}: output {page.transcript()!r}, native {plain!r}')
        page.driver.get(address(base, name, pairs))
        page.wait_state('waiting', LOAD_SECONDS, page=1)
        check(not page.visible('caption'), f'{name}: a caption without explain=1')


# The figures on the canvas as the screen shows it: a screenshot of its
# content box (arguments[0], a PNG in base64), a pixel of ink where its
# darkest channel is below INK, 8-connected groups counted off its
# outermost device pixel.
DISPLAYED_FIGURES = INK_GROUPS + '''
const done = arguments[arguments.length - 1];
const bytes = Uint8Array.from(atob(arguments[0]), c => c.charCodeAt(0));
createImageBitmap(new Blob([bytes], {type: 'image/png'})).then(picture => {
  const width = picture.width, height = picture.height;
  const canvas = document.createElement('canvas');
  canvas.width = width;
  canvas.height = height;
  const context = canvas.getContext('2d');
  context.drawImage(picture, 0, 0);
  const data = context.getImageData(0, 0, width, height).data;
  const ink = i => Math.min(data[4 * i], data[4 * i + 1], data[4 * i + 2]) < 192;
  const inside = (x, y) => x > 0 && y > 0 && x < width - 1 && y < height - 1;
  done([inkGroups(width, height, ink, inside)[0], width, height]);
}, error => done(['failed: ' + error]));
'''


def displayed_figures(page, base):
    """At a device pixel ratio of 2, 320 and 360 px wide, the canvas as the
    screen shows it (smaller than its pixels) holds each figure drawn, whole:
    as many groups of ink as the canvas's own pixels."""
    sizes = [('lattice_paths', []), ('self_avoiding_walks', []), ('lattice_paths', [('m', '5'), ('n', '5')]),
             ('self_avoiding_walks', [('k', '7')])]
    report = []
    try:
        for width in (320, 360):
            set_screen(page, width, 800)
            for name, pairs in sizes:
                page.driver.get(address(base, name, pairs))
                page.wait_state('waiting', LOAD_SECONDS, page=1)
                drawn, _ = page.js(CANVAS_FIGURES)
                box = page.js("const c = document.getElementById('screen'); c.scrollIntoView();"
                              "const r = c.getBoundingClientRect();"
                              "return {x: r.left + c.clientLeft + scrollX, y: r.top + c.clientTop + scrollY,"
                              "width: c.clientWidth, height: c.clientHeight, scale: 1}")
                shot = page.driver.execute_cdp_cmd('Page.captureScreenshot', {'format': 'png', 'clip': box,
                                                                             'captureBeyondViewport': True})
                shown = page.driver.execute_async_script(DISPLAYED_FIGURES, shot['data'])
                where = f'{name} {pairs} at {width} px'
                check(isinstance(shown[0], int) and shown[1] < 800, f'{where}: the canvas shown as {shown}')
                check(shown[0] == drawn, f'{where}: {shown[0]} figures on the screen ({shown[1]} x {shown[2]}), '
                      f'{drawn} drawn')
                report.append(f'{drawn} at {width}')
    finally:
        clear_screen(page)
    return ', ' + ', '.join(report)


def answer_first(page, base, programs):
    """At 360 x 740, the result stands in the first screen, before the form;
    a name stays with its value in a heading and a transcript line; a very
    long value is shortened in the heading; a gallery's refused page= is
    said in the first screen, in a live region."""
    set_screen(page, 360, 740)
    try:
        pages = [f'{name}.html' for name, kind in programs if kind == 'console']
        pages += ['sqrt_tonelli.html?explain=1', 'euler_jacobi_census.html?explain=1']
        for where in pages:
            page.driver.get(base + where)
            page.wait_state('done', LOAD_SECONDS)
            seen = page.js("""const r = document.getElementById('result').getBoundingClientRect();
                const form = document.getElementById('instance');
                return [r.top, r.bottom, scrollY, !!(document.getElementById('answer').compareDocumentPosition(form)
                        & Node.DOCUMENT_POSITION_FOLLOWING), document.getElementById('result').textContent]""")
            check(seen[0] >= 0 and seen[1] <= 740 and seen[2] == 0 and seen[3] and seen[4],
                  f'{where}: the result at {seen[:2]}, before the form {seen[3]}: {seen[4]!r}')
        for where in ('sqrt_tonelli.html?a=10&p=13', 'residues_133.html?n=1497', 'sqrt_halving_small.html'):
            page.driver.get(base + where)
            page.wait_state('done', LOAD_SECONDS)
            broken = page.js("return [...document.querySelectorAll('#heading .pair, #transcript .pair')]"
                             ".filter(p => p.getClientRects().length !== 1).map(p => p.textContent)")
            pairs = page.js("return document.querySelectorAll('.pair').length")
            check(pairs > 0 and not broken, f'{where}: {pairs} names with values, split: {broken}')
        page.driver.get(f'{base}sqrt_tonelli.html?a={"7" * 5000}')
        page.wait_state('done', LOAD_SECONDS)
        heading = page.js("const h = document.getElementById('heading'); return [h.textContent, h.getBoundingClientRect().height]")
        check(len(heading[0]) < 80 and '5000 characters' in heading[0] and heading[1] < 120, f'heading {heading}')
        english = page.js("return document.getElementById('refusal').textContent")
        check(english.startswith(f'a = {"7" * 16}… (5000 characters) is too large'), f'a of 5000 digits: {english!r}')
        page.driver.get(f'{base}self_avoiding_walks.html?page=99')
        page.wait_state('waiting', LOAD_SECONDS, page=1)
        note = page.js("const n = document.getElementById('notice'); const r = n.getBoundingClientRect();"
                       "return [n.getAttribute('role'), n.hidden, r.top, r.bottom, n.textContent]")
        check(note[0] == 'alert' and not note[1] and 0 <= note[2] and note[3] <= 740 and '99' in note[4],
              f'page=99: the note {note}')
    finally:
        clear_screen(page)


# Each main-thread task over 50 ms, as the Long Tasks API reports it, from
# the document's start.
LONG_TASKS = ("window.longTasks = []; new PerformanceObserver(list => window.longTasks.push("
              "...list.getEntries().map(e => Math.round(e.duration)))).observe({type: 'longtask'});")
LONGEST_TASK = 200  # ms


def never_frozen(page, base, programs):
    """No main-thread task over LONGEST_TASK ms on any page, the largest
    explained instances included, at 4 times less CPU; the transcript comes
    in while the program runs, and a run over half a second says that it is
    working."""
    script = page.driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': LONG_TASKS})['identifier']
    page.driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': 4})
    report = []
    try:
        large = ['qr_trial_division.html?first=996999&last=998000&explain=1', 'euler_jacobi_census.html?limit=1200&explain=1']
        for where in large + [f'{name}.html' for name, kind in programs]:
            page.driver.get(base + where)
            streamed = False
            deadline = time.monotonic() + 4 * LOAD_SECONDS
            while page.state() == 'running' and time.monotonic() < deadline:
                streamed = streamed or page.js("return document.querySelectorAll('#transcript .line').length") > 0
                time.sleep(0.05)
            page.settled()
            if where.endswith('.html') and page.js('return document.body.dataset.kind') == 'gallery':
                finish(page, 'gallery')
            time.sleep(0.1)  # the last task reported
            longest = max(page.js('return window.longTasks'), default=0)
            check(longest <= LONGEST_TASK, f'{where}: a main-thread task of {longest} ms')
            if where in large:
                marks = page.js("const m = name => performance.getEntriesByName(name).map(e => e.startTime);"
                                "return [m('state:done'), m('busy')]")
                check(streamed, f'{where}: nothing shown before the end')
                check(marks[0] and (marks[0][0] < 500 or marks[1] and marks[1][0] < 700),
                      f'{where}: done at {marks[0]} ms, working said at {marks[1]}')
                report.append(f'{where.split(".")[0]} done at {marks[0][0]:.0f} ms, longest task {longest} ms')
    finally:
        page.driver.execute_cdp_cmd('Emulation.setCPUThrottlingRate', {'rate': 1})
        page.driver.execute_cdp_cmd('Page.removeScriptToEvaluateOnNewDocument', {'identifier': script})
    return ', ' + '; '.join(report)


# sqrt_mod's page: its parameters are integer expressions, with no range.
EXPRESSION_ROOTS = ('a=16&n=21', 16, 21)  # its own instance: x^2 = 16 (mod 21)
HUGE_ROOT = 'a=9&n=2%5E3321'  # four roots modulo a 1000-digit power of 2, the last of 1000 digits


def sqrt_mod_page(page, base):
    """sqrt_mod, whose a and n are integer expressions: the default page's
    fields say so (data-least and data-most "expression", no range in the
    label, the whole keyboard); its own instance from the address gives the
    native transcript, whose roots are those counted here; refused
    expressions (malformed, n = 0, a value too long, an unknown name) are
    stated in English by the method's conditions, never as a range; a result
    of 1000 digits stands in the first screen at 360 px, the page not wider
    than the screen; the index's worked example and an explained instance
    of its own give the native --explain output."""
    name = 'sqrt_mod'
    conditions = native_descriptor(name).conditions
    page.driver.get(f'{base}{name}.html')
    page.wait_state('done', LOAD_SECONDS)
    check(page.transcript() == (ROOT / 'tests' / name / f'{name}.expected').read_bytes(), 'the default transcript')
    fields = form_fields(page)
    check([field[:4] for field in fields] == [[p.name, p.default, catalogue.EXPRESSION, catalogue.EXPRESSION]
                                             for p in native_parameters(name)], f'the default fields {fields}')
    for field in fields:
        check(field[5] != 'numeric' and field[6].endswith('(an integer expression)') and '…' not in field[6],
              f'field {field[0]}: input mode {field[5]!r}, label {field[6]!r}')

    query, a, n = EXPRESSION_ROOTS
    page.driver.get(f'{base}{name}.html?{query}')
    runs_as_native(page, name, query.split('&'))
    roots = [line.split('=')[1].strip() for line in page.transcript().decode('utf-8').split('\n')
             if line.startswith('  x = ')]
    wanted = [str(x) for x in range(n) if (x * x - a) % n == 0]
    check(roots == wanted, f'{query}: the roots {roots}, not {wanted}')
    check(page.js("return document.getElementById('result').textContent") == f'x = {wanted[-1]}', f'{query}: result')

    # name, value, the value as the English shows it (blanks visible, a long one shortened)
    refusals = [('n', '2^^3', '2^^3'), ('n', '0', '0'), ('n', '-5', '-5'), ('a', '1+', '1+'),
                ('n', '7' * 5000, '7' * 16 + '… (5000 characters)'), ('a', '2 ^ (3', '2␣^␣(3')]
    for key, value, visible in refusals:
        pairs = [('a', '1'), ('n', '5')]
        pairs = [(k, value if k == key else v) for k, v in pairs]
        _, err, status = native(name, [f'{k}={v}' for k, v in pairs])
        check(status == 2, f'natively {pairs} exit {status}')
        page.driver.get(address(base, name, pairs))
        refused(page, err.rstrip('\n'))
        english = page.js("return document.getElementById('refusal').textContent")
        check(english.startswith(f'{key} = “{visible}”') and 'an integer expression' in english and conditions in english
              and 'whole number' not in english and len(english) < 600,
              f'{key}={value[:20]}: {english!r}')
        check(page.js("return document.getElementById('field-' + arguments[0]).getAttribute('aria-invalid')", key)
              == 'true', f'{key}={value[:20]}: the field is not marked')
    page.driver.get(f'{base}{name}.html?m=5')
    refused(page, f'{name}: m=5 : parametre inconnu (a n)')
    english = page.js("return document.getElementById('refusal').textContent")
    check('integer expressions, a and n' in english and conditions in english, f'm=5: {english!r}')

    set_screen(page, 360, 740)
    try:
        page.driver.get(f'{base}{name}.html?{HUGE_ROOT}')
        out, _, _ = native(name, ['a=9', 'n=2^3321'])
        page.wait_state('done', LOAD_SECONDS)
        check(page.transcript() == out, f'{HUGE_ROOT}: the transcript differs from the native one')
        last = [line.strip() for line in out.decode('utf-8').split('\n') if line.strip()][-1]
        check(last == f'x = {2 ** 3321 - 3}', f'{HUGE_ROOT}: the native result {last[:40]!r}')
        seen = page.js("""const r = document.getElementById('result').getBoundingClientRect();
            return [document.getElementById('result').textContent, r.top, r.right, document.documentElement.scrollWidth,
                    [...document.querySelectorAll('#result .pair, #transcript .pair')].filter(p => p.getClientRects().length !== 1).length]""")
        check(seen[0] == last and 0 <= seen[1] < 740 and seen[2] <= 360 and seen[3] <= 360 and seen[4] == 0,
              f'{HUGE_ROOT}: the result from {seen[1]} to the right {seen[2]}, the page {seen[3]} px wide, '
              f'{seen[4]} names split from their values')
    finally:
        clear_screen(page)

    page.driver.get(f'{base}index.html')
    example = page.js("return [...document.querySelectorAll('a.example')].map(a => a.getAttribute('href'))"
                      ".filter(href => href.startsWith(arguments[0] + '.html'))", name)
    check(example == [f'{name}.html?explain=1'], f'the index\'s example links {example}')
    prefix = explanation_prefix(name)
    for where, arguments in ((example[0], []), (f'{name}.html?{query}&explain=1', query.split('&'))):
        page.driver.get(base + where)
        page.wait_state('done', LOAD_SECONDS)
        check(page.js('return document.body.dataset.exit') == '0', f'{where}: exit status')
        shown = explained_text(page, prefix)
        native_out = native_explained(name, arguments)
        check(shown == native_out, f'{where}: explained page\n  {shown!r}\n  native {native_out!r}')
        stated_once(page, where)


def copy_link(page, base, programs):
    """Every page has a button that copies its address."""
    for name in ['index'] + [name for name, _ in programs]:
        page.driver.get(f'{base}{name}.html?explain=1' if name != 'index' else f'{base}index.html')
        page.js("window.copied = null; navigator.clipboard.writeText = text => { window.copied = text; return Promise.resolve(); };"
                "document.getElementById('copy-link').click()")
        copied = page.js('return [window.copied, location.href]')
        check(copied[0] == copied[1], f'{name}: Copy link gives {copied[0]!r}')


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
                print(f'ok   {what}{detail or ""} ({time.monotonic() - started:.2f} s)', flush=True)
            except Exception as failure:
                failures += 1
                print(f'FAIL {what}: {type(failure).__name__}: {failure}', flush=True)
                page.console_errors()  # a failed check's log is not charged to the next

        file_base = site.as_uri() + '/'
        for base, over_http in ((file_base, False), (http_base, True)):
            mode = 'http' if over_http else 'file'
            for name, kind in [('index', 'index')] + programs:
                def whole_page(name=name, kind=kind, base=base, over_http=over_http):
                    driver.get(base + f'{name}.html')
                    if kind == 'index':
                        index_page(page)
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
            attempt(f'file {name}: refusals from the address',
                    lambda name=name: f', {refusals(page, file_base, name)} of them')
            if kind == 'gallery':
                attempt(f'file {name}: its sizes from the form', lambda name=name: gallery_form(page, file_base, name))
        first_console = next(name for name, kind in programs if kind == 'console')
        first_gallery = next(name for name, kind in programs if kind == 'gallery')
        attempt(f'file {first_console}: markup in the address shown as text',
                lambda: markup(page, file_base, first_console))
        attempt('file: a NUL and control characters in the address refused', lambda: control_characters(page, file_base))
        attempt('file: each control character in a value shown by its code',
                lambda: each_control_character(page, file_base))
        attempt('file: the near misses of a wait\'s keys', lambda: wait_key_near_misses(page, file_base))
        attempt('file: explain other than 1 explains nothing', lambda: explain_values(page, file_base))
        attempt('file: what is typed in the form reaches the check unchanged', lambda: typed_unchanged(page, file_base))
        attempt('file: a refusal beside its field, inside the first screen at 1280 x 657',
                lambda: first_screen(page, file_base, programs))
        attempt(f'file {first_console}: the page names its own instance',
                lambda: named_instance(page, file_base, first_console, [('a', '10'), ('p', '13')]))
        attempt(f'file {first_gallery}: the page names its own size',
                lambda: named_instance(page, file_base, first_gallery, [('m', '3'), ('n', '5')]))
        attempt(f'file {first_console}: no pause, the keys left to the browser',
                lambda: console_keys(page, file_base, first_console))
        attempt('file self_avoiding_walks: the keys of a gallery',
                lambda: gallery_keys(page, file_base, 'self_avoiding_walks'))
        attempt('every page fits 320, 360, 390, 400 and 1280 px wide', lambda: widths(page, file_base, programs))
        attempt('file: English and French, headings, landmarks, a message without scripts',
                lambda: languages(page, file_base, programs))
        attempt('file: the dark scheme', lambda: dark_scheme(page, file_base, programs))
        attempt('file: the galleries on other sizes, their figures counted on the canvas',
                lambda: gallery_sizes(page, file_base))
        attempt('file self_avoiding_walks: going to a page', lambda: go_to_page(page, file_base))
        attempt('file: the explained transcripts, explain=1', lambda: explained(page, file_base, programs))
        attempt('file: the explain switch, a refusal explained, a wrapped copy', lambda: explain_switch(page, file_base))
        attempt('file: the galleries\' captions, explain=1', lambda: explained_galleries(page, file_base))
        attempt('file: the figures as shown at a device pixel ratio of 2',
                lambda: displayed_figures(page, file_base))
        attempt('file: the answer first, names with their values, a gallery\'s note',
                lambda: answer_first(page, file_base, programs))
        attempt('file: never frozen, the transcript streamed', lambda: never_frozen(page, file_base, programs))
        attempt('file sqrt_mod: its expressions, refused in English, a 1000-digit result, explained',
                lambda: sqrt_mod_page(page, file_base))
        attempt('file: a copy-link button on every page', lambda: copy_link(page, file_base, programs))
        attempt('file: axe-core on every page, loaded and finished', lambda: accessibility(page, file_base, programs))
    print(f'{passed} passed, {failures} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
