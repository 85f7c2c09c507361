#!/usr/bin/python3
"""The README's picture of the web edition: one page of build/site (built by
scripts/build_site.sh) in headless Chromium, as it waits for its key.
    scripts/site_screenshot.py PROGRAM PNG
"""
import pathlib
import sys

import chromium  # beside this script

ROOT = pathlib.Path(__file__).resolve().parent.parent


def main():
    if len(sys.argv) != 3:
        sys.exit('usage: scripts/site_screenshot.py PROGRAM PNG')
    page = ROOT / 'build' / 'site' / f'{sys.argv[1]}.html'
    if not page.is_file():
        sys.exit(f'{page} is missing: scripts/build_site.sh builds it')
    with chromium.browser() as driver:
        driver.set_window_size(900, 900)
        driver.get(page.as_uri())
        chromium.wait_until('the wait', lambda: driver.execute_script('return document.body.dataset.state') == 'waiting',
                            10)
        # The viewport as tall as the page, so that the picture holds all of it.
        height = driver.execute_script('return document.documentElement.scrollHeight')
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                               {'width': 900, 'height': height, 'deviceScaleFactor': 1, 'mobile': False})
        driver.save_screenshot(sys.argv[2])


if __name__ == '__main__':
    main()
