/*
 * Runs one game from start to end. The constructor puts the given host where CurrentHost() finds
 * it, Step takes the subsystems through one frame in a fixed order, and the destructor settles,
 * clears the scene and releases the game locals. Settle depends on the flag that Step holds up
 * during a frame, so an exception that leaves Step also keeps later calls from storing anything.
 */
#include "engine/Runtime.h"

#include "engine/animation/Tweens.h"
#include "engine/core/Application.h"
#include "engine/core/GameLocal.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/resources/Settings.h"
#include "engine/scene/SceneGraph.h"

namespace Engine {

Runtime::Runtime(Host host) : _host(CurrentHost())
{
    // Assigns through the reference, so CurrentHost() gives these values from here on.
    _host = std::move(host);
    Log::SetEnabled(true);
}

Runtime::~Runtime()
{
    Settle();
    // The scene goes before the locals because its objects still use them while dying: a tween,
    // for one, leaves its roster.
    SceneGraph::Current().Clear();
    ReleaseGameLocals();
}

void Runtime::Settle()
{
    if (_inFrame)
        return;
    // Comes before the flush, so that settings changed by the quitting callback are stored as
    // well.
    Application::RunOnQuitting();
    Settings::Flush();
}

void Runtime::Step(float realSeconds)
{
    _inFrame = true;
    Time::Advance(realSeconds);
    Input::BeginFrame();
    Component::RunPhase(EPhase::Input);
    Physics::Simulate(Time::Delta());
    Component::RunPhase(EPhase::Update);
    RunningRoutine::ResumeAfterUpdate();
    Tweens::Advance();
    Component::RunPhase(EPhase::Animate);
    Component::RunPhase(EPhase::LateUpdate);
    RunningRoutine::ResumeAtEndOfFrame();
    RunningRoutine::FreeStopped();
    SceneGraph::Current().FreeDestroyed();
    Settings::Commit();
    _inFrame = false;
}

void Runtime::SetFocus(bool hasFocus)
{
    if (std::exchange(_hasFocus, hasFocus) == hasFocus)
        return;
    Component::BroadcastFocus(hasFocus);
    if (!hasFocus)
        Settings::Flush();
}

void Runtime::SetScreenSize(Vec2 pixels)
{
    _host.screenSize = pixels;
}

} // namespace Engine
