// Pictures of the new player's road that stand at given places do not pile on each other as drawn: each is drawn
// alone and the pixels it covers are compared (drawnInk.hpp), in the places and sizes that the screens give them.

#include <gtest/gtest.h>

#include "drawnInk.hpp"
#include "offscreenGame.hpp"
#include "scene/homeScene/newHomeScene.hpp"

namespace ost::drive {
namespace {

template <class T>
T* findFirst(platform::Object& root) {
    if (!root.isVisible) return nullptr;
    if (auto* found = dynamic_cast<T*>(&root)) return found;
    if (auto* g = dynamic_cast<platform::Group*>(&root))
        for (const auto& c : g->children())
            if (auto* found = findFirst<T>(*c)) return found;
    return nullptr;
}

struct PiledArt : testing::Test, OffscreenGame {
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(open(750, 1334, "en"));
        driver.login();
    }
    void TearDown() override { game.reset(); }
};

// The residence's levy view: each levy button's stock strip, its face and its bubble (the resource with its turning
// light) stand clear of one another and of the other buttons' parts, with every levy ready, as a new player meets it.
TEST_F(PiledArt, TheLevyStripsFacesAndBubblesStandClearOfEachOther) {
    driver.open("scene.homeScene.newHomeScene");
    driver.wait(1500);
    auto* view = findFirst<scene::homeScene::LevyView>(platform->stage().root());
    ASSERT_TRUE(view);
    struct Part {
        std::string what;
        std::vector<platform::Object*> objects;
    };
    std::vector<Part> parts;
    for (auto& button : view->buttons) {
        ASSERT_TRUE(button.exists());
        ASSERT_TRUE(button->bubble->isVisible) << "levy " << button->kind << " is not ready";
        const std::string kind = std::to_string(button->kind);
        Part strip{"strip " + kind, {}}, face{"face " + kind, {button->face.get()}},
            bubble{"bubble " + kind, {button->bubble.get()}};
        for (const auto& child : button->children())
            if (child.get() != button->face.get() && child.get() != button->bubble.get())
                strip.objects.push_back(child.get());
        parts.push_back(strip), parts.push_back(face), parts.push_back(bubble);
    }
    // Each part is drawn alone: all its objects shown together.
    std::vector<platform::Object*> all;
    for (const auto& p : parts) all.insert(all.end(), p.objects.begin(), p.objects.end());
    const auto inks = drawnInk(*platform, all);
    std::vector<InkMask> masks;
    std::size_t at = 0;
    for (const auto& p : parts) {
        InkMask m;
        m.covered.assign(inks[at].covered.size(), false);
        for (std::size_t k = 0; k < p.objects.size(); ++k, ++at)
            for (std::size_t i = 0; i < m.covered.size(); ++i) m.covered[i] = m.covered[i] || inks[at].covered[i];
        ASSERT_GT(m.count(), 100u) << p.what << " draws nothing";
        masks.push_back(std::move(m));
    }
    // A few pixels of soft edges may meet.
    constexpr std::size_t kTouching = 12;
    for (std::size_t a = 0; a < parts.size(); ++a)
        for (std::size_t b = a + 1; b < parts.size(); ++b)
            EXPECT_LE(masks[a].shared(masks[b]), kTouching) << parts[a].what << " is drawn over " << parts[b].what;
}

}  // namespace
}  // namespace ost::drive
