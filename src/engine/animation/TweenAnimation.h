#pragma once

#include "engine/animation/Ease.h"
#include "engine/core/Event.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

enum class ELoop { Once, Repeat, Yoyo };

/// What a tween does and how.
struct Tween {
    std::string id{};
    float duration = 0.25F;
    /// Seconds before it begins, on every restart.
    float delay = 0;
    Ease::Curve ease = Ease::OutCubic;
    ELoop loop = ELoop::Once;
    /// Plays when the component first becomes active.
    bool autoPlay = false;
    bool ignoreTimeScale = false;
    /// Poses the tween's object for an eased factor: 0 at the start, 1 at the end, possibly overshooting.
    std::function<void(SceneObject& object, float factor)> apply{};
};

/// Plays one Tween on its object. It keeps running while the object is inactive.
class TweenAnimation : public Component {
public:
    explicit TweenAnimation(Tween tween) : _tween(std::move(tween)) {}
    ~TweenAnimation() override;

    /// Raised when a tween that does not loop reaches its end, going forwards.
    Event<> OnComplete;

    const std::string& Id() const { return _tween.id; }
    bool IsPlaying() const { return _seat.IsTaken(); }

    /// Goes on forwards from where it stands.
    void Play();
    /// Goes back to the start from where it stands.
    void PlayBackwards();
    void Pause();
    /// Takes the start pose and stops, without completing.
    void Rewind();
    void Restart();

    static void AdvanceAll();

private:
    void Awake() override;
    void Advance();
    void Apply();

    Tween _tween;
    /// Seconds since the start, the delay included.
    float _time = 0;
    bool _backwards = false;
    RosterSeat _seat;
};

} // namespace Engine
