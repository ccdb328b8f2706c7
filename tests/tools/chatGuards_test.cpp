// What the chat and the diplomacy screen send, checked by the requests that reach the stand-in while a player plays
// by touches: blocking a scripted player from her card sends 12307 with her rid, and the diplomacy guide, run to its
// end over the friends' tabs, marks its guide seen on the server (18100, bit 2 of `SysGuid`) and takes its dark layer
// and the touch blocker away. And what the world channel shows: the player's "hi [3]" stands once, on his own side,
// with emoji 3 drawn; pulling the list down past its top puts the older page above, the former first row where the
// dialog places it.

#include <set>
#include <sstream>

#include "base/jsonFields.hpp"
#include "frame/globalGroup.hpp"
#include "gameUI/guide/guide.hpp"
#include "platform/display/image.hpp"
#include "platform/render/texture.hpp"
#include "scene/chatScene/chatBar.hpp"
#include "scene/chatScene/chatDialog.hpp"
#include "scene/chatScene/chatDialogParts.hpp"
#include "session/role/roleMod.hpp"
#include "sessionReading.hpp"
#include "standin/control.hpp"
#include "standin/standin.hpp"

namespace ost::drive::test {
namespace {

constexpr std::int64_t kLadyWen = 880001;
constexpr std::int64_t kDiplomacyGuide = 2;

struct ChatGuards : SessionTest {
    standin::TestControl& control() { return game->server()->control(); }

    /// The fields of every request of `action` since recording began.
    std::vector<json::object> requests(const std::string& action) { return control().requestsOf(action); }

    /// A role at the chat's unlock level, signed in again and on the bare map.
    void enterAtChatLevel() {
        enterSeeded({{"RoleData.Lv", "5"}});
        driver.run(Control{R"({"op": "chatQuiet", "quiet": true})"});
    }

    scene::chatScene::ChatDialog& dialog() {
        auto* d = client().mod<scene::chatScene::ChatHost>().dialog.get();
        if (!d) throw std::runtime_error("no chat dialog is open");
        return *d;
    }

    /// The rows of the open list that carry the text `text`.
    std::vector<platform::Ref<platform::Group>> rowsOf(const std::string& text) {
        std::vector<platform::Ref<platform::Group>> out;
        for (const auto& m : dialog().messages())
            if (m.Text == text)
                if (auto row = dialog().rowOf(m.Id)) out.push_back(row);
        return out;
    }

    /// Plays script lines as a journey does; a failing line fails the test with the texts on show.
    void play(const std::string& lines) {
        std::istringstream script(lines);
        std::ostringstream err;
        ASSERT_EQ(driver.runScript(script, "play", err), 0) << err.str();
    }
};

TEST_F(ChatGuards, BlockingAPlayerFromHerCardSendsHerRid) {
    enterAtChatLevel();
    control().recordActions(true);
    play(R"(control "{\"op\": \"chatSay\", \"pushed\": true, \"rid\": 880001, \"text\": \"Greetings from Lady Wen\"}"
until "Greetings from Lady Wen"
tap "Greetings from Lady Wen"
until "World"
wait 800
tap 70 1053
until "Add friend"
tap "Report"
until "Choose why you report or block"
wait 500
tap 225 507
wait 300
tap "Confirm"
until "You will no longer see this player's messages. Block them?"
wait 500
)");
    // Her card came from 11003, asked for her.
    const auto cards = requests("11003");
    ASSERT_FALSE(cards.empty());
    EXPECT_EQ(fields::num(cards.front(), "QueryId"), kLadyWen);
    EXPECT_TRUE(requests("12307").empty()) << "nothing is sent before the block is confirmed";
    play("tap \"OK\"\nuntil \"Blocked\"\n");
    const auto sent = requests("12307");
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_TRUE(sent[0].contains("ShieldRid"));
    EXPECT_EQ(sent[0].at("ShieldRid").to_number<std::int64_t>(), kLadyWen);
}

TEST_F(ChatGuards, TheDiplomacyGuideEndsMarkedSeenWithoutADarkLayer) {
    enterAtChatLevel();
    ASSERT_FALSE(client().mod<session::RoleMod>().judgeIsGuided(kDiplomacyGuide));
    control().recordActions(true);
    // The mail button turns into the diplomacy button, and the guide leads over the mail, friends and contacts tabs.
    play(R"(tap 615 1264
wait 2500
tap 375 1100
wait 1000
until "Mail now lives in diplomacy: all your letters are here."
tap 615 1264
until "Mail and rewards are in this tab."
tap 150 225
until "Here you make friends and send each other gifts."
tap 375 225
until "If something goes wrong, reach our helpers here."
)");
    EXPECT_TRUE(requests("18100").empty()) << "the guide is marked seen at its last record only";
    play("tap 600 225\nwait 800\nabsent \"If something goes wrong, reach our helpers here.\"\n");
    const auto sent = requests("18100");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("SysId").to_number<std::int64_t>(), kDiplomacyGuide);
    settle();
    EXPECT_TRUE(client().mod<session::RoleMod>().judgeIsGuided(kDiplomacyGuide)) << "the role record knows it";
    const auto rid = client().mod<session::RoleMod>().getRid();
    const auto record =
        game->server()->withStore([&](standin::Store& store) { return store.featureState(rid, "role"); });
    ASSERT_TRUE(record);
    std::int64_t bits = 0;
    jsondetail::readInteger(record->at("RoleData").at("SysGuid"), bits);
    EXPECT_NE(bits & (std::int64_t(1) << (kDiplomacyGuide - 1)), 0) << "the server keeps the guide's bit";
    EXPECT_FALSE(gameUI::guide::hasLayer()) << "no guide layer darkens the screen";
    const auto mask = frame::globalGroup().gMask();
    EXPECT_TRUE(!mask || !mask->isVisible) << "no touch blocker is left in front";
    play("until \"Contacts\"\ntap 375 225\nuntil \"Friend list\"\n");
}

/// The keys of the pictures under `obj`.
void picturesUnder(const platform::Object& obj, std::vector<std::string>& keys) {
    if (const auto* img = dynamic_cast<const platform::Image*>(&obj); img && img->texture())
        keys.push_back(img->texture()->key());
    if (const auto* g = dynamic_cast<const platform::Group*>(&obj))
        for (const auto& c : g->children()) picturesUnder(*c, keys);
}

// The map's chat bar opens the dialog on the world tab, and that tab stands selected as a tapped one would; a door
// that opens another tab moves the selection there.
TEST_F(ChatGuards, TheTabThatTheDialogOpensOnStandsSelected) {
    enterAtChatLevel();
    play(R"(tap 375 1180
until "World"
wait 800
)");
    EXPECT_EQ(dialog().tabIndex(), scene::chatScene::kWorldTab);
    EXPECT_EQ(dialog().selectedButton(), scene::chatScene::kWorldTab);
    scene::chatScene::showChatDialog(scene::chatScene::kPrivateTab);
    play("wait 800\n");
    EXPECT_EQ(dialog().selectedButton(), scene::chatScene::kPrivateTab);
}

TEST_F(ChatGuards, TheWorldLineHiWithEmojiThreeShowsOnceOnThePlayersSide) {
    enterAtChatLevel();
    play(R"(tap 375 1180
until "World"
wait 800
tap 233 1274
type "hi [3]"
tap "Send"
until "3s"
wait 3500
until "Send"
)");
    const auto rows = rowsOf("hi [3]");
    ASSERT_EQ(rows.size(), 1u) << "the line stands once";
    const auto bounds = rows.front()->contentBounds();
    EXPECT_GT(bounds.center().x, client().layout().HALF_W) << "the player's own line stands on the right";
    std::vector<std::string> pictures;
    picturesUnder(*rows.front(), pictures);
    // Emoji are frames of the "emoji" sheet: one, for the code "[3]", the rest being text.
    const auto emoji = std::count_if(pictures.begin(), pictures.end(),
                                     [](const std::string& key) { return key.ends_with("/emoji.png"); });
    EXPECT_EQ(emoji, 1) << testing::PrintToString(pictures);
    int texts = 0;
    for (const auto& t : driver.texts()) texts += t.text == "hi ";
    EXPECT_GE(texts, 1) << "the text before the emoji";
}

TEST_F(ChatGuards, PullingTheListPastItsTopPutsTheOlderPageAboveTheFormerFirstRow) {
    enterAtChatLevel();
    for (int i = 1; i <= 3; ++i)
        driver.run(Control{R"({"op": "chatSay", "rid": 880003, "text": "Old line )" + std::to_string(i) + "\"}"});
    // Written at once, in one second of the stand-in's clock as a rule: the older page still holds the old lines.
    for (int i = 1; i <= 20; ++i)
        driver.run(Control{R"({"op": "chatSay", "rid": 880002, "text": "New line )" + std::to_string(i) + "\"}"});
    play(R"(tap 375 1180
until "World"
until "New line 20"
wait 800
drag 375 300 375 1100 400
wait 600
drag 375 300 375 1100 400
wait 600
drag 375 300 375 1100 400
wait 1000
)");
    ASSERT_TRUE(rowsOf("Old line 3").empty()) << "the newest page alone at first";
    ASSERT_EQ(rowsOf("New line 1").size(), 1u);
    play("drag 375 300 375 1000 1200\nwait 1500\n");
    ASSERT_EQ(rowsOf("Old line 3").size(), 1u) << "the older page came: " << dialog().messages().size() << " messages\n"
                                               << formatTexts(driver.texts());
    const auto first = rowsOf("New line 1").front()->contentBounds();
    const auto older = rowsOf("Old line 3").front()->contentBounds();
    EXPECT_LT(older.yMax, first.yMin + 1) << "the older rows stand above the former first row";
    // The former first row stays where the dialog puts it: 70 below the list's top, on screen.
    const auto& l = client().layout();
    const double listTop = scene::chatScene::dialogParts::kListUnderStrip + l.TOP_MOVE_Y;
    EXPECT_NEAR(rowsOf("New line 1").front()->localToContent({0, 0}).y, listTop + 70, 2);
}

// The list scrolls under nothing: at every place of a drag through a full world list, no text of a row stands on the
// notice strip's band, and each head's "Profile" badge lies under its ring.
TEST_F(ChatGuards, TheNoticeStripAndTheProfileBadgesLeaveEveryRowsTextsClear) {
    enterAtChatLevel();
    for (int i = 1; i <= 9; ++i)
        driver.run(Control{R"({"op": "chatSay", "rid": 880002, "text": "Court line )" + std::to_string(i) + "\"}"});
    play(R"(tap 375 1180
until "World"
until "Court line 9"
wait 1500
)");
    const auto& l = client().layout();
    const double stripTop =
        scene::chatScene::dialogParts::kNoticeY - scene::chatScene::dialogParts::kNoticeH / 2 + l.TOP_MOVE_Y;
    const double stripBottom = stripTop + scene::chatScene::dialogParts::kNoticeH;
    const std::string badge = toolkit::langText("ChatScene_ChatDialog_Text_PlayerInfo");
    ASSERT_FALSE(badge.empty());
    int checked = 0, badges = 0;
    for (int step = 0; step < 24; ++step) {
        std::set<std::string> rowTexts{badge};
        for (const auto& m : dialog().messages()) {
            if (m.Text) rowTexts.insert(*m.Text);
            rowTexts.insert(m.Nickname);
        }
        for (const auto& t : driver.texts()) {
            if (!rowTexts.contains(t.text)) continue;
            const double y = t.bounds.center().y;
            EXPECT_FALSE(y > stripTop && y < stripBottom)
                << "\"" << t.text << "\" at y " << y << " on the strip's band, after " << step << " drags";
            ++checked;
        }
        for (const auto& m : dialog().messages()) {
            const auto row = dialog().rowOf(m.Id);
            if (!row) continue;
            std::vector<const platform::Object*> stack{row.get()};
            while (!stack.empty()) {
                const auto* o = stack.back();
                stack.pop_back();
                const auto* g = dynamic_cast<const platform::Group*>(o);
                if (!g) continue;
                for (const auto& c : g->children()) stack.push_back(c.get());
                const platform::Object* ring = nullptr;
                const platform::Text* label = nullptr;
                for (const auto& c : g->children()) {
                    if (const auto* t = dynamic_cast<const platform::Text*>(c.get()); t && t->text() == badge)
                        label = t;
                    else if (dynamic_cast<const platform::Group*>(c.get()))
                        ring = c.get();
                }
                if (!label || !ring) continue;
                EXPECT_GE(label->contentBounds().yMin, ring->contentBounds().yMax - 0.5)
                    << "the badge of \"" << m.Text.value_or("") << "\" lies on its head's ring";
                ++badges;
            }
        }
        play("drag 375 700 375 713 300\nwait 400\n");
    }
    EXPECT_GT(checked, 100);
    EXPECT_GT(badges, 24);
}

// Once the push link has given up, the bar polls: a line written as "pushConnectErr" comes is on the bar within
// 5 s of the event, on the game's clock.
TEST_F(ChatGuards, WithThePushPortClosedTheBarShowsANewLineWithinFiveSecondsOfTheLinksEnd) {
    enterAtChatLevel();
    std::optional<double> erredAt;
    Lifetime listening;
    client().events().addEventListener(
        "pushConnectErr", [&] { erredAt = platform.clock().nowMs(); }, listening.owner());
    driver.run(Control{R"({"op": "pushClosed", "closed": true})"});
    passUntil([&] { return erredAt.has_value(); }, 120);
    ASSERT_TRUE(erredAt) << "the push link never gave up";
    driver.run(Control{R"({"op": "chatSay", "rid": 880003, "text": "Heard by the poll"})"});
    const auto shown = [&] {
        for (const auto& t : driver.texts())
            if (t.text == "Heard by the poll") return true;
        return false;
    };
    passUntil([&] { return shown() || platform.clock().nowMs() - *erredAt > 6000; }, 30);
    ASSERT_TRUE(shown()) << "not on the bar 6 s after the event";
    EXPECT_LE(platform.clock().nowMs() - *erredAt, scene::chatScene::ChatBar::kPollMs + 2 * platform::kFrameMs)
        << "shown by the first poll";
}

}  // namespace
}  // namespace ost::drive::test
