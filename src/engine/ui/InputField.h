#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace engine {

/// One line of typed text, with a caret.
class InputField : public Control {
public:
    std::string text;
    Ref<Text> label;
    Ref<Node> placeholder;  // shown while it is empty
    Event<> OnSubmit;       // Enter, or the done key of a phone's keyboard

    static void Describe(Fields<InputField>& f);

    void Focus();
    bool IsFocused() const;
};

}  // namespace engine
