#include "toolkit/web/SpeedButton.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "toolkit/Pictures.h"
#include "toolkit/web/Markup.h"

namespace web {

SpeedButton::SpeedButton(const toolkit::ControlDescription& description, Groups& groups)
    : button_(ById(description.name)),
      picture_(button_.call<val>("querySelector", val(".picture"))),
      name_(ById(NameId(description.name))),
      description_(ById(DescriptionId(description.name))),
      hint_(description.hint),
      groups_(groups),
      number_(groups.states.Add(description.groupIndex, description.down)),
      faceWidth_(description.width),
      click_(description.handler),
      resized_([this](const val& entries) { Measure(entries); }),
      resizeObserver_(val::global("ResizeObserver").new_(resized_.Function())) {
  const toolkit::Picture& picture = toolkit::StoredPicture(description.picture);
  pictureWidth_ = picture.width;
  pictureHeight_ = picture.height;
  // Told after every layout that changes the face's size in device pixels (a new size or
  // arrangement, a zoom, another screen), before the frame is painted.
  val options = val::object();
  options.set("box", val("device-pixel-content-box"));
  resizeObserver_.call<void>("observe", button_, options);
  groups_.buttons.push_back(this);
  ShowLook();

  // Only a left click or a tap ends in a click on the button itself: a release outside, a right
  // or middle button do not; assistive tools click it too.
  listeners_.On(button_, "click", [this](const val&) { Click(); });
  listeners_.On(button_, "pointerdown", [this](const val& event) {
    if (event["button"].as<int>() == 0) {
      held_ = true;
      over_ = true;
      // Moving out and back shows it raised and pressed again, as the pointer goes.
      button_.call<void>("releasePointerCapture", event["pointerId"]);
      ShowLook();
    }
  });
  listeners_.On(button_, "pointerenter", [this](const val&) {
    over_ = true;
    ShowLook();
  });
  listeners_.On(button_, "pointerleave", [this](const val&) {
    over_ = false;
    ShowLook();
  });
  const auto released = [this](const val&) {
    held_ = false;
    ShowLook();
  };
  listeners_.On(Window(), "pointerup", released);
  listeners_.On(Window(), "pointercancel", released);
}

// The observer would tell a face that is gone.
SpeedButton::~SpeedButton() { resizeObserver_.call<void>("disconnect"); }

void SpeedButton::Describe(std::string_view name, std::string_view description) {
  SetText(name_, name);
  SetText(description_, description);
}

void SpeedButton::Click() {
  for (const std::size_t changed : groups_.states.Click(number_)) {
    groups_.buttons[changed]->ShowLook();
  }
  if (click_) {
    click_();
  }
}

void SpeedButton::ShowLook() {
  SetAttribute(button_, "aria-pressed", Down() ? "true" : "false");
  const toolkit::FaceLook look = toolkit::LookOf(Down(), held_ && over_);
  if (shown_ == look) {
    return;
  }
  shown_ = look;
  const val classes = button_["classList"];
  classes.call<void>("toggle", val("sunken"), val(look.sunken));
  classes.call<void>("toggle", val("checkered"), val(look.checkered));
  PlacePicture();
}

void SpeedButton::Measure(const val& entries) {
  // From the CSS size: an emulated device pixel ratio leaves the device pixel box at CSS pixels.
  const val pageRatio = Window()["devicePixelRatio"];
  const double ratio = pageRatio.as<double>();
  const val size = entries[0]["contentBoxSize"][0];
  deviceWidth_ = static_cast<int>(std::lround(size["inlineSize"].as<double>() * ratio));
  deviceHeight_ = static_cast<int>(std::lround(size["blockSize"].as<double>() * ratio));
  // A design pixel of the face, rounded to whole device pixels.
  line_ =
      std::max(1, static_cast<int>(std::lround(static_cast<double>(deviceWidth_) / faceWidth_)));
  factor_ = toolkit::PictureFactor(deviceWidth_, deviceHeight_, pictureWidth_, pictureHeight_,
                                   toolkit::BevelWidth * line_);
  // The page writes the number itself: a decimal conversion here would cost the module its own.
  button_["style"].call<void>("setProperty", val("--device-pixels"), pageRatio);
  SetProperty(button_, "--line", line_);
  SetProperty(button_, "--factor", factor_);
  PlacePicture();
}

void SpeedButton::PlacePicture() {
  // Until the face is measured, the stylesheet places the picture where the measure will.
  if (!shown_ || deviceWidth_ == 0) {
    return;
  }
  const toolkit::Offset origin =
      toolkit::PictureOrigin(deviceWidth_, deviceHeight_, factor_ * pictureWidth_,
                             factor_ * pictureHeight_, *shown_, line_);
  SetProperty(picture_, "--x", origin.x);
  SetProperty(picture_, "--y", origin.y);
}

}  // namespace web
