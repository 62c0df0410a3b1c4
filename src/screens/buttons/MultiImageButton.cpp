/*
 * Picks the sprite once, on waking; the iOS one needs androidIsDefault off and a platform other
 * than Android.
 */
#include "screens/buttons/MultiImageButton.h"

#include "engine/ui/Image.h"

void MultiImageButton::Awake()
{
    const bool asAndroid = _wiring.androidIsDefault || Application::Platform() == ERuntimePlatform::Android;
    Object().Get<Image>().SetSprite(asAndroid ? _wiring.androidSprite : _wiring.iOSSprite);
}
