/*
 * Edits one line of text from the frame's typed characters and keys while the field has focus, and
 * shows it in a label with a blinking caret. OnUpdate decodes the UTF-8 text into characters,
 * applies the input and encodes it again; OnLateUpdate then copies it to the label. The caret is
 * kept as the number of characters after it, so typing and Backspace leave that count alone.
 */
#include "engine/ui/InputField.h"

#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/ui/Image.h"

namespace engine {

void InputField::Describe(Fields<InputField>& f) {
    f.Base<Control>()("text", &InputField::text)("label", &InputField::label)("placeholder", &InputField::placeholder);
    f("characterLimit", &InputField::characterLimit);
}

void InputField::Focus() {
    afterCaret_ = 0;
    wasUsable_ = IsUsable();
    if (!std::exchange(focused_, true)) Device().wantText(true);
    Input().isTyping = true;
}

void InputField::Blur() {
    if (!std::exchange(focused_, false)) return;
    Device().wantText(false);
    Input().isTyping = false;
}

void InputField::OnUpdate() {
    if (!focused_) return;
    const bool usable = IsUsable();
    // Only the change from usable to unusable drops the focus; a field focused while unusable
    // keeps it and can be edited once usable.
    if (std::exchange(wasUsable_, usable) && !usable) Blur();
    if (usable && (!Input().text.empty() || !Input().keys.empty())) Edit();
}

void InputField::Edit() {
    std::u32string line = DecodeUtf8(text);
    // The public text may have been set to something shorter since the last edit, and a larger
    // count would make the subtractions from the line's size wrap around.
    afterCaret_ = std::min(afterCaret_, line.size());
    Type(line, Input().text);
    for (const Key key : Input().keys) Press(line, key);
    text = EncodeUtf8(line);
    // Comes after the text is stored, so that a handler reads the finished line.
    if (Input().KeyPressed(Key::Enter)) OnSubmit();
}

void InputField::Type(std::u32string& line, std::string_view typed) {
    for (const char32_t character : DecodeUtf8(typed)) {
        const bool isFull = characterLimit > 0 && std::ssize(line) >= characterLimit;
        if (character >= ' ' && character != 0x7f && !isFull) line.insert(line.size() - afterCaret_, 1, character);
    }
}

void InputField::Press(std::u32string& line, Key key) {
    const std::size_t caret = line.size() - afterCaret_;
    if (key == Key::Backspace && caret > 0) line.erase(caret - 1, 1);
    // In "abcd" with 2 characters after the caret, this erases c and leaves 1.
    if (key == Key::Delete && afterCaret_ > 0) line.erase(line.size() - afterCaret_--, 1);
    if (key == Key::Left && caret > 0) ++afterCaret_;
    if (key == Key::Right && afterCaret_ > 0) --afterCaret_;
    if (key == Key::Home) afterCaret_ = line.size();
    if (key == Key::End) afterCaret_ = 0;
    if (key == Key::Paste) Type(line, Device().clipboard());
    if (key == Key::Enter || key == Key::Escape) Blur();
}

void InputField::OnLateUpdate() {
    if (placeholder) placeholder->SetActive(text.empty());
    if (!label) return;
    label->text = text;
    if (focused_) PlaceCaret();
    if (caret_) caret_->SetActive(focused_ && std::fmod(Time().realNow, 1) < 0.6);
}

void InputField::PlaceCaret() {
    if (!caret_) {
        caret_ = Node::Create("Caret", &label->node());
        caret_->Add<Image>().raycastTarget = false;
    }
    const TextStyle style = label->FittedStyle();
    std::u32string before = DecodeUtf8(text);
    before.resize(before.size() - std::min(afterCaret_, before.size()));
    // An align value of 1 puts half the spare width before the text: 80 wide in a label of 200, it
    // starts at 120 * 0.5 - 100 = -40 from the middle.
    const float width = label->rect().LocalRect().width, align = static_cast<int>(style.align) / 2.f;
    const float left = (width - MeasureText(text, style).x) * align - width / 2;

    Image& bar = *caret_->Get<Image>();
    bar.color = label->color;
    bar.rect().size = Vec2(0.08f, 1) * style.size;
    bar.rect().SetAnchoredPosition({left + MeasureText(EncodeUtf8(before), style).x + bar.rect().size.x / 2, 0});
}

}  // namespace engine
