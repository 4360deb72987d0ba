#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Node.h"
#include "game/ui/progress/CharacterProgressData.h"

namespace game {

struct CharacterProgressSave {
    std::optional<std::vector<std::string>> UnlockedCharactersIds{std::in_place};  // in unlock order
    std::string CurrentProgressCharacterId;
    std::string NewlyOpenedCharacterId;
    float ProgressCharacterPercent = 0;

    static void Describe(engine::Fields<CharacterProgressSave>& f);
};

/// Unlocks the character sets one after another, a step for each won level.
class CharacterProgressManager : public engine::Component {
public:
    using Character = std::shared_ptr<CharacterProgressData>;

    struct ProgressData {
        Character progressCharacter;
        int unitProgressionPercent = 0;  // added by a won level

        static void Describe(engine::Fields<ProgressData>& f);
    };

    static inline engine::Ref<CharacterProgressManager> instance;

    std::vector<ProgressData> ABProgressList, defaultProgressList;
    std::vector<ProgressData> progressCharacters;  // the unlock order in use
    std::vector<Character> unlockedCharacters;
    Character currentProgressItem;  // null when none is left
    std::string currentProgressId;
    float currentProgressPercent = 0;
    std::string newlyUnlockedItemId;

    static void Describe(engine::Fields<CharacterProgressManager>& f);

    void OnDestroy() override { SaveProgress(); }

    void InitProgress();
    /// The character being filled, or null.
    Character GetProgressionCharacter() const;
    /// -1 when no character is left.
    int GetUnitProgressPercentForCurrentCharacter() const;
    /// The character unlocked on the last success screen, or null.
    Character GetNewlyOpenIfExist() const;
    const std::vector<Character>& GetUnlockProgressList() const { return unlockedCharacters; }
    float GetProgressPercent() const;

    /// These two also forget the newly unlocked character.
    void SaveForPercent(int currentPercent);
    void HasNoCharacterLeft();
    void UnlockCharacter();
    void SaveProgress();

private:
    void InitializeSave();
    void SetUnlockCharacterList();
    void ChangeCurrentProgressCharacter();
    Character GetLockedCharacter() const;
    const ProgressData* Find(const std::string& id) const;
    void SetNewlyUnlocked(const std::string& id);
};

}  // namespace game
