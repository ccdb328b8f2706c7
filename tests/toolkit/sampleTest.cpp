/*
 * Builds the sample screens from the shipped resources, draws them to image files and inspects the
 * display trees for missing pictures and mirrored texts. In Arabic a screen is flipped as a whole
 * about its centre, so texts have to be flipped back within it and touches have to be turned into
 * the flipped direction. The mirror tests check both, the first by walking the tree and the second
 * by dragging a scroll view and a slider.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/controls/scroll_view.hpp"
#include "support/sample_screen.hpp"
#include "toolkit/samples/ambientSamples.hpp"
#include "toolkit/samples/effectSamples.hpp"
#include "toolkit/samples/samples.hpp"
#include "toolkit/ui/common.hpp"
#include "toolkit/ui/platformWrappers.hpp"
#include "toolkit/ui/prompts.hpp"
#include "toolkit/ui/slider.hpp"
#include "toolkitFixture.hpp"

namespace ost::toolkit::test {
namespace {

/// Every picture below `root` was found among the resources.
void expectPictures(const platform::Object& root, std::string_view sample) {
    // A breadth-first walk over a list that grows while it is read. It goes by index because
    // push_back may move the storage and would invalidate iterators. The pointers are borrowed, so
    // the tree must not change during the walk.
    std::vector<const platform::Object*> walk{&root};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
        if (const auto* img = dynamic_cast<const platform::Image*>(walk[i])) {
            EXPECT_TRUE(img->hasPicture()) << sample << ": a picture is missing";
        }
    }
}

struct SampleShots : ToolkitFixture {
    SampleShots() : ToolkitFixture(ost::test::shippedResources(), ost::test::sampleScreen()) {}
    void shoot(const std::string& lang, const std::string& suffix) {
        start(lang);
        // The shipped texts are loaded for the same language before the hook is set; from then on
        // each key without a text fails the test by name.
        texts.load(ost::test::shippedResources(), lang);
        texts.setMissingHook([](std::string_view key) { ADD_FAILURE() << "no text for " << key; });
        for (const auto& sample : samples::all()) {
            auto screen = platform::create<platform::Group>(platform.stage());
            sample.build(*screen);
            // Time runs on before the checks, so that what a sample starts or adds shortly after
            // building is checked and drawn too.
            ms(500);
            expectPictures(*screen, sample.name);
            // A message that a sample opens is held by toolkit->gelement, so it is walked on its
            // own and not expected below `screen`.
            if (auto* message = toolkit->gelement.get()) expectPictures(*message, sample.name);
            // The suffix keeps the languages apart: a sample gives "name.png" in the first run and
            // "name.zh.png" in the second, which would otherwise overwrite it.
            const auto file = std::filesystem::path(OST_BUILD_DIR) / (std::string(sample.name) + suffix + ".png");
            EXPECT_TRUE(platform.screen()->savePng(file.string())) << file;
            // Both the screen and a possible message go, and a frame passes, before the next
            // sample is built; otherwise leftovers would show in its picture.
            screen->removeSelf();
            toolkit->gelement.remove();
            frames(1);
        }
    }
};

// Every sample builds and draws; the pictures land in the build folder for a look.
TEST_F(SampleShots, EverySampleDraws) {
    shoot("en", "");
    shoot("zh-cn", ".zh");
}

struct MirrorTest : ToolkitFixture {
    // Arabic is chosen before the test body runs, so every widget of the test is built in the
    // mirrored language.
    MirrorTest() { start("ar"); }
};

/// Every text below `root` is drawn the right way round, and there is one unless `anyText` is false.
void expectReadable(const platform::Object* root, bool anyText = true) {
    int texts = 0;
    std::vector<const platform::Object*> walk{root};
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
        if (const auto* t = dynamic_cast<const platform::Text*>(walk[i])) {
            ++texts;
            // The transform to the screen counts, not the text's own xScale: a text flipped back
            // inside a flipped group is flipped twice, -1 * -1 = 1, and reads normally.
            EXPECT_GT(t->contentTransform().a, 0) << "a text drawn mirrored: " << t->text();
        }
    }
    // Without this count a tree that holds no text at all would pass unnoticed.
    if (anyText) {
        EXPECT_GT(texts, 0);
    }
}

TEST_F(MirrorTest, MessagesReadLeftToRightInArabic) {
    auto toast = common::prompt("مرحبا 123");
    EXPECT_EQ(toast->xScale, -1);
    // With xScale -1 a local x lands at 750 - x, so the offset of 750 keeps the flipped toast on
    // the 750 wide screen: 0 goes to 750 and 750 to 0.
    EXPECT_EQ(toast->x, 750);
    expectReadable(toast.get());
    common::promptConfirm({.tips = "هل أنت متأكد؟ 200"});
    // The message is read from gelement, where the prompt leaves it, and not from a returned
    // object as with the toast.
    expectReadable(toolkit->gelement.get());
    common::lacePrompt({.tips = "نصر 3"});
    expectReadable(toolkit->gelement.get());
}

// The effects samples mirror their screen as every screen does, so the texts that their effects draw read as written.
struct MirroredSamples : ToolkitFixture {
    MirroredSamples() : ToolkitFixture(ost::test::shippedResources(), ost::test::sampleScreen()) {
        start("ar");
        texts.load(ost::test::shippedResources(), "ar");
    }
};

TEST_F(MirroredSamples, TheEffectsSamplesReadAsWrittenInArabic) {
    auto all = samples::effectSamples();
    // The list is extended in a local copy. The two calls must refer to the same lasting list,
    // since a range from two separate temporaries would be invalid.
    all.insert(all.end(), samples::ambientSamples().begin(), samples::ambientSamples().end());
    for (const auto& sample : all) {
        SCOPED_TRACE(sample.name);
        auto screen = platform::create<platform::Group>(platform.stage());
        sample.build(*screen);
        ms(1500);  // the stamp, the number roll and the burst's title have landed
        // Some effects may draw no text, so a sample without one is accepted here.
        expectReadable(screen.get(), false);
        screen->removeSelf();
        frames(2);
    }
}

TEST_F(MirrorTest, AScrollViewInAMirroredScreenFollowsTheFinger) {
    auto screen = platform::create<platform::Group>(platform.stage());
    screen->x = 750, screen->xScale = -1;
    auto view = platform::create<platform::ScrollView>(
        screen, platform::ScrollViewOptions{.width = 750, .height = 400, .verticalScrollDisabled = true});
    auto row = platform::create<platform::Rectangle>(view->content(), 3000.0, 100.0);
    // Centred at 1500 and 3000 wide, the row covers 0 to 3000 of the content, which leaves ample
    // room to scroll in a view 750 wide.
    row->x = 1500, row->y = 50;
    common::reDefineTouchOfScrollView(*view);
    frames(1);
    const double before = row->contentBounds().xMax;
    drag({300, 200}, {500, 200});
    // The finger moves 200 to the right on the screen and the row must do the same. If the flip
    // were ignored, the row would move left, far outside the tolerance of 30.
    EXPECT_NEAR(row->contentBounds().xMax, before + 200, 30);
}

TEST_F(MirrorTest, TheSliderHandleFollowsTheFingerInAMirroredScreen) {
    auto screen = platform::create<platform::Group>(platform.stage());
    screen->x = 750, screen->xScale = -1;  // a full-screen group mirrored about the screen's centre
    auto slider = common::createMySlider({.x = 375, .y = 600}, platform::Parent(screen));
    frames(1);
    const double start = slider->handlerGroup->contentBounds().xMin;
    // The drag starts in the middle of the handle, at the slider's own y of 600, so that the touch
    // lands on the handle.
    const double grab = (slider->handlerGroup->contentBounds().xMin + slider->handlerGroup->contentBounds().xMax) / 2;
    drag({grab, 600}, {grab - 100, 600});
    EXPECT_NEAR(slider->handlerGroup->contentBounds().xMin, start - 100, 1);
    // In the mirrored screen, moving left leads towards the larger values, so the value rises
    // although the screen x falls by 100.
    EXPECT_GT(slider->getValue(), 1);
}

}  // namespace
}  // namespace ost::toolkit::test
