#!/usr/bin/python3
"""The web edition's pages in headless Chromium on this machine: for each
page, opened from file:// RUNS times (default 5), the time from the start of
its loading to its first wait, that is, to its whole transcript out (console)
or its first page on the canvas (galleries), read from the page's own
`state:waiting` performance mark; and the size of every page file.
    bench/web_pages.py [RUNS]
It builds the site first (scripts/build_site.sh). A measurement, not a test:
nothing fails on a slow page.
"""
import pathlib
import statistics
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / 'scripts'))
import catalogue  # noqa: E402
import chromium  # noqa: E402

MARK = "const m = performance.getEntriesByName('state:waiting'); return m.length ? m[0].startTime : null"


def main():
    runs = int(sys.argv[1]) if len(sys.argv) == 2 and sys.argv[1].isdigit() and int(sys.argv[1]) > 0 else None
    if runs is None and len(sys.argv) > 1:
        sys.exit('usage: bench/web_pages.py [RUNS], RUNS a positive count')
    runs = runs or 5
    subprocess.run([str(ROOT / 'scripts' / 'build_site.sh')], check=True, stdout=subprocess.DEVNULL)
    site = ROOT / 'build' / 'site'
    try:
        programs = catalogue.programs()
    except catalogue.Malformed as error:
        sys.exit(f'web_pages.py: {error}')
    print(f'{runs} loads each from file://, load to first wait (median, max), page file size')
    print('| Page | Kind | Load to complete, median | max | File size |')
    print('|---|---|---|---|---|')
    with chromium.browser() as driver:
        for name, kind, _description in programs:
            times = []
            for _ in range(runs):
                driver.get((site / f'{name}.html').as_uri())
                times.append(chromium.wait_until(f'{name}: its first wait', lambda: driver.execute_script(MARK), 10))
            size = (site / f'{name}.html').stat().st_size
            print(f'| `{name}` | {kind} | {statistics.median(times):.0f} ms | {max(times):.0f} ms | '
                  f'{size / 1024:.0f} KiB |')
    total = sum(path.stat().st_size for path in site.iterdir())
    print(f'\nindex.html {(site / "index.html").stat().st_size / 1024:.1f} KiB; '
          f'the whole site, {len(list(site.iterdir()))} files, {total / 1024 / 1024:.2f} MiB')


if __name__ == '__main__':
    main()
