#pragma once

#include <QWidget>
#include <string_view>

namespace qt {

// Lets assistive tools work the controls as the mouse does: a flag button's press and toggle
// actions are a left click on it, and a label whose click is handled (the link) offers a press
// action that clicks it, although it never takes the keyboard focus.
void InstallAccessibleActions();

// The name and description a screen reader announces for a control.
void SetAccessibleText(QWidget& control, std::string_view name, std::string_view description);

}  // namespace qt
