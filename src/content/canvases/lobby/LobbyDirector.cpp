/*
 * Gives the camera an animator with one state for each lobby view. A state's pose passes its
 * target staging and the elapsed time to MoveTowards, which blends from `_from` to the target,
 * keeps the result in `_now` and applies it to the camera, the fading objects and the gun's
 * values.
 */
#include "content/canvases/lobby/LobbyDirector.h"

#include "content/lobby/LobbyLayout.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "run/camera/CameraStateForMain.h"

namespace Content {
namespace {

constexpr float VIEW_CHANGE_SECONDS = 0.35F;

} // namespace

Animator& LobbyDirector::AddTo(SceneObject& camera, Wiring wiring)
{
    // MoveTowards expects a group on each of these objects. This has to run before the wiring is
    // moved into the director.
    for (SceneObject* object : wiring.mainViewOnly) {
        if (!object->Find<CanvasGroup>())
            object->Add<CanvasGroup>();
    }

    auto& director = camera.Add<LobbyDirector>(std::move(wiring));
    auto& animator = camera.Add<Animator>().IgnoreTimeScale();
    const auto addView = [&](std::string_view name, Staging staging, std::function<void()> onEnter = {}) {
        animator.AddState({.name = std::string(name),
                           .length = VIEW_CHANGE_SECONDS,
                           .pose = [&director, staging](float seconds) { director.MoveTowards(staging, seconds); },
                           .onEnter = std::move(onEnter)});
    };
    addView(MAIN_VIEW, {}, &CameraStateForMain::OnStateEnter);
    addView(SHOP_VIEW, {.cameraTravel = 1, .mainViewOpacity = 0});
    // The camera stops 55% of the way to the shop's view, and the gun's values rise by 128.
    addView(UPGRADE_VIEW, {.cameraTravel = 0.55F, .mainViewOpacity = 0, .gunValuesRise = 128});
    return animator;
}

// Time zero marks the start of a change and freezes the present staging as its origin. If the way
// to the shop is broken off at a travel of 0.6, the way back starts from 0.6 and does not jump to
// 1 first.
void LobbyDirector::MoveTowards(const Staging& target, float seconds)
{
    // A change may begin in the middle of another.
    if (seconds == 0)
        _from = _now;
    const float blend = Ease::OutCubic(seconds / VIEW_CHANGE_SECONDS);
    _now = {.cameraTravel = Lerp(_from.cameraTravel, target.cameraTravel, blend),
            .mainViewOpacity = Lerp(_from.mainViewOpacity, target.mainViewOpacity, blend),
            .gunValuesRise = Lerp(_from.gunValuesRise, target.gunValuesRise, blend)};

    Object().SetLocalPosition(Lerp(LOBBY_MAIN_VIEW.position, LOBBY_SHOP_VIEW.position, _now.cameraTravel));
    Object().SetLocalRotation(glm::slerp(LOBBY_MAIN_VIEW.rotation, LOBBY_SHOP_VIEW.rotation, _now.cameraTravel));
    for (SceneObject* object : _wiring.mainViewOnly)
        object->Get<CanvasGroup>().SetOpacity(_now.mainViewOpacity);
    _wiring.gunValues->SetLocalPosition(UP * _now.gunValuesRise);
}

} // namespace Content
