#!/usr/bin/python3
"""The README's picture of the web edition: one page of build/site (built by
scripts/build_site.sh) in headless Chromium, once its program has ended, as a
phone WIDTH px wide shows it (device pixel ratio 1), the whole page or its
first HEIGHT px.
    scripts/site_screenshot.py 'PROGRAM.html?QUERY' PNG WIDTH HEIGHT
"""
import pathlib
import sys

import chromium  # beside this script

ROOT = pathlib.Path(__file__).resolve().parent.parent


def main():
    if len(sys.argv) != 5 or not sys.argv[3].isdigit() or not sys.argv[4].isdigit():
        sys.exit("usage: scripts/site_screenshot.py 'PROGRAM.html?QUERY' PNG WIDTH HEIGHT")
    address, png, width, height = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    page = ROOT / 'build' / 'site' / address.split('?')[0]
    if not page.is_file():
        sys.exit(f'{page} is missing: scripts/build_site.sh builds it')
    query = address[len(address.split('?')[0]):]
    with chromium.browser() as driver:
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                               {'width': width, 'height': height, 'deviceScaleFactor': 1, 'mobile': True})
        driver.get(page.as_uri() + query)
        chromium.wait_until('the end', lambda: driver.execute_script('return document.body.dataset.state') == 'done',
                            10)
        # The viewport as tall as the page, up to HEIGHT, so that the picture holds it.
        tall = min(height, driver.execute_script('return document.documentElement.scrollHeight'))
        driver.execute_cdp_cmd('Emulation.setDeviceMetricsOverride',
                               {'width': width, 'height': tall, 'deviceScaleFactor': 1, 'mobile': True})
        driver.save_screenshot(png)


if __name__ == '__main__':
    main()
