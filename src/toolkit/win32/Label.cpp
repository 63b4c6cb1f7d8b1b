/*
 * Draws a caption or link as part of the form and turns a press and release into a call of its
 * handler. The control's size always comes from measuring the caption, at construction and again
 * in SetCaption. Mouse clicks and the accessible default action end in the same handler.
 */
#include "toolkit/win32/Label.h"

#include "toolkit/ClassicColours.h"
#include "toolkit/win32/Form.h"
#include "toolkit/win32/Text.h"

namespace win32 {

Label::Label(Form& form, const toolkit::ControlDescription& description)
    : GraphicControlOf(form, description,
                       form.Font().Extent(Widen(description.text),
                                          description.kind == toolkit::ControlKind::Link)),
      link_(description.kind == toolkit::ControlKind::Link),
      caption_(Widen(description.text)),
      hint_(description.hint),
      click_(description.handler) {}

std::string Label::Caption() const { return Narrow(caption_); }

void Label::SetCaption(std::string_view caption) {
  caption_ = Widen(caption);
  // Measured after caption_ is replaced; a link is measured with its link flag, matching the
  // underlined font used in Paint.
  Resize(form_.Font().Extent(caption_, link_));
}

void Label::SetHint(std::string_view hint) {
  hint_ = hint;
  form_.HintChanged(*this, Widen(hint_));
}

void Label::Paint(HDC dc) const {
  RECT place = Place();
  const FormFont& font = form_.Font();
  HGDIOBJ previous = SelectObject(dc, link_ ? font.Underlined() : font.Font());
  constexpr toolkit::Rgb Link = toolkit::LinkColour;
  SetTextColor(dc, link_ ? RGB(Link.red, Link.green, Link.blue) : GetSysColor(COLOR_WINDOWTEXT));
  SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
  SetBkMode(dc, OPAQUE);
  // As the system's static control draws its text.
  DrawTextW(dc, caption_.c_str(), static_cast<int>(caption_.size()), &place,
            DT_LEFT | DT_EXPANDTABS | DT_NOPREFIX);
  // The font belongs to the form, so the DC gets its earlier one back.
  SelectObject(dc, previous);
}

// Without a handler the label does not hold the mouse.
bool Label::Press(POINT /*at*/) { return static_cast<bool>(click_); }

void Label::Release(POINT at) {
  // A release outside the label cancels the click.
  if (Contains(at) && click_) {
    click_();
  }
}

LONG Label::AccessibleRole() const { return link_ ? ROLE_SYSTEM_LINK : ROLE_SYSTEM_STATICTEXT; }

LONG Label::AccessibleState() const { return link_ ? STATE_SYSTEM_LINKED : STATE_SYSTEM_READONLY; }

std::wstring Label::DefaultAction() const { return link_ ? L"Jump" : std::wstring(); }

void Label::DoDefaultAction() {
  if (click_) {
    click_();
  }
}

}  // namespace win32
