/*
 * Binds the form's events to handlers that append to one shared list of calls, in the order they
 * run. The handlers hold this object's address, so it must stay in place as long as the form can
 * call them.
 */
#include "demo_form.h"

#include "window/VisibiliteForm.h"

toolkit::FormDescription DemoForm::Description() {
  return VisibiliteForm({
      .Altitude1Change = FieldChange("Altitude1"),
      .Distance1Change = FieldChange("Distance1"),
      .Altitude2Change = FieldChange("Altitude2"),
      .Distance2Change = FieldChange("Distance2"),
      .LienWebClick = Click("LienWebClick"),
      .Distance3Change = FieldChange("Distance3"),
      .BoutonEnClick = Click("BoutonEnClick"),
      .BoutonFrClick = Click("BoutonFrClick"),
  });
}

toolkit::Handler DemoForm::FieldChange(const std::string& field) {
  // form_ is read when the handler runs, so Description() can come before Watch().
  return [this, field] {
    const toolkit::TEdit& edit = form_->Edit(field);
    calls.push_back({field + "Change", edit.Modified(), edit.Text()});
  };
}

toolkit::Handler DemoForm::Click(const std::string& handler) {
  return [this, handler] { calls.push_back({.handler = handler}); };
}
