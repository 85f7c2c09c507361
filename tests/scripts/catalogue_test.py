#!/usr/bin/env python3
"""scripts/catalogue.py, the Python reader of the catalogue and of the
descriptors: a sound descriptor read field by field, each malformed one (a
record unknown, repeated, missing or of the wrong width, a range that is not
one, a window on the wrong kind) and each malformed catalogue refused with a
message naming the fault (among them a topic missing, blank, with stray
blanks or spelled in another case); a sound catalogue and the real one read
in their order, and the shell reader (scripts/catalogue.sh) giving the same
fields.
    catalogue_test.py SOURCE_DIR
"""
import pathlib
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(sys.argv[1]).resolve() / 'scripts'))
import catalogue  # noqa: E402

SHELL_SECONDS = 10

SOUND = ('program\tsqrt_demo\nkind\tconsole\nusage\tsqrt_demo [a p]\n'
         'parameter\ta\t9961\t1\t46340\tle nombre\tthe number\n'
         'parameter\tp\t36097\t3\t46341\tle module, un nombre premier impair\tthe modulus, an odd prime\n'
         'conditions\tp an odd prime, a < p\nabout\tFinds a root.\n'
         'option\t--explain\texplains each line\nexplanation\t    \u25b8 \n')
GALLERY = 'program\tdemo_paths\nkind\tgallery\nusage\tdemo_paths\nconditions\tnone beyond the ranges\n' \
          'window\t800\t600\nabout\tDraws paths.\nexplanation\t> \n'


def replaced(old, new, text=SOUND):
    assert old in text, old
    return text.replace(old, new, 1)


# label, descriptor text, what the refusal must say
MALFORMED = [
    ('an unknown record', SOUND + 'colour\tred\n', "unknown record 'colour'"),
    ('a blank line', replaced('kind\t', '\nkind\t'), "line 2: unknown record ''"),
    ('a parameter of five fields', replaced('\tle nombre\tthe number\n', '\tle nombre\n'), 'parameter has 5 fields, not 6'),
    ('a parameter of seven fields', replaced('\tthe number\n', '\tthe number\tmore\n'), 'parameter has 7 fields, not 6'),
    ('an empty English meaning', replaced('\tthe number\n', '\t\n'), 'an empty field'),
    ('a usage of two fields', replaced('usage\tsqrt_demo [a p]', 'usage\tsqrt_demo\t[a p]'), 'usage has 2 fields'),
    ('an empty field', replaced('conditions\tp an odd prime, a < p', 'conditions\t'), 'an empty field'),
    ('a second program record', SOUND + 'program\tsqrt_other\n', 'a second program record'),
    ('no usage', replaced('usage\tsqrt_demo [a p]\n', ''), 'no usage record'),
    ('no conditions', replaced('conditions\tp an odd prime, a < p\n', ''), 'no conditions record'),
    ('no about', replaced('about\tFinds a root.\n', ''), 'no about record'),
    ('no explanation', replaced('explanation\t    \u25b8 \n', ''), 'no explanation record'),
    ('a blank explanation', replaced('explanation\t    \u25b8 ', 'explanation\t  '), 'an empty field'),
    ('a second explanation', SOUND + 'explanation\t> \n', 'a second explanation record'),
    ('an unknown kind', replaced('kind\tconsole', 'kind\tplotter'), "unknown kind 'plotter'"),
    ('a default above the range', replaced('\t9961\t1\t46340', '\t46341\t1\t46340'), 'outside 1 … 46340'),
    ('a default below the range', replaced('\t9961\t1\t46340', '\t0\t1\t46340'), 'outside 1 … 46340'),
    ('least above most', replaced('\t9961\t1\t46340', '\t9961\t46341\t46340'), 'outside 46341 … 46340'),
    ('a bound not an integer', replaced('\t46340\t', '\t4.6e4\t'), 'not all integers'),
    ('a default with a plus sign', replaced('\t9961\t', '\t+9961\t'), 'not all integers'),
    ('a parameter named twice', replaced('parameter\tp\t36097', 'parameter\ta\t36097'), 'parameter a twice'),
    ('a console with a window', SOUND + 'window\t800\t600\n', 'a window record belongs to a gallery'),
    ('a gallery without a window', replaced('window\t800\t600\n', '', GALLERY), 'a window record belongs'),
    ('an option of one field', replaced('\t--explain\texplains each line', '\t--explain'), 'option has 1 fields'),
    ('an option without its dashes', replaced('\t--explain\t', '\texplain\t'), "option 'explain' is not a new --flag"),
    ('an option twice', SOUND + 'option\t--explain\tagain\n', "option '--explain' is not a new --flag"),
    ('a window not a size', replaced('window\t800\t600', 'window\t800\tfull', GALLERY), 'is not a size'),
    ('an expression range on one side only', replaced('\t9961\t1\t46340', '\t2^10\texpression\t46340'),
     'not all integers'),
]

# label, catalogue text, what the refusal must say
CATALOGUES = [
    ('two fields', 'sqrt_demo\tconsole\n', 'line 1: 2 tab-separated fields, not 4'),
    ('three fields, no topic', 'sqrt_demo\tconsole\tA root\n', 'line 1: 3 tab-separated fields, not 4'),
    ('five fields', 'sqrt_demo\tconsole\tA root\tRoots\textra\n', 'line 1: 5 tab-separated fields'),
    ('a name with a slash', 'sqrt/demo\tconsole\tA root\tRoots\n', "'sqrt/demo' is not a program name"),
    ('a name in capitals', 'Sqrt_demo\tconsole\tA root\tRoots\n', 'is not a program name'),
    ('an unknown kind', 'sqrt_demo\tplotter\tA root\tRoots\n', "unknown kind 'plotter'"),
    ('no description', 'sqrt_demo\tconsole\t \tRoots\n', 'has no description'),
    ('an empty topic', 'sqrt_demo\tconsole\tA root\t\n', 'line 1: sqrt_demo has no topic'),
    ('a topic of blanks', 'sqrt_demo\tconsole\tA root\t \n', 'sqrt_demo has no topic'),
    ('a topic with a leading blank', 'sqrt_demo\tconsole\tA root\t Roots\n', "topic ' Roots', with stray blanks"),
    ('a topic with a doubled blank', 'sqrt_demo\tconsole\tA root\tSquare  roots\n', 'with stray blanks'),
    ('a topic in another case', 'sqrt_demo\tconsole\tA root\tSquare roots\nsqrt_two\tconsole\tTwo\tSquare Roots\n',
     "line 2: sqrt_two has the topic 'Square Roots', written 'Square roots' above"),
    ('a name twice', 'sqrt_demo\tconsole\tA root\tRoots\nsqrt_demo\tgallery\tPaths\tWalks\n',
     'line 2: sqrt_demo is listed twice'),
    ('no program', '', 'lists no program'),
    ('not UTF-8', 'sqrt_demo\tconsole\tR\udce9sidus\tRoots\n', 'cannot read'),
]

# A sound catalogue whose topics come back, as written, on each program,
# a topic's programs not necessarily together.
SOUND_CATALOGUE = ('sqrt_demo\tconsole\tA root\tSquare roots\npaths_demo\tgallery\tPaths\tWalks\n'
                   'sqrt_two\tconsole\tTwo roots\tSquare roots\n')


def main():
    failures = passed = 0

    def outcome(label, problem):
        nonlocal failures, passed
        print(f'{"FAIL" if problem else "ok  "} {label}{": " + problem if problem else ""}')
        failures += bool(problem)
        passed += not problem

    found = catalogue.parse_descriptor(SOUND, 'demo')
    wanted = catalogue.Descriptor('sqrt_demo', 'console', 'sqrt_demo [a p]',
                                  [catalogue.Parameter('a', '9961', '1', '46340', 'le nombre', 'the number'),
                                   catalogue.Parameter('p', '36097', '3', '46341', 'le module, un nombre premier impair',
                                                     'the modulus, an odd prime')],
                                  'p an odd prime, a < p', None, 'Finds a root.',
                                  [catalogue.Option('--explain', 'explains each line')], '    \u25b8 ')
    outcome('a sound descriptor', '' if found == wanted else f'read as {found}')
    # A parameter written as an integer expression: its default text, "expression" for its range.
    found = catalogue.parse_descriptor(replaced('\t9961\t1\t46340', '\t2^4*7^3\texpression\texpression'), 'demo')
    outcome('an expression parameter', '' if found.parameters[0][:4] == ('a', '2^4*7^3', 'expression', 'expression')
            else f'read as {found}')
    found = catalogue.parse_descriptor(GALLERY, 'demo')
    outcome('a gallery\'s descriptor', '' if (found.kind, found.parameters, found.window) == ('gallery', [], (800, 600))
            else f'read as {found}')

    for label, text, wanted in MALFORMED:
        try:
            found = catalogue.parse_descriptor(text, 'demo --parameters')
            outcome(label, f'accepted as {found}')
        except catalogue.Malformed as error:
            outcome(label, '' if wanted in str(error) and str(error).startswith('demo --parameters')
                    else f'{error} does not say {wanted!r}')

    with tempfile.TemporaryDirectory() as work:
        path = pathlib.Path(work) / 'programs.tsv'
        path.write_text(SOUND_CATALOGUE, encoding='utf-8')
        found = catalogue.programs(path)
        wanted = [catalogue.Program('sqrt_demo', 'console', 'A root', 'Square roots'),
                  catalogue.Program('paths_demo', 'gallery', 'Paths', 'Walks'),
                  catalogue.Program('sqrt_two', 'console', 'Two roots', 'Square roots')]
        outcome('a sound catalogue', '' if found == wanted else f'read as {found}')
        for label, text, wanted in CATALOGUES:
            path.write_bytes(text.encode('utf-8', 'surrogateescape'))
            try:
                found = catalogue.programs(path)
                outcome(f'catalogue: {label}', f'accepted as {found}')
            except catalogue.Malformed as error:
                outcome(f'catalogue: {label}', '' if wanted in str(error) else f'{error} does not say {wanted!r}')

    real = catalogue.programs()
    lines = catalogue.CATALOGUE.read_text(encoding='utf-8').splitlines()
    outcome('the catalogue itself', '' if [tuple(p) for p in real] == [tuple(line.split('\t')) for line in lines]
            else f'read as {real}')
    # The shell reader, scripts/catalogue.sh, reads the same fields.
    script = ('. "$1/scripts/catalogue.sh"; for name in $(catalogue_names); do printf "%s\\t%s\\t%s\\t%s\\n" "$name" '
              '"$(catalogue_kind "$name")" "$(catalogue_description "$name")" "$(catalogue_topic "$name")"; done; '
              'catalogue_names gallery; catalogue_topic sqrt_nonesuch || echo "status $?"')
    shell = subprocess.run(['bash', '-c', script, 'catalogue', str(catalogue.ROOT)], capture_output=True, text=True,
                           timeout=SHELL_SECONDS)
    wanted = ''.join('\t'.join(p) + '\n' for p in real) + ''.join(p.name + '\n' for p in real if p.kind == 'gallery') \
        + 'status 1\n'
    outcome('the shell reader agrees', '' if (shell.returncode, shell.stdout, shell.stderr) == (0, wanted, '')
            else f'exit {shell.returncode}, {shell.stdout!r}, {shell.stderr!r}')
    print(f'{passed} passed, {failures} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
