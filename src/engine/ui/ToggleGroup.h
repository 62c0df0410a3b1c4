#pragma once

#include "engine/ui/Toggle.h"

namespace Engine {

/// Keeps at most one of its toggles on, shown or hidden. A click on that one leaves it on.
class ToggleGroup : public Component {
private:
    friend class Toggle;

    void Choose(Toggle& toggle)
    {
        Toggle* previous = std::exchange(_chosen, toggle);
        if (previous && previous != &toggle)
            previous->SetOn(false);
    }

    Ref<Toggle> _chosen;
};

} // namespace Engine
