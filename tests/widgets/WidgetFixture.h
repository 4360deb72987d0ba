#pragma once

#include <gtest/gtest.h>

#include "support/TestApp.h"
#include "widgets/Register.h"

namespace widgets {

/// The scene that shows every widget, on a stepped clock.
class WidgetFixture : public testing::Test {
protected:
    explicit WidgetFixture(bool debug = false) : app(RegisterTypes, debug) { engine::CurrentScene().Load("Widgets"); }

    template <class T = engine::Node>
    static T& At(const std::string& path) {
        engine::Node& node = *engine::Ref<engine::Node>(engine::CurrentScene().Find("UI/" + path));
        if constexpr (std::is_same_v<T, engine::Node>) {
            return node;
        } else {
            return *engine::Ref<T>(node.Get<T>());
        }
    }

    /// Counts an event's raises in `raised`.
    void Count(engine::Event<>& event) {
        event.Subscribe(&listener, [this] { ++raised; });
    }

    test::TestApp app;
    engine::Object listener;
    int raised = 0;
};

}  // namespace widgets
