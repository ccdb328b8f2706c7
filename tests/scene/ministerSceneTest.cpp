// The minister screens without a server: the list's order, value lines, count and jump, the info panel's tabs and
// pop types, the Detail page's costs, the book pop-up at the book cap, the speciality labels and the unlock show's
// order of ministers, also when calls overlap or the show is removed from outside.

#include <gtest/gtest.h>

#include "frame/client.hpp"
#include "frame/configs.hpp"
#include "frame/tools/number.hpp"
#include "frame/tools/translate.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/gameUiFixture.hpp"
#include "gameUI/guide/guide.hpp"
#include "gameUI/guide/guideTable.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/ministerTables.hpp"
#include "modules/court/wivesMod.hpp"
#include "platform/display/screen.hpp"
#include "scene/ministerScene/ministerDialog.hpp"
#include "scene/ministerScene/ministerInfo.hpp"
#include "scene/ministerScene/ministerScene.hpp"
#include "scene/ministerScene/ministerUnlockAnimation.hpp"
#include "session/login/dataMod.hpp"
#include "session/redPoint/redPointMod.hpp"
#include "session/role/roleMod.hpp"
#include "support/named_object.hpp"
#include "support/sample_screen.hpp"
#include "toolkit/ui/myUiText.hpp"
#include "toolkit/ui/touch.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::scene::ministerScene::test {
namespace {

using platform::Ref;

constexpr std::int64_t kNow = 1'800'000'000;

struct MinisterScreensTest : gameUI::test::GameUiFixture {
    MinisterScreensTest() = default;
    explicit MinisterScreensTest(std::unique_ptr<platform::Screen> s) : GameUiFixture(std::move(s)) {}
    /// Logs in with these minister records (JSON list entries) and `silver`.
    void login(const std::string& counsellors, std::int64_t silver = 1000, const std::string& lang = "en") {
        client->mod<modules::MinisterMod>();
        auto record =
            parseJson(R"({"SysTime": )" + std::to_string(kNow) + R"(, "RoleData": {"Lv": 1, "Silver": )" +
                      std::to_string(silver) + R"(, "power": 0, "Exp": 0}, "RoleCounsellor": [)" + counsellors + "]}");
        client->dictionaries().load(resources(), lang);
        client->mod<session::DataMod>().init(std::move(record->as_object()));
        client->events().dispatchEvent("__login");
    }
    modules::MinisterMod& ministers() { return client->mod<modules::MinisterMod>(); }
    std::string text(std::string_view key) { return toolkit::ui().langFile(key); }
    static std::string unlocked(std::int64_t id, std::int64_t lv, std::string extra = "") {
        return R"({"CounsellorId": )" + std::to_string(id) + R"(, "IsLock": 0, "Lv": )" + std::to_string(lv) + extra +
               "}";
    }
    Ref<MinisterScreen> openList(gameUI::skipScene::JumpParams p = {}) {
        auto list = new_(p);
        screen->insert(list.lock());
        frames(3);
        return list;
    }
    /// The info panel open in the list, if any.
    static MinisterInfo* infoOf(MinisterScreen& list) {
        for (const auto& c : list.infoLayer->children())
            if (auto* i = dynamic_cast<MinisterInfo*>(c.get())) return i;
        return nullptr;
    }
};

TEST_F(MinisterScreensTest, TheTabsOrderTheCardsAndTheCountLineSetsHaveAgainstThirtyThree) {
    login(unlocked(1, 30) + "," + unlocked(2, 50) + "," + unlocked(3, 50) + "," + unlocked(4, 10));
    auto list = openList();
    const auto order = [&] {
        std::vector<std::int64_t> ids;
        for (const auto& item : list->ministerList->itemArr)
            ids.push_back(dynamic_cast<MinisterCard&>(*item).CounsellorId);
        return ids;
    };
    EXPECT_EQ(order(), (std::vector<std::int64_t>{2, 3, 1, 4}));  // by level, ties by id
    EXPECT_FALSE(list->tMinisterBtn.at(1)->valueText);            // the level tab shows no value line
    EXPECT_EQ(list->countText->text(), "4/33");
    list->selectTab(4);
    EXPECT_EQ(ministers().getMinistersSortCondition(), 4);
    auto& card = *list->tMinisterBtn.at(2);
    ASSERT_TRUE(card.valueText);
    const auto total =
        frame::number::dealNumber(client->dictionaries(), double(ministers().get_minister_attribute(2).total));
    EXPECT_EQ(card.valueText->text(),
              frame::sharpReplace(text("MinisterScene_MinisterScene_Content_Attribute"), frame::TextArg(total), "en"));
    // The condition outlives the screen.
    list.remove();
    auto again = openList();
    EXPECT_TRUE(again->tMinisterBtn.at(2)->valueText);
}

TEST_F(MinisterScreensTest, NewMinistersSpeakOnceAndTheirBubblesGoTogether) {
    login(unlocked(1, 9) + "," + unlocked(2, 1) + "," + unlocked(3, 1));
    ministers().newUnLock_add(2);
    ministers().newUnLock_add(3);
    auto list = openList();
    EXPECT_TRUE(list->tMinisterBtn.at(2)->bubble->isVisible);
    EXPECT_TRUE(list->tMinisterBtn.at(3)->bubble->isVisible);
    EXPECT_FALSE(list->tMinisterBtn.at(1)->bubble->isVisible);
    EXPECT_TRUE(ministers().newUnLock_returnId().first.empty());  // shown once
    ms(2900);
    EXPECT_TRUE(list->tMinisterBtn.at(2)->bubble.exists());
    ms(200);
    EXPECT_FALSE(list->tMinisterBtn.at(2)->bubble.exists());
    EXPECT_FALSE(list->tMinisterBtn.at(3)->bubble.exists());
    list->selectTab(1);
    EXPECT_FALSE(list->tMinisterBtn.at(2)->bubble->isVisible);  // a later list has no bubbles
}

// A new minister's bubble speaks over its own card only: it covers no other card of the list, in any row, nor its own
// card's level and name.
TEST_F(MinisterScreensTest, ANewMinistersBubbleCoversNoOtherCard) {
    std::string all = unlocked(1, 9);
    for (std::int64_t id = 2; id <= 6; ++id) all += "," + unlocked(id, 1);
    login(all);
    for (std::int64_t id = 2; id <= 6; ++id) ministers().newUnLock_add(id);
    auto list = openList();
    const auto overlap = [](const Rect& a, const Rect& b) {
        return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
    };
    for (std::int64_t id = 2; id <= 6; ++id) {
        const auto& card = *list->tMinisterBtn.at(id);
        ASSERT_TRUE(card.bubble->isVisible);
        const Rect bubble = card.bubble->contentBounds();
        for (const auto& [other, otherCard] : list->tMinisterBtn) {
            if (other == id) continue;
            EXPECT_FALSE(overlap(bubble, otherCard->btnMinister->contentBounds()))
                << "the bubble of minister " << id << " covers the card of minister " << other << ": bubble "
                << bubble.yMin << ".." << bubble.yMax << ", card " << otherCard->btnMinister->contentBounds().yMin
                << ".." << otherCard->btnMinister->contentBounds().yMax;
        }
        for (const auto* own : {card.lvText.get(), card.nameText.get()}) {
            ASSERT_TRUE(own);
            EXPECT_FALSE(overlap(bubble, own->contentBounds()))
                << "the bubble of minister " << id << " covers its own card's \"" << own->text() << "\"";
        }
    }
}

// The bubble is as high as its whole text: once typed, every line of the words lies on the bubble, in each language
// (the Chinese words take two lines at the bubble's width).
TEST_F(MinisterScreensTest, ANewMinistersWordsStayInsideTheirBubble) {
    for (const std::string lang : {"en", "zh-cn", "ar"}) {
        restart(lang);
        login(unlocked(1, 9) + "," + unlocked(2, 1), 1000, lang);
        ministers().newUnLock_add(2);
        auto list = openList();
        ms(1000);
        const auto& bubble = *list->tMinisterBtn.at(2)->bubble;
        ASSERT_TRUE(bubble.isVisible) << lang;
        const platform::Object* words = nullptr;
        const platform::Object* plate = nullptr;
        for (const auto& child : bubble.children())
            (dynamic_cast<const toolkit::myUi::TypewriterText*>(child.get()) ? words : plate) = child.get();
        ASSERT_TRUE(words && plate) << lang;
        const Rect w = words->contentBounds(), p = plate->contentBounds();
        EXPECT_GE(w.yMin, p.yMin) << lang;
        EXPECT_LE(w.yMax, p.yMax) << lang << ": the words end at " << w.yMax << ", the bubble at " << p.yMax;
        EXPECT_GE(w.xMin, p.xMin) << lang;
        EXPECT_LE(w.xMax, p.xMax) << lang;
        list.remove();
        frames(2);
    }
}

TEST_F(MinisterScreensTest, AJumpOpensItsMinisterOnceAfterTheLastCardAndNeverALockedOne) {
    std::string many;
    for (int id = 1; id <= 14; ++id) many += (id > 1 ? "," : "") + unlocked(id, 1);
    login(many);
    auto list = new_({.ministerId = 14, .crossService = true});
    screen->insert(list.lock());
    EXPECT_EQ(list->ministerList->itemArr.size(), 12u);  // the first batch at once
    EXPECT_EQ(infoOf(*list), nullptr);
    frames(2);
    ASSERT_NE(infoOf(*list), nullptr);
    EXPECT_EQ(infoOf(*list)->ministerId, 14);
    // A tab change rebuilds the list and jumps no more.
    infoOf(*list)->close();
    list->selectTab(2);
    frames(3);
    EXPECT_EQ(infoOf(*list), nullptr);

    auto locked = new_({.ministerId = 30, .crossService = true});
    screen->insert(locked.lock());
    frames(3);
    EXPECT_EQ(infoOf(*locked), nullptr);
    EXPECT_TRUE(locked->isJumped);
}

TEST_F(MinisterScreensTest, AMainTaskJumpClosesTheListWithItsPanel) {
    login(unlocked(1, 1) + "," + unlocked(2, 1));
    auto list = openList({.ministerId = 2, .taskTyp = 2});
    auto* info = infoOf(*list);
    ASSERT_NE(info, nullptr);
    info->close();
    frames(2);
    EXPECT_FALSE(list.exists());
}

TEST_F(MinisterScreensTest, TheBookGuideJumpOpensMinisterFourAndStartsItsGuideOnTheCultureTab) {
    std::vector<std::string> asked;
    gameUI::guide::GuideRunner runner{
        .createGuide =
            [&](gameUI::guide::GuideRequest r) { asked.push_back(r.stepName + " " + std::to_string(r.step)); },
        .shown = [] { return nullptr; }};
    client->provide(runner);
    login(unlocked(1, 1) + "," + unlocked(4, 1));
    auto plain = openList({.ministerId = 4, .taskTyp = 2});
    ASSERT_NE(infoOf(*plain), nullptr);
    EXPECT_TRUE(asked.empty()) << "a minister task's jump starts no guide";
    plain.remove();

    auto list = openList({.isMainTaskMinisterBookGuide = true});
    ASSERT_NE(infoOf(*list), nullptr);
    EXPECT_EQ(infoOf(*list)->ministerId, 4);
    EXPECT_EQ(asked, std::vector<std::string>{"mainTaskMinisterBookGuide 1"});
    list.remove();

    // Without minister 4 nothing opens, and no hole is cut over a panel that is not there.
    asked.clear();
    login(unlocked(1, 1));
    auto without = openList({.isMainTaskMinisterBookGuide = true});
    EXPECT_EQ(infoOf(*without), nullptr);
    EXPECT_TRUE(asked.empty());
}

TEST_F(MinisterScreensTest, ATabThePanelLacksOpensTheDetailTabAndHaloMinistersHaveAFourth) {
    login(unlocked(1, 1) + "," + unlocked(11, 1));
    auto plain = newInfo({.counsellorId = 1, .defaultTab = 4});
    screen->insert(plain.lock());
    EXPECT_EQ(plain->tabCount(), 3);
    EXPECT_EQ(plain->currentTab, kDetail);
    EXPECT_TRUE(plain->btnUpLever);
    plain.remove();
    auto halo = newInfo({.counsellorId = 11, .defaultTab = 4});
    screen->insert(halo.lock());
    EXPECT_EQ(halo->tabCount(), 4);
    EXPECT_EQ(halo->currentTab, kHalo);
}

TEST_F(MinisterScreensTest, AnUnlockedLinkedBeautyAddsHerSkillsTab) {
    login(unlocked(1, 1) + "," + unlocked(2, 1));
    auto without = newInfo({.counsellorId = 1, .defaultTab = kBeauty});
    EXPECT_EQ(without->indexOf(kBeauty), 0);  // beauty 1 is still locked
    EXPECT_EQ(without->currentTab, kDetail);
    client->mod<modules::WivesMod>().setWivesInfo(1, "IsUnlock", 1);
    auto with = newInfo({.counsellorId = 1, .defaultTab = kBeauty});
    screen->insert(with.lock());
    EXPECT_EQ(with->tabCount(), 4);
    EXPECT_EQ(with->indexOf(kBeauty), 4);
    EXPECT_EQ(with->currentTab, kBeauty);
    const auto* row = client->mod<modules::WivesMod>().get_wives_setting(1);
    const auto texts = textsIn(*with->page);
    EXPECT_NE(std::find(texts.begin(), texts.end(),
                        frame::sharpReplace(text("MinisterScene_MiniSterInfo_Beauty_TxtTitle"),
                                            frame::TextArg(row->Name), "en")),
              texts.end());
    EXPECT_FALSE(newInfo({.counsellorId = 2}).lock()->indexOf(kBeauty));  // beauty 2 stays locked
}

TEST_F(MinisterScreensTest, APopTypeOpensThePeerageDialogOnlyWhenThereIsANextStep) {
    login(unlocked(1, 100) + "," + unlocked(2, 500, R"(, "Peerages": 12, "BreakLv": 500)"));
    EXPECT_TRUE(ministerDialog::createPromotKnight({.id = 1}));
    EXPECT_FALSE(ministerDialog::createPromotKnight({.id = 2}));  // the last step has no next one
    auto top = newInfo({.counsellorId = 2, .popType = std::string("break")});
    screen->insert(top.lock());
    frames(2);
    EXPECT_EQ(top->numChildren(), newInfo({.counsellorId = 2}).lock()->numChildren());
    auto below = newInfo({.counsellorId = 1, .popType = std::string("knighted")});
    const int before = newInfo({.counsellorId = 1}).lock()->numChildren();
    screen->insert(below.lock());
    EXPECT_EQ(below->numChildren(), before + 1);  // the dialog stands on the panel
}

// On a screen that draws, so that the figures have their painted size.
struct MinisterFiguresTest : MinisterScreensTest {
    MinisterFiguresTest() : MinisterScreensTest(ost::test::sampleScreen(resources())) {}
};

TEST_F(MinisterFiguresTest, ThePeerageDialogsFigureFillsMostOfItsUpperPanel) {
    login(unlocked(1, 100));
    auto dialog = ministerDialog::createPromotKnight({.id = 1});
    ASSERT_TRUE(dialog);
    screen->insert(dialog.lock());
    ms(500);  // the pop-in
    const gameUI::gameUi::MinisterPortrait* figure = nullptr;
    std::vector<const platform::Object*> walk{dialog.get()};
    for (std::size_t i = 0; i < walk.size() && !figure; ++i) {
        if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
        figure = dynamic_cast<const gameUI::gameUi::MinisterPortrait*>(walk[i]);
    }
    ASSERT_TRUE(figure);
    // The pop-up's own figure scale, 0.48, on the minister's place scale: the art is painted at the size that these
    // scales are set for, so no other factor comes in.
    double posScale = 1;
    for (const auto& p : client->mod<frame::ConfigTables>().table<modules::MinistersCfg>("ministersCfg").counsellorPos)
        if (p.Id == 1) posScale = p.PosScale;
    ASSERT_TRUE(figure->imgMinister);
    EXPECT_DOUBLE_EQ(figure->imgMinister->xScale, 0.48 * posScale);
    // The panel behind the figure is 300 high: the figure stands more than half as tall, and within it.
    const Rect r = figure->contentBounds();
    EXPECT_GT(r.yMax - r.yMin, 150);
    EXPECT_LT(r.yMax - r.yMin, 300);
}

TEST_F(MinisterScreensTest, TheCostLineFollowsTheLevelTenBoxAndTheLimit) {
    login(unlocked(1, 1) + "," + unlocked(2, 95, R"(, "NowSilver": 3)") + "," + unlocked(3, 100), 999);
    auto& m = ministers();
    m.get_setting_upgrade();
    const auto cost = [&](std::int64_t lv) { return *m.get_minister_upgrade(lv); };
    const auto line = [&](const std::string& need) {
        return frame::sharpReplace(text("Public_Proportion_Type"), frame::TextArgMap{{"have", "999"}, {"need", need}},
                                   "en");
    };
    ASSERT_EQ(cost(2), 100);
    EXPECT_EQ(detailCostText(1, false), line("100"));
    std::int64_t ten = 0;
    for (int i = 2; i <= 11; ++i) ten += cost(i);
    ASSERT_EQ(ten, 5485);
    EXPECT_EQ(detailCostText(1, true), line("5.485K"));  // the next ten levels
    ASSERT_EQ(cost(96) - 3, 451485);
    EXPECT_EQ(detailCostText(2, true), line("451.485K"));  // fewer than ten levels below the limit: one level
    EXPECT_EQ(detailBarRatio(1), 0);
    EXPECT_EQ(detailBarRatio(3), 1);
    EXPECT_EQ(detailCostText(3, false),
              frame::sharpReplace(text("MinisterScene_MiniSterInfo_CharacterDetail_MaxUpgradeRequired"),
                                  frame::TextArg("999"), "en"));
}

TEST_F(MinisterScreensTest, TheQuestionMarksRulesStandInFrontOfTheCards) {
    login(unlocked(1, 1) + "," + unlocked(2, 1));
    auto list = openList();
    const gameUI::gameUi::BoardBg* board = nullptr;
    std::vector<const platform::Object*> walk{list.get()};
    for (std::size_t i = 0; i < walk.size() && !board; ++i) {
        board = dynamic_cast<const gameUI::gameUi::BoardBg*>(walk[i]);
        if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
            for (const auto& c : g->children()) walk.push_back(c.get());
    }
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->btnAsk);
    tapOn(*board->btnAsk);
    frames(30);
    // The rules open as the screen's last layer, so that no card is drawn over them.
    ASSERT_FALSE(list->children().empty());
    const auto texts = textsIn(*list->children().back());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Minister rules"), texts.end()) << testing::PrintToString(texts);
}

TEST_F(MinisterScreensTest, TheMinisterLessonsHolesFallOnTheControlsItsWordsName) {
    login(unlocked(1, 1));
    auto info = newInfo({.counsellorId = 1});
    screen->insert(info.lock());
    frames(2);
    auto* chain = client->mod<gameUI::guide::GuideTable>().chain(gameUI::guide::kNoviceGuide, "minister");
    ASSERT_NE(chain, nullptr);
    ASSERT_GE(chain->size(), 8u);
    const auto hole = [&](std::size_t index) {
        const auto& r = *(*chain)[index - 1].rect;
        const double w = r.size() > 2 ? r[2] : 110, h = r.size() > 3 ? r[3] : 110;
        return Rect{r[0] - w / 2, r[1] - h / 2, r[0] + w / 2, r[1] + h / 2};
    };
    const auto inside = [](const Rect& inner, const Rect& outer) {
        return inner.xMin >= outer.xMin - 1 && inner.xMax <= outer.xMax + 1 && inner.yMin >= outer.yMin - 1 &&
               inner.yMax <= outer.yMax + 1;
    };
    // Records 3 to 6 light force, intelligence, politics and charm in this order, and name each as its labels do.
    constexpr std::array kNames{"Public_Force", "Public_Intelligence", "Public_Politic", "Public_Charm"};
    for (std::size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(kNames[i]);
        ASSERT_TRUE(info->attrBoxes[i]);
        const Rect box = info->attrBoxes[i]->contentBounds();
        EXPECT_TRUE(inside(box, hole(3 + i))) << box.xMin << "," << box.yMin << " " << box.xMax << "," << box.yMax;
        EXPECT_GT(box.width(), 200);
        const auto& words = (*chain)[2 + i].txt->text;
        EXPECT_NE(words.find("&" + text(kNames[i]) + "&"), std::string::npos) << words;
    }
    // Record 7 circles the details button, record 8 the level-up button.
    const platform::Object* details = nullptr;
    for (const auto& c : info->page->children())
        if (c->name == "details") details = c.get();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->contentBounds().contains(hole(7).center()));
    EXPECT_TRUE(info->btnUpLever->contentBounds().contains(hole(8).center()));
}

// The lesson's first hole lights the first card of the list: the card stands whole in it, its level plate too, and
// the second row starts below the hole, so that the hole cuts no level plate of the row under it.
TEST_F(MinisterScreensTest, TheListsFirstCardStandsWholeInTheLessonsHoleAndTheRowBelowClearOfIt) {
    std::string all = unlocked(1, 1);
    for (std::int64_t id = 2; id <= 5; ++id) all += "," + unlocked(id, 1);
    login(all);
    auto list = openList();
    auto* chain = client->mod<gameUI::guide::GuideTable>().chain(gameUI::guide::kNoviceGuide, "minister");
    ASSERT_NE(chain, nullptr);
    ASSERT_GE(chain->size(), 2u);
    const auto& r = *(*chain)[1].rect;
    ASSERT_EQ(r.size(), 4u);
    const Rect hole{r[0] - r[2] / 2, r[1] - r[3] / 2, r[0] + r[2] / 2, r[1] + r[3] / 2};
    // The level stands on a plate 32 high centred on its number.
    const auto plateTop = [](const MinisterCard& c) {
        const Rect t = c.lvText->contentBounds();
        return (t.yMin + t.yMax) / 2 - 16;
    };
    const auto& items = list->ministerList->itemArr;
    ASSERT_EQ(items.size(), 5u);
    const auto& first = dynamic_cast<const MinisterCard&>(*items[0]);
    const Rect face = first.btnMinister->contentBounds();
    EXPECT_GE(plateTop(first), hole.yMin) << "the hole cuts the first card's level plate";
    EXPECT_GE(face.yMin, hole.yMin);
    EXPECT_LE(face.yMax, hole.yMax + 1) << "the first card reaches below the hole";
    EXPECT_GE(face.xMin, hole.xMin - 1);
    EXPECT_LE(face.xMax, hole.xMax + 1);
    for (std::size_t k = 3; k < 5; ++k) {
        const auto& below = dynamic_cast<const MinisterCard&>(*items[k]);
        EXPECT_GE(plateTop(below), hole.yMax) << "the hole cuts the level plate of card " << k + 1;
    }
}

// Each attribute box of the Detail page names its attribute as the guide and the other screens do: the name stands
// between the icon and the value, inside the box and clear of the value, in every language.
TEST_F(MinisterScreensTest, EachAttributeBoxNamesItsAttributeBesideItsValue) {
    constexpr std::array kNames{"Public_Force", "Public_Intelligence", "Public_Politic", "Public_Charm"};
    for (const std::string lang : {"en", "zh-cn", "ar"}) {
        SCOPED_TRACE(lang);
        restart(lang);
        login(unlocked(1, 1), 1000, lang);
        auto info = newInfo({.counsellorId = 1});
        screen->insert(info.lock());
        frames(2);
        for (std::size_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(kNames[i]);
            ASSERT_TRUE(info->attrBoxes[i] && info->attrTexts[i]);
            const platform::Text* name = nullptr;
            for (const auto& c : info->attrBoxes[i]->children())
                if (const auto* t = dynamic_cast<const platform::Text*>(c.get()); t && t->text() == text(kNames[i]))
                    name = t;
            ASSERT_NE(name, nullptr) << "no name in the box";
            const Rect box = info->attrBoxes[i]->contentBounds(), label = name->contentBounds();
            const Rect value = info->attrTexts[i]->contentBounds();
            EXPECT_GE(label.xMin, box.xMin);
            EXPECT_LE(label.xMax, box.xMax);
            EXPECT_TRUE(label.xMax <= value.xMin || value.xMax <= label.xMin)
                << "the name " << label.xMin << ".." << label.xMax << ", the value " << value.xMin << ".."
                << value.xMax;
        }
        info.remove();
        frames(2);
    }
}

TEST_F(MinisterScreensTest, ABookAtTheCapNamesItsOwnAttributeInThePlayersLanguage) {
    const auto& row = *ministers().get_minister_setting(1);
    const std::int64_t bookId = row.Talent.at(0);
    login(unlocked(1, 1, R"(, "Talent": [[)" + std::to_string(bookId) + R"(, 50]])"));
    auto popup = ministerDialog::createBookUpGrade({.id = 1, .aptiId = bookId, .aptiLv = 50});
    screen->insert(popup.lock());
    const auto* book = ministers().get_treasure_cfg(bookId);
    const std::string attribute = text(std::array{"Public_Force", "Public_Intelligence", "Public_Politic",
                                                  "Public_Charm"}[std::size_t(book->TalentType - 1)]);
    const auto full = frame::sharpReplace(text("MinisterScene_MinisterDialog_CreateBookUpGrade_UpdateInfo_TxtAttrFull"),
                                          frame::TextArg(attribute), "en");
    const auto texts = textsIn(*popup);
    EXPECT_NE(std::find(texts.begin(), texts.end(), full), texts.end());
    for (const auto& t : texts) EXPECT_EQ(t.find("武力"), std::string::npos);
}

TEST_F(MinisterScreensTest, EveryBooksStarRowStaysInsideItsTileFrame) {
    // Books of one to six stars (talents 1, 2, 3, 12 and 13 are of star levels 1, 2, 3, 5 and 6).
    login(unlocked(1, 1, R"(, "Talent": [[13, 1], [12, 1], [3, 1], [2, 1], [1, 1]])"));
    auto panel = newInfo({.counsellorId = 1, .defaultTab = 2});
    screen->insert(panel.lock());
    frames(3);
    std::vector<const platform::Object*> walk{panel.get()}, rows;
    for (std::size_t i = 0; i < walk.size(); ++i)
        if (const auto* g = dynamic_cast<const platform::Group*>(walk[i])) {
            if (g->name == "bookStars") rows.push_back(g);
            for (const auto& c : g->children()) walk.push_back(c.get());
        }
    ASSERT_EQ(rows.size(), 5u);
    constexpr double kFrame = 10;  // the tile's drawn border
    for (const auto* row : rows) {
        const auto* tile = row->parent();
        ASSERT_TRUE(tile && !tile->children().empty());
        const Rect frame = tile->children().front()->contentBounds(), stars = row->contentBounds();
        const auto count = static_cast<const platform::Group*>(row)->children().size();
        EXPECT_GE(stars.xMin, frame.xMin + kFrame) << count << " stars";
        EXPECT_LE(stars.xMax, frame.xMax - kFrame) << count << " stars";
        EXPECT_GE(stars.yMin, frame.yMin + kFrame) << count << " stars";
        EXPECT_LE(stars.yMax, frame.yMax - kFrame) << count << " stars";
    }
}

TEST_F(MinisterScreensTest, TheSpecialHaloOpensItsSkillsByHaloLevelAndLocksTheFigureSwitchBelowTheFirst) {
    const auto named = [](const platform::Object& root, const std::string& name) -> const platform::Object* {
        std::vector<const platform::Object*> walk{&root};
        for (std::size_t i = 0; i < walk.size(); ++i) {
            if (walk[i]->name == name) return walk[i];
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                for (const auto& c : g->children()) walk.push_back(c.get());
        }
        return nullptr;
    };
    login(unlocked(52, 1, R"(, "HaloLv": 3)"));
    auto box = ministerDialog::haloDetailsDialog({.ministerId = 52, .typ = 2, .isInfo = true});
    for (const auto& [row, open] : {std::pair{"haloSkill1", true}, {"haloSkill2", false}, {"haloSkill3", false}}) {
        const auto* r = named(*box, row);
        ASSERT_NE(r, nullptr) << row;
        EXPECT_EQ(r->alpha == 1, open) << row;  // needs 1, 4 and 8
    }
    EXPECT_NE(named(*box, "figureSwitch"), nullptr);
    login(unlocked(52, 1, R"(, "HaloLv": 0)"));
    auto locked = ministerDialog::haloDetailsDialog({.ministerId = 52, .typ = 2, .isInfo = true});
    EXPECT_EQ(named(*locked, "figureSwitch"), nullptr);
    // Without the minister's own level every row is open.
    auto plain = ministerDialog::haloDetailsDialog({.ministerId = 52, .typ = 2});
    EXPECT_EQ(named(*plain, "haloSkill3")->alpha, 1);
}

// The attribute details explain each value whole: the aptitude's share, the pills and what the linked beauty and the
// halo add come to the attribute that the block's head line shows, also when the beauty's skill raises all four.
TEST_F(MinisterScreensTest, TheAttributeDetailsAddUpToEachValue) {
    login(unlocked(1, 1, R"(, "PillAdd": [3, 0, 2, 0])"));
    auto& wives = client->mod<modules::WivesMod>();
    wives.setWivesInfo(1, "IsUnlock", 1);
    wives.setWivesInfo(1, "Skills", 1, 1);  // her first skill at level 1
    const auto* r = ministers().get_minister_info(1);
    ASSERT_NE(r, nullptr);
    ASSERT_GT(r->BeautyAdd[0], 0) << "beauty 1's first skill raises every attribute";
    for (int typ : {1, 2}) {
        auto box = ministerDialog::createAttrDetailDialog({.parent = screen, .id = 1, .typ = typ, .posY = 1000});
        const auto texts = textsIn(*box);
        // The figure that stands `step` places from the `block`-th text `label` (0 for the first block).
        const auto figure = [&](const std::string& label, int block, int step) -> std::int64_t {
            int seen = 0;
            for (std::size_t i = 0; i < texts.size(); ++i) {
                if (texts[i] != label || seen++ != block) continue;
                const auto at = std::ptrdiff_t(i) + step;
                if (at < 0 || std::size_t(at) >= texts.size()) break;
                return std::stoll(texts[std::size_t(at)]);
            }
            ADD_FAILURE() << "no figure beside \"" << label << "\" in block " << block;
            return -1;
        };
        const char* heads[4] = {
            "MinisterScene_MiniSterDialog_MilitaryAttributes", "MinisterScene_MiniSterDialog_BusinessAttributes",
            "MinisterScene_MiniSterDialog_FarmAttributes", "MinisterScene_MiniSterDialog_ArmyAttributes"};
        for (int i = 0; i < 4; ++i) {
            const std::int64_t value = r->attribute(i + 1);
            const auto head = frame::sharpReplace(text("MinisterScene_MiniSterDialog_TalentName"),
                                                  frame::TextArgMap{{"name", text(heads[i])}, {"number", value}}, "en");
            EXPECT_NE(std::find(texts.begin(), texts.end(), head), texts.end()) << head;
            const auto parts = figure(text("MinisterScene_MiniSterDialog_AptitudeAddition"), i, 1) +
                               figure(text("MinisterScene_MiniSterDialog_DanAddition"), i, 1) +
                               figure(text("MinisterScene_MiniSterDialog_OtherAddition"), i, -1);
            EXPECT_EQ(parts, value) << head << " (form " << typ << ")";
        }
        box.remove();
    }
}

// The four blocks' "from beauty and halo" labels read at one size, each whole beside its figure and clear of its
// block's head line (the longest head, Intelligence with its value, leaves the least room), in every language.
TEST_F(MinisterScreensTest, TheBeautyAndHaloLabelsReadAtOneSize) {
    for (const std::string lang : {"en", "zh-cn", "ar"}) {
        SCOPED_TRACE(lang);
        restart(lang);
        login(unlocked(1, 9, R"(, "PillAdd": [3, 0, 2, 0])"), 1000, lang);
        for (int typ : {1, 2}) {
            auto box = ministerDialog::createAttrDetailDialog({.parent = screen, .id = 1, .typ = typ, .posY = 1000});
            std::vector<const platform::Text*> labels;
            std::vector<const platform::Object*> walk{box.get()};
            for (std::size_t i = 0; i < walk.size(); ++i) {
                if (const auto* g = dynamic_cast<const platform::Group*>(walk[i]))
                    for (const auto& c : g->children()) walk.push_back(c.get());
                if (const auto* t = dynamic_cast<const platform::Text*>(walk[i]);
                    t && t->text() == text("MinisterScene_MiniSterDialog_OtherAddition"))
                    labels.push_back(t);
            }
            ASSERT_EQ(labels.size(), 4u) << "form " << typ;
            for (const auto* t : labels) {
                EXPECT_DOUBLE_EQ(t->yScale, labels[0]->yScale) << "form " << typ;
                EXPECT_DOUBLE_EQ(std::abs(t->xScale), t->yScale) << "form " << typ;
            }
            box.remove();
        }
    }
}

TEST_F(MinisterScreensTest, SpecialtiesAndTheAptitudeAddition) {
    login(unlocked(1, 1) + "," + unlocked(2, 1));
    EXPECT_EQ(ministerDialog::getSpecialty(1, true), "");  // no flag
    EXPECT_EQ(ministerDialog::getSpecialty(2, true), text("Public_Force"));
    EXPECT_EQ(ministerDialog::getSpecialty(2, false),
              frame::sharpReplace(text("PaidMinisterScene_PaidMinisterScene_Text_Specialty"),
                                  frame::TextArg(text("Public_Force")), "en"));
    EXPECT_EQ(ministerDialog::aptitudeAddition(1, 7), 70);
    EXPECT_EQ(ministerDialog::aptitudeAddition(2, 5), 52);   // floor(10.4 x 5)
    EXPECT_EQ(ministerDialog::aptitudeAddition(10, 3), 62);  // floor(20.8 x 3)
}

struct UnlockShowTest : MinisterScreensTest {
    MinisterUnlockShow& show() { return client->mod<MinisterUnlockShow>(); }
    /// Taps through one minister's lines and presses Return.
    void playOne() {
        frames(60);  // the banner opens and the first line starts
        for (int i = 0; i < 20 && show().stage() == 1; ++i) {
            show().advance();
            frames(2);
        }
        ASSERT_EQ(show().stage(), 2);
        frames(10);
        show().giveBack();
        frames(2);
    }
    int upDateInfo = 0;
    void count() {
        client->events().addEventListener(
            "upDateInfo", [this] { ++upDateInfo; }, Owner::forever());
    }
    /// Skips an opened show's lines to its books, and lets them come in.
    void skipToTheBooks() {
        frames(60);
        show().skip();
        show().skip();
        ASSERT_EQ(show().stage(), 2);
        frames(120);
    }
    /// The books' rows of stars under `root` ("bookStars"), one for each book shown.
    static std::vector<const platform::Group*> bookStarRows(const platform::Object& root) {
        std::vector<const platform::Object*> walk{&root};
        std::vector<const platform::Group*> rows;
        for (std::size_t i = 0; i < walk.size(); ++i)
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[i])) {
                if (g->name == "bookStars") rows.push_back(g);
                for (const auto& c : g->children()) walk.push_back(c.get());
            }
        return rows;
    }
};

TEST_F(UnlockShowTest, ThreeMinistersPlayInTurnAndTheListenerRunsOnceAtTheEnd) {
    login(unlocked(1, 1));
    frames(2);
    const auto timersBefore = platform.scheduler().liveTimers();
    count();
    int ended = 0;
    auto overlay = show().unLockMinisterAnimation(std::vector<std::int64_t>{2, 3, 4}, [&] { ++ended; });
    ASSERT_TRUE(overlay);
    EXPECT_TRUE(client->mod<session::RedPointMod>().getRedPoint("minister"));
    for (std::size_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(show().position(), k);
        EXPECT_EQ(ended, 0);
        playOne();
    }
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(show().running());
    EXPECT_EQ(upDateInfo, 3);
    frames(300);                                                 // the power roll of the unlocks ends
    EXPECT_EQ(platform.scheduler().liveTimers(), timersBefore);  // the login's deadline list goes on
    EXPECT_EQ(platform.scheduler().liveTransitions(), 0u);
    EXPECT_TRUE(back.judgeIsEmpty());
    EXPECT_EQ(client->globalGroup().group()->numChildren(), rootChildren);
}

// On "Congratulations" the name plate crosses the figure's legs, as its place says: the new minister's head and
// body stand clear above it, not hidden behind it.
TEST_F(UnlockShowTest, TheNewMinisterStandsAboveHisNamePlate) {
    login(unlocked(1, 1));
    auto overlay = show().unLockMinisterAnimation(std::vector<std::int64_t>{2});
    ASSERT_TRUE(overlay);
    frames(60);
    show().skip();
    show().skip();
    ASSERT_EQ(show().stage(), 2);
    frames(60);
    const auto* figure = ost::test::named(*overlay, "unlockFigure");
    const auto* plate = ost::test::named(*overlay, "namePlate");
    ASSERT_TRUE(figure && plate);
    const Rect body = figure->contentBounds(), strip = plate->contentBounds();
    ASSERT_GT(body.yMax, body.yMin);
    EXPECT_GE((strip.yMin - body.yMin) / (body.yMax - body.yMin), 0.7)
        << "the figure spans " << body.yMin << " to " << body.yMax << ", the plate starts at " << strip.yMin;
}

TEST_F(UnlockShowTest, TheCongratulationsBookStarsStayInsideTheirFrames) {
    login(unlocked(1, 1));
    // Minister 4's books are of star levels 1, 6, 4 and 6.
    auto overlay = show().unLockMinisterAnimation(std::vector<std::int64_t>{4});
    ASSERT_TRUE(overlay);
    ASSERT_NO_FATAL_FAILURE(skipToTheBooks());
    const auto rows = bookStarRows(*overlay);
    ASSERT_EQ(rows.size(), 4u);
    constexpr double kBorder = 5;  // the frame's gold line, at the cell's scale
    for (const auto* row : rows) {
        const auto* cell = row->parent();
        ASSERT_TRUE(cell && cell->children().size() > 1);
        const Rect frame = cell->children()[1]->contentBounds(), stars = row->contentBounds();
        const auto count = row->children().size();
        EXPECT_GE(stars.xMin, frame.xMin + kBorder) << count << " stars";
        EXPECT_LE(stars.xMax, frame.xMax - kBorder) << count << " stars";
        EXPECT_LE(stars.yMax, frame.yMax - kBorder) << count << " stars";
    }
}

// On "Congratulations" each book's title stays within its own column of the grid, in every language, so that no
// title runs past its tile or into the next one.
TEST_F(UnlockShowTest, EachCongratulationsBookTitleStaysInItsColumn) {
    for (const std::string lang : {"en", "zh-cn", "ar"}) {
        SCOPED_TRACE(lang);
        restart(lang);
        login(unlocked(1, 1), 1000, lang);
        // Minister 6's five books fill a row and start a second.
        auto overlay = show().unLockMinisterAnimation(std::vector<std::int64_t>{6});
        ASSERT_TRUE(overlay);
        ASSERT_NO_FATAL_FAILURE(skipToTheBooks());
        std::vector<const platform::Object*> titles;
        for (const auto* row : bookStarRows(*overlay))
            if (row->parent())
                for (const auto& c : row->parent()->children())
                    if (dynamic_cast<const platform::Text*>(c.get())) titles.push_back(c.get());
        ASSERT_EQ(titles.size(), 5u);
        constexpr double kColumn = 167;  // the grid's pitch
        for (const auto* title : titles) {
            const Rect t = title->contentBounds(), cell = title->parent()->contentBounds();
            const double middle = (cell.xMin + cell.xMax) / 2;
            EXPECT_LE(t.width(), kColumn - 12) << static_cast<const platform::Text*>(title)->text();
            EXPECT_NEAR((t.xMin + t.xMax) / 2, middle, 2);
        }
        show().giveBack();
        frames(2);
        overlay.remove();
        frames(2);
    }
}

TEST_F(UnlockShowTest, TheFirstTapCompletesTheLineAndSkipThenEndsTheWords) {
    login(unlocked(1, 1));
    show().unLockMinisterAnimation(std::vector<std::int64_t>{2});
    frames(60);
    ASSERT_EQ(show().stage(), 1);
    ASSERT_TRUE(show().textDialogue());
    EXPECT_TRUE(show().textDialogue()->isPlaying());
    show().advance();
    EXPECT_FALSE(show().textDialogue()->isPlaying());
    EXPECT_EQ(show().lineNumber(), 0u);
    show().skip();
    EXPECT_EQ(show().stage(), 2);
}

TEST_F(UnlockShowTest, ACallDuringAShowQueuesItsMinistersBehindTheRunningOne) {
    login(unlocked(1, 1));
    int ended = 0;
    show().unLockMinisterAnimation(std::vector<std::int64_t>{2}, [&] { ++ended; });
    frames(30);
    show().unLockMinisterAnimation(std::vector<std::int64_t>{3});
    EXPECT_EQ(show().position(), 1u);  // the running minister goes on
    EXPECT_EQ(show().queued(), (std::vector<std::int64_t>{2, 3}));
    playOne();
    EXPECT_EQ(show().position(), 2u);
    playOne();
    EXPECT_EQ(ended, 1);
}

TEST_F(UnlockShowTest, AShowRemovedFromOutsideLetsTheNextCallPlayAndEnd) {
    login(unlocked(1, 1));
    auto first = show().unLockMinisterAnimation(std::vector<std::int64_t>{2});
    frames(30);
    first.remove();
    frames(2);
    int ended = 0;
    auto second = show().unLockMinisterAnimation(std::vector<std::int64_t>{3}, [&] { ++ended; });
    ASSERT_TRUE(second);
    EXPECT_EQ(show().position(), 1u);
    playOne();
    EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace ost::scene::ministerScene::test
