"""The language flags: worked by a tap too, the captions and the page's language following them,
and their pictures on whole device pixels at every size and ratio. Which mouse input works them,
the exclusive group, the face following a held press, the faces' colours and the focus staying
in its field are the toolkit contract's (tests/toolkit/contract/, which runs on the page too)."""
import unittest

import page

FRENCH = {"LabHaut": "Hauteur en m", "LabDist": "Distance de l'horizon en km",
          "LabObs": "Observateur", "LabPoint": "Point observé", "LabTot": "Distance totale en km"}
ENGLISH = {"LabHaut": "Height in m", "LabDist": "Distance of the horizon in km",
           "LabObs": "Observer", "LabPoint": "Observed point", "LabTot": "Total distance in km"}
UNCHANGED = ("Label7", "Label8", "LienWeb")


class FlagsTest(page.PageTest):
    def captions(self):
        return {name: self.element(name).text for name in FRENCH}

    def pressed(self):
        return tuple(self.element(name).get_attribute("aria-pressed")
                     for name in ("BoutonFr", "BoutonEn"))

    def language(self):
        return self.driver.execute_script("return document.documentElement.lang")

    def test_english_then_french(self):
        self.keys("100")
        fixed = {name: self.element(name).text for name in UNCHANGED}
        for press in (self.click, self.tap):
            with self.subTest(press.__name__):
                press("BoutonEn")
                self.assertEqual(self.captions(), ENGLISH)
                self.assertEqual(self.pressed(), ("false", "true"))
                self.assertEqual(self.language(), "en")
                press("BoutonFr")
                self.assertEqual(self.captions(), FRENCH)
                self.assertEqual(self.pressed(), ("true", "false"))
                self.assertEqual(self.language(), "fr")
        self.assertEqual({name: self.element(name).text for name in UNCHANGED}, fixed)
        self.assertEqual(self.values(), ("100", "35.7", "0", "0", "35.7"))


# Screens whose design pixel falls on a fraction of a device pixel: width, height, device pixel
# ratio, phone.
PIXEL_SCREENS = {"800 x 600": (800, 600, 1, False), "1280 x 800": (1280, 800, 1, False),
                 "1000 x 700 at 1.5": (1000, 700, 1.5, False),
                 "1100 x 640 at 1.25": (1100, 640, 1.25, False),
                 "390 x 844 at 3": (390, 844, 3, True), "360 x 640 at 2": (360, 640, 2, True),
                 "412 x 915 at 2.625": (412, 915, 2.625, True)}
FACE, HIGHLIGHT, SHADOW, DARK_SHADOW = (212, 208, 200), (255, 255, 255), (128, 128, 128), (64, 64, 64)
# The picture's pixels as the page has them, transparent ones with no alpha, and the face's and
# the picture's device boxes.
READ_FLAG = """
const button = arguments[0], picture = button.querySelector('.picture'), k = devicePixelRatio;
const box = (e) => { const r = e.getBoundingClientRect();
                     return [r.left, r.top, r.right, r.bottom].map((v) => Math.round(v * k)); };
const width = picture.naturalWidth, height = picture.naturalHeight;
const canvas = new OffscreenCanvas(width, height), context = canvas.getContext('2d');
context.drawImage(picture, 0, 0);
const data = context.getImageData(0, 0, width, height).data;
return {face: box(button), picture: box(picture), width: width, height: height,
        pixels: Array.from(data)};
"""


class FlagPixelsTest(page.PageTest):
    """The flags' pictures enlarged by whole device pixels, as large as fits inside the bevel,
    and the bevel's lines whole device pixels wide: no colour but the face's and the picture's."""

    def tearDown(self):
        super().tearDown()
        self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def check_flag(self, shot, name):
        flag = self.driver.execute_script(READ_FLAG, self.element(name))
        left, top, right, bottom = flag["picture"]
        width, height = flag["width"], flag["height"]
        factor = (right - left) // width
        self.assertGreaterEqual(factor, 1)
        self.assertEqual((right - left, bottom - top), (factor * width, factor * height))
        face_left, face_top, face_right, face_bottom = flag["face"]
        # The bevel's line: a design pixel of the 40 pixels wide face, in whole device pixels
        # (halves rounded up).
        line = max(1, int((face_right - face_left) / 40 + 0.5))
        inside = (face_right - face_left - 4 * line, face_bottom - face_top - 4 * line)
        self.assertLessEqual((factor * width, factor * height), inside)
        self.assertTrue((factor + 1) * width > inside[0] or (factor + 1) * height > inside[1])
        pixels = flag["pixels"]
        colours = set()
        for y in range(top, bottom):
            for x in range(left, right):
                at = 4 * ((y - top) // factor * width + (x - left) // factor)
                source = tuple(pixels[at:at + 3])
                shown = shot.getpixel((x, y))
                if pixels[at + 3] == 255:
                    self.assertEqual(shown, source, (name, x - left, y - top))
                    colours.add(source)
                else:
                    self.assertIn(shown, (FACE, HIGHLIGHT), (name, x - left, y - top))
        for y in range(face_top, face_bottom):
            for x in range(face_left, face_right):
                self.assertIn(shot.getpixel((x, y)),
                              colours | {FACE, HIGHLIGHT, SHADOW, DARK_SHADOW}, (name, x, y))
        # The raised face's right edge, half-way down: a line of dark shadow, one of shadow.
        if name == "BoutonEn":
            middle = (face_top + face_bottom) // 2
            edge = [shot.getpixel((face_right - 1 - i, middle)) for i in range(3 * line)]
            self.assertEqual(edge, [DARK_SHADOW] * line + [SHADOW] * line + [FACE] * line)

    def test_whole_device_pixels_at_every_size_and_ratio(self):
        shared = self.driver
        try:
            for screen, (width, height, ratio, phone) in PIXEL_SCREENS.items():
                with self.subTest(screen):
                    self.driver = page.start_browser(ratio=ratio)
                    try:
                        page.emulate(self.driver, width, height, 0, phone)
                        self.setUp()
                        shot = self.screenshot()
                        self.assertEqual(shot.size[0], round(width * ratio))
                        for name in ("BoutonFr", "BoutonEn"):
                            self.check_flag(shot, name)
                    finally:
                        page.stop_browser(self.driver)
        finally:
            self.driver = shared


if __name__ == "__main__":
    unittest.main()
