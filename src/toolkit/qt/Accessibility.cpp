#include "toolkit/qt/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>

#include "toolkit/qt/Label.h"
#include "toolkit/qt/SpeedButton.h"
#include "toolkit/qt/Text.h"

namespace qt {

namespace {

// Qt's own button interface toggles a checkable button without a click, which would move the
// down state without switching the captions; here every action is the click itself.
class AccessibleSpeedButton : public QAccessibleWidget {
 public:
  explicit AccessibleSpeedButton(SpeedButton* button)
      : QAccessibleWidget(button, QAccessible::Button) {}

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.checkable = true;
    state.checked = Button().isChecked();
    state.pressed = Button().isDown();
    return state;
  }

  QStringList actionNames() const override { return {pressAction(), toggleAction()}; }

  void doAction(const QString& action) override {
    if (Button().isEnabled() && actionNames().contains(action)) {
      Button().click();
    }
  }

  QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }

 private:
  SpeedButton& Button() const { return *static_cast<SpeedButton*>(widget()); }
};

// A clickable label is announced as a link that can be pressed.
class AccessibleLink : public QAccessibleWidget {
 public:
  explicit AccessibleLink(Label* label) : QAccessibleWidget(label, QAccessible::Link) {}

  QStringList actionNames() const override { return {pressAction()}; }

  void doAction(const QString& action) override {
    if (action == pressAction()) {
      emit static_cast<Label*>(widget())->Click();
    }
  }

  QStringList keyBindingsForAction(const QString& /*action*/) const override { return {}; }
};

QAccessibleInterface* AccessibleControl(const QString& className, QObject* object) {
  if (className == QLatin1String("qt::SpeedButton")) {
    return new AccessibleSpeedButton(static_cast<SpeedButton*>(object));
  }
  if (className == QLatin1String("qt::Label")) {
    auto* label = static_cast<Label*>(object);
    if (label->Clickable()) {
      return new AccessibleLink(label);
    }
  }
  return nullptr;
}

}  // namespace

void InstallAccessibleActions() { QAccessible::installFactory(AccessibleControl); }

void SetAccessibleText(QWidget& control, std::string_view name, std::string_view description) {
  control.setAccessibleName(FromUtf8(name));
  control.setAccessibleDescription(FromUtf8(description));
}

}  // namespace qt
