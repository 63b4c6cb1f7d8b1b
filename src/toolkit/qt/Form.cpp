/*
 * Builds a window from a form description and hands out its controls by name. The constructor
 * creates the widgets in description order on one client widget, then uses their positions in that
 * order to chain the tab stops and pick the starting field. AddControl also enters each widget in
 * a name map, which the typed accessors search through Named.
 */
#include "toolkit/qt/Form.h"

#include <QPalette>
#include <stdexcept>
#include <vector>

#include "toolkit/ClassicColours.h"
#include "toolkit/FormLayout.h"
#include "toolkit/Pictures.h"
#include "toolkit/qt/ClassicLook.h"
#include "toolkit/qt/Edit.h"
#include "toolkit/qt/Label.h"
#include "toolkit/qt/SpeedButton.h"
#include "toolkit/qt/Text.h"

namespace qt {

namespace {
// Works on copies of the label's palette and font, so the other settings stay; the font change
// makes the label fit itself to its caption again.
void MakeLink(qt::Label& link) {
  QPalette palette = link.palette();
  palette.setColor(QPalette::WindowText, Colour(toolkit::LinkColour));
  link.setPalette(palette);
  QFont font = link.font();
  font.setUnderline(true);
  link.setFont(font);
  link.setCursor(Qt::PointingHandCursor);
}
}  // namespace

Form::Form(const toolkit::FormDescription& description) {
  setFrameShape(QFrame::NoFrame);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWidgetResizable(false);
  // The form itself is never a tab stop; only its controls are.
  setFocusPolicy(Qt::NoFocus);
  viewport()->setBackgroundRole(QPalette::Window);
  setWindowTitle(FromUtf8(description.caption));
  resize(toolkit::ClientWidth(description), toolkit::ClientHeight(description));
  // Set before the controls are created, so that they inherit it and measure their captions in it.
  setFont(FormFont(description));

  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("Client"));
  // Entry i belongs to description.controls[i]; the indices from TabOrder and FirstField rely on
  // this.
  std::vector<QWidget*> widgets;
  for (const toolkit::ControlDescription& control : description.controls) {
    widgets.push_back(AddControl(control, *client));
  }
  const toolkit::Extent extent = toolkit::BlockExtent(description);
  // The scroll area does not resize its widget here, so the block needs its size set explicitly.
  client->resize(extent.width, extent.height);
  setWidget(client);
  // Links neighbours pairwise: an order of 2, 0, 5 gives the calls 2 to 0 and 0 to 5.
  QWidget* previous = nullptr;
  for (std::size_t field : toolkit::TabOrder(description)) {
    if (previous != nullptr) {
      setTabOrder(previous, widgets[field]);
    }
    previous = widgets[field];
  }
  if (const auto first = toolkit::FirstField(description)) {
    // The cast is unchecked, so the first field must be an edit box. The qt:: prefix is needed
    // because the member functions Edit, Label and SpeedButton hide the classes of those names.
    auto* field = static_cast<qt::Edit*>(widgets[*first]);
    field->setFocus();
    field->selectAll();
  }
}

QWidget* Form::AddControl(const toolkit::ControlDescription& control, QWidget& client) {
  QWidget* widget = nullptr;
  // Texts and down states are set before the handler is bound, so building runs no handler.
  switch (control.kind) {
    case toolkit::ControlKind::Edit: {
      auto* edit = new qt::Edit(&client, control.text);
      connect(edit, &qt::Edit::Change, this, control.handler);
      widget = edit;
      break;
    }
    case toolkit::ControlKind::Label:
    case toolkit::ControlKind::Link: {
      auto* label = new qt::Label(&client);
      // A caption runs no handler; bound first, the click makes the label a link for assistive
      // tools from the moment they first see it.
      if (control.handler) {
        connect(label, &qt::Label::Click, this, control.handler);
      }
      if (control.kind == toolkit::ControlKind::Link) {
        MakeLink(*label);
      }
      label->SetCaption(control.text);
      widget = label;
      break;
    }
    case toolkit::ControlKind::SpeedButton: {
      auto* button = new qt::SpeedButton(&client);
      button->SetGroupIndex(control.groupIndex);
      button->SetPicture(toolkit::StoredPicture(control.picture));
      button->setChecked(control.down);
      connect(button, &qt::SpeedButton::Click, this, control.handler);
      widget = button;
      break;
    }
  }
  widget->setObjectName(FromUtf8(control.name));
  // Labels take their size from their caption, so the description's width and height are not used
  // for them.
  if (control.kind == toolkit::ControlKind::Label || control.kind == toolkit::ControlKind::Link) {
    widget->move(control.left, control.top);
  } else {
    widget->setGeometry(control.left, control.top, control.width, control.height);
  }
  widget->setToolTip(FromUtf8(control.hint));
  // For a repeated name emplace keeps the first entry, so lookups find the earlier widget. The map
  // does not own the widgets; their Qt parent does.
  controls_.emplace(control.name, widget);
  return widget;
}

template <typename Control>
Control& Form::Named(std::string_view name) const {
  const auto found = controls_.find(name);
  // The dynamic_cast also rejects a control of another kind: asking for a label by an edit box's
  // name throws just as an unknown name does.
  auto* control = found == controls_.end() ? nullptr : dynamic_cast<Control*>(found->second);
  if (control == nullptr) {
    throw std::out_of_range("no such control: " + std::string(name));
  }
  return *control;
}

// The references returned here stay valid only as long as the form's widgets exist.
toolkit::TEdit& Form::Edit(std::string_view name) { return Named<qt::Edit>(name); }
toolkit::TLabel& Form::Label(std::string_view name) { return Named<qt::Label>(name); }
toolkit::TSpeedButton& Form::SpeedButton(std::string_view name) {
  return Named<qt::SpeedButton>(name);
}

}  // namespace qt
