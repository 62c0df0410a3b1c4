#pragma once

namespace Content {

/// Registers "Obj/SceneObj/CharacterSelection" and "Obj/SceneObj/Background_main 1".
void RegisterLobbyTemplates();

} // namespace Content
