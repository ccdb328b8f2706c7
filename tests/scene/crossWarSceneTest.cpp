// The cross-server war's board without a server, on the module's sample field: where its guides point. And its chat
// cards, built as the chat builds them: their outlined titles, and the feast's countdown, which goes with its card.

#include <gtest/gtest.h>

#include <set>

#include "frame/client.hpp"
#include "frame/deadlines.hpp"
#include "frame/featureRegistry.hpp"
#include "gameUI/gameUiFixture.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/guide/guideRunner.hpp"
#include "gameUI/guide/guideTable.hpp"
#include "gameUI/registries/chatCards.hpp"
#include "modules/crossWar/crossWarMod.hpp"
#include "modules/offlineLogin.hpp"
#include "platform/text/text.hpp"
#include "scene/crossWarScene/crossWarGuide.hpp"
#include "scene/crossWarScene/crossWarScene.hpp"
#include "session/archive/archiveMod.hpp"
#include "session/login/dataMod.hpp"
#include "toolkit/ui/langFill.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::crossWarScene::test {
namespace {

using platform::Ref;

constexpr std::int64_t kNow = 1'800'000'000;
// The guide's bubble reaches this far above and below its text.
constexpr double kBubblePadding = 30;

struct CrossWarBoardTest : gameUI::test::GameUiFixture {
    session::LoginHooks hooks;
    /// The guide's own runner, as the launcher lends it.
    gameUI::guide::GuideRunner runner{
        .createGuide =
            [](gameUI::guide::GuideRequest r) { frame::mod<gameUI::guide::Guide>().createGuide(std::move(r)); },
        .shown = [] { return frame::mod<gameUI::guide::Guide>().shown(); }};
    void login(const std::string& lang) {
        restart(lang);
        modules::test::fillOfflineLogin(hooks, "device-war");
        client->provide(hooks);
        client->provide(runner);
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
    /// The hole of the record a request shows, on screen, from its own chain or the table's, as the runner reads
    /// them: the layer mirrors the left-to-right frame.
    Rect shownHole(const gameUI::guide::GuideRequest& request, bool mirrored) {
        const auto* chain = request.config
                                ? &*request.config
                                : client->mod<gameUI::guide::GuideTable>().chain(request.guideType, request.stepName);
        EXPECT_TRUE(chain && request.step >= 1 && std::size_t(request.step) <= chain->size());
        if (!chain || request.step < 1 || std::size_t(request.step) > chain->size()) return {};
        const auto& rect = request.rect ? request.rect : (*chain)[std::size_t(request.step - 1)].rect;
        EXPECT_TRUE(rect && rect->size() >= 2);
        if (!rect || rect->size() < 2) return {};
        const auto& r = *rect;
        const double w = r.size() > 2 ? r[2] : 110, h = r.size() > 3 ? r[3] : 110;
        const double x = mirrored ? toolkit::ui().SCREEN_W() - r[0] : r[0];
        return Rect{x - w / 2, r[1] - h / 2, x + w / 2, r[1] + h / 2};
    }
    /// The centre on screen of the first text below `root` that reads `label`, its centre between `top` and
    /// `bottom`.
    static std::optional<Vec2> centreReading(const platform::Object& root, const std::string& label, double top,
                                             double bottom) {
        for (const auto& b : textsReading(root, label))
            if (b.center().y >= top && b.center().y <= bottom) return b.center();
        return std::nullopt;
    }
};

/// Where a record's hole must fall: a row's button or line, or a tab of the strip.
struct HoleAim {
    std::int64_t record;
    enum { RowButton, RowLine, Tab } what;
    std::string label;  ///< the row's button text (its row is the first with that button), or the tab's key
    int row = 0;        ///< the row by number, for its line or its button
};

struct GuideCase {
    const char* name;
    std::int64_t stage;
    bool joined, firstWar;
    std::vector<HoleAim> aims;
};

TEST_F(CrossWarBoardTest, EveryGuideHoleFallsOnTheControlItsWordsNameInBothDirections) {
    // The sample field: for a member, the shield and vitality rows, then the own troop (row 3, "Shield") and a
    // rival (row 4, "Attack"): the battlefield's bubbles stand over row 3, the second war's over row 4; for a
    // watcher, the vitality row and the troops below it.
    const auto cases = [] {
        const std::string buy = toolkit::langText("CrossWarScene_Board_Buy");
        const std::string attack = toolkit::langText("CrossWarScene_Board_Attack");
        return std::vector<GuideCase>{
            {"crossWarFight",
             3,
             true,
             true,
             {{3, HoleAim::RowButton, "", 4},
              {4, HoleAim::RowLine, "", 4},
              {5, HoleAim::RowLine, "", 4},
              {7, HoleAim::RowButton, buy},
              {12, HoleAim::RowButton, attack},
              {17, HoleAim::Tab, "CrossWarScene_Board_Tab5"}}},
            {"crossWarFight2", 5, true, false, {{1, HoleAim::RowLine, "", 3}}},
            {"crossWarWatch", 3, false, true, {{1, HoleAim::Tab, "CrossWarScene_Board_Tab7"}}},
        };
    };
    for (const char* lang : {"en", "ar"})
        for (std::size_t n = 0; n < 3; ++n) {
            login(lang);
            const GuideCase c = cases()[n];
            SCOPED_TRACE(std::string(lang) + " " + c.name);
            auto& war = client->mod<modules::crossWar::CrossWarMod>();
            war.getData().tWar = modules::crossWar::WarRecord{.stage = c.stage,
                                                              .isJoin = c.joined,
                                                              .isWarTime = true,
                                                              .isRound1 = c.firstWar,
                                                              .isRound2 = !c.firstWar,
                                                              .isTroop = true,
                                                              .startTime = kNow - 600,
                                                              .endTime = kNow + 35400};
            war.setFakeData();
            auto board = newCrossWarBoard(kFieldButton);
            screen->insert(board.lock());
            frames(3);
            const bool mirrored = std::string(lang) == "ar";
            std::set<std::int64_t> checked;
            for (int taps = 0; taps < 30 && gameUI::guide::hasLayer(); ++taps) {
                const auto* shown = gameUI::guide::shownRequest();
                ASSERT_NE(shown, nullptr);
                EXPECT_EQ(shown->stepName, c.name);
                for (const auto& aim : c.aims) {
                    if (aim.record != shown->step) continue;
                    SCOPED_TRACE("record " + std::to_string(aim.record));
                    const Rect hole = shownHole(*shown, mirrored);
                    std::optional<Vec2> control;
                    if (aim.what == HoleAim::Tab) {
                        control = centreReading(*board->tabBar, toolkit::langText(aim.label), 0, board->contentTop());
                    } else {
                        int row = aim.row;
                        for (std::size_t i = 0; row == 0 && i < board->rows().size(); ++i)
                            if (board->rows()[i].buttonText == aim.label) row = int(i) + 1;
                        ASSERT_GT(row, 0);
                        ASSERT_LE(row, int(board->rows().size()));
                        const auto& data = board->rows()[std::size_t(row - 1)];
                        const double top = board->contentTop() + (row - 1) * gameUI::gameUi::ListBoard::kRowHeight;
                        control =
                            centreReading(*board->list, aim.what == HoleAim::RowLine ? data.text : data.buttonText, top,
                                          top + gameUI::gameUi::ListBoard::kRowHeight);
                    }
                    ASSERT_TRUE(control) << "no control for the record";
                    EXPECT_TRUE(hole.contains(*control))
                        << "the hole " << hole.xMin << ".." << hole.xMax << " x " << hole.yMin << ".." << hole.yMax
                        << " misses " << control->x << "," << control->y;
                    // The record's bubble leaves the control in sight.
                    const auto& chain = *shown->config;
                    const auto& txt = chain[std::size_t(shown->step - 1)].txt;
                    ASSERT_TRUE(txt);
                    const auto bubble = textsReading(*gameUI::guide::layer(), txt->text);
                    ASSERT_EQ(bubble.size(), 1u);
                    Rect panel = bubble.front();
                    panel.yMin -= kBubblePadding, panel.yMax += kBubblePadding;
                    EXPECT_FALSE(panel.contains(*control)) << "the bubble covers the control";
                    checked.insert(aim.record);
                }
                tap({toolkit::ui().HALF_W(), toolkit::ui().HALF_H()});  // a tap anywhere goes on
                frames(2);
            }
            EXPECT_FALSE(gameUI::guide::hasLayer())
                << "no dark layer stays after the last record: "
                << (gameUI::guide::shownRequest() ? gameUI::guide::shownRequest()->step : -1);
            EXPECT_EQ(checked.size(), c.aims.size()) << "every aimed record was shown";
            board->removeSelf();
            frames(1);
            // Each chain is shown once a player: the next case starts from an archive that has seen none.
            auto& archive = client->mod<session::ArchiveMod>();
            archive.getLocalData().erase("crossWarGuide");
            archive.save();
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
