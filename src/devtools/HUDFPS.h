#pragma once

#include "foundation/Prelude.h"

/// Holds the developer build's place for a frame counter. It counts nothing, and hides its object when it starts.
class HUDFPS : public Component {
public:
    explicit HUDFPS(Ref<Text> fpsText = {}) : _fpsText(fpsText) {}

private:
    void Start() override
    {
        if (_fpsText) {
            Object().SetActive(false);
        } else {
            Log::Info("UtilityFramesPerSecond needs a GUIText component!");
            SetEnabled(false);
        }
    }

    Ref<Text> _fpsText;
};
