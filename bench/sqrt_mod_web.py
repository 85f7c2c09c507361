#!/usr/bin/python3
"""sqrt_mod's page in headless Chromium against the native program, on the
same instances: its compiled-in one and all roots modulo a 298-digit n, the
product of 10 primes of 30 digits that gp draws from a fixed seed (a a
multiple of one prime: 512 roots, all listed). For each, RUNS loads of
build/site/sqrt_mod.html with the instance in its address (default 5), the
time from the start of loading to the transcript out (the page's
`state:done` mark: a page answers its own pause), and the native program's median wall time over RUNS
runs (hyperfine). Run bench/sqrt_mod.sh's build and scripts/build_site.sh
first. A measurement, not a test.
    bench/sqrt_mod_web.py [RUNS]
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

MARK = "const m = performance.getEntriesByName('state:done'); return m.length ? m[0].startTime : null"
NATIVE = ROOT / 'build' / 'release' / 'programs' / 'sqrt_mod' / 'sqrt_mod'
PAGE = ROOT / 'build' / 'site' / 'sqrt_mod.html'
DRAW = ('setrand(300); f = vector(10, i, randomprime([10^29, 10^30])); n = prod(i = 1, 10, f[i]); '
        'x = random(n); print(x^2 * f[10] % n); print(strjoin(apply(x -> Str(x), f), "*"))')


def native_ms(arguments, runs):
    with tempfile.NamedTemporaryFile(suffix='.json') as out:
        command = ' '.join([str(NATIVE), *arguments])
        subprocess.run(['hyperfine', '-N', '--style', 'none', '--warmup', '1', '--runs', str(runs),
                        '--export-json', out.name, '--', command], check=True, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
        return json.load(open(out.name))['results'][0]['median'] * 1000


def main():
    runs = int(sys.argv[1]) if len(sys.argv) == 2 and sys.argv[1].isdigit() and int(sys.argv[1]) > 0 else None
    if runs is None and len(sys.argv) > 1:
        sys.exit('usage: bench/sqrt_mod_web.py [RUNS], RUNS a positive count')
    runs = runs or 5
    if not NATIVE.is_file() or not PAGE.is_file():
        sys.exit('sqrt_mod_web.py: build build/release and build/site first')
    a, n = subprocess.run(['gp', '-q'], input=DRAW, capture_output=True, text=True, check=True).stdout.split()
    instances = [('the default', []), ('298-digit n, 10 primes, 512 roots', [a, n])]
    print(f'| Instance | Page, load to transcript, median of {runs} | Native, median of {runs} |')
    print('|---|---|---|')
    with chromium.browser() as driver:
        for label, arguments in instances:
            query = urllib.parse.urlencode(list(zip(['a', 'n'], arguments)))
            times = []
            for _ in range(runs):
                driver.get(PAGE.as_uri() + ('?' + query if query else ''))
                times.append(chromium.wait_until(f'sqrt_mod {label}', lambda: driver.execute_script(MARK), 30))
            print(f'| {label} | {statistics.median(times):.0f} ms | {native_ms(arguments, runs):.1f} ms |')


if __name__ == '__main__':
    main()
