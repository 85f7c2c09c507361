#!/usr/bin/env python3
"""Writes the static site of the suite: index.html and one self-contained
<name>.html per program of the catalogue (scripts/catalogue.py), its script (the
WebAssembly inlined) taken from the web build.

    make_site.py BUILD_DIR SITE_DIR

A console page holds the transcript block and the program's script as text,
which the page runs in a Web Worker; a gallery page the canvas, its controls
and the program's script (the program tells the page its pages as it draws
them). The index groups the programs by their topics, the catalogue's last
column. A malformed or missing input ends it with one line naming it, and
status 1.
"""
import html
import pathlib
import re
import string
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
WEB = ROOT / 'web'
SUITE = 'Residues and walks'
sys.dont_write_bytecode = True
sys.path.insert(0, str(ROOT / 'scripts'))
import catalogue  # noqa: E402


class Malformed(Exception):
    pass


def read(path):
    try:
        return path.read_text(encoding='utf-8')
    except (OSError, UnicodeDecodeError) as error:
        raise Malformed(f'cannot read {path}: {getattr(error, "strerror", None) or error}')


class Template:
    """A page template of web/: $name placeholders, each of which must be given."""
    def __init__(self, name):
        self.name, self.template = name, string.Template(read(WEB / name))

    def substitute(self, **values):
        try:
            return self.template.substitute(values)
        except KeyError as error:
            raise Malformed(f'web/{self.name}: the placeholder ${error.args[0]} has no value')
        except ValueError as error:
            raise Malformed(f'web/{self.name}: {error}')


def template(name):
    return Template(name)


def inline_script(path):
    """The script as the content of a <script> element, which ends at the
    first "</script" and changes its parsing after "<!--": neither may occur."""
    text = read(path)
    if re.search(r'</script|<!--', text, re.IGNORECASE):
        raise Malformed(f'{path} cannot be inlined in a page')
    return text


def topics(programs):
    """The index's topics, (heading, names): the topics in the order of
    their first program in the catalogue, the programs of each in the
    catalogue's order."""
    groups = {}
    for program in programs:
        groups.setdefault(program.topic, []).append(program.name)
    return list(groups.items())


def index_topics(groups, kinds, descriptions):
    """The index's topics: a section each, a line each program, what it
    shows, and its worked example (its own instance, explained)."""
    sections = []
    for number, (heading, names) in enumerate(groups, start=1):
        items = ''.join(f'<li><a href="{name}.html"><code>{name}</code></a>'
                        f'{" (gallery)" if kinds[name] == "gallery" else ""}: {html.escape(descriptions[name])}. '
                        f'<a href="{name}.html?explain=1" class="example">Worked example: <code>{name}</code>, '
                        f'explained</a></li>\n' for name in names)
        sections.append(f'<section aria-labelledby="topic-{number}">\n<h2 id="topic-{number}">{html.escape(heading)}</h2>\n'
                        f'<ul class="programs">\n{items}</ul>\n</section>')
    return '\n'.join(sections)


def make_site(build, site):
    """Every page made before any is written: a fault leaves no partial site."""
    pages = {}
    style = read(WEB / 'style.css')
    page_script = inline_script(ROOT / 'lib' / 'web' / 'page.js')
    copy_script = inline_script(WEB / 'copy.js')
    head = template('head.html')
    page = template('page.html')
    parts = {kind: read(WEB / f'{kind}.html') for kind in catalogue.KINDS}
    kinds, descriptions = {}, {}
    programs = catalogue.programs()
    for name, kind, description, _topic in programs:
        about = ' '.join(read(ROOT / 'programs' / name / 'about').split())
        text = page.substitute(
            head=head.substitute(title=f'{name} · {SUITE}', style=style).rstrip('\n'),
            name=name, kind=kind, suite=SUITE, description=html.escape(description), about=html.escape(about),
            main=parts[kind].rstrip('\n'), page_script=page_script, copy_script=copy_script,
            program_type=' type="text/plain" id="program"' if kind == 'console' else '',
            program_script=inline_script(build / 'programs' / name / f'{name}.js'))
        pages[f'{name}.html'] = text
        kinds[name], descriptions[name] = kind, description
    groups = topics(programs)
    start = groups[0][1][0]
    pages['index.html'] = template('index.html').substitute(
        head=head.substitute(title=SUITE, style=style).rstrip('\n'), suite=SUITE, start=start,
        start_description=html.escape(descriptions[start][:1].lower() + descriptions[start][1:]),
        topics=index_topics(groups, kinds, descriptions), copy_script=copy_script)
    site.mkdir(parents=True, exist_ok=True)
    for file, text in pages.items():
        (site / file).write_text(text, encoding='utf-8')


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: make_site.py BUILD_DIR SITE_DIR')
    try:
        make_site(pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]))
    except (Malformed, catalogue.Malformed) as error:
        sys.exit(f'make_site.py: {error}')
    except OSError as error:
        sys.exit(f'make_site.py: cannot write the site: {error}')


if __name__ == '__main__':
    main()
