#!/usr/bin/env python3
"""web/make_site.py in a copy of the source tree, over a stand-in web build
(one small script per program): with every input sound it writes the index
and one page per program of the catalogue, each field of each page in its
place (title, name, kind, description, about text, the kind's part, the
scripts, the suite's link; the index's item for each program), the index's topics in the order
of their first program, each topic's programs in the catalogue's order, and
"start here" on the first program of the first topic (on the catalogue as
it is and in reverse); with one input malformed or missing (the catalogue,
its topic column, an about text, a program's script, a template, the site's
folder) it ends with status 1 and one line on standard error that names the
fault, never a Python traceback, and writes no page.
    make_site_test.py SOURCE_DIR
"""
import html
import html.parser
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile

SOURCE = pathlib.Path(sys.argv[1]).resolve()
sys.dont_write_bytecode = True
sys.path.insert(0, str(SOURCE / 'scripts'))
import catalogue  # noqa: E402

SECONDS = 60
LIST = catalogue.CATALOGUE.relative_to(catalogue.ROOT)  # the catalogue's path in a tree


def catalogue_lines(tree):
    return (tree / LIST).read_text(encoding='utf-8').splitlines()


def first(tree, kind):
    return next(program.name for program in catalogue.programs(tree / LIST) if program.kind == kind)


def set_catalogue(change):
    def mutate(tree):
        (tree / LIST).write_text(''.join(line + '\n' for line in change(catalogue_lines(tree))), encoding='utf-8')
    return mutate


def write(relative, content):
    """A mutation writing CONTENT (text, or bytes) at a path of the tree; {console}
    in the path names the catalogue's first console program."""
    def mutate(tree):
        path = tree / relative.format(console=first(tree, 'console'))
        path.parent.mkdir(parents=True, exist_ok=True)
        if isinstance(content, bytes):
            path.write_bytes(content)
        else:
            path.write_text(content, encoding='utf-8')
    return mutate


def remove(pattern):
    """A mutation removing the files of a pattern; {console} and {gallery} in
    it name the catalogue's first program of that kind."""
    def mutate(tree):
        for path in tree.glob(pattern.format(console=first(tree, 'console'), gallery=first(tree, 'gallery'))):
            path.unlink()
    return mutate


def append_to(relative, text):
    def mutate(tree):
        path = tree / relative
        path.write_text(path.read_text(encoding='utf-8') + text, encoding='utf-8')
    return mutate


def set_topic(number, change):
    """A mutation of the topic of the catalogue's line NUMBER (from 1):
    CHANGE(topic) gives the new field, or None for no field at all."""
    def edit(lines):
        *fields, topic = lines[number - 1].split('\t')
        topic = change(topic)
        lines[number - 1] = '\t'.join(fields + ([] if topic is None else [topic]))
        return lines
    return set_catalogue(edit)


def site_is_a_file(tree):
    (tree / 'build' / 'site').write_text('not a folder\n', encoding='utf-8')


# label, mutation, what the one line must contain
CASES = [
    ('a catalogue line of two fields', set_catalogue(lambda lines: lines + ['sqrt_cube\tconsole']),
     f'{LIST.name}, line'),
    ('an unknown kind', set_catalogue(lambda lines: lines + ['sqrt_cube\tplotter\tCube roots\tCubes']), "'plotter'"),
    ('a name that is a path', set_catalogue(lambda lines: lines + ['../sqrt_cube\tconsole\tCube roots\tCubes']),
     "'../sqrt_cube' is not a program name"),
    ('a program listed twice', set_catalogue(lambda lines: lines + [lines[0]]), 'listed twice'),
    ('an empty catalogue', set_catalogue(lambda lines: []), 'lists no program'),
    ('an about text missing', remove('programs/{console}/about'), 'about: No such file'),
    ('an about text not in UTF-8', write('programs/{console}/about', b'R\xe9sidus\n'), 'about'),
    ('a program\'s script missing', remove('build/web/programs/{console}/{console}.js'), '.js: No such file'),
    ('a script that would end its element', write('build/web/programs/{console}/{console}.js', 'x("</script>")'),
     'cannot be inlined'),
    ('a placeholder without a value', append_to('web/page.html', '$nonsense\n'),
     'web/page.html: the placeholder $nonsense has no value'),
    ('a lone dollar in a template', append_to('web/head.html', 'costs 5 $\n'), 'web/head.html'),
    ('the gallery page\'s part missing', remove('web/gallery.html'), 'gallery.html: No such file'),
    ('the site\'s folder a file', site_is_a_file, 'cannot write the site'),
    ('a program without its topic field', set_topic(1, lambda topic: None), 'line 1: 3 tab-separated fields, not 4'),
    ('a program with an empty topic', set_topic(2, lambda topic: ''), 'has no topic'),
    ('a program whose topic is blanks', set_topic(2, lambda topic: '  '), 'has no topic'),
    ('a program in two topics', set_topic(1, lambda topic: topic + '\tLattice walks'), 'line 1: 5 tab-separated fields'),
    ('a topic with a trailing blank', set_topic(2, lambda topic: topic + ' '), 'with stray blanks'),
    ('a topic with a doubled blank', set_topic(2, lambda topic: topic.replace(' ', '  ', 1)), 'with stray blanks'),
    ('a topic spelled in another case', set_topic(2, lambda topic: topic.upper()), "above"),
    ('a topic without its program', set_catalogue(lambda lines: lines + ['Cubes']), '1 tab-separated fields, not 4'),
]


def fresh_tree(work):
    tree = work / 'tree'
    shutil.rmtree(tree, ignore_errors=True)
    shutil.copytree(SOURCE, tree, ignore=shutil.ignore_patterns('.git', 'build', 'build-*', '__pycache__'))
    for name in [program.name for program in catalogue.programs(tree / LIST)]:
        script = tree / 'build' / 'web' / 'programs' / name / f'{name}.js'
        script.parent.mkdir(parents=True)
        script.write_text(f'console.log("{name}");\n', encoding='utf-8')
    return tree


def wanted_index(tree):
    """The index's topics and start as this test reads the catalogue's lines:
    (heading, names) in the order of each topic's first line, and the first
    name of the first topic."""
    groups = {}
    for line in catalogue_lines(tree):
        name, _kind, _description, topic = line.split('\t')
        groups.setdefault(topic, []).append(name)
    return list(groups.items()), next(iter(groups.values()))[0]


def written_index(tree):
    """The topics and the start that the written index.html shows."""
    text = (tree / 'build' / 'site' / 'index.html').read_text(encoding='utf-8')
    groups = [(html.unescape(heading), re.findall(r'<li><a href="([a-z0-9_]+)\.html">', items))
              for heading, items in re.findall(r'<h2 id="topic-\d+">(.*?)</h2>\n<ul class="programs">\n(.*?)</ul>',
                                               text, re.DOTALL)]
    start = re.search(r'Open <a href="([a-z0-9_]+)\.html\?explain=1">', text)
    return groups, start and start.group(1)


def make_site(tree):
    run = subprocess.run([sys.executable, str(tree / 'web' / 'make_site.py'), str(tree / 'build' / 'web'),
                          str(tree / 'build' / 'site')], capture_output=True, text=True, timeout=SECONDS)
    return run.returncode, run.stdout, run.stderr


class Fields(html.parser.HTMLParser):
    """What a written page holds in each place the generator fills: the text
    of each element with an id, of <title> and of the first <code> in each
    element with an id; the attributes of <body> and of each <script>, with
    its content; the links, and each list item's text and links."""
    def __init__(self, text):
        super().__init__(convert_charrefs=True)
        self.text, self.body, self.scripts, self.links, self.items, self.open = {}, {}, [], [], [], []
        self.feed(text)

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == 'body':
            self.body = attrs
        if tag == 'script':
            self.scripts.append([attrs, ''])
        if tag == 'a':
            self.links.append([attrs.get('href'), attrs.get('class'), ''])
            if any(t == 'li' for t, _ in self.open):
                self.items[-1][1].append(attrs.get('href'))
        if tag == 'li':
            self.items.append(['', []])
        key = attrs.get('id') or (tag if tag == 'title' else None)
        self.open.append((tag, key))
        if key is not None:
            self.text[key] = ''

    def handle_endtag(self, tag):
        while self.open:
            if self.open.pop()[0] == tag:
                break

    def handle_data(self, data):
        if self.open and self.open[-1][0] == 'script' and self.scripts:
            self.scripts[-1][1] += data
        if self.links and self.open and any(t == 'a' for t, _ in self.open):
            self.links[-1][2] += data
        if any(t == 'li' for t, _ in self.open):
            self.items[-1][0] += data
        for _, key in self.open:
            if key is not None:
                self.text[key] += data


def fields_of_each_page(tree):
    """Each page's fields, one by one, against their sources: a field the
    generator fills from another field of the same kind (another program's
    name, description, about text, kind or script; the console part on a
    gallery page) is found in the place it does not belong."""
    site = tree / 'build' / 'site'
    programs = [(p.name, p.kind, p.description) for p in catalogue.programs(tree / LIST)]
    suite = Fields((site / 'index.html').read_text(encoding='utf-8')).text['title']
    problems = []

    def expect(what, actual, wanted):
        if actual != wanted:
            problems.append(f'{what}: {actual!r}, expected {wanted!r}')

    parts = {kind: set(Fields((tree / 'web' / f'{kind}.html').read_text(encoding='utf-8')).text) for kind in catalogue.KINDS}
    own_ids = {kind: ids - set().union(*(other for k, other in parts.items() if k != kind)) for kind, ids in parts.items()}
    for kind, ids in own_ids.items():
        expect(f'web/{kind}.html: elements of its own', bool(ids), True)
    copy = (tree / 'web' / 'copy.js').read_text(encoding='utf-8')
    page_script = (tree / 'lib' / 'web' / 'page.js').read_text(encoding='utf-8')
    for name, kind, description in programs:
        fields = Fields((site / f'{name}.html').read_text(encoding='utf-8'))
        about = ' '.join((tree / 'programs' / name / 'about').read_text(encoding='utf-8').split())
        expect(f'{name}: title', fields.text.get('title'), f'{name} · {suite}')
        expect(f'{name}: body', (fields.body.get('data-program'), fields.body.get('data-kind')), (name, kind))
        expect(f'{name}: heading', fields.text.get('heading'), name)
        expect(f'{name}: description', fields.text.get('description'), description)
        expect(f'{name}: about', fields.text.get('about-text'), about)
        expect(f'{name}: the suite\'s link', [link[2] for link in fields.links if link[0] == 'index.html'], [suite])
        scripts = [(attrs.get('type'), attrs.get('id'), text.strip('\n')) for attrs, text in fields.scripts]
        own = (('text/plain', 'program') if kind == 'console' else (None, None)) + (f'console.log("{name}");',)
        expect(f'{name}: scripts', scripts, [(None, None, copy.strip('\n')), (None, None, page_script.strip('\n')), own])
        # Each kind's part: the elements with an id that only that kind's part holds.
        for other, ids in own_ids.items():
            expect(f'{name}: the {other} part\'s elements', sorted(ids & set(fields.text)), sorted(ids) if other == kind else [])
    # The index: one item per program, its name, its kind when a gallery, its
    # description and its worked example, in the catalogue's order within
    # each topic.
    items = {hrefs[0]: (text, hrefs) for text, hrefs in Fields((site / 'index.html').read_text(encoding='utf-8')).items
             if hrefs}
    expect('index: the programs listed', sorted(items), sorted(f'{name}.html' for name, _, _ in programs))
    for name, kind, description in programs:
        gallery = ' (gallery)' if kind == 'gallery' else ''
        expect(f'index: {name}\'s item', items.get(f'{name}.html'),
               (f'{name}{gallery}: {description}. Worked example: {name}, explained', [f'{name}.html', f'{name}.html?explain=1']))
    return problems


def main():
    failures = passed = 0

    def outcome(label, problem):
        nonlocal failures, passed
        print(f'{"FAIL" if problem else "ok  "} {label}{": " + problem if problem else ""}')
        failures += bool(problem)
        passed += not problem

    with tempfile.TemporaryDirectory() as work:
        work = pathlib.Path(work)
        tree = fresh_tree(work)
        status, out, err = make_site(tree)
        names = [program.name for program in catalogue.programs(tree / LIST)]
        written = sorted(path.name for path in (tree / 'build' / 'site').iterdir()) if status == 0 else []
        wanted = sorted(['index.html'] + [f'{name}.html' for name in names])
        outcome('every input sound', '' if status == 0 and err == '' and written == wanted
                else f'exit {status}, wrote {written}: {err}')
        page = (tree / 'build' / 'site' / f'{names[0]}.html').read_text(encoding='utf-8') if status == 0 else ''
        outcome('a page holds its program\'s script', '' if f'console.log("{names[0]}");' in page else 'it does not')
        outcome('each page\'s fields, one by one', '; '.join(fields_of_each_page(tree)) if status == 0 else 'no site')
        # The topics follow the catalogue: on it as it is, and reversed, where
        # the last topic comes first and starts with the last program.
        for label, change in (('the catalogue', None), ('the catalogue reversed', lambda lines: lines[::-1])):
            if change:
                tree = fresh_tree(work)
                set_catalogue(change)(tree)
                status, out, err = make_site(tree)
            found = written_index(tree) if status == 0 else f'exit {status}: {err}'
            outcome(f'the index\'s topics and start, {label}', '' if found == wanted_index(tree)
                    else f'{found}, not {wanted_index(tree)}')

        for label, mutate, wanted in CASES:
            tree = fresh_tree(work)
            mutate(tree)
            status, out, err = make_site(tree)
            pages = list((tree / 'build' / 'site').glob('*.html')) if (tree / 'build' / 'site').is_dir() else []
            problem = ''
            if status != 1:
                problem = f'exit status {status}'
            elif 'Traceback' in err or err.count('\n') != 1 or not err.startswith('make_site.py: '):
                problem = f'not one line: {err!r}'
            elif wanted not in err:
                problem = f'{err.strip()!r} does not say {wanted!r}'
            elif pages:
                problem = f'wrote {[path.name for path in pages]}'
            outcome(label, problem)
    print(f'{passed} passed, {failures} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
