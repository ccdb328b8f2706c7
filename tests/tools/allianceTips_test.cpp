// The alliance's event tips by touches against the stand-in: the scripted leader of the player's alliance accepts
// him, appoints him up and down, hands the leadership on (to another and to him, by hand and by itself), expels him
// and dissolves the alliance, and each event reaches the client by the stand-in's push. Each one shows its tip
// exactly once where it must (the alliance scene; an expulsion in the alliance war too), not again after the next
// poll or a change of screen, and is acknowledged with 11627 exactly once; one that lands on the main map shows
// nothing and is not acknowledged, and so does the news of a hand-over to the leader who made it. The hints that
// ride on the notice's answer open the joined and level-up dialog once each.

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "allianceSession.hpp"
#include "tools/drive/screen_reader.hpp"

namespace ost::drive::test::allianceTips {
namespace {

constexpr Vec2 kOffTheField{375, 700};
/// Longer than the push channel's heartbeat and the chat bar's poll, so that a second delivery would have come.
constexpr int kPollMs = 6000;

struct AllianceTips;

/// One event: what causes it, where the player stands when it lands, the tip's text, how the player answers it,
/// what shows after that, and the acknowledgements that must reach the stand-in.
struct Tip {
    const char* name;
    std::function<void(AllianceTips&)> cause;
    enum Where { Hall, War, Map } where = Hall;
    const char* shows = "";  ///< a part of the tip's text; "" when nothing may show
    std::function<void(AllianceTips&)> answer;
    const char* after = "";  ///< a part of a text that shows once the tip is answered
    std::vector<std::int64_t> acks;
    const char* alsoSent = "";  ///< an action that answering the tip sends
    const char* never = "";     ///< a part of a tip's text that must not show, where nothing may show
};

struct AllianceTips : AllianceSessionTest {
    /// How many texts on show hold `part` (none for "").
    int shown(const std::string& part) {
        if (part.empty()) return 0;
        int n = 0;
        for (const auto& t : driver.texts()) n += t.text.find(part) != std::string::npos;
        return n;
    }

    void untilPart(const std::string& part) {
        for (int i = 0; i < 100 && shown(part) == 0; ++i) driver.wait(50);
        if (shown(part) == 0) throw CommandFailed("no text holds \"" + part + "\"\n" + formatTexts(driver.texts()));
    }

    void leaderActs(const std::string& act, const std::string& more = "") {
        driver.run(Control{R"({"op": "allianceLeaderActs", "private": true, "pushed": true, "act": ")" + act + "\"" +
                           more + "}"});
    }

    /// Types the alliance password into the board that asks for it and presses its button.
    void typePassword(const char* password, const char* button) {
        untilPart("Alliance password (6 or more)");
        driver.tap("Alliance password (6 or more)");
        driver.type(password);
        driver.tap(kOffTheField);
        driver.tap(button);
    }

    void closeAll() {
        for (int i = 0; i < kMostBackPresses && backKeys().size() > 0; ++i) {
            driver.back();
            driver.wait(500);
        }
        settle();
    }

    void openAlliance() {
        closeAll();
        driver.tap("Alliance");
        driver.wait(1500);
        settle();
    }

    void openWar() {
        openAlliance();
        driver.until("Alliance war");
        driver.tap("Go");
        driver.until("Battlefield");
        settle();
    }

    void stand(Tip::Where where) {
        if (where == Tip::War) return openWar();
        if (where == Tip::Map) return closeAll();
        if (backKeys().size() == 0) openAlliance();
    }

    /// Signs in a level-4 player and has him join the named alliance of the scripted leaders.
    void joinAlliance(const char* button) {
        enterSeeded({{"RoleData.Lv", "4"}, {"RoleData.Gold", "1000"}});
        openAlliance();
        untilPart("Cloud Pavilion");
        driver.tap(button);
        driver.wait(1500);
        settle();
    }

    void play(const Tip& tip) {
        SCOPED_TRACE(tip.name);
        stand(tip.where);
        control().recordActions(true);
        tip.cause(*this);
        if (*tip.shows) {
            untilPart(tip.shows);
            driver.wait(1000);
            EXPECT_EQ(shown(tip.shows), 1) << formatTexts(driver.texts());
            tip.answer(*this);
            driver.wait(800);
            settle();
            EXPECT_EQ(shown(tip.shows), 0) << formatTexts(driver.texts());
        } else {
            driver.wait(2000);
            settle();
            EXPECT_EQ(shown(tip.never), 0) << formatTexts(driver.texts());
        }
        if (*tip.after) untilPart(tip.after);
        // The next poll, then a change of screen: the tip does not come back.
        driver.wait(kPollMs);
        settle();
        EXPECT_EQ(shown(tip.shows), 0) << formatTexts(driver.texts());
        openAlliance();
        driver.wait(kPollMs);
        EXPECT_EQ(shown(tip.shows), 0) << formatTexts(driver.texts());
        EXPECT_EQ(sent("11627", "OprType"), tip.acks);
        if (*tip.alsoSent) {
            const auto seen = control().actionsSeen();
            EXPECT_NE(std::find(seen.begin(), seen.end(), tip.alsoSent), seen.end()) << tip.alsoSent;
        }
    }

    void playAll(const char* join, const char* joined, const std::vector<Tip>& tips) {
        try {
            joinAlliance(join);
            untilPart(joined);
            for (const auto& tip : tips) play(tip);
        } catch (const CommandFailed& e) {
            FAIL() << e.what();
        }
    }
};

void ok(AllianceTips& t) { t.driver.tap("OK"); }
void backKey(AllianceTips& t) { t.driver.back(); }
std::function<void(AllianceTips&)> acts(std::string act, std::string more = "") {
    return [act, more](AllianceTips& t) { t.leaderActs(act, more); };
}

TEST_F(AllianceTips, AMembersEventsEachShowOnceFromTheirPush) {
    const std::vector<Tip> tips{
        {.name = "accepted: the alliance event",
         .cause = acts("accept"),
         .shows = "News of Silk Road Guild",
         .answer = backKey,
         .after = "Members' notice",
         .acks = {2}},
        {.name = "appointed up",
         .cause = acts("appoint", R"(, "Position": 3)"),
         .shows = "you have risen to Deputy Leader",
         .answer = ok,
         .acks = {3}},
        {.name = "appointed down",
         .cause = acts("appoint", R"(, "Position": 1)"),
         .shows = "your position is now Member",
         .answer = ok,
         .acks = {3}},
        {.name = "outside the alliance's screens",
         .cause = acts("appoint", R"(, "Position": 2)"),
         .where = Tip::Map,
         .acks = {},
         .never = "you have risen"},
        {.name = "the leadership handed to another",
         .cause = acts("handOver"),
         .shows = "Merchant Zhao has handed the leadership to Lady Wen.",
         .answer = ok,
         .acks = {6}},
        {.name = "the leadership passed on by itself",
         .cause = acts("autoHandOver"),
         .shows = "Lady Wen has been away too long; the leadership passed to General Li.",
         .answer = ok,
         .acks = {7}},
        {.name = "dissolved",
         .cause = acts("dissolve"),
         .shows = "The leader General Li dissolved the alliance.",
         .answer = ok,
         .after = "Cloud Pavilion",
         .acks = {5}},
    };
    playAll("Apply", "Silk Road Guild", tips);
}

Tip expulsion(Tip::Where where, const char* list) {
    return {.name = where == Tip::War ? "expelled while in the alliance war" : "expelled while in the hall",
            .cause = acts("expel"),
            .where = where,
            .shows = "General Li, Leader, expelled you from the alliance.",
            .answer = ok,
            .after = list,
            .acks = {4}};
}

TEST_F(AllianceTips, AnExpulsionInTheHallShowsOnceAndLeavesTheAlliancesToJoin) {
    playAll("Join", "Members' notice", {expulsion(Tip::Hall, "Silk Road Guild")});
}

TEST_F(AllianceTips, AnExpulsionInTheAllianceWarShowsOnceAndOpensTheAlliancesToJoin) {
    playAll("Join", "Members' notice", {expulsion(Tip::War, "Silk Road Guild")});
}

TEST_F(AllianceTips, ANewLeaderSetsThePasswordAndTheNoticesHintsShowOnce) {
    const auto setPassword = [](AllianceTips& t) {
        t.driver.tap("OK");
        t.untilPart("Set the alliance password");
        t.typePassword("secret9", "Save");
    };
    // A notice saved by a leader, whose answer carries a hint.
    const auto hinted = [](std::string hint) {
        return [hint](AllianceTips& t) {
            t.control().add(standin::ScriptedAnswer{
                .service = "game",
                .action = "11605",
                .answer = parseJson(R"({"Code": 0, "Data": {"NoticeChangeFreeTimes": 1, "HintData": )" + hint + "}}")
                              ->as_object()});
            t.driver.tap("Edit");
            t.untilPart("The members' notice");
            t.driver.tap("The members' notice");
            t.driver.type("Drill at dawn");
            t.driver.tap(kOffTheField);
            t.driver.tap("Save");
        };
    };
    const std::vector<Tip> tips{
        {.name = "the leadership handed to the player",
         .cause = acts("handOver", R"(, "to": "role")"),
         .shows = "you have risen to Leader",
         .answer = setPassword,
         .acks = {6},
         .alsoSent = "11628"},
        {.name = "the joined hint",
         .cause = hinted(R"({"Type": 4, "allianceName": "Cloud Pavilion"})"),
         .shows = "welcome to Cloud Pavilion",
         .answer = ok,
         .acks = {}},
        {.name = "the level-up hint",
         .cause = hinted(R"({"Type": 5, "AllianceExp": 9000, "AllianceLv": 3})"),
         .shows = "The alliance has reached level 3.",
         .answer = ok,
         .acks = {}},
    };
    playAll("Join", "Members' notice", tips);
}

TEST_F(AllianceTips, ALeaderWhoHandsOverTheLeadershipIsToldNothingButAcknowledgesIt) {
    const auto handOver = [](AllianceTips& t) {
        t.driver.tap("Roster");
        t.untilPart("Lady Wen (Member)");
        t.driver.tap("Manage");
        t.untilPart("Hand over the leadership");
        t.driver.tap("Hand over");
        t.typePassword("secret1", "Hand over");
    };
    const std::vector<Tip> tips{{.name = "the player hands the leadership over",
                                 .cause = handOver,
                                 .after = "Lady Wen (Leader)",
                                 .acks = {6},
                                 .alsoSent = "11626",
                                 .never = "has handed the leadership"}};
    try {
        driver.login();
        driver.seed({.feature = "role", .path = "RoleData.Lv", .value = "4"});
        logOut();
        enter();
        openAlliance();
        driver.tap("New");
        for (const auto& [field, typed] :
             {std::pair{"Name of the alliance", "Jade Hall"}, std::pair{"Alliance password (6 or more)", "secret1"}}) {
            driver.tap(field);
            driver.type(typed);
            driver.tap(kOffTheField);
        }
        driver.tap("Found");
        untilPart("Members' notice");
        driver.tap("Apply");
        untilPart("Lady Wen");
        driver.tap("Accept");
        driver.wait(1500);
        settle();
        for (const auto& tip : tips) play(tip);
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

}  // namespace
}  // namespace ost::drive::test::allianceTips
