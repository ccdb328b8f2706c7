// The alliance's notices in the chat, in the real client against the driver's own stand-in, in English, Chinese and
// Arabic (mirrored): the player joins an alliance and donates to it, the stand-in files both as notices on the
// alliance channel, and the chat's alliance tab draws each as a notice row: its text centred across the row on a
// band 652 wide, with no head, no name, no bubble and no time stamp.

#include <gmock/gmock.h>

#include <functional>

#include "base/jsonFields.hpp"
#include "modules/alliance/allianceMod.hpp"
#include "modules/social/chatNotices.hpp"
#include "platform/display/shapes.hpp"
#include "scene/chatScene/chatBar.hpp"
#include "scene/chatScene/chatDialog.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "sessionReading.hpp"
#include "toolkit/ui/colors.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myUiImage.hpp"

namespace ost::drive::test::chatNoticeRows {
namespace {

using platform::Group;

constexpr std::int64_t kOpenAlliance = 1001;  // the scripted alliance that takes members without approval
constexpr std::int64_t kDonation = 3;         // 200 gold for 200 experience, fortune and contribution

/// What a row drew.
struct RowParts {
    int heads = 0, bubbles = 0, texts = 0, bands = 0;
    std::string text;
    Rect textBounds, bandBounds;
    Color textColour, bandColour;
};

class ChatNoticeRows : public SessionTest, public testing::WithParamInterface<const char*> {
protected:
    ChatNoticeRows() { lang = GetParam(); }

    modules::alliance::AllianceMod& alliance() { return client().mod<modules::alliance::AllianceMod>(); }

    /// The guid of the scripted alliance `id`, from the server's list.
    std::string guidOf(std::int64_t id) {
        std::string guid;
        bool answered = false;
        alliance().action11617({[&](const std::vector<modules::alliance::AllianceListing>& list) {
                                    for (const auto& a : list)
                                        if (a.AllianceId == id) guid = a.AllianceGuid;
                                    answered = true;
                                },
                                clockHold.owner()});
        passUntil([&] { return answered; });
        return guid;
    }

    /// Joins the open alliance and donates, through the alliance's own requests, as its screens send them.
    void joinAndDonate() {
        const auto guid = guidOf(kOpenAlliance);
        ASSERT_FALSE(guid.empty());
        int answers = 0;
        alliance().action11603(guid, {[&](bool) { ++answers; }, clockHold.owner()});
        passUntil([&] { return answers == 1; });
        alliance().action11615(kDonation, {[&] { ++answers; }, clockHold.owner()});
        passUntil([&] { return answers == 2; });
        settle();
    }

    scene::chatScene::ChatDialog& dialog() {
        auto* d = client().mod<scene::chatScene::ChatHost>().dialog.get();
        if (!d) throw std::runtime_error("no chat dialog is open");
        return *d;
    }

    /// Opens the chat from the map's bar and its alliance tab, by touches.
    void openAllianceTab() {
        auto* bar = client().mod<scene::chatScene::ChatHost>().bar.get();
        ASSERT_TRUE(bar) << "the map has a chat bar";
        driver.tap(bar->contentBounds().center());
        driver.wait(800);
        settle();
        driver.tap(toolkit::langText("ChatScene_ChatDialog_TabText_Alliance"));
        driver.wait(800);
        settle();
        ASSERT_EQ(dialog().channel(), "a");
    }

    RowParts partsOf(const Group& row) {
        RowParts parts;
        const std::string badge = toolkit::langText("ChatScene_ChatDialog_Text_PlayerInfo");
        for (const auto& child : row.children()) {
            if (dynamic_cast<const toolkit::myUi::NinePatch*>(child.get())) {
                ++parts.bubbles;
            } else if (const auto* t = dynamic_cast<const platform::Text*>(child.get())) {
                ++parts.texts, parts.text = t->text(), parts.textBounds = t->contentBounds();
                parts.textColour = t->fill().color;
            } else if (const auto* r = dynamic_cast<const platform::Rectangle*>(child.get())) {
                ++parts.bands, parts.bandBounds = r->contentBounds(), parts.bandColour = r->fill.color;
            } else if (const auto* g = dynamic_cast<const Group*>(child.get())) {
                const bool head = std::any_of(g->children().begin(), g->children().end(), [&](const auto& c) {
                    const auto* label = dynamic_cast<const platform::Text*>(c.get());
                    return label && label->text() == badge;
                });
                parts.heads += head;
            }
        }
        return parts;
    }
};

TEST_P(ChatNoticeRows, AnAlliancesNoticesStandAloneOnABandAcrossTheRow) {
    try {
        enterSeeded({{"RoleData.Lv", "4"}, {"RoleData.Gold", "1000"}});
        joinAndDonate();
        openAllianceTab();
        const std::string me = client().mod<session::RoleMod>().getNickName();
        const std::string key = "ChatScene_ChatDialog_GetUnionAnnouncement_TxtTip_";
        const auto* donated = client().mod<session::DataMod>().findTcRow<modules::alliance::AllianceContributionRow>(
            "TcAllianceContribution", {{"ContributionType", kDonation}});
        ASSERT_TRUE(donated);
        const std::string donation = donated->Name;
        const std::vector<std::string> expected{
            toolkit::langFill(key + "Join", frame::TextArg(me)),
            toolkit::langFill(
                key + "Bullid",
                frame::TextArgMap{{"name", me}, {"build", donation}, {"exp", 200}, {"wealth", 200}, {"devote", 200}})};
        const auto& messages = dialog().messages();
        std::vector<std::string> seen;
        const double middle = client().layout().HALF_W;
        for (const auto& m : messages) {
            if (!modules::social::isNoticeRow(m, "a")) continue;
            auto row = dialog().rowOf(m.Id);
            ASSERT_TRUE(row) << "no row of notice " << m.Id;
            const auto parts = partsOf(*row);
            SCOPED_TRACE(parts.text);
            seen.push_back(parts.text);
            EXPECT_EQ(parts.heads, 0) << "no head";
            EXPECT_EQ(parts.bubbles, 0) << "no bubble";
            EXPECT_EQ(parts.texts, 1) << "the notice alone: no name, no stamp";
            ASSERT_EQ(parts.bands, 1);
            EXPECT_NEAR(parts.bandBounds.width(), 652, 1);
            EXPECT_NEAR(parts.bandBounds.height(), parts.textBounds.height() + 30, 1);
            EXPECT_NEAR(parts.bandBounds.center().x, middle, 1);
            EXPECT_NEAR(parts.textBounds.center().x, middle, 1);
            EXPECT_NEAR(parts.textBounds.center().y, parts.bandBounds.center().y, 1);
            EXPECT_LE(parts.textBounds.width(), 602 + 1);
            EXPECT_EQ(parts.bandColour, toolkit::toColor(toolkit::Colour(309)));
            EXPECT_EQ(parts.textColour, toolkit::toColor(toolkit::Colour(109)));
        }
        EXPECT_THAT(seen, testing::IsSupersetOf(expected));
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

// The map's chat bar previews the newest notice as it came by push: its text after the alliance channel's icon, in the
// bar's colour, with no sender's name before it.
TEST_P(ChatNoticeRows, TheMapsBarPreviewsTheNewestNoticeWithoutAName) {
    try {
        enterSeeded({{"RoleData.Lv", "4"}, {"RoleData.Gold", "1000"}});
        // Once the client's push link is up ("pushed" waits for it), so that the notices come by push.
        driver.run(Control{R"({"op": "chatQuiet", "quiet": true, "pushed": true})"});
        joinAndDonate();
        const std::string me = client().mod<session::RoleMod>().getNickName();
        const auto* donated = client().mod<session::DataMod>().findTcRow<modules::alliance::AllianceContributionRow>(
            "TcAllianceContribution", {{"ContributionType", kDonation}});
        ASSERT_TRUE(donated);
        const std::string expected = toolkit::langFill(
            "ChatScene_ChatDialog_GetUnionAnnouncement_TxtTip_Bullid",
            frame::TextArgMap{{"name", me}, {"build", donated->Name}, {"exp", 200}, {"wealth", 200}, {"devote", 200}});
        auto* bar = client().mod<scene::chatScene::ChatHost>().bar.get();
        ASSERT_TRUE(bar);
        const auto shown = [&] {
            const auto* line = bar->preview.get();
            if (!line) return false;
            for (const auto& child : line->children())
                if (const auto* g = dynamic_cast<const Group*>(child.get()))
                    for (const auto& c : g->children())
                        if (const auto* t = dynamic_cast<const platform::Text*>(c.get()); t && t->text() == expected)
                            return true;
            return false;
        };
        passUntil(shown, 10);
        ASSERT_TRUE(shown()) << "the donation's notice is not on the bar";
        EXPECT_EQ(bar->tabNewest, 2) << "the alliance channel";
        int names = 0;
        for (const auto& child : bar->preview->children()) {
            if (dynamic_cast<const platform::Text*>(child.get())) ++names;
            if (const auto* g = dynamic_cast<const Group*>(child.get()))
                for (const auto& c : g->children()) {
                    if (const auto* t = dynamic_cast<const platform::Text*>(c.get())) {
                        EXPECT_EQ(t->fill().color, toolkit::toColor(toolkit::Colour(1)));
                    }
                }
        }
        EXPECT_EQ(names, 0) << "a notice has no sender's name";
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ChatNoticeRows, testing::Values("en", "zh-cn", "ar"),
                         [](const testing::TestParamInfo<const char*>& p) {
                             std::string name = p.param;
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace ost::drive::test::chatNoticeRows
