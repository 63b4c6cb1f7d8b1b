#pragma once

#include "toolkit/Controls.h"

// The handlers the form description binds, by the names of TForm1's.
struct VisibiliteHandlers {
  toolkit::Handler Altitude1Change;
  toolkit::Handler Distance1Change;
  toolkit::Handler Altitude2Change;
  toolkit::Handler Distance2Change;
  toolkit::Handler LienWebClick;
  toolkit::Handler Distance3Change;
  toolkit::Handler BoutonEnClick;
  toolkit::Handler BoutonFrClick;
};

// The form description of TForm1: the window and its fifteen controls, in declaration order,
// with their places and sizes in pixels at 96 pixels per inch, their texts and the handlers they
// call. Every toolkit builds the window from it.
toolkit::FormDescription VisibiliteForm(VisibiliteHandlers handlers);
