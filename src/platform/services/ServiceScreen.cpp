/*
 * Opens a screen from a template and closes it, by button or back key, through one Close that
 * destroys the scene object and then calls the opener's callback.
 */
#include "platform/services/ServiceScreen.h"

#include "engine/core/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "services/sdk/ServiceScreens.h"

namespace Platform {

using namespace Engine;

ServiceScreen& ServiceScreen::Open(std::string_view path, std::function<void()> onClosed)
{
    SceneObject& root = Resources::Instantiate(path);
    auto& screen = root.Add<ServiceScreen>(std::move(onClosed));
    root.Get<Button>(Sdk::ServiceScreens::CLOSE_BUTTON).OnClick.AddListener([&screen] { screen.Close(); });
    return screen;
}

void ServiceScreen::Close()
{
    Object().Destroy();
    // The exchange empties the member, so the callback runs at most once.
    if (const auto onClosed = std::exchange(_onClosed, {}))
        onClosed();
}

void ServiceScreen::OnInput()
{
    if (Input::TakeBack())
        Close();
}

} // namespace Platform
