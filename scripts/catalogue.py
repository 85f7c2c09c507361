"""The Python reader of the programs' list and of their descriptors.

programs/catalogue.tsv is the one list of programs: one line each,
tab-separated: name, kind (console or gallery), what it computes, and its
topic, the heading it stands under on the site's index. A program's
descriptor is what `<program> --parameters` prints: one record a line, its
fields tab-separated, the first naming the record:
    program NAME / kind KIND / usage SYNOPSIS /
    parameter NAME DEFAULT LEAST MOST MEANING ENGLISH (one per parameter, in
    order; its meaning in French, as --help prints it, then in English;
    LEAST and MOST both "expression" for a big number written as an
    expression, DEFAULT its text) /
    conditions TEXT / window WIDTH HEIGHT (galleries only) / about TEXT /
    option FLAG MEANING (one per switch the program also takes, as --explain) /
    explanation PREFIX (the mark that begins each line --explain adds)
Every Python script that needs either imports this module; a malformed input
raises Malformed, whose message is one line naming the file or program.
"""
import collections
import pathlib
import re
import subprocess

ROOT = pathlib.Path(__file__).resolve().parent.parent
CATALOGUE = ROOT / 'programs' / 'catalogue.tsv'
KINDS = ('console', 'gallery')
DESCRIPTOR_SECONDS = 10  # a program prints its descriptor at once

Program = collections.namedtuple('Program', 'name kind description topic')
Parameter = collections.namedtuple('Parameter', 'name default least most meaning english')
Option = collections.namedtuple('Option', 'flag meaning')
Descriptor = collections.namedtuple('Descriptor',
                                    'program kind usage parameters conditions window about options explanation')


class Malformed(Exception):
    pass


def programs(path=CATALOGUE):
    """The programs in the catalogue's order."""
    try:
        text = path.read_text(encoding='utf-8')
    except (OSError, UnicodeDecodeError) as error:
        raise Malformed(f'cannot read {path}: {getattr(error, "strerror", None) or error}')
    rows, names, topics = [], set(), {}
    for number, line in enumerate(text.splitlines(), start=1):
        where = f'{path.name}, line {number}'
        fields = line.split('\t')
        if len(fields) != 4:
            raise Malformed(f'{where}: {len(fields)} tab-separated fields, not 4 (name, kind, description, topic)')
        name, kind, description, topic = fields
        if not re.fullmatch(r'[a-z][a-z0-9_]*', name):
            raise Malformed(f'{where}: {name!r} is not a program name')
        if name in names:
            raise Malformed(f'{where}: {name} is listed twice')
        if kind not in KINDS:
            raise Malformed(f'{where}: {name} has the unknown kind {kind!r}')
        if not description.strip():
            raise Malformed(f'{where}: {name} has no description')
        if not topic.strip():
            raise Malformed(f'{where}: {name} has no topic')
        if topic != ' '.join(topic.split()):
            raise Malformed(f'{where}: {name} has the topic {topic!r}, with stray blanks')
        # One heading, one spelling: a topic differing only in case would make a second heading.
        if topics.setdefault(topic.casefold(), topic) != topic:
            raise Malformed(f'{where}: {name} has the topic {topic!r}, written {topics[topic.casefold()]!r} above')
        names.add(name)
        rows.append(Program(name, kind, description, topic))
    if not rows:
        raise Malformed(f'{path.name} lists no program')
    return rows


def binary(build, name):
    """A program in a native build tree."""
    return pathlib.Path(build) / 'programs' / name / name


def descriptor(program):
    """The descriptor that the program at this path prints, read and checked."""
    try:
        run = subprocess.run([str(program), '--parameters'], stdin=subprocess.DEVNULL, capture_output=True,
                             timeout=DESCRIPTOR_SECONDS)
    except (OSError, subprocess.TimeoutExpired) as error:
        raise Malformed(f'{program} --parameters: {error}')
    if run.returncode != 0 or run.stderr:
        raise Malformed(f'{program} --parameters: exit status {run.returncode}, '
                        f'standard error {run.stderr.decode("utf-8", "replace")!r}')
    try:
        text = run.stdout.decode('utf-8')
    except UnicodeDecodeError as error:
        raise Malformed(f'{program} --parameters: not UTF-8 ({error})')
    return parse_descriptor(text, f'{pathlib.Path(program).name} --parameters')


INTEGER = re.compile(r'-?(0|[1-9][0-9]*)')
EXPRESSION = 'expression'  # the range of a parameter given as an integer expression
# Each record: how many fields follow its name, and whether it may repeat.
RECORDS = {'program': (1, False), 'kind': (1, False), 'usage': (1, False), 'parameter': (6, True),
           'conditions': (1, False), 'window': (2, False), 'about': (1, False), 'option': (2, True),
           'explanation': (1, False)}


def parse_descriptor(text, source):
    seen = collections.defaultdict(list)
    for number, line in enumerate(text.split('\n'), start=1):
        if line == '' and number == text.count('\n') + 1:
            break  # the end of the last line
        where = f'{source}, line {number}'
        record, *fields = line.split('\t')
        if record not in RECORDS:
            raise Malformed(f'{where}: unknown record {record!r}')
        count, repeats = RECORDS[record]
        if len(fields) != count:
            raise Malformed(f'{where}: {record} has {len(fields)} fields, not {count}')
        if seen[record] and not repeats:
            raise Malformed(f'{where}: a second {record} record')
        if any(not field.strip() for field in fields):
            raise Malformed(f'{where}: an empty field in {record}')
        seen[record].append(fields)
    for record in ('program', 'kind', 'usage', 'conditions', 'about', 'explanation'):
        if not seen[record]:
            raise Malformed(f'{source}: no {record} record')
    (name,), (kind,) = seen['program'][0], seen['kind'][0]
    if kind not in KINDS:
        raise Malformed(f'{source}: unknown kind {kind!r}')
    if bool(seen['window']) != (kind == 'gallery'):
        raise Malformed(f'{source}: a window record belongs to a gallery, and a gallery has one')
    parameters = []
    for parameter, default, least, most, meaning, english in seen['parameter']:
        # A big number given as an expression: its default text, no integer range.
        if least == most == EXPRESSION:
            pass
        elif not all(INTEGER.fullmatch(value) for value in (default, least, most)):
            raise Malformed(f'{source}: parameter {parameter}: {default}, {least}, {most} are not all integers')
        elif not int(least) <= int(default) <= int(most):
            raise Malformed(f'{source}: parameter {parameter}: its default {default} lies outside {least} … {most}')
        if parameter in (p.name for p in parameters):
            raise Malformed(f'{source}: parameter {parameter} twice')
        parameters.append(Parameter(parameter, default, least, most, meaning, english))
    options = []
    for flag, meaning in seen['option']:
        if not flag.startswith('--') or flag in (o.flag for o in options):
            raise Malformed(f'{source}: option {flag!r} is not a new --flag')
        options.append(Option(flag, meaning))
    window = None
    if seen['window']:
        width, height = seen['window'][0]
        if not (width.isdigit() and height.isdigit()):
            raise Malformed(f'{source}: window {width} x {height} is not a size')
        window = (int(width), int(height))
    return Descriptor(name, kind, seen['usage'][0][0], parameters, seen['conditions'][0][0], window,
                      seen['about'][0][0], options, seen['explanation'][0][0])


def described(build, program):
    """The descriptor of a program of the catalogue in a native build tree,
    checked against the catalogue's name and kind."""
    found = descriptor(binary(build, program.name))
    if (found.program, found.kind) != (program.name, program.kind):
        raise Malformed(f'{program.name} --parameters describes the {found.kind} {found.program}, '
                        f'the catalogue lists the {program.kind} {program.name}')
    return found
