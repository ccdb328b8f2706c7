// The update popup: when it shows, which notes it lists, and what its button may open.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "frame/globalGroup.hpp"
#include "frame/utils/backUtils.hpp"
#include "loginFixture.hpp"
#include "scene/login/updateDialog.hpp"
#include "toolkit/ui/myWidget.hpp"

namespace ost::scene::test {
namespace {

namespace update = updateDialog;

// Builds release notes as the server sends them: an object keyed by version text, each with an
// array of lines. The keys keep the order given here, which the sorting check relies on.
json::value notes(std::initializer_list<const char*> keys) {
    json::object o;
    for (const char* k : keys) o[k] = json::array{"A line."};
    return o;
}

// `version` is the text of a JSON list, such as "[1.9, 2.0]", not a single number. The default
// address is one that the popup accepts, so a test that leaves it out is judged by its list and
// notes alone.
session::VersionInfo answer(std::string version, json::value upContent, std::string url = "https://store.test/app") {
    session::VersionInfo info;
    info.ForceUpdateInfo = {
        .Version = std::move(version), .UpdateUrl = std::move(url), .UpContent = std::move(upContent)};
    info.VersionAward = {{1, 100}};
    return info;
}

struct UpdateDialogTest : LoginScreensFixture {
    std::vector<std::string> opened;
    int exits = 0;
    // Records what the popup asks for instead of doing it. Both callbacks hold `this`, so a popup
    // must not use them after the fixture is gone.
    update::UpdateActions actions() {
        return {.openUrl =
                    [this](std::string_view url) {
                        opened.emplace_back(url);
                        return true;
                    },
                .exitApp = [this] { ++exits; }};
    }
    // Walks the tree depth first, the root included, so buttons come in drawing-tree order and
    // nested ones are found too. Empty child slots are skipped.
    std::vector<toolkit::myWidget::Button*> buttons(platform::Object& root) {
        std::vector<toolkit::myWidget::Button*> found;
        if (auto* b = dynamic_cast<toolkit::myWidget::Button*>(&root)) found.push_back(b);
        if (auto* g = dynamic_cast<platform::Group*>(&root))
            for (int i = 0; i < g->numChildren(); ++i)
                if (auto* child = g->child(i))
                    for (auto* b : buttons(*child)) found.push_back(b);
        return found;
    }
};

TEST_F(UpdateDialogTest, StatesNotesAndTheCutOff) {
    const std::string list = "[1.9, 1.91, 1.92]";
    // The state is 0 for nothing to do, 1 for a suggested update and 2 for a forced one. 1.9 is in
    // the list but not its highest, so it gives 1; 1.92 is the highest and 2.5 lies beyond it, so
    // both give 0; 1.85 is older and not listed, so it gives 2.
    EXPECT_EQ(update::getUpdateState(list, 1.9), 1);
    EXPECT_EQ(update::getUpdateState(list, 1.92), 0);
    EXPECT_EQ(update::getUpdateState(list, 2.5), 0);
    EXPECT_EQ(update::getUpdateState("[1.9, 2.0]", 1.85), 2);
    EXPECT_EQ(update::getUpdateState(list, 0), 2);
    EXPECT_EQ(update::shownVersions(notes({"1.91", "1.92"}), 1.9), (std::vector<std::string>{"1.91", "1.92"}));
    // The cut-off is a version cut to one decimal: 2.01 and 2.02 lead to 2.0, and without notes
    // the running 1.95 gives 1.9. Notes below the cut-off, such as 1.8, are not listed.
    EXPECT_EQ(update::getMinShowVer(notes({"1.8", "2.01", "2.02"}), 1.9), 2.0);
    // The notes are given out of order to show that the result is sorted upwards.
    EXPECT_EQ(update::shownVersions(notes({"2.02", "1.8", "2.01"}), 1.9), (std::vector<std::string>{"2.01", "2.02"}));
    EXPECT_EQ(update::getMinShowVer(json::object{}, 1.95), 1.9);
}

TEST_F(UpdateDialogTest, IncompleteAnswersShowNothing) {
    EXPECT_FALSE(update::isServerDataLegal({}));
    // Each refused answer lacks one part, first the notes and then the address; the accepted one
    // below has all three.
    EXPECT_FALSE(update::isServerDataLegal({.Version = "[2]", .UpdateUrl = "https://x.test", .UpContent = {}}));
    EXPECT_FALSE(update::isServerDataLegal({.Version = "[2]", .UpContent = notes({"2"})}));
    EXPECT_TRUE(
        update::isServerDataLegal({.Version = "[2]", .UpdateUrl = "https://x.test", .UpContent = notes({"2"})}));
    // The list would force an update on this login, so the missing notes alone keep the popup
    // away.
    EXPECT_FALSE(update::createUpdateView(answer("[9.0]", json::value()), actions()));
}

TEST_F(UpdateDialogTest, ASuggestedUpdateShowsOnceAndAForcedOneEveryTime) {
    // The login state's version is "" here, read as 0: every legal list forces an update. Suggestions need a list
    // that the running version stands in, so they are judged by `isNeedShowUpdate`.
    EXPECT_FALSE(update::isNeedShowUpdate(std::nullopt));
    EXPECT_FALSE(update::isNeedShowUpdate(0));
    EXPECT_TRUE(update::isNeedShowUpdate(1));
    // The flag silences suggestions once one was shown, but a forced update ignores it. It stays
    // set for the popups below, which must show all the same.
    frame::globalGroup().isShowedSuggestUpdate = true;
    EXPECT_FALSE(update::isNeedShowUpdate(1));
    EXPECT_TRUE(update::isNeedShowUpdate(2));

    auto forced = update::createUpdateView(answer("[1.9, 2.0]", notes({"2.0"})), actions());
    ASSERT_TRUE(forced);
    EXPECT_EQ(buttons(*forced).size(), 1u) << "a forced update has no cancel button";
    forced->destory();
    EXPECT_TRUE(update::createUpdateView(answer("[1.9, 2.0]", notes({"2.0"})), actions()));
}

TEST_F(UpdateDialogTest, TheButtonOpensOnlyWebAddressesAndEndsTheApp) {
    struct Case {
        const char* url;
        bool opens;
    };
    // The scheme is compared without regard to case, and an address with a space, without a host
    // or with another scheme is refused.
    const Case cases[] = {
        {"https://store.test/app?id=1", true},
        {"HTTP://store.test/app", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://store.test/a b", false},
        {"mailto:a@b.test", false},
        {"--help", false},
        {"https:///nohost", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(update::isStoreAddress(c.url), c.opens) << c.url;
        opened.clear();
        // `exits` adds up over the cases, so each one is compared with its own start, while
        // `opened` is cleared.
        const int before = exits;
        auto box = update::createUpdateView(answer("[2.0]", notes({"2.0"}), c.url), actions());
        ASSERT_TRUE(box);
        auto found = buttons(*box);
        ASSERT_EQ(found.size(), 1u);
        found.front()->release();
        EXPECT_EQ(opened.size(), c.opens ? 1u : 0u) << c.url;
        // The app ends even when the address is refused and nothing was opened.
        EXPECT_EQ(exits, before + 1) << c.url;
        box->destory();
    }
}

TEST_F(UpdateDialogTest, TheBackKeyCancelsOnlyASuggestedUpdate) {
    // The leading "0" lets an empty version parse as 0, where `std::stod` would throw; "1.9"
    // becomes "01.9" and keeps its value.
    const double current = std::stod("0" + login().getData().ver);
    // Puts the running version in the list just below the highest: 1.9 gives "[1.900, 1.901]",
    // which is a suggestion. A version of 0 is forced whatever the list holds.
    const auto list = fmt::format("[{:.3f}, {:.3f}]", current, current + 0.001);
    ASSERT_EQ(update::getUpdateState(list), current > 0 ? 1 : 2);
    auto forced = update::createUpdateView(answer("[99.0]", notes({"99.01"})), actions());
    ASSERT_TRUE(forced);
    back.onBack();
    // Gives a closing popup time to go, so finding it still there means that the key was really
    // ignored.
    frames(2);
    EXPECT_TRUE(forced) << "a forced update cannot be left";
    forced->destory();
    // With version 0 no suggested popup can be made, so the second half needs a login that has a
    // version.
    if (current <= 0) return;
    auto suggested = update::createUpdateView(answer(list, notes({"99.01"})), actions());
    ASSERT_TRUE(suggested);
    back.onBack();
    frames(2);
    EXPECT_FALSE(suggested);
    // Cancelling a suggestion closes the popup without ending the app.
    EXPECT_EQ(exits, 0);
}

}  // namespace
}  // namespace ost::scene::test
