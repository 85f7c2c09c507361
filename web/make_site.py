#!/usr/bin/env python3
"""Writes the static site of the suite: index.html and one self-contained
<name>.html per program of programs/catalogue.tsv, its script (the
WebAssembly inlined) taken from the web build.

    make_site.py BUILD_DIR SITE_DIR

A console page holds the transcript block and the pause's button; a gallery
page the canvas and the number of its pages, the number of reference pages its
tests compare with (tests/<name>/<name>.page<N>.txt).
"""
import html
import pathlib
import re
import string
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
WEB = ROOT / 'web'
SUITE = 'Residues and walks'


def template(name):
    return string.Template((WEB / name).read_text(encoding='utf-8'))


def inline_script(path):
    """The script as the content of a <script> element, which ends at the
    first "</script" and changes its parsing after "<!--": neither may occur."""
    text = path.read_text(encoding='utf-8')
    if re.search(r'</script|<!--', text, re.IGNORECASE):
        sys.exit(f'make_site.py: {path} cannot be inlined in a page')
    return text


def catalogue():
    rows = []
    for line in (ROOT / 'programs' / 'catalogue.tsv').read_text(encoding='utf-8').splitlines():
        name, kind, description = line.split('\t')
        if not re.fullmatch(r'[a-z0-9_]+', name):
            sys.exit(f'make_site.py: {name!r} is not a program name')
        if kind not in ('console', 'gallery'):
            sys.exit(f'make_site.py: {name} has the unknown kind {kind}')
        rows.append((name, kind, description))
    return rows


def gallery_pages(name):
    count = 0
    while (ROOT / 'tests' / name / f'{name}.page{count + 1}.txt').is_file():
        count += 1
    if count == 0:
        sys.exit(f'make_site.py: {name} has no reference page under tests/{name}/')
    return count


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: make_site.py BUILD_DIR SITE_DIR')
    build, site = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    site.mkdir(parents=True, exist_ok=True)
    style = (WEB / 'style.css').read_text(encoding='utf-8')
    page_script = inline_script(ROOT / 'lib' / 'web' / 'page.js')
    head = template('head.html')
    page = template('page.html')
    parts = {kind: (WEB / f'{kind}.html').read_text(encoding='utf-8') for kind in ('console', 'gallery')}
    rows = []
    for name, kind, description in catalogue():
        about = ' '.join((ROOT / 'programs' / name / 'about').read_text(encoding='utf-8').split())
        attributes = f' data-pages="{gallery_pages(name)}"' if kind == 'gallery' else ''
        text = page.substitute(
            head=head.substitute(title=f'{name} · {SUITE}', style=style).rstrip('\n'),
            name=name, suite=SUITE, description=html.escape(description), about=html.escape(about),
            body_attributes=attributes, main=parts[kind].rstrip('\n'), page_script=page_script,
            program_script=inline_script(build / 'programs' / name / f'{name}.js'))
        (site / f'{name}.html').write_text(text, encoding='utf-8')
        rows.append(f'<tr><td><a href="{name}.html"><code>{name}</code></a></td><td>{kind}</td>'
                    f'<td>{html.escape(description)}</td></tr>')
    index = template('index.html').substitute(head=head.substitute(title=SUITE, style=style).rstrip('\n'),
                                              suite=SUITE, rows='\n'.join(rows))
    (site / 'index.html').write_text(index, encoding='utf-8')


if __name__ == '__main__':
    main()
