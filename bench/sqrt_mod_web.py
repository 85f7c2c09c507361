#!/usr/bin/python3
"""sqrt_mod's page in headless Chromium against the native program, on the
same instances: its compiled-in one and all roots modulo a 298-digit n, the
product of 10 primes of 30 digits that gp draws from a fixed seed (a the
square of a multiple of one prime: 512 roots, all listed). For each site
given (default build/site; several sites, say a tree's before and after, are
measured side by side in one run), RUNS loads of its sqrt_mod.html with the
instance in its address (default 5), and the medians of: the time from the
start of loading to the transcript out (the page's `state:done` mark: a page
answers its own pause); the instance's own cost, from the worker's call of
main to the program's end (the marks `main:worker` and `exit:worker`, absent
from a page older than them) and to the page's `state:done`; beside the
native program's median wall time over RUNS runs (hyperfine). Each page's
transcript is checked against the native program's output, byte for byte.
Run bench/sqrt_mod.sh's build and scripts/build_site.sh first. A
measurement, not a test.
    bench/sqrt_mod_web.py [RUNS [SITE ...]]
"""
import json
import pathlib
import statistics
import subprocess
import sys
import tempfile
import urllib.parse

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / 'scripts'))
import chromium  # noqa: E402

MARKS = """const at = name => { const m = performance.getEntriesByName(name); return m.length ? m[0].startTime : null; };
           const done = at('state:done');
           return done === null ? null : {done, main: at('main:worker'), exit: at('exit:worker'),
             text: Array.from(document.querySelectorAll('#transcript .line'), line => line.textContent).join('')};"""
NATIVE = ROOT / 'build' / 'release' / 'programs' / 'sqrt_mod' / 'sqrt_mod'
DRAW = ('setrand(300); f = vector(10, i, randomprime([10^29, 10^30])); n = prod(i = 1, 10, f[i]); '
        'x = random(n); print((x * f[10])^2 % n); print(strjoin(apply(x -> Str(x), f), "*"))')


def native_ms(arguments, runs):
    with tempfile.NamedTemporaryFile(suffix='.json') as out:
        command = ' '.join([str(NATIVE), *arguments])
        subprocess.run(['hyperfine', '-N', '--style', 'none', '--warmup', '1', '--runs', str(runs),
                        '--export-json', out.name, '--', command], check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
        return json.load(open(out.name))['results'][0]['median'] * 1000


def median(values, digits=0):
    return '—' if None in values else f'{statistics.median(values):.{digits}f} ms'


def main():
    runs = int(sys.argv[1]) if len(sys.argv) >= 2 and sys.argv[1].isdigit() and int(sys.argv[1]) > 0 else None
    if runs is None and len(sys.argv) > 1:
        sys.exit('usage: bench/sqrt_mod_web.py [RUNS [SITE ...]], RUNS a positive count')
    runs = runs or 5
    sites = [pathlib.Path(site).resolve() for site in sys.argv[2:]] or [ROOT / 'build' / 'site']
    if not NATIVE.is_file() or not all((site / 'sqrt_mod.html').is_file() for site in sites):
        sys.exit('sqrt_mod_web.py: build build/release and each site (build/site) first')
    a, n = subprocess.run(['gp', '-q'], input=DRAW, capture_output=True, text=True, check=True).stdout.split()
    instances = [('the default', []), ('298-digit n, 10 primes, 512 roots', [a, n])]
    expected = {}
    for label, arguments in instances:
        expected[label] = subprocess.run([str(NATIVE), *arguments], capture_output=True, text=True,
                                         stdin=subprocess.DEVNULL, check=True).stdout
    if not any(line.startswith(' Nombre de racines') and line.endswith(' : 512')
               for line in expected[instances[1][0]].splitlines()):
        sys.exit('sqrt_mod_web.py: the drawn instance does not have 512 roots')
    print(f'Medians of {runs} runs.\n')
    print('| Instance | Site | Page, load to done | main to its exit, in the worker | main to the page\'s done '
          '| Native wall |')
    print('|---|---|---|---|---|---|')
    with chromium.browser() as driver:
        for label, arguments in instances:
            query = urllib.parse.urlencode(list(zip(['a', 'n'], arguments)))
            native = native_ms(arguments, runs)
            for site in sites:
                done, own, shown = [], [], []
                for _ in range(runs):
                    driver.get((site / 'sqrt_mod.html').as_uri() + ('?' + query if query else ''))
                    marks = chromium.wait_until(f'sqrt_mod {label}', lambda: driver.execute_script(MARKS), 30)
                    if marks['text'] != expected[label]:
                        sys.exit(f'sqrt_mod_web.py: {site}: the transcript of {label} differs from the native output')
                    done.append(marks['done'])
                    own.append(None if marks['main'] is None else marks['exit'] - marks['main'])
                    shown.append(None if marks['main'] is None else marks['done'] - marks['main'])
                print(f'| {label} | {site.relative_to(ROOT) if site.is_relative_to(ROOT) else site} | {median(done)} '
                      f'| {median(own, 1)} | {median(shown, 1)} | {native:.1f} ms |')


if __name__ == '__main__':
    main()
