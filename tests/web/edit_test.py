"""The page's own ways into the edit box, beyond the toolkit contract's keys, shortcuts and
pasted first lines (tests/toolkit/contract/, which runs on the page too): the browser's undo of a
pasted first line, drag and drop, and input methods."""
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

    def test_a_pasted_first_line_is_undone_as_one_change(self):
        # The page puts the first line in itself, through the browser's editing, which records it.
        self.put_on_clipboard("100\n200")
        self.paste()
        self.assertEqual(self.values()[:2], ("100", "35.7"))
        self.undo()
        self.assertEqual(self.element("Altitude1").get_property("value"), "0")
        self.assertEqual(self.values()[1], "0.0")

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


if __name__ == "__main__":
    unittest.main()
