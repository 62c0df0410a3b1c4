#pragma once

#include "foundation/Prelude.h"

namespace Content {

/// Keeps the text on its object in the current language, from the moment it is first shown.
class LocalisedLabel : public Component {
public:
    explicit LocalisedLabel(std::string_view key) : _key(key) {}

private:
    void Awake() override;

    std::string _key;
};

} // namespace Content
