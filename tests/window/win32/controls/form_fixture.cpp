/*
 * Sets up the application before creating the form, and watches it before showing.
 */
#include "form_fixture.h"

#include "window/ApplicationSetup.h"

FormFixture::FormFixture() {
  SetUpApplication(application);
  form = application.CreateForm(demo.Description());
  demo.Watch(*form);
  Window().Show();
  win32::Application::ProcessMessages();
}
