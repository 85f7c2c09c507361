#!/usr/bin/env python3
"""The README's two tables of programs, made from the catalogue and the
programs' descriptors (`<program> --parameters` of a native build):
- "The programs": each program of the catalogue, in its order, and what it
  computes (the catalogue's description);
- "Your own instances": each program that takes parameters, with its usage,
  its parameters in order with their ranges, defaults and meanings in
  English, and its conditions.

    readme_tables.py BUILD_DIR [README]          checks README (default README.md):
                                                 each wrong or missing line is named, exit 1
    readme_tables.py --write BUILD_DIR [README]  writes the tables into README
"""
import pathlib
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import catalogue  # noqa: E402

# Each table: the section it is the first table of, and its header.
PROGRAMS = ('## The programs', ['| Program | What it computes |', '|---|---|'])
INSTANCES = ('## Your own instances',
             ['| Program | Usage | Parameters: range (default): meaning | Conditions |', '|---|---|---|---|'])


class Failure(Exception):
    pass


def cell(text):
    """Text as one cell of a Markdown table: a bar would end the cell."""
    return text.replace('|', '\\|')


def row(cells):
    return '| ' + ' | '.join(cells) + ' |'


def program_rows(programs):
    return [row([f'`{p.name}`', cell(p.description)]) for p in programs]


def instance_rows(descriptors):
    rows = []
    for d in descriptors:
        if not d.parameters:
            continue
        parameters = '; '.join(f'`{p.name}` an expression (`{p.default}`): {p.english}' if p.least == catalogue.EXPRESSION
                               else f'`{p.name}` {p.least} … {p.most} ({p.default}): {p.english}' for p in d.parameters)
        rows.append(row([f'`{d.program}`', f'`{cell(d.usage)}`', cell(parameters), cell(d.conditions)]))
    return rows


def table_span(lines, heading):
    """The first and past-the-last line index of the first table under the
    heading, within its section."""
    try:
        start = lines.index(heading)
    except ValueError:
        raise Failure(f'no section "{heading}"')
    first = None
    for index in range(start + 1, len(lines)):
        if lines[index].startswith('## '):
            break
        if lines[index].startswith('|'):
            first = index
            break
    if first is None:
        raise Failure(f'no table in the section "{heading}"')
    last = first
    while last < len(lines) and lines[last].startswith('|'):
        last += 1
    return first, last


def cells(line):
    """The cells of a table row, split at the bars that are not escaped."""
    parts, current, escaped = [], '', False
    for character in line.strip()[1:-1] if line.strip().endswith('|') else line.strip()[1:]:
        if character == '|' and not escaped:
            parts.append(current.strip())
            current = ''
        else:
            current += character
        escaped = character == '\\' and not escaped
    parts.append(current.strip())
    return parts


def differences(readme_name, heading, found, wanted, first_line):
    """One line per wrong, missing or extra row, naming the cell that is
    wrong when the row is that of the right program."""
    header = cells(wanted[0])
    problems = []
    for index in range(max(len(found), len(wanted))):
        where = f'{readme_name}, line {first_line + index + 1} ({heading[3:]})'
        if index >= len(found):
            problems.append(f'{readme_name}, after line {first_line + len(found)} ({heading[3:]}): '
                            f'missing the row {wanted[index]}')
        elif index >= len(wanted):
            problems.append(f'{where}: a row of no program: {found[index]}')
        elif found[index] != wanted[index]:
            have, want = cells(found[index]), cells(wanted[index])
            if index >= 2 and len(have) == len(want) and have[0] == want[0]:
                for column, (a, b) in enumerate(zip(have, want)):
                    if a != b:
                        problems.append(f'{where}: {want[0].strip("`")}, {header[column]}: {a!r} should be {b!r}')
            else:
                problems.append(f'{where}: {found[index]}\n    should be: {wanted[index]}')
    return problems


def main():
    arguments = sys.argv[1:]
    write = arguments[:1] == ['--write']
    if write:
        arguments = arguments[1:]
    if len(arguments) not in (1, 2):
        sys.exit('usage: readme_tables.py [--write] BUILD_DIR [README]')
    build = pathlib.Path(arguments[0])
    readme = pathlib.Path(arguments[1]) if len(arguments) == 2 else catalogue.ROOT / 'README.md'
    try:
        programs = catalogue.programs()
        descriptors = [catalogue.described(build, program) for program in programs]
        tables = [(PROGRAMS, program_rows(programs)), (INSTANCES, instance_rows(descriptors))]
        text = readme.read_text(encoding='utf-8')
        lines = text.split('\n')
        problems = []
        # From the last table up, so that a rewrite leaves the earlier spans in place.
        for (heading, header), rows in reversed(tables):
            first, last = table_span(lines, heading)
            wanted = header + rows
            if write:
                lines[first:last] = wanted
            else:
                problems[:0] = differences(readme.name, heading, lines[first:last], wanted, first)
    except (catalogue.Malformed, Failure, OSError, UnicodeDecodeError) as error:
        sys.exit(f'readme_tables.py: {error}')
    if write:
        readme.write_text('\n'.join(lines), encoding='utf-8')
        return 0
    for problem in problems:
        print(problem)
    if problems:
        print(f'{len(problems)} wrong cells or rows; scripts/readme_tables.py --write {build} {readme} rewrites them')
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
