"""The page audited by axe-core (WCAG 2.2 A and AA and axe's best practices), run inside the page
on the design's arrangement and the phone's, in both languages, with and without the error box."""
import unittest

import page


class AuditTest(page.PageTest):
    width, height = 1280, 800

    def test_no_violation(self):
        for language in ("fr", "en"):
            for box in (False, True):
                with self.subTest(language=language, box=box):
                    self.setUp()
                    if language == "en":
                        self.click("BoutonEn")
                    if box:
                        self.type_into("Altitude1", "-1")
                        self.wait_for(self.dialog_open, "no error box")
                    self.assertEqual(self.violations(), [])


class PhoneAuditTest(AuditTest):
    width, height, mobile = 360, 640, True

    def click(self, name, button="left"):
        self.tap(name)

    def type_into(self, name, text):
        self.tap(name)
        self.select_all()
        self.keys(text)


if __name__ == "__main__":
    unittest.main()
