#pragma once

#include "content/ui/Element.h"
#include "engine/ui/RectTransform.h"
#include "services/promotion/CrossPromotionModule.h"

namespace Content {

/// "CrossPromotion": a sister game's moving tile with its gift badge, and under it the caption "Text". It is always
/// 110 x 130, whatever size the placement gives.
Element CrossPromotion(SceneObject& parent, Placement placement);

/// Fills its parent with a moving picture, still without a file, in a rounded white frame.
AnimatedPicture& FramedPicture(SceneObject& parent);

/// The picture and the store pages of a sister game.
CrossPromotionModule::GameInfo SisterGameInfo(ELinkedZeltoGame game);

} // namespace Content
