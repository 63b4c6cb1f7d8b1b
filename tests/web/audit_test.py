"""The page audited by axe-core (WCAG 2.2 A and AA and axe's best practices), run inside the page
on the design's arrangement and the phone's, in both languages, with and without the error box."""
import unittest

import page

AXE = page.BUILD / "node_modules" / "axe-core" / "axe.min.js"
TAGS = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"]


class AuditTest(page.PageTest):
    width, height = 1280, 800

    def violations(self):
        self.driver.execute_script(AXE.read_text())
        return self.driver.execute_async_script(
            "axe.run(document, {runOnly: {type: 'tag', values: arguments[0]}})"
            ".then((result) => arguments[1](result.violations.map("
            "(v) => [v.id, v.nodes.map((n) => n.target.join(' '))])))", TAGS)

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
