#pragma once
// The custom scroll view: the platform's scroll view with registered rows and extra objects (headers and footers), a
// query for the registered objects now on view, and two staggered animations that slide those objects in from the
// right when a screen opens and out to the right when it closes. The effects can be switched off for the login
// through the runtime record's `ui` switches.
//
//     auto list = customScrollView({.top = 200, .width = 700, .height = 900, .hideBackground = true});
//     for (auto& row : rows) list->insertInto(row);
//     list->addExtra(header);
//     list->enterEffect({.listener = [this] { ready(); }});

#include <functional>
#include <string_view>
#include <vector>

#include "platform/controls/scroll_view.hpp"

namespace ost::toolkit::myWidget {

/// The transition tag of both effects.
inline constexpr std::string_view kViewEffectTag = "view_effect";

struct EffectOptions {
    double delay = 0;
    std::function<void()> listener;
};

class CustomScrollView : public platform::ScrollView {
public:
    explicit CustomScrollView(platform::Stage& stage) : ScrollView(stage) {}
    CustomScrollView(platform::Stage& stage, platform::ScrollViewOptions options) : ScrollView(stage, options) {}

    /// Inserts `object` into the content and registers it as a row.
    void insertInto(const platform::Ref<platform::Object>& object);
    /// Registers a header ("up") or footer ("down") that the screen places itself; other places register nothing.
    void addExtra(const platform::Ref<platform::Object>& object, std::string_view where = "up");
    /// 0: all registered objects; 1 rows; 2 headers; 3 footers; others 0.
    int getTableLength(int kind = 0) const;
    /// The visible headers, the rows on view from the top down, then the visible footers. Drops removed objects.
    std::vector<platform::Ref<platform::Object>> getEffectTable();
    /// Slides the objects on view in from the right, one every 120 ms after `delay` (400 ms unless given).
    void enterEffect(EffectOptions options = {.delay = 400});
    /// Slides them out to the right, the last first, and leaves them hidden there.
    void exitEffect(EffectOptions options = {});

    std::vector<platform::Ref<platform::Object>> tScrollTable, tExtraUp, tExtraDown;

private:
    bool skips(bool enter) const;
};

/// Builds a CustomScrollView into `parent` (empty: the stage, for the caller to insert).
platform::Ref<CustomScrollView> customScrollView(platform::ScrollViewOptions options,
                                                 platform::Ref<platform::Group> parent = {});

}  // namespace ost::toolkit::myWidget
