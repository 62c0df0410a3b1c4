#pragma once

/// The pieces of RegisterRunTemplates.
namespace Content {

void RegisterShips();
void RegisterGround();
void RegisterRows();
void RegisterStarMarker();
void RegisterBullets();
void RegisterPickUps();
void RegisterRunEffects();

} // namespace Content
