#pragma once

namespace game {

/// Lets the running app's assets name the game's classes.
void RegisterTypes();

// One for each folder.
void RegisterFlowTypes();
void RegisterLevelTypes();
void RegisterPlayerTypes();
void RegisterDoorTypes();
void RegisterSectionTypes();
void RegisterMiniGameTypes();
void RegisterFinishTypes();
void RegisterPresentationTypes();
void RegisterUiTypes();

}  // namespace game
