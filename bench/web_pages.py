#!/usr/bin/python3
"""The web edition's pages in headless Chromium on this machine, before and
after, in one run: the site of this tree and that of another revision (by
default main), built in a scratch clone. For each page, opened from file://
RUNS times (default 5): the time from the start of its loading until it is
complete (a console page's whole transcript out, a gallery's first page on
the canvas: its first `state:waiting` or `state:done` performance mark), and
the longest main-thread task until then (the Long Tasks API, which reports
tasks over 50 ms; 0: none); and the size of every page file. The largest
explained instances are measured beside the default ones.
    bench/web_pages.py [RUNS [REVISION]]
A measurement, not a test: nothing fails on a slow page.
"""
import pathlib
import statistics
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / 'scripts'))
import catalogue  # noqa: E402
import chromium  # noqa: E402

EXTRA = ['qr_trial_division.html?first=996999&last=998000&explain=1', 'euler_jacobi_census.html?limit=1200&explain=1']
LONG_TASKS = ("window.longTasks = []; new PerformanceObserver(list => window.longTasks.push("
              "...list.getEntries().map(e => [e.startTime, e.duration]))).observe({type: 'longtask'});")
COMPLETE = ("const m = ['state:waiting', 'state:done'].flatMap(n => performance.getEntriesByName(n))"
            ".map(e => e.startTime); return m.length ? Math.min(...m) : null")
LONGEST = ("return Math.max(0, ...window.longTasks.filter(([start]) => start <= arguments[0])"
           ".map(([, duration]) => duration))")


def build_site(tree):
    subprocess.run([str(tree / 'scripts' / 'build_site.sh')], check=True, stdout=subprocess.DEVNULL, cwd=tree)
    return tree / 'build' / 'site'


def measure(driver, site, page, runs):
    """The median time to complete and the longest task before it, in ms."""
    times, longest = [], []
    for _ in range(runs):
        driver.get((site / page.split('?')[0]).as_uri() + page[len(page.split('?')[0]):])
        complete = chromium.wait_until(f'{page}: complete', lambda: driver.execute_script(COMPLETE), 30)
        times.append(complete)
        longest.append(driver.execute_script(LONGEST, complete))
    return statistics.median(times), max(longest)


def main():
    arguments = sys.argv[1:]
    if len(arguments) > 2 or arguments and not (arguments[0].isdigit() and int(arguments[0]) > 0):
        sys.exit('usage: bench/web_pages.py [RUNS [REVISION]], RUNS a positive count')
    runs = int(arguments[0]) if arguments else 5
    revision = arguments[1] if len(arguments) == 2 else 'main'
    try:
        programs = catalogue.programs()
    except catalogue.Malformed as error:
        sys.exit(f'web_pages.py: {error}')
    with tempfile.TemporaryDirectory(prefix='web-pages-') as scratch:
        before_tree = pathlib.Path(scratch) / 'before'
        commit = subprocess.run(['git', '-C', str(ROOT), 'rev-parse', '--verify', f'{revision}^{{commit}}'], check=True,
                                capture_output=True, text=True).stdout.strip()
        subprocess.run(['git', 'clone', '--quiet', '--shared', '--no-checkout', str(ROOT), str(before_tree)], check=True)
        subprocess.run(['git', '-C', str(before_tree), 'checkout', '--quiet', '--detach', commit], check=True)
        sites = {'before': build_site(before_tree), 'after': build_site(ROOT)}
        pages = [f'{program.name}.html' for program in programs] + EXTRA
        print(f'{runs} loads each from file://: load to complete (median), longest main-thread task until then '
              f'(max; 0: none over 50 ms), page file size; before: {revision}, after: this tree')
        print('| Page | Before: complete | longest task | size | After: complete | longest task | size |')
        print('|---|---|---|---|---|---|---|')
        with chromium.browser() as driver:
            driver.execute_cdp_cmd('Page.addScriptToEvaluateOnNewDocument', {'source': LONG_TASKS})
            for page in pages:
                cells = []
                for label in ('before', 'after'):
                    complete, longest = measure(driver, sites[label], page, runs)
                    size = (sites[label] / page.split('?')[0]).stat().st_size
                    cells.append(f'{complete:.0f} ms | {longest:.0f} ms | {size / 1024:.0f} KiB')
                print(f'| `{page.removesuffix(".html")}` | ' + ' | '.join(cells) + ' |')
        for label, site in sites.items():
            files = list(site.iterdir())
            total = sum(path.stat().st_size for path in files)
            print(f'{label}: index.html {(site / "index.html").stat().st_size / 1024:.1f} KiB; '
                  f'the whole site, {len(files)} files, {total / 1024 / 1024:.2f} MiB')


if __name__ == '__main__':
    main()
