#include "screens/buttons/MultiImageButton.h"

#include "engine/ui/Image.h"

void MultiImageButton::Awake()
{
    const bool asAndroid = _wiring.AndroidIsDefault || Application::Platform() == ERuntimePlatform::Android;
    Object().Get<Image>().SetSprite(asAndroid ? _wiring.AndroidSprite : _wiring.IOSSprite);
}
