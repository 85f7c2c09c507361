#!/usr/bin/python3
"""What an open page costs while it waits, in headless Chromium on this
machine: the processor time of the whole browser (every process that
chromium-driver started, the page's renderer included) over SECONDS seconds
(default 20) with one page open and at rest, as a percentage of one core;
RUNS runs of each (default 3), their median and largest. The pages: a blank
page, the index, a gallery page waiting at its first page, and a console
page, which ends without a pause, each opened from file://.
    bench/web_idle.py [RUNS [SECONDS]]
It builds the site first (scripts/build_site.sh). A measurement, not a test:
nothing fails on a busy page.
"""
import os
import pathlib
import statistics
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(ROOT / 'scripts'))
import chromium  # noqa: E402

SETTLE_SECONDS = 3  # after the page is at rest, before the measure starts
TICKS = os.sysconf('SC_CLK_TCK')


def descendants(root):
    """The processes under root, root included."""
    children = {}
    for entry in pathlib.Path('/proc').iterdir():
        if entry.name.isdigit():
            try:
                parent = int((entry / 'stat').read_text().rsplit(')', 1)[1].split()[1])
            except (OSError, IndexError, ValueError):
                continue
            children.setdefault(parent, []).append(int(entry.name))
    found, pending = [], [root]
    while pending:
        pid = pending.pop()
        found.append(pid)
        pending += children.get(pid, [])
    return found


def processor_ticks(pids):
    """Each process's user and system time so far, in clock ticks."""
    ticks = {}
    for pid in pids:
        try:
            fields = pathlib.Path(f'/proc/{pid}/stat').read_text().rsplit(')', 1)[1].split()
            ticks[pid] = int(fields[11]) + int(fields[12])
        except (OSError, IndexError, ValueError):
            pass
    return ticks


def idle_share(driver, seconds):
    """The browser's processor time over the given seconds, as a percentage
    of one core; a process that ends meanwhile counts up to its last reading."""
    root = driver.service.process.pid
    time.sleep(SETTLE_SECONDS)
    before = processor_ticks(descendants(root))
    started = time.monotonic()
    time.sleep(seconds)
    after = processor_ticks(descendants(root))
    elapsed = time.monotonic() - started
    used = sum(after[pid] - before.get(pid, 0) for pid in after)
    return 100 * used / TICKS / elapsed


def main():
    arguments = sys.argv[1:]
    if len(arguments) > 2 or not all(argument.isdigit() and int(argument) > 0 for argument in arguments):
        sys.exit('usage: bench/web_idle.py [RUNS [SECONDS]], both positive counts')
    runs = int(arguments[0]) if arguments else 3
    seconds = int(arguments[1]) if len(arguments) > 1 else 20
    subprocess.run([str(ROOT / 'scripts' / 'build_site.sh')], check=True, stdout=subprocess.DEVNULL)
    site = ROOT / 'build' / 'site'
    blank = ROOT / 'build' / 'web-idle-blank.html'
    blank.write_text('<!DOCTYPE html>\n<html lang="en"><title>Blank</title></html>\n', encoding='utf-8')
    state = 'return document.body && document.body.dataset.state'

    pages = [('a blank page', blank, None),
             ('the index', site / 'index.html', None),
             ('gallery, waiting at its page 1 (lattice_paths)', site / 'lattice_paths.html', 'waiting'),
             ('console, ended (sqrt_tonelli)', site / 'sqrt_tonelli.html', 'done')]
    print(f'{runs} runs of {seconds} s each, after {SETTLE_SECONDS} s at rest; the whole browser\'s processor time')
    print('| Page | Processor, median | max |')
    print('|---|---|---|')
    with chromium.browser() as driver:
        for label, path, wanted in pages:
            shares = []
            for _ in range(runs):
                driver.get(path.as_uri())
                if wanted:
                    chromium.wait_until(f'{label}: {wanted}', lambda: driver.execute_script(state) == wanted, 10)
                shares.append(idle_share(driver, seconds))
            print(f'| {label} | {statistics.median(shares):.2f} % of a core | {max(shares):.2f} % |', flush=True)


if __name__ == '__main__':
    main()
