"""The web page's figures, measured side by side in one run against the built page (build-web/):
its compressed size; its time to first paint (the first contentful one: the window, from its
HTML) and to interactive against the bare page with one input in its HTML
(build-web/bench/bare/), same loader and flags, and against the same bare page preloading its
module (build-web/bench/bare-preloaded/); and one keystroke's cost, averaged over
keystrokes in all five fields, with Chromium's processor throttled 4x as on a slow phone,
against a 60 Hz frame: over the first keystrokes after start-up, while the browser still runs
the page's code cold, and over keystrokes after some typing. Prints the table the README shows.
Usage: python3 bench/web/figures.py [RUNS] (after SIGHTMERE_BENCH=ON bash scripts/web.sh)"""
import functools
import gzip
import http.server
import statistics
import sys
import threading

sys.path.insert(0, str(__import__("pathlib").Path(__file__).resolve().parents[2] / "tests/web"))
import page  # noqa: E402  the page tests' browser set-up

RUNS = int(sys.argv[1]) if len(sys.argv) > 1 else 15
FRAME_MS = 1000 / 60
THROTTLING = 4
KEYSTROKES_PER_FIELD = 40
KEYSTROKES = 5 * KEYSTROKES_PER_FIELD
# Rounds of typing through the fields before the steady state is measured.
WARM_UP = 5
# Marks the first focus, which both pages give their field once they are ready for input, and
# times the page's own work at every input event: its listener, from its call to its return (the
# browser's dispatch around it, which any page pays, is left out).
PROBE = """
addEventListener("focusin", () => { if (window.interactiveAt === undefined)
  window.interactiveAt = performance.now(); }, true);
window.inputTimes = [];
const listen = EventTarget.prototype.addEventListener;
EventTarget.prototype.addEventListener = function (type, listener, options) {
  if (type !== "input" || this === window) return listen.call(this, type, listener, options);
  const timed = (event) => {
    const start = performance.now();
    listener.handleEvent(event);
    window.inputTimes.push(performance.now() - start);
  };
  return listen.call(this, type, timed, options);
};
"""


class IsolatedHandler(page.QuietHandler):
    # Cross-origin isolation gives performance.now() its fine resolution.
    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        self.send_header("Cache-Control", "no-store")
        super().end_headers()


def compressed_size():
    files = [page.PAGE / "index.html", *page.PAGE.glob("sightmere.*.js"),
             *page.PAGE.glob("sightmere.*.wasm")]
    return sum(len(gzip.compress(f.read_bytes(), 9)) for f in files)


FIRST_PAINT = ("const paint = performance.getEntriesByName('first-contentful-paint')[0];"
               " return paint === undefined ? null : paint.startTime")


def start_up(driver, url):
    """The times to first paint and to interactive of one visit."""
    driver.get("about:blank")
    driver.get(url)
    page.WebDriverWait(driver, page.PATIENCE).until(
        lambda d: d.execute_script("return window.interactiveAt !== undefined")
        and d.execute_script(FIRST_PAINT) is not None)
    return driver.execute_script(FIRST_PAINT), driver.execute_script("return window.interactiveAt")


def type_through_fields(driver):
    """Types KEYSTROKES_PER_FIELD keys into each field in turn, a digit then a deletion."""
    for _ in page.FIELDS:
        for stroke in range(KEYSTROKES_PER_FIELD):
            key = "Backspace" if stroke % 2 else "5"
            event = {"key": key, "code": "Backspace" if stroke % 2 else "Digit5",
                     "windowsVirtualKeyCode": 8 if stroke % 2 else 53}
            down = dict(event, type="keyDown")
            if not stroke % 2:
                down["text"] = "5"
            driver.execute_cdp_cmd("Input.dispatchKeyEvent", down)
            driver.execute_cdp_cmd("Input.dispatchKeyEvent", dict(event, type="keyUp"))
        driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": "keyDown", "key": "Tab", "code": "Tab", "windowsVirtualKeyCode": 9})
        driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
            "type": "keyUp", "key": "Tab", "code": "Tab", "windowsVirtualKeyCode": 9})


def keystroke_ms(driver, origin, warm_up):
    driver.get(origin + "/page/")
    page.WebDriverWait(driver, page.PATIENCE).until(
        lambda d: d.execute_script("return window.interactiveAt !== undefined"))
    for _ in range(warm_up):
        type_through_fields(driver)
    driver.execute_script("window.inputTimes = []")
    driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": THROTTLING})
    try:
        type_through_fields(driver)
        times = driver.execute_script("return window.inputTimes")
    finally:
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
    assert len(times) == KEYSTROKES, len(times)
    return statistics.mean(times), statistics.median(times)


def main():
    handler = functools.partial(IsolatedHandler, directory=str(page.BUILD))
    httpd = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=httpd.serve_forever, daemon=True).start()
    origin = "http://localhost:%d" % httpd.server_address[1]
    driver = page.start_browser()
    try:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": PROBE})
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setCacheDisabled", {"cacheDisabled": True})
        driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        visits = {"/page/": [], "/bench/bare/": [], "/bench/bare-preloaded/": []}
        # A visit is quicker first in its round than after another page's: each page takes each
        # place in turn.
        order = list(visits)
        for run in range(RUNS):
            for path in order[run % 3:] + order[:run % 3]:
                visits[path].append(start_up(driver, origin + path))
        pages, bares, preloadeds = visits.values()
        first = keystroke_ms(driver, origin, 0)
        warm = keystroke_ms(driver, origin, WARM_UP)
    finally:
        page.stop_browser(driver)
        httpd.shutdown()
    size = compressed_size()
    print("| Figure | Measured | Goal |")
    print("|---|---|---|")
    print("| Page compressed (gzip -9: html with its css, js, wasm) | %.1f KB | at most 80 KB |"
          % (size / 1024))
    for figure, what, bare_runs, which in (
            (0, "first paint", bares, "bare page"),
            (1, "interactive", bares, "bare page"),
            (1, "interactive", preloadeds, "bare page preloading its module")):
        page_ms = statistics.median(run[figure] for run in pages)
        bare_ms = statistics.median(run[figure] for run in bare_runs)
        print("| Time to %s, median of %d (%s: %.1f ms) | %.1f ms, %.2fx the %s "
              "| at most 1.1x |" % (what, RUNS, which, bare_ms, page_ms, page_ms / bare_ms, which))
    # The throttling suspends the page in slices: a keystroke caught by one takes a slice longer,
    # so the median is the keystroke's own cost and the mean is shown beside it.
    for (mean, median), when in ((first, "the first %d after start-up" % KEYSTROKES),
                                 (warm, "%d more after %d" % (KEYSTROKES, WARM_UP * KEYSTROKES))):
        print("| One keystroke, median of %s, in the five fields, CPU throttled %dx (mean %.0f us)"
              " | %.0f us, %.2f %% of a 60 Hz frame | under 1 %% |"
              % (when, THROTTLING, mean * 1000, median * 1000, 100 * median / FRAME_MS))

main()
