/*
 * Stands in for a real toolkit without showing anything: it builds in-memory controls from a form
 * description and writes down what each is told to say to screen readers. CreateForm passes the
 * application's map of texts to the form, which passes it to every control, and each Describe call
 * fills the entry under that control's name. The other setters change only the control's own copy
 * of its text.
 */
#include "recording_toolkit.h"

#include <map>
#include <stdexcept>
#include <string>

namespace {

// What every recorded control does: keeps its description under its name.
class Recorded {
 public:
  Recorded(web::ScreenReaderTexts& texts, std::string name)
      : texts_(texts), name_(std::move(name)) {}

 protected:
  // A second description of the same control replaces the first, and a control that is never
  // described adds no entry.
  void Record(std::string_view name, std::string_view description) {
    texts_[name_] = {std::string(name), std::string(description)};
  }

 private:
  // Shared by all controls of the form and owned outside them, so it must outlive them.
  web::ScreenReaderTexts& texts_;
  std::string name_;
};

class Edit : public toolkit::TEdit, Recorded {
 public:
  Edit(web::ScreenReaderTexts& texts, const toolkit::ControlDescription& control)
      : Recorded(texts, control.name), text_(control.text) {}

  std::string Text() const override { return text_; }
  void SetText(std::string_view text) override { text_ = text; }
  // Stays false even after SetText, since no user types into a recorded field.
  bool Modified() const override { return false; }
  void Describe(std::string_view name, std::string_view description) override {
    Record(name, description);
  }

 private:
  std::string text_;
};

// Serves links as well as labels. Caption and hint start from the form description and then hold
// whatever was set last, so code that reads them back sees its own changes.
class Label : public toolkit::TLabel, Recorded {
 public:
  Label(web::ScreenReaderTexts& texts, const toolkit::ControlDescription& control)
      : Recorded(texts, control.name), caption_(control.text), hint_(control.hint) {}

  std::string Caption() const override { return caption_; }
  void SetCaption(std::string_view caption) override { caption_ = caption; }
  std::string Hint() const override { return hint_; }
  void SetHint(std::string_view hint) override { hint_ = hint; }
  void Describe(std::string_view name, std::string_view description) override {
    Record(name, description);
  }

 private:
  std::string caption_;
  std::string hint_;
};

class SpeedButton : public toolkit::TSpeedButton, Recorded {
 public:
  SpeedButton(web::ScreenReaderTexts& texts, const toolkit::ControlDescription& control)
      : Recorded(texts, control.name), down_(control.down), hint_(control.hint) {}

  bool Down() const override { return down_; }
  std::string Hint() const override { return hint_; }
  void Describe(std::string_view name, std::string_view description) override {
    Record(name, description);
  }

 private:
  bool down_;
  std::string hint_;
};

class Form : public toolkit::TForm {
 public:
  Form(web::ScreenReaderTexts& texts, const toolkit::FormDescription& description) {
    for (const toolkit::ControlDescription& control : description.controls) {
      // If two controls share a name, the first one is kept.
      controls_.emplace(control.name, Make(texts, control));
    }
  }

  toolkit::TEdit& Edit(std::string_view name) override { return Named<toolkit::TEdit>(name); }
  toolkit::TLabel& Label(std::string_view name) override { return Named<toolkit::TLabel>(name); }
  toolkit::TSpeedButton& SpeedButton(std::string_view name) override {
    return Named<toolkit::TSpeedButton>(name);
  }

 private:
  static std::unique_ptr<toolkit::TControl> Make(web::ScreenReaderTexts& texts,
                                                 const toolkit::ControlDescription& control) {
    switch (control.kind) {
      case toolkit::ControlKind::Edit:
        // The leading :: is needed because inside Form the plain name means the member function,
        // not the control class.
        return std::make_unique<::Edit>(texts, control);
      case toolkit::ControlKind::Label:
      case toolkit::ControlKind::Link:
        return std::make_unique<::Label>(texts, control);
      case toolkit::ControlKind::SpeedButton:
        return std::make_unique<::SpeedButton>(texts, control);
    }
    throw std::logic_error("unknown control kind");
  }

  // An unknown name and a control of another kind end alike: the cast gives null for the wrong
  // kind, and both throw std::out_of_range.
  template <typename Control>
  Control& Named(std::string_view name) {
    const auto found = controls_.find(name);
    Control* control =
        found == controls_.end() ? nullptr : dynamic_cast<Control*>(found->second.get());
    if (control == nullptr) {
      throw std::out_of_range("no such control: " + std::string(name));
    }
    return *control;
  }

  // The transparent std::less<> lets Named search by string_view without building a string.
  std::map<std::string, std::unique_ptr<toolkit::TControl>, std::less<>> controls_;
};

}  // namespace

std::unique_ptr<toolkit::TForm> RecordingApplication::CreateForm(
    const toolkit::FormDescription& description) {
  return std::make_unique<Form>(texts_, description);
}

// Throws again instead of reporting and carrying on, so an error is not passed over; the message
// survives, the exception's own type does not.
void RecordingApplication::HandleException(const std::exception& exception) {
  throw std::runtime_error(exception.what());
}
