/*
 * Checks the agreement dialog shown at login: when it is skipped, what agreeing stores, and how
 * its links open pages over it. `show` hands the dialog two callbacks, one counting agreements and
 * one drawing a plain rectangle where a web page would stand, so the tests can follow both without
 * a network. The accepted state lives in the archive under "protocol", which is why one test
 * restarts the client and shows the dialog again. References that turn empty when their object is
 * removed tell which pages and dialogs are still on screen.
 */
#include <gtest/gtest.h>

#include "loginFixture.hpp"
#include "platform/display/shapes.hpp"
#include "scene/login/serviceAgreement.hpp"
#include "session/archive/archiveMod.hpp"
#include "toolkit/widgets/txtWgt.hpp"

namespace ost::scene::test {
namespace {

struct ServiceAgreementTest : LoginScreensFixture {
    int agreed = 0;
    std::vector<std::string> pages;  ///< service pages opened, in order
    // One reference for each page opened, kept after the page closes; `pages` and `views` grow
    // together, while `liveViews` counts just those still on screen.
    std::vector<platform::Ref<platform::Group>> views;

    ServiceAgreementTest() {}
    session::ArchiveMod& archive() { return client->mod<session::ArchiveMod>(); }
    // The page maker draws a rectangle of the size asked for, which gives the view real bounds to
    // measure in the notch test.
    serviceAgreement::Dialog show() {
        return serviceAgreement::new_([this] { ++agreed; },
                                      [this](platform::Parent parent, const std::string& service, Size size) {
                                          pages.push_back(service);
                                          auto view = platform::create<platform::Group>(parent);
                                          platform::create<platform::Rectangle>(platform::Parent(view), size.width,
                                                                                size.height);
                                          views.push_back(view);
                                          return view;
                                      });
    }
    /// The centre of the link put in for `key` on screen.
    Vec2 link(const serviceAgreement::Dialog& dialog, const std::string& key) {
        // Links are objects placed inside the dialog's rich texts, so the search goes through each
        // rich text child and compares the keys of what it holds.
        for (const auto& child : dialog.group->children())
            if (auto* rich = dynamic_cast<toolkit::txtWgt::RichText*>(child.get()))
                for (const auto& placed : rich->objects())
                    if (placed.key == key) {
                        const auto b = placed.object->contentBounds();
                        return {(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2};
                    }
        // A missing link marks the test as failed but does not stop it; the caller goes on with a
        // default point.
        ADD_FAILURE() << "no link " << key;
        return {};
    }
    std::size_t liveViews() const {
        return std::size_t(std::count_if(views.begin(), views.end(), [](const auto& v) { return bool(v); }));
    }
};

TEST_F(ServiceAgreementTest, AnAcceptedAgreementCallsOnAgreeAtOnceAndDrawsNothing) {
    archive().set("protocol", true);
    const auto before = platform.stage().root().numChildren();
    const auto dialog = show();
    // No frame has run yet, so the callback must have been called inside `show` itself.
    EXPECT_EQ(agreed, 1);
    EXPECT_FALSE(dialog.group);
    EXPECT_EQ(platform.stage().root().numChildren(), before);
}

// Agreeing stores and saves the acceptance, removes the dialog and calls onAgree once; the next start skips it.
TEST_F(ServiceAgreementTest, AgreeingIsSavedAndTheDialogGoes) {
    const auto dialog = show();
    ASSERT_TRUE(dialog.group);
    frames(1);
    // Showing the dialog alone must not count as agreeing.
    EXPECT_EQ(agreed, 0);
    const auto b = dialog.agree->contentBounds();
    tap({(b.xMin + b.xMax) / 2, (b.yMin + b.yMax) / 2});
    frames(1);
    EXPECT_EQ(agreed, 1);
    EXPECT_FALSE(dialog.group);
    restart("en");
    EXPECT_EQ(archive().get<bool>("protocol"), true) << "read back from the saved archive";
    // The count is a fixture member and survives the restart, so the skipped dialog takes it from
    // 1 to 2.
    show();
    EXPECT_EQ(agreed, 2);
}

// The links open one page at a time over the dialog, and the back arrow returns to it.
TEST_F(ServiceAgreementTest, EachLinkOpensItsPageAndTheArrowReturns) {
    const auto dialog = show();
    frames(1);
    tap(link(dialog, "name1"));
    ASSERT_EQ(pages, std::vector<std::string>{"team"});
    EXPECT_EQ(liveViews(), 1u);
    tap({50, 50});  // the back arrow
    frames(1);
    // The page's view is gone while its name stays in `pages`, so the later check expects both
    // names but one live view.
    EXPECT_EQ(liveViews(), 0u);
    ASSERT_TRUE(dialog.group) << "the dialog stays";
    tap(link(dialog, "name2"));
    EXPECT_EQ(pages, (std::vector<std::string>{"team", "privacy"}));
    EXPECT_EQ(liveViews(), 1u);
    EXPECT_EQ(agreed, 0);
}

TEST_F(ServiceAgreementTest, OnANotchedScreenTheWebViewStartsBelowTheTallerBar) {
    // The offset is set before the dialog is built. The expected top edge of 167 is this 67 plus
    // 100, and the view still ends at the bottom of the screen, so a taller bar makes the page
    // shorter and does not push it down.
    client->layout().TOP_MOVE_Y = 67;
    const auto dialog = show();
    dialog.openPage("privacy");
    frames(1);
    ASSERT_EQ(liveViews(), 1u);
    const auto b = views[0]->contentBounds();
    EXPECT_NEAR(b.yMin, 167, 0.5);
    EXPECT_NEAR(b.yMax, client->layout().SCREEN_H, 0.5);
}

}  // namespace
}  // namespace ost::scene::test
