"""Debian's headless Chromium through chromium-driver, and a local HTTP server
for the site: what the browser test, the page benchmark and the site's
screenshot share."""
import contextlib
import functools
import http.server
import os
import shutil
import socket
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

CHROMIUM = '/usr/bin/chromium'
CHROMEDRIVER = '/usr/bin/chromedriver'


class Timeout(Exception):
    pass


@contextlib.contextmanager
def browser():
    """A fresh headless Chromium with its own profile, removed afterwards; the
    browser's console is kept for get_log('browser')."""
    for path, package in ((CHROMIUM, 'chromium'), (CHROMEDRIVER, 'chromium-driver')):
        if not os.access(path, os.X_OK):
            raise RuntimeError(f'{path} is missing (Debian package {package}; scripts/setup.sh test installs it)')
    # Selenium waits for chromium-driver at localhost: without that name (a
    # bare chroot has no /etc/hosts) it could only report a failed connection.
    try:
        socket.getaddrinfo('localhost', None)
    except socket.gaierror as error:
        raise RuntimeError(f'the name localhost does not resolve ({error}): add "127.0.0.1 localhost" to /etc/hosts')
    profile = tempfile.mkdtemp(prefix='suite-chromium-')
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for argument in ('--headless=new', '--disable-gpu', '--no-first-run', '--disable-background-networking',
                     '--disable-component-update', '--disable-sync', f'--user-data-dir={profile}',
                     '--window-size=1000,1200'):
        options.add_argument(argument)
    if os.geteuid() == 0:
        # Chromium's sandbox refuses to run as root.
        options.add_argument('--no-sandbox')
    options.set_capability('goog:loggingPrefs', {'browser': 'ALL'})
    driver = None
    try:
        driver = webdriver.Chrome(service=Service(CHROMEDRIVER), options=options)
        driver.set_page_load_timeout(20)
        driver.set_script_timeout(20)
        yield driver
    finally:
        if driver is not None:
            driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        pass


@contextlib.contextmanager
def http_server(directory):
    """The folder served on 127.0.0.1 on a free port; yields the base URL."""
    handler = functools.partial(QuietHandler, directory=str(directory))
    server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), handler)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield f'http://127.0.0.1:{server.server_address[1]}/'
    finally:
        server.shutdown()
        server.server_close()
        thread.join(5)


def wait_until(what, condition, seconds):
    """condition() polled every 10 ms until it returns something true, which is
    returned; Timeout naming what after the given seconds."""
    deadline = time.monotonic() + seconds
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Timeout(f'{what}: not within {seconds} s')
        time.sleep(0.01)
