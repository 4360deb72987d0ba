#pragma once

namespace game {

/// A character set. One bit each, so that a filter can name several; 0 names none.
enum class CharacterType {
    Influencer = 1,
    Basic = 2,
    Lunelle = 4,
    Gay = 8,
    Gamer = 16,
    Dancer = 32,
    Sexy = 64,
    Fantastic = 128,
    Fashion = 256,
    Photographer = 512,
    Sporty = 1024,
};

constexpr CharacterType operator|(CharacterType a, CharacterType b) {
    return static_cast<CharacterType>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether the filter has every bit of the character.
constexpr bool Includes(CharacterType filter, CharacterType character) { return (filter | character) == filter; }

}  // namespace game
