// The resource bar, the check box, the slide tab and the buy button.

#include <gtest/gtest.h>

#include "frame/tools/number.hpp"
#include "gameUI/icons/itemImageValues.hpp"
#include "gameUI/icons/resourceBar.hpp"
#include "gameUI/parts/checkBox.hpp"
#include "gameUI/parts/slideTab.hpp"
#include "iconFixture.hpp"
#include "platform/display/shapes.hpp"
#include "platform/render/texture.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"

namespace ost::gameUI::test {
namespace {

using gameUi::ResourceBar;

// Fixture for the resource bar, the check box and the smaller controls. Expected amounts go
// through the same dealNumber as the client's dictionaries use, so the tests do not fix the
// wording of an abbreviation.
struct Controls : IconFixture {
    session::RoleMod& role() { return client->mod<session::RoleMod>(); }
    std::string shown(double n) { return frame::number::dealNumber(client->dictionaries(), n); }
    // Reads the text on show, not the stored amount, which matters while a count is running. An
    // unknown key throws from at().
    std::string value(ResourceBar& bar, const std::string& key) {
        return bar.goods_list.at(key).txtResouce->lable->text();
    }
    // The bar is put at its shown height, so taps aimed at its contents land on the stage.
    platform::Ref<ResourceBar> bar(bool isHidePlus = false) {
        auto b = gameUi::getResourceBar({}, isHidePlus);
        screen().insert(b.lock());
        b->y = ResourceBar::kShowHeight;
        return b;
    }
};

TEST_F(Controls, ResourceBarShowsTheRolesAmountsAbbreviated) {
    auto b = bar();
    EXPECT_EQ(value(*b, "Gold"), "520");
    EXPECT_EQ(value(*b, "Silver"), shown(12800));
    EXPECT_EQ(value(*b, "Soldier"), shown(4500000));
    EXPECT_NE(value(*b, "Soldier"), "4500000") << "large amounts are abbreviated";
    // The order is Silver, Soldier, Food, Gold; later tests rely on Gold being at index 3.
    EXPECT_EQ(b->lastResNum, (std::array<std::int64_t, 4>{12800, 4500000, 999, 520}));
}

TEST_F(Controls, ResourceBarCountsAChangedAmountInWholeSteps) {
    auto b = bar();
    role().setRoleData("Gold", 1520);
    EXPECT_EQ(b->lastResNum[3], 1520) << "the last known amounts are read again as the count starts";
    // 400 ms is within the count from 520 to 1520, so the label must be at neither end. By 850 ms
    // it has to show the final amount.
    ms(400);
    const std::string halfway = value(*b, "Gold");
    EXPECT_NE(halfway, "520");
    EXPECT_NE(halfway, shown(1520));
    EXPECT_EQ(halfway.find('.'), std::string::npos) << "below 1000 a step shows a whole number: " << halfway;
    ms(450);
    EXPECT_EQ(value(*b, "Gold"), shown(1520));
}

TEST_F(Controls, ResourceBarFollowsOnlyItsFourFields) {
    auto b = bar();
    gameUi::TopResFieldsEvent both;
    // Writing to the live data directly skips setRoleData, so no single-field event tells the bar
    // about these two changes.
    auto& roleData = client->mod<session::DataMod>().liveTbData()["RoleData"].as_object();
    roleData["Silver"] = 100;  // changed without a word: only the list below tells the bar
    roleData["Food"] = 50;
    // "Lv" is no field of the bar. It is sent in the list here and changed by setRoleData below,
    // and both must pass without effect.
    both.fields = {"Silver", "Food", "Lv"};
    client->events().dispatchEvent("updateTopRes", both);
    role().setRoleData("Lv", 9);
    ms(900);
    EXPECT_EQ(value(*b, "Silver"), "100");
    EXPECT_EQ(value(*b, "Food"), "50");
    EXPECT_EQ(value(*b, "Gold"), "520");
}

TEST_F(Controls, ASecondChangeDuringACountEndsOnTheLaterAmount) {
    auto b = bar();
    role().setRoleData("Gold", 900);
    // 300 ms into the count towards 900 the amount drops to 100, so the second count has to take
    // over while the first is unfinished.
    ms(300);
    role().setRoleData("Gold", 100);
    // Long enough for the first count to have ended too, so a leftover step towards 900 would show
    // in the label.
    ms(900);
    EXPECT_EQ(value(*b, "Gold"), "100");
}

TEST_F(Controls, TheBarStopsListeningWhenRemoved) {
    auto b = bar();
    b->removeSelf();
    frames(1);
    role().setRoleData("Gold", 7);  // must not touch the removed bar
    ms(900);
    // Getting here is the result: the change and the 900 ms after it ran without a listener
    // reaching the removed bar.
    SUCCEED();
}

TEST_F(Controls, HidePlusSwallowsTouchesAtTheRightEnd) {
    for (bool hide : {false, true}) {
        int under = 0;
        // A rectangle over the whole screen, added before the bar and so behind it. It counts the
        // touches that the bar lets through.
        auto floor = platform::create<platform::Rectangle>(screen(), toolkit->SCREEN_W(), toolkit->SCREEN_H());
        floor->anchorX = floor->anchorY = 0;
        // The comma expression counts the touch and then returns true, which marks it as handled.
        floor->addTouch([&](const platform::TouchEvent&) { return ++under, true; });
        auto b = bar(hide);
        // Taps 30 units from the right edge, at the height of the items. With isHidePlus the tap
        // must stop at the bar, with the button sound; without it the tap falls through to the
        // floor.
        tap(b->localToContent({toolkit->SCREEN_W() - 30, b->itemsY}));
        EXPECT_EQ(under > 0, !hide) << "isHidePlus " << hide;
        if (hide) {
            EXPECT_EQ(sounds.back(), "button");
        }
        b->removeSelf();
        floor->removeSelf();
        frames(1);
    }
}

TEST_F(Controls, CheckBoxStartsCheckedOnlyWhenAsked) {
    for (bool isCheck : {false, true}) {
        auto box = gameUi::createCheckBox({.isCheck = isCheck});
        EXPECT_EQ(box->check_index, isCheck ? 1 : 0);
        EXPECT_EQ(box->imgYes->isVisible, isCheck);
        box->removeSelf();
    }
}

TEST_F(Controls, TappingTheBoxFlipsItAndTellsTheListenersInOrder) {
    std::vector<std::string> heard;
    auto box = gameUi::createCheckBox({.isCheck = true,
                                       .listener = [&](int s) { heard.push_back("listener " + std::to_string(s)); },
                                       .checkedListener = [&] { heard.push_back("checked"); },
                                       .unCheckedListener = [&] { heard.push_back("unchecked"); }});
    screen().insert(box.lock());
    box->x = 200, box->y = 300;
    tap({200, 300});
    EXPECT_EQ(box->check_index, 0);
    EXPECT_FALSE(box->imgYes->isVisible);
    tap({200, 300});
    // The box starts checked, so the first tap unchecks it. In both directions the listener for
    // that state runs before the general one, which gets the new state as 0 or 1.
    EXPECT_EQ(heard, (std::vector<std::string>{"unchecked", "listener 0", "checked", "listener 1"}));
    EXPECT_TRUE(box->imgYes->isVisible);
}

TEST_F(Controls, SetTapSetsTheStateFromItsArgumentQuietly) {
    int calls = 0;
    auto box = gameUi::createCheckBox({.listener = [&](int) { ++calls; }});
    // Each value is repeated once: setTap takes the state from its argument, so a second true
    // keeps the box checked where a toggle would clear it. No listener may run.
    for (bool visible : {true, true, false, false, true}) {
        box->setTap(visible);
        EXPECT_EQ(box->check_index, visible ? 1 : 0);
        EXPECT_EQ(box->imgYes->isVisible, visible);
    }
    EXPECT_EQ(calls, 0);
}

// Fixture for a row of tabs whose faces are texts "face 1", "face 2" and so on, which lets a test
// tell by its text which face stands in a slot. The listener stores 10 times the tab number plus
// tabIndex: 11 means that tab 1 was reported with tabIndex already at 1.
struct SlideTabs : IconFixture {
    std::vector<int> updates, listened;
    platform::Ref<gameUi::SlideTab> row(int tabNum) {
        auto tab = gameUi::createSlideTab({
            .tabNum = tabNum,
            .tabRender = [this](int i) { return platform::Ref<platform::Object>(face(i)); },
            .tabUpdate = [this](int i) { updates.push_back(i); },
            .tabListener = [this](int i, gameUi::SlideTab& t) { listened.push_back(i * 10 + t.tabIndex); },
        });
        screen().insert(tab.lock());
        return tab;
    }
    // The text starts out on the stage; the row gets it from the tabRender callback as the face of
    // tab i.
    platform::Ref<platform::Text> face(int i) {
        return toolkit::common::newText({.parent = platform.stage(), .text = "face " + std::to_string(i)});
    }
    static std::vector<double> faceSlots(gameUi::SlideTab& t) {
        std::vector<double> xs;
        for (auto& f : t.tabRender) xs.push_back(f->x);
        return xs;
    }
};

TEST_F(SlideTabs, RightPaddingOnlyWhenTheRowCanScroll) {
    for (int n : {4, 6}) {
        auto t = row(n);
        const double padding = t->scrollView->limits().xMin;
        const double width = t->scrollView->viewSize().width, content = t->scrollView->scrollWidth();
        // The left limit is 0 while the row fits. With a view of 400, content of 420 and 6 tabs it
        // would be 400 - 420 - 60 = -80; 4 tabs get no extra 60.
        EXPECT_DOUBLE_EQ(padding, std::min(0.0, width - content - (n < 6 ? 0 : 60))) << n << " tabs";
        t->removeSelf();
    }
}

TEST_F(SlideTabs, EachTabsButtonStandsAtItsPlaceInItsSlot) {
    auto t = row(3);
    for (int i = 1; i <= 3; ++i) {
        const Vec2 button = t->tabAvataList->singleTabGroup[std::size_t(i - 1)].default_->contentBounds().center();
        const Vec2 slot = t->tabRender[std::size_t(i - 1)]->localToContent({0, 0});
        // Tabs count from 1 and the vectors from 0. The button's centre must lie 60 right of and
        // 60 below the origin of its slot, within one unit.
        EXPECT_NEAR(button.x - slot.x, 60, 1) << "tab " << i;
        EXPECT_NEAR(button.y - slot.y, 60, 1) << "tab " << i;
    }
}

TEST_F(SlideTabs, EverySelectionTellsTheCallerTheSelectedTabIncluded) {
    auto t = row(4);
    EXPECT_EQ(updates, (std::vector<int>{1})) << "the default tab is selected while building";
    EXPECT_EQ(listened, (std::vector<int>{11}));
    const auto& tab1 = t->tabAvataList->singleTabGroup[0].default_;
    const auto& tab3 = t->tabAvataList->singleTabGroup[2].default_;
    tap(tab3->localToContent({0, 0}));
    // The second tap hits the tab that is already selected and must be reported again, so updates
    // reads 1, 3, 3, 1.
    tap(tab3->localToContent({0, 0}));
    tap(tab1->localToContent({0, 0}));
    EXPECT_EQ(updates, (std::vector<int>{1, 3, 3, 1}));
    EXPECT_EQ(t->tabIndex, 1);
}

TEST_F(SlideTabs, RemovingAndAddingTabsKeepsTheFacesInTheirSlots) {
    auto t = row(4);
    const std::string second = t->tabRender[1].as<platform::Text>()->text();
    // Slots are 70 apart. Without tab 2, face 3 moves from 140 to 70 and face 4 from 210 to 140,
    // so no gap is left.
    t->removeTab(2);
    EXPECT_EQ(t->tabNum, 3);
    EXPECT_EQ(faceSlots(*t), (std::vector<double>{0, 70, 140}));
    EXPECT_EQ(t->tabRender[1].as<platform::Text>()->text(), "face 3");
    EXPECT_NE(second, "face 3");
    // The new tab is rendered with the new count, 4, so its text is "face 4" although the old face
    // 4 now stands in the third slot.
    t->addTab();
    EXPECT_EQ(t->tabNum, 4);
    EXPECT_EQ(faceSlots(*t), (std::vector<double>{0, 70, 140, 210}));
    EXPECT_EQ(t->tabRender[3].as<platform::Text>()->text(), "face 4");
    t->updateTab(9);  // no such face: nothing happens
    t->updateTab(1);
    EXPECT_EQ(t->tabRender.size(), 4u);
}

TEST_F(Controls, TheNumberRollNeverOvershootsAndEndsOnItsTarget) {
    auto text = toolkit::common::newText({.parent = screen(), .text = "40"});
    std::vector<double> seen;
    gameUi::numEffect(
        {.target = text, .endNum = 100, .time = 500, .isIntChange = true, .prefix = "+", .notDealNum = true});
    // 40 frames leave room beyond the 30 steps, so a roll that went on past its target would be
    // seen.
    for (int frame = 0; frame < 40; ++frame) {
        frames(1);
        // Skips the "40" shown before the roll begins, which has no prefix; substr(1) takes off
        // the "+" before the number is parsed.
        if (text->text().starts_with("+")) seen.push_back(std::stod(text->text().substr(1)));
    }
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front(), 42) << "counts on from the number shown, 30 steps of 2";
    EXPECT_TRUE(std::ranges::is_sorted(seen));
    // Together with the sorted check this rules out an overshoot: in a rising list the last value
    // is the largest, and it is 100.
    EXPECT_EQ(seen.back(), 100);
    EXPECT_EQ(text->text(), "+100");
}

TEST_F(Controls, AValueDisplaySwapsItsResourceIconInPlace) {
    auto v = gameUi::show_image_image_value({.iconId = std::int64_t{4}, .value = "7"});
    auto* gold = dynamic_cast<platform::Image*>(v->icon.get());
    ASSERT_NE(gold, nullptr);
    ASSERT_TRUE(gold->hasPicture());
    EXPECT_NE(gold->texture()->key().find("icon/res/4.png"), std::string::npos) << gold->texture()->key();
    // An empty optional leaves the label alone, while SetIcon below replaces both the picture and
    // the text.
    v->SetValue(std::nullopt);
    EXPECT_EQ(v->lable->text(), "7") << "an absent value changes nothing";
    v->SetIcon(1, "20");
    // The icon is read from the display again, because the swap may have put a different object in
    // its place.
    auto* soldiers = dynamic_cast<platform::Image*>(v->icon.get());
    ASSERT_NE(soldiers, nullptr);
    ASSERT_TRUE(soldiers->hasPicture());
    EXPECT_NE(soldiers->texture()->key().find("icon/res/1.png"), std::string::npos);
    EXPECT_EQ(v->lable->text(), "20");
    EXPECT_EQ(v->numChildren(), 2) << "the old icon went";
}

TEST_F(Controls, BuyButtonShowsTheItemAndItsLabel) {
    int released = 0;
    auto g = gameUi::getBuyBtn({.ItemId = 501, .buyNum = "x 20", .listener = [&] { ++released; }});
    screen().insert(g.lock());
    g->x = 300, g->y = 400;
    EXPECT_TRUE(holds(textsOf(*g), "x 20"));
    // The tap goes to the group's own origin, so the button has to cover that point and call its
    // listener once.
    tap({300, 400});
    EXPECT_EQ(released, 1);
}

}  // namespace
}  // namespace ost::gameUI::test
