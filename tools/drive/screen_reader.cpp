/*
 * Reads the stage by walking its object tree from the root, depth first, which yields the texts in
 * drawing order. The walk carries down the combined alpha and the chain of enclosing groups, as a
 * text's visibility depends on both. The results are copies, a snapshot that does not follow later
 * changes on the stage.
 */
#include "tools/drive/screen_reader.hpp"

#include <algorithm>

#include "platform/app/platform.hpp"
#include "platform/controls/text_field.hpp"
#include "platform/input/hit_test.hpp"
#include "platform/text/text.hpp"

namespace ost::drive {

namespace {

using platform::Group;
using platform::Object;

// Rectangles that do not meet give a minimum above the maximum: x 0 to 10 against 20 to 30 becomes
// 20 to 10. The caller has to test for `empty()`.
Rect intersection(const Rect& a, const Rect& b) {
    return {std::max(a.xMin, b.xMin), std::max(a.yMin, b.yMin), std::min(a.xMax, b.xMax), std::min(a.yMax, b.yMax)};
}

/// The text an object shows, if it is a kind that shows one.
std::string shownText(const Object& object) {
    if (const auto* text = dynamic_cast<const platform::Text*>(&object)) return text->text();
    if (const auto* field = dynamic_cast<const platform::TextField*>(&object))
        return field->text().empty() ? field->placeholder() : field->displayText();
    return {};
}

class TextCollector {
public:
    explicit TextCollector(Rect area) : area_(area) {}

    void visit(const Object& object, double alpha) {
        if (!object.isVisible) return;
        // Alphas multiply on the way down: a child of 0.5 in a group of 0.5 counts as 0.25. The
        // parameter is this call's own copy, so siblings do not affect each other.
        alpha *= object.alpha;
        if (alpha < platform::kMinHitAlpha) return;
        if (const auto* group = dynamic_cast<const Group*>(&object)) {
            // While the children are visited, the stack holds exactly the groups above them;
            // `unclipped` relies on this, so the push and the pop must stay paired.
            groups_.push_back(group);
            for (const auto& child : group->children()) visit(*child, alpha);
            groups_.pop_back();
            return;
        }
        std::string text = shownText(object);
        if (text.empty()) return;
        const Rect bounds = intersection(object.contentBounds(), area_);
        // Clipping is judged at the centre of the uncut bounds, whereas the stored bounds are cut
        // to the visible area.
        if (bounds.empty() || !unclipped(object.contentBounds().center())) return;
        found_.push_back({std::move(text), bounds});
    }

    std::vector<VisibleText> take() { return std::move(found_); }

private:
    bool unclipped(Vec2 point) const {
        return std::all_of(groups_.begin(), groups_.end(), [&](const Group* g) { return g->admitsChildHits(point); });
    }

    Rect area_;
    std::vector<const Group*> groups_;
    std::vector<VisibleText> found_;
};

}  // namespace

Rect visibleArea(platform::Platform& platform) {
    if (const auto* screen = platform.screen()) return screen->letterbox().visibleContent();
    return Rect::fromSize({0, 0}, platform.stage().contentSize());
}

std::vector<VisibleText> visibleTexts(platform::Platform& platform) {
    TextCollector collector(visibleArea(platform));
    collector.visit(platform.stage().root(), 1);
    return collector.take();
}

std::optional<VisibleText> findText(const std::vector<VisibleText>& texts, const std::string& text) {
    // Searches from the back because the last text drawn is on top.
    const auto it = std::find_if(texts.rbegin(), texts.rend(), [&](const VisibleText& t) { return t.text == text; });
    if (it == texts.rend()) return std::nullopt;
    return *it;
}

namespace {

// An object counts once however many listeners it has, and hidden objects count as well, unlike in
// the text walk.
std::size_t listeningObjects(const Object& object) {
    std::size_t n = object.hasInputListeners() ? 1 : 0;
    if (const auto* group = dynamic_cast<const Group*>(&object))
        for (const auto& child : group->children()) n += listeningObjects(*child);
    return n;
}

}  // namespace

StageStats stageStats(platform::Platform& platform) {
    auto& stage = platform.stage();
    StageStats s;
    s.scene = platform.scenes().currentName();
    s.overlay = platform.scenes().overlayName();
    s.objects = stage.liveObjects();
    s.timers = platform.scheduler().liveTimers();
    s.transitions = platform.scheduler().liveTransitions();
    s.listeners = listeningObjects(stage.root()) + stage.everyFrame.size() + platform.input().backListeners();
    return s;
}

}  // namespace ost::drive
