#!/usr/bin/env python3
"""web/make_site.py in a copy of the source tree, over a stand-in web build
(one small script per program): with every input sound it writes the index
and one page per program of the catalogue; with one input malformed or
missing (the catalogue, an about text, a program's script, a template, the
index's topics, the site's folder) it ends with status 1 and one
line on standard error that names the fault, never a Python traceback, and
writes no page.
    make_site_test.py SOURCE_DIR
"""
import pathlib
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


def set_topics(change):
    def mutate(tree):
        path = tree / 'web' / 'topics.tsv'
        lines = path.read_text(encoding='utf-8').splitlines()
        path.write_text(''.join(line + '\n' for line in change(lines)), encoding='utf-8')
    return mutate


def site_is_a_file(tree):
    (tree / 'build' / 'site').write_text('not a folder\n', encoding='utf-8')


# label, mutation, what the one line must contain
CASES = [
    ('a catalogue line of two fields', set_catalogue(lambda lines: lines + ['sqrt_cube\tconsole']),
     f'{LIST.name}, line'),
    ('an unknown kind', set_catalogue(lambda lines: lines + ['sqrt_cube\tplotter\tCube roots']), "'plotter'"),
    ('a name that is a path', set_catalogue(lambda lines: lines + ['../sqrt_cube\tconsole\tCube roots']),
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
    ('a program in no topic', set_topics(lambda lines: [line.replace(' sqrt_tonelli', '') for line in lines]),
     'sqrt_tonelli in no topic'),
    ('a program in two topics', set_topics(lambda lines: lines + ['Again\tsqrt_tonelli']), 'sqrt_tonelli is listed twice'),
    ('a topic of no program of the catalogue', set_topics(lambda lines: lines + ['Cubes\tsqrt_cube']),
     'sqrt_cube is no program of the catalogue'),
    ('a topic without its programs', set_topics(lambda lines: lines + ['Cubes']), 'topics.tsv:'),
]


def fresh_tree(work):
    tree = work / 'tree'
    shutil.rmtree(tree, ignore_errors=True)
    shutil.copytree(SOURCE, tree, ignore=shutil.ignore_patterns('.git', 'build', 'build-*', '__pycache__'))
    for name, _kind, _description in catalogue.programs(tree / LIST):
        script = tree / 'build' / 'web' / 'programs' / name / f'{name}.js'
        script.parent.mkdir(parents=True)
        script.write_text(f'console.log("{name}");\n', encoding='utf-8')
    return tree


def make_site(tree):
    run = subprocess.run([sys.executable, str(tree / 'web' / 'make_site.py'), str(tree / 'build' / 'web'),
                          str(tree / 'build' / 'site')], capture_output=True, text=True, timeout=SECONDS)
    return run.returncode, run.stdout, run.stderr


def main():
    failures = 0

    def outcome(label, problem):
        nonlocal failures
        print(f'{"FAIL" if problem else "ok  "} {label}{": " + problem if problem else ""}')
        failures += bool(problem)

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
    print(f'{len(CASES) + 2 - failures} passed, {failures} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
