// The cross-server war's board without a server, on the module's sample field: where its guides point. And its chat
// cards, built as the chat builds them: their outlined titles, and the feast's countdown, which goes with its card.

#include <gtest/gtest.h>

#include "frame/client.hpp"
#include "frame/deadlines.hpp"
#include "frame/featureRegistry.hpp"
#include "gameUI/gameUiFixture.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/guide/guideTable.hpp"
#include "gameUI/registries/chatCards.hpp"
#include "modules/crossWar/crossWarMod.hpp"
#include "modules/offlineLogin.hpp"
#include "platform/text/text.hpp"
#include "scene/crossWarScene/crossWarGuide.hpp"
#include "scene/crossWarScene/crossWarScene.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::crossWarScene::test {
namespace {

using platform::Ref;

constexpr std::int64_t kNow = 1'800'000'000;

struct CrossWarBoardTest : gameUI::test::GameUiFixture {
    session::LoginHooks hooks;
    void login(const std::string& lang) {
        restart(lang);
        modules::test::fillOfflineLogin(hooks, "device-war");
        client->provide(hooks);
        auto record = parseJson(R"({"SysTime": )" + std::to_string(kNow) + R"(, "RoleData": {"Lv": 10}})");
        client->dictionaries().load(resources(), lang);
        client->mod<session::DataMod>().init(std::move(record->as_object()));
        client->events().dispatchEvent("__login");
    }
    /// The texts below `root` that read `label`, on screen.
    static std::vector<Rect> textsReading(const platform::Object& root, const std::string& label) {
        std::vector<Rect> out;
        std::vector<const platform::Object*> walk{&root};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* t = dynamic_cast<const platform::Text*>(walk[i]); t && t->text() == label)
                out.push_back(t->contentBounds());
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
        }
        return out;
    }
    /// A record's hole on screen: the layer mirrors the left-to-right frame in a right-to-left client.
    Rect holeOf(const std::string& chain, std::size_t index, bool mirrored) {
        const auto* c = client->mod<gameUI::guide::GuideTable>().chain(gameUI::guide::kOtherGuide, chain);
        EXPECT_TRUE(c && c->size() >= index);
        if (!c || c->size() < index || !(*c)[index - 1].rect) return {};
        const auto& r = *(*c)[index - 1].rect;
        const double w = r.size() > 2 ? r[2] : 110, h = r.size() > 3 ? r[3] : 110;
        const double x = mirrored ? toolkit::ui().SCREEN_W() - r[0] : r[0];
        return Rect{x - w / 2, r[1] - h / 2, x + w / 2, r[1] + h / 2};
    }
};

TEST_F(CrossWarBoardTest, TheBattlefieldGuidesFirstHoleStandsOnTheTroopsButtonInBothDirections) {
    for (const char* lang : {"en", "ar"}) {
        SCOPED_TRACE(lang);
        login(lang);
        auto board = newCrossWarBoard(kFieldButton);
        screen->insert(board.lock());
        frames(3);
        // The sample field: the shield and strength rows, then the troops.
        const auto& rows = board->rows();
        ASSERT_GE(rows.size(), 3u);
        const int troopRow = 3;
        const auto& label = rows[troopRow - 1].buttonText;
        ASSERT_FALSE(label.empty());
        // Where the board centres the guide's holes for that row, as it stores it before the guide's first part.
        auto& war = client->mod<modules::crossWar::CrossWarMod>();
        const auto [sx, sy] = fieldGuideAnchor(*board, troopRow);
        war.setScrollPosition(sx, sy);
        client->mod<gameUI::guide::GuideTable>().clean();
        const Rect hole = holeOf("crossWarFight", 3, std::string(lang) == "ar");
        const double rowTop = board->contentTop() + (troopRow - 1) * gameUI::gameUi::ListBoard::kRowHeight;
        int inside = 0;
        for (const auto& b : textsReading(*board, label)) {
            const Vec2 centre = b.center();
            if (centre.y < rowTop || centre.y > rowTop + gameUI::gameUi::ListBoard::kRowHeight) continue;
            EXPECT_TRUE(hole.contains(centre)) << centre.x << "," << centre.y;
            ++inside;
        }
        EXPECT_EQ(inside, 1) << "the troop row's button label";
        board->removeSelf();
        frames(1);
    }
}

// ---- The chat cards

struct CrossWarCardsTest : CrossWarBoardTest {
    static constexpr std::int64_t kRid = 880002;

    /// A card of `kind` from a leader of server 12, built into the screen as the chat builds it.
    Ref<platform::Group> card(int kind, std::int64_t endTime = 0) {
        modules::social::ChatMsg msg{.Id = 7,
                                     .Rid = kRid,
                                     .Nickname = "General Li",
                                     .Lv = 15,
                                     .ServerId = 12,
                                     .ServerName = "12",
                                     .Position = 4};
        json::object m{{"Position", 4}, {"AllianceName", "Azure Dragons"}};
        if (kind == 18) m["AllianceFlagId"] = 3, m["HighestDamageName"] = "Lady Wen";
        if (kind == 17) m["EndTime"] = endTime;
        msg.ext = json::object{{"Type", kind}, {"Msg", std::move(m)}};
        const auto* handler = frame::registered<gameUI::ChatCards>(*client).find(std::to_string(kind));
        EXPECT_TRUE(handler && handler->build);
        if (!handler || !handler->build) return {};
        auto built = handler->build(*screen, msg);
        frames(1);
        return built;
    }
    static std::string key(std::int64_t endTime) {
        return "crossFeast" + std::to_string(kRid) + std::to_string(endTime);
    }
    frame::DeadlineList& deadlines() { return client->timerListener(); }
    /// The outlined texts below `root`.
    static std::vector<const toolkit::myUi::OutlineText*> outlined(const platform::Object& root) {
        std::vector<const toolkit::myUi::OutlineText*> out;
        std::vector<const platform::Object*> walk{&root};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* o = dynamic_cast<const toolkit::myUi::OutlineText*>(walk[i])) out.push_back(o);
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
        }
        return out;
    }
    /// The texts below `root` whose text starts with `prefix`.
    static std::vector<const platform::Text*> textsStarting(const platform::Object& root, const std::string& prefix) {
        std::vector<const platform::Text*> out;
        std::vector<const platform::Object*> walk{&root};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* t = dynamic_cast<const platform::Text*>(walk[i]); t && t->text().rfind(prefix, 0) == 0)
                out.push_back(t);
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
        }
        return out;
    }
};

TEST_F(CrossWarCardsTest, BothTitlesAreOutlinedAsTheToolkitOutlinesItsTexts) {
    struct Case {
        int kind;
        const char* title;
        double size;
        bool fitted;  // the size is where the fitting starts
    };
    for (const char* lang : {"en", "zh-cn", "ar"})
        for (const Case c : {Case{18, "CrossWarScene_PosterDialog_RightText2", 32, false},
                             Case{17, "ChatScene_ChatDialog_Txt_Msg17_Text1", 28, true}}) {
            SCOPED_TRACE(std::string(lang) + " card " + std::to_string(c.kind));
            login(lang);
            auto built = card(c.kind, kNow + 600);
            ASSERT_TRUE(built);
            const std::string want = toolkit::langText(c.title);
            const toolkit::myUi::OutlineText* title = nullptr;
            for (const auto* o : outlined(*built))
                if (o->text() == want) title = o;
            ASSERT_NE(title, nullptr) << "no outlined title reading " << want;
            if (c.fitted)
                EXPECT_LE(title->fontSize(), c.size);
            else
                EXPECT_EQ(title->fontSize(), c.size);
            // Four copies in the outline's colour, 1.2 to each side of the face, and the face in front.
            const auto& copies = title->copies();
            ASSERT_EQ(copies.size(), 5u);
            const auto* face = title->face().get();
            ASSERT_NE(face, nullptr);
            for (std::size_t i = 0; i + 1 < copies.size(); ++i) {
                const auto* copy = copies[i].get();
                ASSERT_NE(copy, nullptr);
                EXPECT_NEAR(std::abs(copy->x - face->x) + std::abs(copy->y - face->y), 1.2, 1e-9) << "copy " << i;
                EXPECT_NE(copy->fill().color, face->fill().color) << "copy " << i;
            }
            // The title stands beside the figure, inside the card.
            const Rect t = title->contentBounds(), whole = built->contentBounds();
            EXPECT_TRUE(whole.contains(t.center()));
            built->removeSelf();
            frames(1);
        }
}

TEST_F(CrossWarCardsTest, TheFeastCountdownTicksWhileItsCardStandsAndGoesWithIt) {
    login("en");
    const std::string prefix = toolkit::langFill(
        "CrossServiceActivityScene_ActivityInformation_DrawAcitivityTime_TxtTimeOver", {{"time", ""}});
    // Removed with the card, and with the group that holds it.
    for (const bool whole : {false, true}) {
        SCOPED_TRACE(whole ? "the holder removed" : "the card removed");
        const std::int64_t end = kNow + 600 + (whole ? 1 : 0);
        auto holder = platform::create<platform::Group>(platform::Parent(*screen));
        auto built = card(17, end);
        ASSERT_TRUE(built);
        holder->insert(built.lock());
        EXPECT_TRUE(deadlines().havaListenerByKey(key(end)));
        auto clocks = textsStarting(*built, prefix.substr(0, prefix.find(' ')));
        ASSERT_EQ(clocks.size(), 1u);
        const std::string before = clocks.front()->text();
        frames(130);
        EXPECT_NE(clocks.front()->text(), before) << "the countdown ticks each second";
        if (whole)
            holder->removeSelf();
        else
            built->removeSelf();
        frames(1);
        EXPECT_FALSE(deadlines().havaListenerByKey(key(end)));
        frames(130);  // the ticks after the removal find no countdown of the card
        if (!whole) holder->removeSelf();
    }
}

TEST_F(CrossWarCardsTest, AFeastCardGreysAtItsEndAndOneAlreadyOverGreysAtOnce) {
    login("en");
    const auto greyed = [](const platform::Object& root) {
        int grey = 0, plain = 0;
        std::vector<const platform::Object*> walk{&root};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (dynamic_cast<const platform::Text*>(walk[i])) (walk[i]->effect ? grey : plain)++;
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
        }
        return grey > 0 && plain == 0;
    };
    auto over = card(17, kNow - 5);
    ASSERT_TRUE(over);
    EXPECT_TRUE(greyed(*over));
    EXPECT_FALSE(deadlines().havaListenerByKey(key(kNow - 5)));
    over->removeSelf();

    const std::int64_t end = kNow + 2;
    auto soon = card(17, end);
    ASSERT_TRUE(soon);
    EXPECT_FALSE(greyed(*soon));
    EXPECT_TRUE(deadlines().havaListenerByKey(key(end)));
    frames(4 * 60);
    EXPECT_TRUE(greyed(*soon));
    EXPECT_FALSE(deadlines().havaListenerByKey(key(end)));
    soon->removeSelf();
    frames(1);
}

}  // namespace
}  // namespace ost::scene::crossWarScene::test
