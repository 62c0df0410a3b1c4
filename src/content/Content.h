#pragma once

/// What the game is made of: its two scenes and every object template, as builder functions.
namespace Content {

/// Makes all of it known to the engine under its resource paths. Nothing is built yet.
void Register();

} // namespace Content
