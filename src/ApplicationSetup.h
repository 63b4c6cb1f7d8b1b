#pragma once

class TApplication;

// The start-up steps before the window: the application's name, version, icon and title.
void SetUpApplication(TApplication& application);
