#pragma once

#include "foundation/Prelude.h"

/// Brings back, once, the buttons that the lobby hides as it sets itself up. Only the developer build has one.
class DeveloperButtons : public Component {
public:
    explicit DeveloperButtons(std::vector<Ref<SceneObject>> buttons) : _buttons(std::move(buttons)) {}

private:
    /// By the first late update every component of the scene has started.
    void LateUpdate() override
    {
        for (SceneObject* button : _buttons)
            button->SetActive(true);
        SetEnabled(false);
    }

    std::vector<Ref<SceneObject>> _buttons;
};
