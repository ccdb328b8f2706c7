// The shared game UI's fixture's members, compiled once for every test that uses it.

#include "gameUI/gameUiFixture.hpp"

namespace ost::gameUI::test {

std::filesystem::path GameUiFixture::resources() { return std::filesystem::path(OST_BUILD_DIR) / "resources"; }

// Builds a new client through start() and sets up the game's part on top of it. The order matters:
// the global group must be installed before the toolkit's root and `rootChildren` are taken from
// it.
void GameUiFixture::restart(const std::string& lang) {
    start(lang);
    texts.load(resources(), lang);
    sessionHooks.texts = &texts;  // the design tables' texts
    client->provide(sessionHooks);
    // Looking up a key that has no text fails the running test and names the key.
    texts.setMissingHook([](std::string_view key) { ADD_FAILURE() << "no text for " << key; });
    // Unlike the ReLib that ToolkitFixture::start installs, this one is also given the platform's
    // scenes.
    client->install(std::make_unique<frame::ReLib>(
        *client, frame::ReLibServices{.stage = platform.stage(), .scenes = &platform.scenes()}));
    client->install(std::make_unique<frame::GlobalGroup>(*client, platform.stage()));
    // The features' jumps, buildings, buttons and steps, as the game registers them for each client.
    frame::FeatureRegistry features(*client, platform.scenes());
    launcher::registerFeatures(features);
    toolkit->setRoot(client->globalGroup().group());
    screen = platform::create<platform::Group>(platform.stage());
    screen->toBack();
    // Counted last, as the baseline that expectNothingLeft compares with.
    rootChildren = client->globalGroup().group()->numChildren();
}

void GameUiFixture::backKey() {
    back.onBack();
    frames(1);
}

// The tap is given by position, at the middle of the bounds: x from 0 to 100 and y from 20 to 60
// give (50, 40).
void GameUiFixture::tapOn(const platform::Object& object) {
    const Rect r = object.contentBounds();
    tap({(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2});
}

std::vector<std::string> GameUiFixture::textsIn(const platform::Object& root) {
    std::vector<std::string> out;
    std::vector<const platform::Object*> walk{&root};
    // The list grows while it is walked, hence the index: push_back may invalidate iterators.
    // Texts come out level by level, hidden ones included.
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
        if (const auto* t = dynamic_cast<const platform::Text*>(walk[i])) out.push_back(t->text());
    }
    return out;
}

// Timers and transitions must be down to zero, while the root group is held against its count
// after restart().
void GameUiFixture::expectNothingLeft(const std::string& what) {
    frames(2);
    EXPECT_EQ(platform.scheduler().liveTimers(), 0u) << what;
    EXPECT_EQ(platform.scheduler().liveTransitions(), 0u) << what;
    EXPECT_TRUE(back.judgeIsEmpty()) << what;
    EXPECT_FALSE(back.isForbidden()) << what;
    EXPECT_EQ(client->globalGroup().group()->numChildren(), rootChildren) << what;
}

void GameUiFixture::expectPictures(const platform::Object& root, const std::string& what) {
    std::vector<const platform::Object*> walk{&root};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
        if (const auto* img = dynamic_cast<const platform::Image*>(walk[i])) {
            // EXPECT rather than ASSERT, so one run reports each missing picture below `root`.
            EXPECT_TRUE(img->hasPicture()) << what << ": a picture is missing";
        }
    }
}

}  // namespace ost::gameUI::test
