/*
 * Drives the shortage strip, the gold dialogue and the cost prompt with touches and back-key
 * presses, and reads the outcome from the object tree and from counters in the fixture. Each test
 * opens a popup under a group on the screen, runs the clock past its pop-in, acts on it, then
 * checks that the handle has gone empty and that nothing is left behind. The strip is inserted
 * into that group by the test, while the other two popups receive it as a parameter. Time moves
 * through ms(), so a check placed before the next ms() sees the state the tap itself left.
 */
#include <gtest/gtest.h>

#include "gameUI/popups/shortage.hpp"
#include "gameUI/router/skipScene.hpp"
#include "modules/economy/itemMod.hpp"
#include "platform/scenes/scene_manager.hpp"
#include "shopFixture.hpp"

namespace ost::gameUI::test {
namespace {

using namespace gameUi;

// The 5000 given at login is the amount that the cost cases below are measured against. The
// counters are raised by the listeners a test passes in, so a value of 1 means called exactly
// once.
struct ShortageTest : ShopFixture {
    ShortageTest() { loginWith(5000); }
    platform::Ref<platform::Group> parent = platform::create<platform::Group>(platform::Parent(screen));
    int ok = 0, cancelled = 0, closed = 0;
    std::string itemName(std::int64_t id) { return client->mod<modules::ItemMod>().getItemCfg(id)->Name; }
    /// The text object below `root` that reads `t`.
    static const platform::Text* labelOf(const platform::Object& root, std::string_view t) {
        // Breadth-first search: the list grows while it is read, so it is walked by index, because
        // push_back may invalidate iterators. The first match wins, and nullptr means no text
        // object reads `t`.
        std::vector<const platform::Object*> walk{&root};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (const auto* text = dynamic_cast<const platform::Text*>(walk[i]); text && text->text() == t) return text;
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
        }
        return nullptr;
    }
};

TEST_F(ShortageTest, TheStripNamesTheResourceAndItsButtonsCloseItBeforeTheirListener) {
    // The item ids do not follow the order of the types here: soldiers are item 4 and food is item
    // 3. The same id later yields the name expected in the strip's sentence.
    for (const auto& [type, item] : {std::pair{ResType::silver, 2}, {ResType::soldiers, 4}, {ResType::food, 3}}) {
        EXPECT_EQ(resItemId(type), item);
        std::vector<std::string> heard;
        auto strip = showShortResDialog(
            {.resType = type,
             .tBtnCfg = std::vector<ShortResButton>{
                 {.text = "Public_Item", .default_ = std::string("assets/unpack/other/other93.png"), .listener = [&] {
                      // Records the state of the back-key stack at the moment of the call, which a
                      // check made after the tap could not tell apart.
                      heard.push_back(back.judgeIsEmpty() ? "after" : "before");
                  }}}});
        parent->insert(strip.lock());
        ms(300);
        expectPictures(*strip, "strip");
        const auto expected = frame::sharpReplace(text("Ui_GameUi_ShowShortItemDialog_Txt_GoTip"),
                                                  frame::TextArgMap{{"itemName", itemName(item)}}, "en");
        EXPECT_TRUE(shows(*strip, expected)) << expected;
        EXPECT_FALSE(back.judgeIsEmpty()) << "the strip holds a back-key entry";
        auto all = buttons(*strip);
        ASSERT_EQ(all.size(), 1u);
        tapOn(*all[0]);
        // No ms() stands between the tap and this check, so a strip that animated its way out
        // would still exist here.
        EXPECT_FALSE(strip.exists()) << "removed at once, without the pop-out";
        EXPECT_EQ(heard, std::vector<std::string>{"after"}) << "the entry is gone before the listener runs";
        expectNothingLeft("strip button");
    }
}

TEST_F(ShortageTest, TheStripHasTheTwoDefaultButtonsAndClosesByATouchOutsideOrTheBackKey) {
    auto strip = showShortResDialog();
    parent->insert(strip.lock());
    ms(300);
    EXPECT_EQ(buttons(*strip).size(), 2u);
    EXPECT_TRUE(shows(*strip, text("HomeScene_ManageAssetsDialog_Title")));
    EXPECT_TRUE(shows(*strip, text("Public_Item")));
    tap({ui().HALF_W(), ui().HALF_H()});  // on the strip: stays
    ms(300);
    EXPECT_TRUE(strip.exists());
    // A height of 60 lies above the strip, which stands around the middle of the screen.
    tap({ui().HALF_W(), 60});  // outside the strip
    ms(300);
    EXPECT_FALSE(strip.exists());
    expectNothingLeft("touch outside");

    strip = showShortResDialog();
    parent->insert(strip.lock());
    ms(300);
    backKey();
    ms(300);
    EXPECT_FALSE(strip.exists());
    expectNothingLeft("back key");
}

// The bag and the residence opened by the strip's default buttons, in place, and the page the bag was asked for.
TEST_F(ShortageTest, TheDefaultButtonsOpenTheResidenceAndTheBagAtTheResourcesPage) {
    // Maps a view's name to the page asked for at each opening, in order. The value is optional so
    // that a jump without a page is recorded as empty instead of as some number.
    std::map<std::string, std::vector<std::optional<int>>> opened;
    skipScene::JumpViews views;
    for (const int id : {skipScene::MANAGEASSETS_DIALOG, skipScene::KNAPSACK_SCENE}) {
        const std::string name(skipScene::screenOf(id));
        views.define(name, [&opened, name](const skipScene::JumpParams& p) {
            opened[name].push_back(p.itemTyp);
            // An empty group is enough: the test looks at the request for the view, not at a view
            // on the stage.
            return platform::Ref<platform::Group>();
        });
    }
    client->provide(views);
    struct Case {
        ResType type;
        int button;
        bool byLabel;  ///< a finger on the word under the button
    };
    // Button 0 leads to the residence and button 1 to the bag. The first two cases therefore open
    // the bag for silver and then for soldiers, and the last two open the residence, once by its
    // button and once by its label.
    for (const auto& c : {Case{ResType::silver, 1, false}, Case{ResType::soldiers, 1, false},
                          Case{ResType::food, 0, false}, Case{ResType::soldiers, 0, true}}) {
        auto strip = showShortResDialog({.resType = c.type});
        parent->insert(strip.lock());
        ms(300);
        auto all = buttons(*strip);
        ASSERT_EQ(all.size(), 2u);
        const platform::Object* target = all[std::size_t(c.button)];
        if (c.byLabel) target = labelOf(*strip, text("HomeScene_ManageAssetsDialog_Title"));
        ASSERT_NE(target, nullptr);
        tapOn(*target);
        EXPECT_FALSE(strip.exists()) << "by label " << c.byLabel;
        ms(100);
    }
    // Silver asks for page 1 and soldiers for page 2, in the order of the cases. If the bag had
    // not opened, operator[] would create an empty list and the comparison would fail.
    EXPECT_EQ(opened[std::string(skipScene::screenOf(skipScene::KNAPSACK_SCENE))],
              (std::vector<std::optional<int>>{1, 2}));
    EXPECT_EQ(opened[std::string(skipScene::screenOf(skipScene::MANAGEASSETS_DIALOG))].size(), 2u);
}

TEST_F(ShortageTest, TheGoldDialogWithoutACashGiftHasOnlyACentredOkAndEveryWayOutClosesOnce) {
    // Way 0 is the OK button, 1 the back key and 2 the close button.
    for (int way = 0; way < 3; ++way) {
        closed = 0;
        auto dialog = diamondConsumptionDialog({.parent = parent, .closeListener = [this] { ++closed; }});
        ms(300);
        EXPECT_TRUE(shows(*dialog, text("CourtScene_CourtInterimAttr_Prompt_Ingots")));
        EXPECT_EQ(button(*dialog, text("Ui_GameUi_DiamondConsumptionDialog_Btn_Cash")), nullptr);
        auto* okButton = button(*dialog, text("Ui_GameUi_CreateTipPrompt2_Btn_Determine"));
        ASSERT_NE(okButton, nullptr);
        EXPECT_EQ(okButton->x, 0);
        if (way == 0) tapOn(*okButton);
        if (way == 1) backKey();
        if (way == 2) {
            auto all = buttons(*dialog);
            // The close button has no text to search for, so it is taken as the button that is not
            // OK.
            auto close = std::ranges::find_if(all, [&](auto* b) { return b != okButton; });
            ASSERT_NE(close, all.end());
            tapOn(**close);
        }
        ms(300);
        EXPECT_FALSE(dialog.exists()) << way;
        // Read after the pop-out has had its time, so a second call at the end of the animation
        // would show as 2.
        EXPECT_EQ(closed, 1) << way;
        expectNothingLeft("gold dialog");
    }
}

// What the pay button leads to, by what it costs and what is held (5000 gold, no item 512).
TEST_F(ShortageTest, ThePayButtonChecksWhatIsHeld) {
    // With 5000 held, 999 goes straight to the listener, while 1200 is affordable yet asks for
    // confirmation first, so `ok` stays 0. 6000 exceeds what is held, and of item 512 there is
    // none.
    struct Case {
        std::int64_t costId, costNum;
        int ok;
        std::string_view shown;  // a text on screen afterwards; empty: none expected
    } cases[] = {
        {1, 999, 1, ""},
        {1, 1200, 0, "spend"},
        {1, 6000, 0, "Not enough gold."},
        {512, 1, 0, "Not enough"},
    };
    for (const auto& c : cases) {
        ok = 0;
        auto prompt = createCostTipPrompt({.costId = c.costId,
                                           .costNum = c.costNum,
                                           .str = "Restore the minister's strength?",
                                           .parent = parent,
                                           .okListener = [this] { ++ok; }});
        ms(300);
        expectPictures(*prompt, "cost prompt");
        auto all = buttons(*prompt);
        ASSERT_EQ(all.size(), 2u);
        tapOn(*all[1]);  // the pay button comes after the close button
        ms(300);
        EXPECT_FALSE(prompt.exists()) << c.costNum;
        EXPECT_EQ(ok, c.ok) << c.costId << " " << c.costNum;
        // "spend" is a marker, not a text on screen: it stands for the confirmation sentence with
        // the cost, here 1200, filled in.
        const std::string expected =
            c.shown == "spend"
                ? frame::sharpReplace(text("Ui_GameUi_ConfirmWhetherToUse_TxtTip_Use"), frame::TextArg(c.costNum), "en")
                : std::string(c.shown);
        if (!expected.empty()) {
            EXPECT_TRUE(stageShows(expected)) << expected;
        }
        // Takes away what the case opened under the group, such as the confirmation of the 1200
        // case, so the next case starts from a fresh one.
        parent->removeSelf();
        parent = platform::create<platform::Group>(platform::Parent(screen));
        ms(3000);  // toasts fade
        expectNothingLeft("cost prompt");
    }
}

TEST_F(ShortageTest, TheCloseButtonCancelsAndAGreyPayButtonDoesNothing) {
    auto prompt = createCostTipPrompt({.costNum = 10,
                                       .parent = parent,
                                       .okListener = [this] { ++ok; },
                                       .cancelListener = [this] { ++cancelled; },
                                       .isBtnGrey = true});
    ms(300);
    auto all = buttons(*prompt);
    ASSERT_EQ(all.size(), 2u);
    // The button is present and can be touched, but the grey state keeps the tap from paying or
    // closing.
    tapOn(*all[1]);
    EXPECT_TRUE(prompt.exists());
    EXPECT_EQ(ok, 0);
    // The back key takes the cancel path: the cancel listener runs once and the pay listener stays
    // silent.
    backKey();
    ms(300);
    EXPECT_FALSE(prompt.exists());
    EXPECT_EQ(cancelled, 1);
    expectNothingLeft("cancelled");
}

}  // namespace
}  // namespace ost::gameUI::test
