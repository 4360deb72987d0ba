/*
 * Tracks which character sets are unlocked and how far the next one has come. The shared
 * CharacterProgressSave holds the lasting values, and the manager mirrors them in its own members,
 * so changes are made to both and then written by SaveProgress. InitProgress must run before the
 * queries, as it fills the list they search. The character in progress is the first locked one in
 * list order.
 */
#include "game/ui/progress/CharacterProgressManager.h"

#include <algorithm>

#include "utility/save/SaveManager.h"

namespace game {
namespace {

CharacterProgressSave& ProgressSave() { return engine::Shared<CharacterProgressSave>(); }

std::vector<std::string>& UnlockedCharacterIds() {
    auto& ids = ProgressSave().UnlockedCharactersIds;
    // Creates the list on first use, so callers always get one they can append to.
    return ids ? *ids : ids.emplace();
}

}  // namespace

void CharacterProgressSave::Describe(engine::Fields<CharacterProgressSave>& f) {
    f("UnlockedCharactersIds", &CharacterProgressSave::UnlockedCharactersIds);
    f("CurrentProgressCharacterId", &CharacterProgressSave::CurrentProgressCharacterId);
    f("NewlyOpenedCharacterId", &CharacterProgressSave::NewlyOpenedCharacterId);
    f("ProgressCharacterPercent", &CharacterProgressSave::ProgressCharacterPercent);
}

void CharacterProgressManager::ProgressData::Describe(engine::Fields<ProgressData>& f) {
    f("progressCharacter", &ProgressData::progressCharacter);
    f("unitProgressionPercent", &ProgressData::unitProgressionPercent);
}

void CharacterProgressManager::Describe(engine::Fields<CharacterProgressManager>& f) {
    f("ABProgressList", &CharacterProgressManager::ABProgressList);
    f("defaultProgressList", &CharacterProgressManager::defaultProgressList);
}

void CharacterProgressManager::InitProgress() {
    // The first manager to get here stays the shared instance.
    if (!instance) instance = this;
    progressCharacters = ABProgressList;
    // Sets the IsUnlocked flags, which the choice of the current character and the unlocked list
    // both depend on.
    InitializeSave();
    ChangeCurrentProgressCharacter();
    currentProgressPercent = GetProgressPercent();
    SetUnlockCharacterList();
    newlyUnlockedItemId = ProgressSave().NewlyOpenedCharacterId;
    SaveProgress();
}

void CharacterProgressManager::InitializeSave() {
    std::vector<std::string>& ids = UnlockedCharacterIds();
    // An empty list is taken as a first start. Only then are the default characters added, so
    // later starts do not append them again.
    const bool isFirstStart = ids.empty();
    for (const ProgressData& entry : progressCharacters) {
        CharacterProgressData& character = *entry.progressCharacter;
        if (isFirstStart && character.isDefault) ids.push_back(character.id);
        // Checked after the possible append, so a default character counts as unlocked on the
        // first start too.
        character.IsUnlocked = std::ranges::find(ids, character.id) != ids.end();
    }
}

void CharacterProgressManager::SetUnlockCharacterList() {
    // Emptied first, so a repeated InitProgress does not list characters twice.
    unlockedCharacters.clear();
    for (const ProgressData& entry : progressCharacters) {
        const Character& character = entry.progressCharacter;
        if (character->IsUnlocked || character->isDefault) unlockedCharacters.push_back(character);
    }
}

CharacterProgressManager::Character CharacterProgressManager::GetLockedCharacter() const {
    for (const ProgressData& entry : progressCharacters) {
        if (!entry.progressCharacter->IsUnlocked) return entry.progressCharacter;
    }
    return nullptr;
}

void CharacterProgressManager::ChangeCurrentProgressCharacter() {
    currentProgressItem = GetLockedCharacter();
    // With everything unlocked, the item is null and the saved id is empty.
    currentProgressId = currentProgressItem ? currentProgressItem->id : "";
    ProgressSave().CurrentProgressCharacterId = currentProgressId;
}

// The pointer leads into progressCharacters and is good only until that list is replaced, as
// InitProgress does. Null means that no entry has the id.
const CharacterProgressManager::ProgressData* CharacterProgressManager::Find(const std::string& id) const {
    for (const ProgressData& entry : progressCharacters) {
        if (entry.progressCharacter->id == id) return &entry;
    }
    return nullptr;
}

CharacterProgressManager::Character CharacterProgressManager::GetProgressionCharacter() const {
    const ProgressData* entry = Find(currentProgressId);
    return entry ? entry->progressCharacter : nullptr;
}

int CharacterProgressManager::GetUnitProgressPercentForCurrentCharacter() const {
    const ProgressData* entry = Find(currentProgressId);
    // -1 tells the caller that no character is in progress.
    return entry ? entry->unitProgressionPercent : -1;
}

// Null when nothing was newly unlocked, or when the saved id is not in the current list.
CharacterProgressManager::Character CharacterProgressManager::GetNewlyOpenIfExist() const {
    const ProgressData* entry = Find(newlyUnlockedItemId);
    return entry ? entry->progressCharacter : nullptr;
}

float CharacterProgressManager::GetProgressPercent() const {
    // Keeps a stored value outside the range from reaching the bar: 130 reads as 100, and -5 as 0.
    return std::clamp(ProgressSave().ProgressCharacterPercent, 0.f, 100.f);
}

void CharacterProgressManager::SetNewlyUnlocked(const std::string& id) {
    // Keeps the member and the save object equal but does not write the save. Each caller follows
    // up with SaveProgress.
    newlyUnlockedItemId = ProgressSave().NewlyOpenedCharacterId = id;
}

void CharacterProgressManager::SaveForPercent(int currentPercent) {
    // Progress without an unlock also ends the previous character's time as the new one.
    SetNewlyUnlocked("");
    currentProgressPercent = ProgressSave().ProgressCharacterPercent = static_cast<float>(currentPercent);
    SaveProgress();
}

// Clears the newly opened mark and leaves the percentage as it was.
void CharacterProgressManager::HasNoCharacterLeft() {
    SetNewlyUnlocked("");
    SaveProgress();
}

// Moves the current character to the unlocked ones and starts on the next. With A unlocked and B
// in progress before C, B becomes the newly opened one, C the current one, and the percentage
// returns to 0. Does nothing when no character is in progress.
void CharacterProgressManager::UnlockCharacter() {
    if (!currentProgressItem) return;
    UnlockedCharacterIds().push_back(currentProgressItem->id);
    // Has to be set before ChangeCurrentProgressCharacter, which would otherwise find this same
    // character as the first locked one.
    currentProgressItem->IsUnlocked = true;
    unlockedCharacters.push_back(currentProgressItem);
    // Reads the id while currentProgressItem still points to the character just unlocked.
    SetNewlyUnlocked(currentProgressItem->id);
    ChangeCurrentProgressCharacter();
    currentProgressPercent = ProgressSave().ProgressCharacterPercent = 0;
    SaveProgress();
}

void CharacterProgressManager::SaveProgress() { utility::SaveManager::SaveClass<CharacterProgressSave>(); }

}  // namespace game
