"""The edit box's contract on the browser's own events: clipboard, drag and drop, input methods
and undo are user changes; a change that leaves the text as it was is none."""
import unittest

from selenium.webdriver.common.keys import Keys

import page


class EditTest(page.PageTest):
    def setUp(self):
        super().setUp()
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.server.origin,
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    def put_on_clipboard(self, text):
        self.driver.execute_async_script(
            "navigator.clipboard.writeText(arguments[0]).then(arguments[1], arguments[1])", text)

    def paste(self):
        page.ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("v").key_up(
            Keys.CONTROL).perform()

    def undo(self):
        page.ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("z").key_up(
            Keys.CONTROL).perform()

    def test_paste_keeps_the_first_line_and_the_undo(self):
        self.put_on_clipboard("100\n200\r\n300")
        self.paste()
        self.assertEqual(self.values(), ("100", "35.7", "0", "0", "35.7"))
        self.undo()
        self.assertEqual(self.element("Altitude1").get_property("value"), "0")
        self.assertEqual(self.values()[1], "0.0")

    def test_paste_of_the_same_text_changes_nothing(self):
        # 1.7 m gives 4.7 km, and 4.7 km would give 2 m: pasting 4.7 over itself is no change,
        # so the height stays as typed.
        self.keys("1.7")
        self.click("Distance1")
        self.select_all()
        self.put_on_clipboard("4.7")
        self.paste()
        self.assertEqual(self.values()[:2], ("1.7", "4.7"))
        # Pasting another text is one.
        self.select_all()
        self.put_on_clipboard("4.70")
        self.paste()
        self.assertEqual(self.values()[:2], ("2", "4.70"))

    def test_paste_of_one_line_goes_in_at_the_caret(self):
        self.keys(Keys.END)
        self.put_on_clipboard("5")
        self.paste()
        self.assertEqual(self.values()[:2], ("05", "8.0"))

    def test_drop_keeps_the_first_line(self):
        box = self.element("Altitude2").rect
        point = {"x": box["x"] + 5, "y": box["y"] + box["height"] / 2}
        data = {"items": [{"mimeType": "text/plain", "data": "10\nrest"}],
                "dragOperationsMask": 1}
        self.click("Altitude2")
        self.select_all()
        for kind in ("dragEnter", "dragOver", "drop"):
            self.driver.execute_cdp_cmd("Input.dispatchDragEvent",
                                        {"type": kind, "data": data, **point})
        self.assertEqual(self.values()[2:4], ("10", "11.3"))

    def test_composition_is_a_user_change(self):
        # An input method (a phone's keyboard) composes the text before committing it.
        self.driver.execute_cdp_cmd("Input.imeSetComposition",
                                    {"text": "10", "selectionStart": 2, "selectionEnd": 2})
        self.assertEqual(self.values()[1], "11.3")
        self.driver.execute_cdp_cmd("Input.insertText", {"text": "100"})
        self.assertEqual(self.values(), ("100", "35.7", "0", "0", "35.7"))

    def test_cut_is_a_user_change(self):
        self.keys("100")
        self.select_all()
        page.ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("x").key_up(
            Keys.CONTROL).perform()
        self.keys("2")
        self.assertEqual(self.values()[:2], ("2", "5.0"))


if __name__ == "__main__":
    unittest.main()
