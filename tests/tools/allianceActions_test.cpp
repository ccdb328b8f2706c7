// The alliance's actions that only their plain boards reach, by touches against the stand-in: another alliance's
// details ask for that alliance by its number id; a pack's details in the store name the pack by its place in the
// list shown; the leaders' mail reaches the mailbox of every player in the alliance, the sender's too.

#include <algorithm>
#include <string>
#include <vector>

#include "allianceSession.hpp"
#include "standin/store.hpp"
#include "tools/drive/screen_reader.hpp"

namespace ost::drive::test::allianceActions {
namespace {

constexpr Vec2 kAwayFromFields{375, 700};
/// The second button of a list row, on the first and on the second row; on the alliances' list, below its search.
constexpr Vec2 kFirstRowButton2{600, 336}, kSecondRowButton2{600, 506}, kSecondAllianceButton2{600, 694};

struct AllianceActions : AllianceSessionTest {
    /// The titles and contents of the mails in the role's mailbox that the stand-in holds.
    std::vector<std::string> mails(std::int64_t rid) {
        std::vector<std::string> out;
        game->server()->withStore([&](standin::Store& store) {
            const auto box = store.featureState(rid, "mail").value_or(json::object{});
            const auto* list = box.if_contains("Mails");
            if (!list || !list->is_array()) return;
            for (const auto& m : list->get_array())
                if (const auto* o = m.if_object())
                    out.push_back(std::string(o->at("Title").as_string()) + " | " +
                                  std::string(o->at("Content").as_string()));
        });
        return out;
    }

    void found(const char* name) {
        driver.tap("New");
        for (const auto& [field, typed] :
             {std::pair{"Name of the alliance", name}, std::pair{"Alliance password (6 or more)", "secret1"}}) {
            driver.tap(field);
            driver.type(typed);
            driver.tap(kAwayFromFields);
        }
        driver.tap("Found");
        driver.until("Members' notice");
    }
};

TEST_F(AllianceActions, DetailsNameTheirEntryAndTheMailReachesTheMembersMailboxes) {
    try {
        driver.login();
        driver.seed({.feature = "role", .path = "RoleData.Lv", .value = "4"});
        logOut();
        enter();
        const auto rid = *client().runtime().rid;
        driver.tap("Alliance");
        driver.until("Silk Road Guild (Lv 1)");
        control().recordActions(true);
        driver.tap(kSecondAllianceButton2);
        driver.until("Merchant Zhao (Leader)");
        EXPECT_EQ(sent("11607", "AllianceId"), std::vector<std::int64_t>{1002});
        settle();
        driver.back();
        driver.wait(800);
        found("Jade Hall");

        // The alliance packs' second entry, then the cash packs' first.
        driver.tap("Shop");
        driver.until("Alliance pack, 800 fortune");
        driver.tap(kSecondRowButton2);
        driver.until("Terms of sale");
        settle();
        driver.back();
        driver.wait(800);
        driver.until("Alliance pack, 800 fortune");
        driver.tap("Cash packs");
        driver.until("Cash pack, 6");
        settle();
        driver.tap(kFirstRowButton2);
        driver.until("Terms of sale");
        settle();
        EXPECT_EQ(sent("11649", "Index").size(), 2u) << formatTexts(driver.texts());
        EXPECT_EQ(sent("11649", "Index"), (std::vector<std::int64_t>{2, 1}));
        settle();
        driver.back();
        driver.wait(800);
        settle();
        driver.back();
        driver.wait(800);

        driver.drag({375, 1200}, {375, 600}, 400);
        driver.wait(1000);
        driver.tap("Write");
        driver.until("The mail's text");
        driver.tap("The mail's text");
        driver.type("Muster at dawn");
        driver.tap({375, 900});
        driver.tap("Send");
        driver.until("Today's mail has been sent.");
        const auto box = mails(rid);
        EXPECT_EQ(std::count(box.begin(), box.end(), "Alliance mail: Jade Hall | Driver: Muster at dawn"), 1)
            << ::testing::PrintToString(box);
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

/// The height of the first text on show that begins with `text`.
double heightOf(const std::vector<VisibleText>& shown, const std::string& text) {
    for (const auto& t : shown)
        if (t.text.starts_with(text)) return t.bounds.height();
    throw CommandFailed("no text \"" + text + "\" is on show\n" + formatTexts(shown));
}

TEST_F(AllianceActions, TheWarAdvisersLinesReadAsLargeAsTheStagesTimes) {
    try {
        driver.login();
        driver.seed({.feature = "role", .path = "RoleData.Lv", .value = "4"});
        logOut();
        enter();
        driver.tap("Alliance");
        driver.until("Alliances");
        found("Jade Hall");
        driver.tap("Go");
        driver.until("Stage 1 of 12: sign-up");
        settle();
        const auto shown = driver.texts();
        const double line = heightOf(shown, "Our alliance has not signed up: save a line-up to join.");
        const double times = heightOf(shown, "Starts in ");
        EXPECT_GE(line, times) << formatTexts(shown);
    } catch (const CommandFailed& e) {
        FAIL() << e.what();
    }
}

}  // namespace
}  // namespace ost::drive::test::allianceActions
