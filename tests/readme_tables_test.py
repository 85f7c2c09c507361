#!/usr/bin/env python3
"""scripts/readme_tables.py against copies of the README with one fault each:
each wrong cell (a nonsense condition, a wrong range or default, a wrong
description or usage, a parameter dropped), a wrong, missing, extra or
misplaced row, a wrong header must fail the check and be named in its report;
--write then mends the copy back to the README byte for byte. The README
itself passes, and a README without the section fails with one line.
    readme_tables_test.py SOURCE_DIR BUILD_DIR
"""
import pathlib
import re
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True
SOURCE, BUILD = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
CHECKER = SOURCE / 'scripts' / 'readme_tables.py'
sys.path.insert(0, str(SOURCE / 'scripts'))
import readme_tables  # noqa: E402

PROGRAMS, INSTANCES = readme_tables.PROGRAMS[0], readme_tables.INSTANCES[0]


def set_cell(table, row, column, change):
    """A mutation: the cell COLUMN of the ROW-th program row (from 0; -1 the
    last) of the table, changed by CHANGE; it answers the program's name."""
    def mutate(lines):
        first, last = readme_tables.table_span(lines, table)
        index = range(first + 2, last)[row]
        cells = readme_tables.cells(lines[index])
        name = cells[0].strip('`')
        cells[column] = change(cells[column])
        lines[index] = readme_tables.row(cells)
        return name
    return mutate


def most_plus_one(parameters):
    # "`a` 1 … 46340 (9961), …": the first parameter's largest value, one more
    name, least, dots, most, rest = parameters.split(' ', 4)
    return ' '.join([name, least, dots, str(int(most) + 1), rest])


def last_default_changed(parameters):
    # "… (9961): the number …": the last parameter's default, one more
    head, default, tail = re.match(r'(.*\()(-?[0-9]+)(\): [^;]*)$', parameters).groups()
    return f'{head}{int(default) + 1}{tail}'


def meaning_changed(parameters):
    head, meaning = parameters.rsplit('): ', 1)
    return f'{head}): {meaning} twice'


def drop_last_parameter(parameters):
    kept = parameters.rsplit('; `', 1)[0]
    assert kept != parameters, 'the row has one parameter'
    return kept


def remove_last_row(lines):
    first, last = readme_tables.table_span(lines, INSTANCES)
    del lines[last - 1]


def add_row(lines):
    first, last = readme_tables.table_span(lines, INSTANCES)
    lines.insert(last, '| `sqrt_cube` | `sqrt_cube [a p]` | `a` 1 … 9 (2): the number | none beyond the ranges |')


def swap_first_rows(lines):
    first, last = readme_tables.table_span(lines, PROGRAMS)
    lines[first + 2], lines[first + 3] = lines[first + 3], lines[first + 2]


def new_header(lines):
    first, last = readme_tables.table_span(lines, PROGRAMS)
    lines[first] = '| Program | What it does |'


# label, mutation, what the report must say (a mutation answering a name
# fills it in for {name}).
CASES = [
    ('a nonsense condition', set_cell(INSTANCES, 0, 3, lambda text: 'the moon is full'), '{name}, Conditions:'),
    ('a condition dropped', set_cell(INSTANCES, 1, 3, lambda text: text.rsplit(',', 1)[0]), '{name}, Conditions:'),
    ('a wrong range', set_cell(INSTANCES, 0, 2, most_plus_one), '{name}, Parameters: range (default): meaning:'),
    ('a wrong default', set_cell(INSTANCES, -1, 2, last_default_changed), '{name}, Parameters: range (default): meaning:'),
    ('a wrong meaning', set_cell(INSTANCES, 3, 2, meaning_changed), '{name}, Parameters: range (default): meaning:'),
    ('a parameter dropped', set_cell(INSTANCES, 0, 2, drop_last_parameter), '{name}, Parameters: range (default): meaning:'),
    ('a wrong usage', set_cell(INSTANCES, 2, 1, lambda text: text.replace('[', '[x ')), '{name}, Usage:'),
    ('a wrong description', set_cell(PROGRAMS, 0, 1, lambda text: text + ', twice'), '{name}, What it computes:'),
    ('a gallery\'s description', set_cell(PROGRAMS, -1, 1, lambda text: text.replace('a', 'o', 1)),
     '{name}, What it computes:'),
    ('a program renamed', set_cell(INSTANCES, 0, 0, lambda text: text.replace('`', '`x', 1)),
     'should be: | `{name}`'),
    ('a row missing', remove_last_row, 'missing the row'),
    ('an extra row', add_row, 'a row of no program: | `sqrt_cube`'),
    ('two rows swapped', swap_first_rows, 'should be: | `'),
    ('a wrong header', new_header, 'should be: | Program | What it computes |'),
]


def check(readme):
    run = subprocess.run([sys.executable, str(CHECKER), str(BUILD), str(readme)], capture_output=True, text=True,
                         timeout=60)
    return run.returncode, run.stdout, run.stderr


def main():
    original = (SOURCE / 'README.md').read_text(encoding='utf-8')
    failures = 0

    def outcome(label, problem):
        nonlocal failures
        print(f'{"FAIL" if problem else "ok  "} {label}{": " + problem if problem else ""}')
        failures += bool(problem)

    with tempfile.TemporaryDirectory() as work:
        copy = pathlib.Path(work) / 'README.md'
        copy.write_text(original, encoding='utf-8')
        status, out, err = check(copy)
        outcome('the README passes', '' if status == 0 and out == err == '' else f'exit {status}: {out}{err}')

        for label, mutate, wanted in CASES:
            lines = original.split('\n')
            name = mutate(lines)
            wanted = wanted.format(name=name)
            copy.write_text('\n'.join(lines), encoding='utf-8')
            status, out, err = check(copy)
            if status != 1 or wanted not in out:
                outcome(label, f'exit {status}, the report lacks {wanted!r}:\n{out}{err}')
                continue
            subprocess.run([sys.executable, str(CHECKER), '--write', str(BUILD), str(copy)], check=True, timeout=60)
            mended = copy.read_text(encoding='utf-8')
            outcome(label, '' if mended == original else '--write did not mend the copy back to the README')

        copy.write_text(original.replace(f'\n{INSTANCES}\n', '\n## Instances\n'), encoding='utf-8')
        status, out, err = check(copy)
        outcome('a README without the section',
                '' if status == 1 and out == '' and err.count('\n') == 1 and INSTANCES in err
                else f'exit {status}: {out}{err}')
    print(f'{len(CASES) + 2 - failures} passed, {failures} failed')
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
