#pragma once

/// For the states of the lobby camera's animator in which the main view is up: `.onEnter = &OnStateEnter`.
struct CameraStateForMain {
    static void OnStateEnter();
};
