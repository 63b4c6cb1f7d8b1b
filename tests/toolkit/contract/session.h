#pragma once

#include "toolkit/Controls.h"
#include "toolkit/contract/user.h"

namespace contract {

// The one application of the test program, with a hidden main form, and its user: a toolkit
// runs one application per process, and the forms of the tests come and go under it.
toolkit::TApplication& TheApplication();
User& TheUser();

}  // namespace contract
