#pragma once

#include "services/terms/ZeltoTerms.h"

namespace Content {

/// Adds the consent screen "TermsScreen", hidden, to a canvas of the loading scene.
ZeltoTerms& BuildTermsScreen(SceneObject& canvas);

} // namespace Content
