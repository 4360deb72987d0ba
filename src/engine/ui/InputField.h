#pragma once

#include "engine/platform/Input.h"
#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace engine {

/// One line of typed text, with a caret.
class InputField : public Control {
public:
    std::string text;
    Ref<Text> label;
    Ref<Node> placeholder;  // shown while it is empty
    int characterLimit = 0;  // for typing; 0: none
    Event<> OnSubmit;       // Enter, or the done key of a phone's keyboard

    static void Describe(Fields<InputField>& f);

    void Focus();
    void Blur();
    bool IsFocused() const { return focused_; }

    void OnPointerClick() override { Focus(); }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisable() override { Blur(); }

private:
    void Edit();
    void Type(std::u32string& line, std::string_view typed);
    void Press(std::u32string& line, Key key);
    void PlaceCaret();

    bool focused_ = false;
    bool wasUsable_ = false;
    std::size_t afterCaret_ = 0;  // characters
    Ref<Node> caret_;
};

}  // namespace engine
