#pragma once

#include "foundation/Prelude.h"

/// Keeps the mouse cursor hidden while it is active, for recording the screen.
class MouseLock : public Component {
private:
    void Update() override { Application::SetCursorVisible(false); }
    void OnDisable() override { Application::SetCursorVisible(true); }
};
