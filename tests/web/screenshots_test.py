"""The page as the README shows it, in both languages and on a phone, after typing 100 into the
observer's height: build-web/screenshots/page-fr.png, page-en.png and page-phone.png."""
import unittest

import page


class ScreenshotsTest(page.PageTest):
    def shoot(self, name):
        page.SCREENSHOTS.mkdir(parents=True, exist_ok=True)
        path = page.SCREENSHOTS / name
        self.assertTrue(self.driver.save_screenshot(str(path)))
        self.assertGreater(path.stat().st_size, 0)

    def test_both_languages(self):
        self.keys("100")
        self.shoot("page-fr.png")
        self.click("BoutonEn")
        self.shoot("page-en.png")


class PhoneScreenshotTest(ScreenshotsTest):
    width, height, mobile = 360, 640, True

    def test_both_languages(self):
        self.keys("100")
        self.shoot("page-phone.png")


if __name__ == "__main__":
    unittest.main()
