#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// Pages side by side that are dragged and come to rest on one. The pages are the children of `content`.
class ScrollSnap : public Control {
public:
    Ref<Node> content;
    Ref<Node> pagination;  // optional: its children's toggles follow the page, and choose it
    Event<> OnPanelChanged;

    static void Describe(Fields<ScrollSnap>& f);

    int PanelCount() const;
    int TargetPanel() const;
    void GoToPanel(int index);
};

}  // namespace engine
