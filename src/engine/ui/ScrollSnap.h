#pragma once

#include "engine/ui/Button.h"

namespace engine {

/// Pages side by side that are dragged and come to rest on one. The pages are the active children of `content`.
class ScrollSnap : public Control {
public:
    Ref<Node> content;
    Ref<Node> pagination;  // optional: its children's toggles follow the page, and choose it
    Event<> OnPanelChanged;

    static void Describe(Fields<ScrollSnap>& f);

    int PanelCount() const;
    int TargetPanel() const { return target_; }
    void GoToPanel(int index);

    bool WantsDrags() const override { return true; }
    void OnPointerDown(Vec2 position) override;
    void OnDrag(Vec2 position) override;
    void OnPointerUp(Vec2 position) override;
    void OnLateUpdate() override;

private:
    /// In pages from the middle of the view.
    float PageOffset(Vec2 screenPoint) const;
    void PlacePages();
    void ShowPagination();

    int target_ = 0;
    float scroll_ = 0;           // in pages
    std::optional<float> grip_;  // the place on the pages that the pointer holds
    std::vector<Ref<Toggle>> dots_;  // those whose clicks it listens to
};

}  // namespace engine
