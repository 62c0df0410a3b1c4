#pragma once

#include "engine/core/Host.h"
#include "engine/core/Pinned.h"

namespace Engine {

/// One running game; there is one at a time. Destroying it lets the game settle what it must on quitting, stores the
/// settings and releases the scene, every singleton and every table, so that another can start.
class Runtime : Pinned {
public:
    explicit Runtime(Host host);
    ~Runtime();

    /// Runs one frame, without drawing it.
    void Step(float realSeconds);
    /// Lets the game settle what it must on quitting and puts the settings on the disk: how every end of the game
    /// begins, the destructor included. Does nothing during a frame, which may have left a purchase half made.
    void Settle();
    /// Tells the game that it gained or lost focus; losing it also puts the settings on disk.
    void SetFocus(bool hasFocus);
    void SetScreenSize(Vec2 pixels);

private:
    Host& _host;
    bool _hasFocus = true;
    /// A frame that ended in an exception may have left a purchase half made, and that must not be stored.
    bool _inFrame = false;
};

} // namespace Engine
