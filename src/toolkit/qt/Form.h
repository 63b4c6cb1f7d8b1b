#pragma once

#include <QScrollArea>
#include <map>
#include <string>

#include "toolkit/Controls.h"

namespace qt {

// A top-level form built from its description: its controls sit on one client block of fixed
// size in the top-left corner; a smaller window scrolls over the block, a larger one leaves it
// where it is. The keyboard focus starts in the first field of the tab order, its text selected.
class Form : public QScrollArea, public toolkit::TForm {
  Q_OBJECT

 public:
  explicit Form(const toolkit::FormDescription& description);

  toolkit::TEdit& Edit(std::string_view name) override;
  toolkit::TLabel& Label(std::string_view name) override;
  toolkit::TSpeedButton& SpeedButton(std::string_view name) override;

 private:
  QWidget* AddControl(const toolkit::ControlDescription& control, QWidget& client);
  template <typename Control>
  Control& Named(std::string_view name) const;

  std::map<std::string, QWidget*, std::less<>> controls_;
};

}  // namespace qt
