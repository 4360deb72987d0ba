#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Button;
class InputField;
}  // namespace engine

namespace game {

/// The nickname entry. The input field brings up a phone's keyboard, and reports its done key like Enter.
class NicknameModel : public engine::Component {
public:
    static constexpr char kDefaultName[] = "Player625";

    engine::Ref<engine::InputField> inputField;
    engine::Ref<engine::Button> doneButton;
    engine::Ref<engine::Node> tooLongHint;  // shown while the name would be refused
    engine::Event<const std::string&> OnModelDown;

    static void Describe(engine::Fields<NicknameModel>& f);

    void OnUpdate() override;
    void Open();

private:
    bool IsTooLong() const;
    void CheckInputValid();
    void ModelDown(std::string name);
};

}  // namespace game
