#pragma once

#include "content/characters/FigureDesign.h"

namespace Content {

enum class EEyes { Open, Closed, Dazed };

/// How a figure stands at one moment. Angles are pitch, yaw and roll in degrees; places are in the figure's own space.
struct FigurePose {
    /// Move, turn and scale the whole figure, gun and all.
    Vec3 offset{0};
    Vec3 tumble{0};
    float scale = 1;
    /// Lifts the body off the legs' rest height, leaving the gun where it is.
    float bob = 0;
    Vec3 bodyAngles{0};
    Vec3 headAngles{0};
    /// Degrees that the right leg is forward and the left one back.
    float stride = 0;
    /// Degrees that both legs are forward.
    float kick = 0;
    Vec3 gunHand{0};
    Vec3 gunAngles{0};
    float gunScale = 1;
    Vec3 freeHand{0};
    Vec3 danglerAngles{0};
    EEyes eyes = EEyes::Open;
};

/// Where a figure is shown, which decides where its companions hover.
enum class EFigureStage { Lobby, Run };

/// The joints of a character's figure, which it builds under its owner. Every character has the same ones.
class FigureRig : public Component {
public:
    /// Gives `owner` the figure and its rig.
    static FigureRig& Build(SceneObject& owner, ECharacter character, EFigureStage stage);

    void Apply(const FigurePose& pose);

    float ShoulderWidth() const { return _shoulderWidth; }

private:
    /// A companion's visible part; its parent, which carries the muzzles, keeps still.
    struct Hoverer {
        SceneObject* model;
        std::vector<SceneObject*> wings;
    };

    void BuildBody(const FigureDesign& design);
    void BuildLimbs(const FigureDesign& design);
    void BuildDanglers(const FigureDesign& design);
    void BuildCompanion(const Companion& companion, Vec3 position);
    void BuildShadow(const FigureDesign& design);

    void Reach(SceneObject& arm, float side, Vec3 hand) const;
    void Hover();

    // All are descendants of the rig's own object, and so live as long as it does.
    SceneObject* _figure = nullptr;
    SceneObject* _body = nullptr;
    SceneObject* _head = nullptr;
    SceneObject* _openEyes = nullptr;
    SceneObject* _closedEyes = nullptr;
    SceneObject* _dazedEyes = nullptr;
    SceneObject* _gunArm = nullptr;
    SceneObject* _freeArm = nullptr;
    SceneObject* _weaponHand = nullptr;
    SceneObject* _shadow = nullptr;
    std::vector<SceneObject*> _legs;
    std::vector<SceneObject*> _danglers;
    std::vector<Hoverer> _hoverers;
    float _shoulderWidth = 0;
};

} // namespace Content
