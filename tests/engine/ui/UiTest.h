#pragma once

#include "engine/core/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "support/EngineTest.h"

/// One canvas and a finger. The screen has two pixels to the unit, so that mixing the two up shows.
class UiTest : public EngineTest {
protected:
    using SceneObject = Engine::SceneObject;
    using Vec2 = Engine::Vec2;

    void SetUp() override
    {
        runtime->SetScreenSize({1080, 1920});
        Engine::Scene::Create("EventSystem").Add<Engine::EventSystem>();
        canvas = &AddCanvas(0);
    }

    static SceneObject& AddCanvas(int sortOrder)
    {
        return Engine::Scene::Create("Canvas").Add<Engine::Canvas>(sortOrder).Object();
    }

    static Engine::Placement At(Vec2 position, Vec2 size = {100, 100})
    {
        return {.anchorMin = Vec2(0.5F), .anchorMax = Vec2(0.5F), .position = position, .size = size};
    }

    static SceneObject& AddImage(SceneObject& parent, const Engine::Placement& placement = {})
    {
        SceneObject& object = parent.AddChild("Image");
        object.Add<Engine::RectTransform>(placement);
        object.Add<Engine::Image>();
        return object;
    }

    /// Its clicks append `name` to `heard`.
    Engine::Button& AddButton(SceneObject& parent, const Engine::Placement& placement, char name)
    {
        auto& button = AddImage(parent, placement).Add<Engine::Button>();
        button.OnClick.AddListener([this, name] { heard += name; });
        return button;
    }

    /// Points are canvas units from the middle of the screen.
    static Vec2 Pixels(Vec2 point) { return point * 2.0F + Vec2(540, 960); }

    void Finger(Vec2 point, bool down)
    {
        Engine::Input::FeedPointer(Pixels(point), down);
        Step();
    }

    /// Returns what the taps were heard to click.
    std::string TapEach(const std::vector<Vec2>& points)
    {
        heard.clear();
        for (const Vec2 point : points) {
            Finger(point, true);
            Finger(point, false);
        }
        return heard;
    }

    std::string Tap(Vec2 point) { return TapEach({point}); }

    SceneObject* canvas = nullptr;
    std::string heard;
};
