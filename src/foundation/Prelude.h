#pragma once

/// The engine's core under its short names, for the game's code and content. Components are only declared here;
/// include the ones that a file uses.

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/GameLocal.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Settings.h"
#include "engine/scene/Scene.h"

namespace Engine {

class Animator;
class AudioSource;
class BoxCollider;
class Button;
class Camera;
class Canvas;
class Image;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class RectTransform;
class Rigidbody;
class ScrollView;
class Slider;
class Text;
class TextMesh;
class Toggle;
class TweenAnimation;

} // namespace Engine

using namespace Engine; // NOLINT(google-global-names-in-headers)
