/*
 * Takes a nickname from an input field and hands it on through OnModelDown. The done button and
 * the field's submit lead to the same check, which puts the focus back on a name that is too long
 * and replaces an empty one with kDefaultName.
 */
#include "game/ui/panels/NicknameModel.h"

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace game {
namespace {

constexpr std::size_t kLongestNickname = 10;  // characters

}  // namespace

void NicknameModel::Describe(engine::Fields<NicknameModel>& f) {
    f("inputField", &NicknameModel::inputField)("doneButton", &NicknameModel::doneButton);
    f("tooLongHint", &NicknameModel::tooLongHint);
}

void NicknameModel::Open() {
    doneButton->OnClick.Resubscribe(this, &NicknameModel::CheckInputValid);
    inputField->OnSubmit.Resubscribe(this, &NicknameModel::CheckInputValid);
    Delay(0.1f, [this] {
        // The field may have been closed to input during the delay, as ModelDown does.
        if (inputField->IsUsable()) inputField->Focus();
    });
}

void NicknameModel::OnUpdate() { tooLongHint->SetActive(IsTooLong()); }

// Counts decoded characters, not bytes: ten two-byte letters fill 20 bytes and still pass, while
// eleven are refused.
bool NicknameModel::IsTooLong() const { return engine::DecodeUtf8(inputField->text).size() > kLongestNickname; }

void NicknameModel::CheckInputValid() {
    if (IsTooLong()) return inputField->Focus();
    ModelDown(inputField->text.empty() ? kDefaultName : inputField->text);
}

void NicknameModel::ModelDown(std::string name) {
    inputField->interactable = false;
    OnModelDown(name);
}

}  // namespace game
