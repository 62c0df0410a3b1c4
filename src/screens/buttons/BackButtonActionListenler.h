#pragma once

#include "foundation/Prelude.h"

/// Lets the back key click the button on the same object, once each time the button is shown. A button that something
/// covers leaves the key to whatever lies above it.
class BackButtonActionListenler : public Component {
private:
    void OnEnable() override { _backButtonActionInvokeCount = 0; }
    void OnInput() override;

    /// Since the button was last shown.
    int _backButtonActionInvokeCount = 0;
};
