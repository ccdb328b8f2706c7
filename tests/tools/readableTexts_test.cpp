// Light titles and figures of the new player's road read clearly on the art beneath them: the task reward's and the
// victory's titles, the figures on the rank card's experience bar and the name typed into role creation. Each is
// measured on the drawn frame (the text's colour against the commonest shade under it, at least 4.5 to 1), in
// English, Chinese and Arabic; the screens are opened from the catalogue and the name is typed by touches.

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <regex>
#include <sstream>

#include "frame/client.hpp"
#include "frame/commandLine.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/guide/guideLayer.hpp"
#include "gameUI/guide/guideTable.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/popups/popups.hpp"
#include "modules/economy/itemMod.hpp"
#include "offscreenGame.hpp"
#include "platform/app/open_platform.hpp"
#include "platform/app/platform.hpp"
#include "platform/controls/alert.hpp"
#include "platform/controls/button.hpp"
#include "platform/controls/text_field.hpp"
#include "platform/display/shapes.hpp"
#include "scene/chapterScene/battleMap.hpp"
#include "scene/chapterScene/bossDuel.hpp"
#include "scene/homeScene/governmentScene.hpp"
#include "scene/homeScene/newHomeScene.hpp"
#include "scene/mail/mailDialog.hpp"
#include "session/role/roleMod.hpp"
#include "support/contrast.hpp"
#include "support/temp_dir.hpp"
#include "toolkit/ui/myWidget.hpp"
#include "toolkit/ui/ui.hpp"
#include "toolkit/widgets/InputBox.hpp"
#include "tools/drive/driver.hpp"
#include "tools/drive/game.hpp"

namespace ost::drive {
namespace {

using ost::test::contrastOf;
using ost::test::kLeastContrast;

void collectTexts(const platform::Object& root, std::vector<const platform::Text*>& out) {
    if (!root.isVisible || root.alpha < 0.05) return;
    if (const auto* t = dynamic_cast<const platform::Text*>(&root); t && !t->text().empty()) out.push_back(t);
    if (const auto* g = dynamic_cast<const platform::Group*>(&root))
        for (const auto& c : g->children()) collectTexts(*c, out);
}

/// The visible objects of type `T` under `root`, in drawing order.
template <class T>
void collectShown(const platform::Object& root, std::vector<const T*>& out) {
    if (!root.isVisible || root.alpha < 0.05) return;
    if (const auto* t = dynamic_cast<const T*>(&root)) out.push_back(t);
    if (const auto* g = dynamic_cast<const platform::Group*>(&root))
        for (const auto& c : g->children()) collectShown(*c, out);
}

const toolkit::myWidget::InputBox* findInputBox(const platform::Object& root) {
    if (!root.isVisible) return nullptr;
    if (const auto* box = dynamic_cast<const toolkit::myWidget::InputBox*>(&root)) return box;
    if (const auto* g = dynamic_cast<const platform::Group*>(&root))
        for (const auto& c : g->children())
            if (const auto* found = findInputBox(*c)) return found;
    return nullptr;
}

struct ReadableTexts : LoggedInLanguage<750, 1334> {
    ost::test::DrawnFrame frame() {
        EXPECT_TRUE(platform->drawNow());
        return {platform->screen()->readPixels(), platform->screen()->letterbox()};
    }

    /// The visible texts that `match`, in drawing order.
    template <class Match>
    std::vector<const platform::Text*> texts(Match match) {
        std::vector<const platform::Text*> all, out;
        collectTexts(platform->stage().root(), all);
        for (const auto* t : all)
            if (match(t->text())) out.push_back(t);
        return out;
    }

    /// Each visible text that `match`es reads clearly; at least one must be on show.
    template <class Match>
    void expectReadable(const std::string& what, Match match) {
        const auto found = texts(match);
        ASSERT_FALSE(found.empty()) << what << " is not on show\n" << formatTexts(driver.texts());
        const auto f = frame();
        // An outlined text is five copies, the face drawn last: the face is what must read.
        const auto* face = found.back();
        EXPECT_GE(contrastOf(f, *face), kLeastContrast)
            << GetParam() << ": " << what << " \"" << face->text() << "\" does not read clearly";
    }
};

/// Each item icon's count on show, whole within the screen, reads on the icon's picture; returns how many were
/// measured.
int expectCountsRead(const ost::test::DrawnFrame& f, const platform::Object& root, const std::string& where) {
    std::vector<const gameUI::gameUi::ItemIcon*> icons;
    collectShown(root, icons);
    const Rect screen{0, 0, toolkit::ui().SCREEN_W(), toolkit::ui().SCREEN_H()};
    int measured = 0;
    for (const auto* icon : icons) {
        const auto* count = icon->txt_num.get();
        if (!count || !count->isVisible || count->text().empty()) continue;
        const Rect b = count->contentBounds();
        if (b.xMin < screen.xMin || b.yMin < screen.yMin || b.xMax > screen.xMax || b.yMax > screen.yMax) continue;
        ++measured;
        const std::int64_t id = icon->record ? icon->record->ItemId : 0;
        EXPECT_GE(ost::test::leastContrastAlong(f, *count), kLeastContrast)
            << where << ": the count \"" << count->text() << "\" on item " << id << " does not read clearly";
    }
    return measured;
}

TEST_P(ReadableTexts, TheRewardAndVictoryTitlesReadOnTheirPanels) {
    const std::string reward = tr("MainTaskScene_MainTaskDialog_Title_Reward");
    driver.open("scene.placeMap.mainTaskDialog.banner");
    driver.wait(1500);
    expectReadable("the task reward's title", [&](const std::string& t) { return t == reward; });

    const std::string victory = tr("Ui_GameUi_createBattleEndBox_Txt_Success");
    for (const char* name : {"scene.chapterScene.battleEndDialog.win", "gameUI.battleVictory"}) {
        driver.open(name);
        driver.wait(1500);
        expectReadable(std::string(name) + "'s title", [&](const std::string& t) { return t == victory; });
    }
}

// The names of the round buttons beside the map, light letters written over the sea and the light ground, read on
// the map where the login leaves it.
TEST_P(ReadableTexts, TheMapSideButtonsNamesReadOverTheMap) {
    driver.wait(1500);
    for (const char* key : {"Activity_Column_Barbarian", "Activity_Column_KingBoss", "Activity_Column_Lamp",
                            "PlaceMap_TopActivityDialog_Btn_7Days", "PlaceMap_TopActivityDialog_Btn_Benifits"}) {
        const std::string name = tr(key);
        expectReadable(std::string("the button name ") + key, [&](const std::string& t) { return t == name; });
    }
}

// The light title that stands on the plate beneath a crown, as the main task board draws it.
TEST_P(ReadableTexts, TitlesOnTheCrownedPlateRead) {
    const std::string board = tr("MainTaskScene_MainTaskDetailDialog_Title");
    driver.open("scene.placeMap.mainTaskDialog.board");
    driver.wait(1500);
    expectReadable("the main task board's title", [&](const std::string& t) { return t == board; });
}

// The popup without a close button and the account's switch popup, on their cream panels: their words were white,
// the switch popup's warning light green.
TEST_P(ReadableTexts, ThePopupsOnCreamPanelsRead) {
    const std::string words = tr("GameUi_Sample_Popup_TapOutside");
    driver.open("gameUI.popupNotCloseBtn");
    driver.wait(1500);
    expectReadable("the popup's words", [&](const std::string& t) { return t == words; });
    // The account's switch popup, cream as well.
    const std::string tip = tr("Character_AccountDialog_Text_Tips1");
    driver.open("scene.account.accountDialog.switchPopup");
    driver.wait(1500);
    expectReadable("the switch popup's tip", [&](const std::string& t) { return t == tip; });
    const std::string warning = tr("Character_AccountDialog_Text_Warning");
    expectReadable("the switch popup's warning", [&](const std::string& t) { return t == warning; });
}

// The network retry box's white message (and its white button labels) on the shared cream popup frame.
TEST_P(ReadableTexts, TheNetworkRetryBoxsMessageReadsOnItsFrame) {
    const std::string message = tr("NetTest_Reconnect"), confirm = tr("Updater_Scene_Btn_Comfirm");
    driver.open("toolkit.netTestRetry");
    driver.wait(1500);
    expectReadable("the retry box's message", [&](const std::string& t) { return t == message; });
    expectReadable("the retry box's confirm label", [&](const std::string& t) { return t == confirm; });
}

// The anti-addiction panel's light words and its red figures, on the panel's own frame.
TEST_P(ReadableTexts, TheAntiAddictionPanelsWordsAndFiguresRead) {
    driver.open("scene.placeMap.antiAddiction.panel");
    driver.wait(1500);
    expectReadable("the panel's allowance line", [](const std::string& t) { return t == "今日可游戏时间为"; });
    static const std::regex clock(R"(\d\d:\d\d:\d\d)");
    expectReadable("the panel's time left", [](const std::string& t) { return std::regex_match(t, clock); });
}

// The boss intro's strip at the foot of the screen: "tap anywhere to fight" reads on it; so do the two sides' names,
// powers and the player's count of ministers on the intro's ground.
TEST_P(ReadableTexts, TheBossIntrosTapTipReadsOnItsStrip) {
    const std::string tip = tr("ChapterScene_ChapterScene_CreateAttackTransitions_Txt_TapTip");
    driver.open("scene.chapterScene.chapterScene.bossIntro");
    driver.wait(4000);
    expectReadable("the boss intro's tip", [&](const std::string& t) { return t == tip; });
    static const std::regex power(R"(^[\d.,]+[A-Za-z\x80-\xff]*$)");
    const auto powers = texts([](const std::string& t) { return std::regex_match(t, power); });
    EXPECT_GE(powers.size(), 2u) << formatTexts(driver.texts());
    const auto f = frame();
    for (const auto* t : powers)
        EXPECT_GE(contrastOf(f, *t), kLeastContrast)
            << GetParam() << ": the power \"" << t->text() << "\" does not read clearly";
}

// The minister lesson's step that shows the attribute pop-up as its picture: the pop-up's shade must not dim the line.
TEST_P(ReadableTexts, TheGuidesLineReadsBesideTheAttributePopUpItShows) {
    auto* chain = frame::Client::current()->mod<gameUI::guide::GuideTable>().chain("noviceGuide", "minister");
    ASSERT_TRUE(chain);
    const auto step = std::find_if(chain->begin(), chain->end(),
                                   [](const gameUI::guide::GuideStep& s) { return s.img && s.img->id == 5 && s.txt; });
    ASSERT_NE(step, chain->end()) << "the minister chain shows the attribute pop-up";
    auto layer = platform::create<platform::Group>(platform::Parent(toolkit::ui().stage()));
    gameUI::guide::drawStep(*layer, *step, {});
    driver.wait(800);
    std::string words = step->txt->text;
    std::erase(words, '&');
    std::vector<const platform::Text*> drawn, segments;
    collectTexts(*layer, drawn);
    for (const auto* t : drawn)
        if (words.find(t->text()) != std::string::npos) segments.push_back(t);
    ASSERT_FALSE(segments.empty()) << words << " is not on show\n" << formatTexts(driver.texts());
    const auto f = frame();
    // Measured as drawn: a shade laid over the words darkens them, not their colour.
    for (const auto* t : segments)
        EXPECT_GE(ost::test::drawnContrastIn(f, t->contentBounds()), kLeastContrast)
            << GetParam() << ": \"" << t->text() << "\" does not read clearly";
}

// Light labels on the gold buttons and on the chosen tab: the fire and claim buttons as the battle and the main task
// board make them, and the daily board's chosen tab.
TEST_P(ReadableTexts, LightLabelsReadOnGoldButtonsAndTheChosenTab) {
    driver.open("scene.dailyTaskScene.dailyTaskScene");
    driver.wait(1500);
    const std::string tab = tr("DailyTaskScene_Tab_Tasks");
    expectReadable("the daily board's chosen tab", [&](const std::string& t) { return t == tab; });

    const std::pair<std::string_view, const char*> buttons[] = {
        {toolkit::myWidget::kBtn4, "ChapterScene_BattleDialog_ButtonText_Fire"},
        {toolkit::myWidget::kBtn47, "Public_Claim"}};
    for (const auto& [face, key] : buttons) {
        auto layer = platform::create<platform::Group>(platform::Parent(toolkit::ui().stage()));
        toolkit::myWidget::newButton({.parent = layer,
                                      .default_ = toolkit::myWidget::Face(face),
                                      .x = toolkit::ui().HALF_W(),
                                      .y = toolkit::ui().HALF_H(),
                                      .text = tr(key)});
        driver.wait(500);
        const std::string label = tr(key);
        expectReadable(std::string(face) + "'s label", [&](const std::string& t) { return t == label; });
        layer->removeSelf();
    }
}

// The claim button's light sweeps over the button and no further: on a black ground, nothing lights up beside it.
TEST_P(ReadableTexts, TheClaimButtonsLightStaysOnTheButton) {
    auto layer = platform::create<platform::Group>(platform::Parent(toolkit::ui().stage()));
    auto ground = platform::create<platform::Rectangle>(platform::Parent(*layer), toolkit::ui().SCREEN_W(),
                                                        toolkit::ui().SCREEN_H());
    ground->anchorX = ground->anchorY = 0;
    ground->setFillColor({0, 0, 0, 1});
    auto button = toolkit::myWidget::newButton({.parent = layer,
                                                .default_ = toolkit::myWidget::Face(toolkit::myWidget::kBtn47),
                                                .x = toolkit::ui().HALF_W(),
                                                .y = toolkit::ui().HALF_H(),
                                                .spriteType = "btn_green",
                                                .text = tr("Public_Claim")});
    ASSERT_TRUE(button->lightEffect.lock()) << "the claim button shows its light";
    const Rect b = button->_default->contentBounds();
    int lit = 0;
    for (int step = 0; step < 16; ++step) {
        driver.wait(90);
        const auto f = frame();
        for (double x : {b.xMin - 14, b.xMin - 4, b.xMax + 4, b.xMax + 14})
            for (double y = b.yMin + 4; y < b.yMax - 4; y += 6) {
                const Vec2 p = f.box.contentToPixels({x, y});
                const unsigned char* px = f.at(int(p.x), int(p.y));
                if (px[0] + px[1] + px[2] > 60) ++lit;
            }
    }
    EXPECT_EQ(lit, 0) << GetParam() << ": the light shows beside the button";
}

// The rewards pop-up: its white title on the plate above the panel, and the light counts on the rewards' pictures.
TEST_P(ReadableTexts, TheRewardsPopUpsTitleAndCountsRead) {
    const std::string title = tr("Public_Rewards");
    for (const char* name : {"gameUI.rewardPrompt", "gameUI.rewardPromptMany"}) {
        driver.open(name);
        driver.wait(1500);
        expectReadable(std::string(name) + "'s title", [&](const std::string& t) { return t == title; });
        EXPECT_GE(expectCountsRead(frame(), platform->stage().root(), GetParam() + std::string(": ") + name), 3)
            << formatTexts(driver.texts());
    }
}

// An item's count stands over its picture's lower edge: it reads on the picture of every item of the table, laid
// out a screenful at a time on their own frames.
TEST_P(ReadableTexts, TheCountReadsOnEveryItemsPicture) {
    std::vector<std::int64_t> ids;
    for (const auto& [id, cfg] : frame::Client::current()->mod<modules::ItemMod>().getTcItem())
        if (id <= 10000 || id >= 20000) ids.push_back(id);  // the universal items' pictures are downloaded
    ASSERT_GT(ids.size(), 100u);
    constexpr int kColumns = 5, kRows = 8;
    constexpr double kPitch = 140, kScale = 0.8;
    int measured = 0;
    for (std::size_t first = 0; first < ids.size(); first += kColumns * kRows) {
        auto layer = platform::create<platform::Group>(platform::Parent(toolkit::ui().stage()));
        for (std::size_t i = first; i < std::min(ids.size(), first + kColumns * kRows); ++i) {
            gameUI::gameUi::IconItem item;
            item.ItemId = ids[i], item.Num = 3000;
            auto icon = gameUI::gameUi::getItemImage({.item = item, .isShowNum = true});
            layer->insert(icon.lock());
            icon->xScale = icon->yScale = kScale;
            const std::size_t at = i - first;
            icon->x = 95 + double(at % kColumns) * kPitch, icon->y = 120 + double(at / kColumns) * kPitch;
        }
        driver.wait(200);
        measured += expectCountsRead(frame(), *layer, GetParam());
        layer->removeSelf();
    }
    EXPECT_GE(measured, int(ids.size()) - 10) << "nearly every item shows its count";
}

// The residence's levies: the count of levies left ("3/3"), in light figures while a levy is ready, on its strip.
TEST_P(ReadableTexts, TheLevyCountsReadOnTheirStrips) {
    driver.open("scene.homeScene.newHomeScene");
    driver.wait(2500);
    std::vector<const scene::homeScene::LevyButton*> levies;
    collectShown(platform->stage().root(), levies);
    ASSERT_EQ(levies.size(), 3u) << formatTexts(driver.texts());
    const auto f = frame();
    int ready = 0;
    for (const auto* levy : levies) {
        const auto* count = levy->countText.get();
        ASSERT_TRUE(count && !count->text().empty());
        if (count->fill().color.g < 0.9f) continue;  // a spent levy's count is the Part's red
        ++ready;
        EXPECT_GE(contrastOf(f, *count), kLeastContrast)
            << GetParam() << ": the levy count \"" << count->text() << "\" does not read clearly";
    }
    EXPECT_GE(ready, 1) << "a levy is ready";
}

// The residence's asset cards and the foot line under them: the cards' light titles and figures on their pictures and
// the grey line on the foot panel; the minister's attribute pop-up: its green figures on the rows' wood.
TEST_P(ReadableTexts, EveryTextOfTheAssetCardsAndTheAttributePopUpReads) {
    for (const char* name : {"scene.homeScene.manageAssetsDialog", "scene.ministerScene.ministerDialog.attrDetail"}) {
        driver.open(name);
        driver.wait(2500);
        std::vector<const platform::Text*> all;
        collectTexts(platform->stage().root(), all);
        const auto f = frame();
        const Rect screen{0, 0, toolkit::ui().SCREEN_W(), toolkit::ui().SCREEN_H()};
        int measured = 0;
        for (std::size_t i = 0; i < all.size(); ++i) {
            const auto* t = all[i];
            // An outlined text's copies stand before its face, under the same parent.
            if (i + 1 < all.size() && all[i + 1]->text() == t->text() && all[i + 1]->parent() == t->parent()) continue;
            const Rect b = t->contentBounds();
            if (b.xMin < screen.xMin || b.yMin < screen.yMin || b.xMax > screen.xMax || b.yMax > screen.yMax) continue;
            ++measured;
            EXPECT_GE(contrastOf(f, *t), kLeastContrast)
                << GetParam() << ": " << name << ": \"" << t->text() << "\" does not read clearly";
        }
        EXPECT_GE(measured, 15) << name << "\n" << formatTexts(driver.texts());
    }
}

// The gold shortage has no title: the dark strip above its upper line holds a crest whose gold runs from end to end,
// so that it does not read as a title bar left empty. Nearly every column of the strip, clear of the close button,
// carries ink brighter than the board.
TEST_P(ReadableTexts, TheGoldShortagesTopStripHoldsACrestFromEndToEnd) {
    driver.open("gameUI.diamondConsumptionDialog");
    driver.wait(1500);
    ASSERT_FALSE(texts([](const std::string& t) { return !t.empty(); }).empty());
    const auto f = frame();
    const double cx = toolkit::ui().HALF_W(), cy = toolkit::ui().HALF_H();
    constexpr double kHalfWidth = 300, kTop = -170, kBottom = -92;  // the strip, about the dialog's centre
    const Vec2 lo = f.box.contentToPixels({cx - kHalfWidth, cy + kTop}),
               hi = f.box.contentToPixels({cx + kHalfWidth, cy + kBottom});
    int columns = 0, inked = 0;
    for (int x = int(lo.x); x < int(hi.x); ++x, ++columns) {
        bool ink = false;
        for (int y = int(lo.y); y < int(hi.y) && !ink; ++y) ink = ost::test::luminance(f.at(x, y)) > 0.2;
        inked += ink;
    }
    ASSERT_GT(columns, 100);
    EXPECT_GE(double(inked) / columns, 0.9)
        << GetParam() << ": only " << inked << " of " << columns << " columns of the top strip hold any ornament";
}

// A pop-up's box hides the page beneath it: under the attribute, skill and halo boxes a ground that turns from red to
// green changes no pixel inside the box's rim.
TEST_P(ReadableTexts, TheMinistersInformationBoxesHideThePageBeneathThem) {
    for (const char* name :
         {"scene.ministerScene.ministerDialog.attrDetail", "scene.ministerScene.ministerDialog.attrDetailCompact",
          "scene.ministerScene.ministerDialog.skillDetail", "scene.ministerScene.ministerDialog.haloDetails"}) {
        driver.open(name);
        driver.wait(2500);
        std::vector<const gameUI::gameUi::PopupNotCloseBtn*> boxes;
        collectShown(platform->stage().root(), boxes);
        ASSERT_FALSE(boxes.empty()) << name << "\n" << formatTexts(driver.texts());
        auto* box = const_cast<gameUI::gameUi::PopupNotCloseBtn*>(boxes.back());
        ASSERT_TRUE(box->bgBox.get() && box->parent());
        auto ground = std::make_shared<platform::Rectangle>(platform->stage(), toolkit::ui().SCREEN_W() * 4,
                                                            toolkit::ui().SCREEN_H() * 4);
        box->parent()->insert(box->index(), ground);
        const auto drawnOn = [&](Color colour) {
            ground->setFillColor(colour);
            return frame();
        };
        const auto red = drawnOn(Color{1, 0, 0, 1});
        const auto green = drawnOn(Color{0, 1, 0, 1});
        constexpr double kRim = 12;
        const Rect b = box->bgBox->contentBounds();
        const Vec2 lo = red.box.contentToPixels({b.xMin + kRim, b.yMin + kRim}),
                   hi = red.box.contentToPixels({b.xMax - kRim, b.yMax - kRim});
        int changed = 0, all = 0;
        for (int y = int(lo.y); y < int(hi.y); ++y)
            for (int x = int(lo.x); x < int(hi.x); ++x, ++all)
                changed += !std::equal(red.at(x, y), red.at(x, y) + 3, green.at(x, y));
        EXPECT_GT(all, 10000) << name;
        EXPECT_EQ(changed, 0) << GetParam() << ": " << name << ": " << changed << " of " << all
                              << " pixels inside the box show the ground beneath it";
        ground->removeSelf();
    }
}

// The light words written on the deep ribbon and name plate read on it: the rank awards' ranks, the award history's
// days, the award preview's stage captions and the minister's name on his panel.
TEST_P(ReadableTexts, TheWordsOnTheRibbonsAndNamePlatesRead) {
    const auto named = [this](const std::string& objectName) {
        std::vector<const platform::Text*> all, out;
        collectTexts(platform->stage().root(), all);
        for (const auto* t : all)
            if (t->name == objectName) out.push_back(t);
        return out;
    };
    const struct {
        const char* entry;
        std::function<std::vector<const platform::Text*>()> find;
    } cases[] = {
        {"gameUI.drawAward", [this] { return texts([](const std::string& t) { return t == "2 - 3"; }); }},
        {"gameUI.drawHistoryAward", [&] { return named("dayTime"); }},
        {"gameUI.drawAwardPreviewPop", [&] { return named("caption"); }},
        {"scene.ministerScene.ministerInfo",
         [this] {
             return texts(
                 [](const std::string& t) { return t == "Aldo Stonewell" || t == "顾文远" || t == "ألدو ستونويل"; });
         }},
    };
    for (const auto& c : cases) {
        driver.open(c.entry);
        driver.wait(1500);
        const auto found = c.find();
        ASSERT_FALSE(found.empty()) << c.entry << "\n" << formatTexts(driver.texts());
        const auto f = frame();
        for (const auto* t : found)
            EXPECT_GE(contrastOf(f, *t), kLeastContrast)
                << GetParam() << ": " << c.entry << ": \"" << t->text() << "\" does not read clearly";
    }
}

// The four-attribute panel's values, dark figures on faint bars, read on the page their sample stands them on.
TEST_P(ReadableTexts, TheFourAttributesValuesReadOnTheirPanel) {
    driver.open("gameUI.ministerBadges");
    driver.wait(1500);
    for (const char* value : {"1520", "980", "1204", "760"}) {
        const auto found = texts([&](const std::string& t) { return t == value; });
        ASSERT_EQ(found.size(), 1u) << value << "\n" << formatTexts(driver.texts());
        EXPECT_GE(ost::test::leastContrastAlong(frame(), *found.front()), kLeastContrast)
            << GetParam() << ": the attribute value " << value << " does not read clearly";
    }
}

// The rank card's power: light figures on the pale band across the card.
// The player card opened from a chat row: its gold and green lines and its light ones stand on the blurred hall.
TEST_P(ReadableTexts, ThePlayerCardsLinesReadOnItsBackdrop) {
    driver.open("chatScene.roleInformation");
    driver.wait(1500);
    const std::string alliance = tr("Ui_GameUi_ShowRoleInformation_Text_AllianceName");
    expectReadable("the player's name",
                   [](const std::string& t) { return t == "Lady Wen" || t == "温婉儿" || t == "السيدة ون"; });
    expectReadable("the player's power", [](const std::string& t) { return t.find("48210") != std::string::npos; });
    expectReadable("the player's alliance", [&](const std::string& t) { return t.rfind(alliance, 0) == 0; });
    expectReadable("the player's charm", [](const std::string& t) { return t.find("12057") != std::string::npos; });
}

TEST_P(ReadableTexts, TheRankCardsPowerReadsOnItsBand) {
    const std::string power = std::to_string(frame::Client::current()->mod<session::RoleMod>().getRolePower());
    driver.open("scene.character.upOfficerScene");
    driver.wait(1500);
    expectReadable("the power", [&](const std::string& t) { return t == power; });
}

// The welfare board's rewards: the counts on each reward's picture, and the first stage's minister named under his
// portrait.
TEST_P(ReadableTexts, TheWelfareBoardsRewardNamesAndCountsRead) {
    driver.open("scene.welfareScene.welfareScene");
    driver.wait(2000);
    expectReadable("the first stage's minister",
                   [](const std::string& t) { return t == "Kael the Scribe" || t == "秦清和" || t == "كايل الكاتب"; });
    EXPECT_GE(expectCountsRead(frame(), platform->stage().root(), GetParam() + std::string(": welfare")), 10)
        << formatTexts(driver.texts());
}

// The small awards under a list row's texts (gift packs, achievements, seven days, sign-in): each count reads, at a
// legible size, and each icon stands inside its row's panel. On the boards of tall rows (achievements, seven days)
// the count stands on a plate under the icon's frame, so that the picture stays whole: over so small a picture it
// covered most of it, and every award looked alike. Elsewhere its plate stays inside the icon.
TEST_P(ReadableTexts, TheSmallAwardsOfListRowsReadInsideTheirRows) {
    constexpr double kPanelRim = 4;
    for (const auto& [name, below] : {std::pair{"storeScene.cashGift", false},
                                      {"scene.achieveScene.achieveScene", true},
                                      {"sevenDaysScene.sevenDaysView", true},
                                      {"signScene.signScene", false}}) {
        driver.open(name);
        driver.wait(2000);
        const std::string where = GetParam() + std::string(": ") + name;
        std::vector<const gameUI::gameUi::ItemIcon*> icons;
        collectShown(platform->stage().root(), icons);
        const Rect screen{0, 0, toolkit::ui().SCREEN_W(), toolkit::ui().SCREEN_H()};
        int small = 0;
        for (const auto* icon : icons) {
            const auto* count = icon->txt_num.get();
            const auto* box = icon->iconBox.get();
            const auto* row = icon->parent();
            if (icon->xScale >= 0.5 || !count || !box || !row || row->children().empty()) continue;
            const Rect frameBox = box->contentBounds(), panel = row->children().front()->contentBounds();
            if (frameBox.yMin < screen.yMin || frameBox.yMax > screen.yMax) continue;
            ++small;
            const std::string id = where + ", item " + std::to_string(icon->record ? icon->record->ItemId : 0);
            const Rect c = count->contentBounds(), plate = icon->numPlate->contentBounds();
            EXPECT_GE(c.yMax - c.yMin, 0.9 * gameUI::gameUi::ItemIcon::kLeastDrawnCount)
                << id << ": the count \"" << count->text() << "\" is too small to read";
            const bool inside = plate.xMin >= frameBox.xMin && plate.xMax <= frameBox.xMax &&
                                plate.yMin >= frameBox.yMin && plate.yMax <= frameBox.yMax;
            EXPECT_TRUE(below ? plate.yMin >= frameBox.yMax : inside)
                << id << (below ? ": the count's plate covers the picture" : ": the count's plate leaves the icon");
            EXPECT_TRUE(frameBox.xMin >= panel.xMin + kPanelRim && frameBox.xMax <= panel.xMax - kPanelRim &&
                        frameBox.yMin >= panel.yMin + kPanelRim &&
                        std::max(frameBox.yMax, plate.yMax) <= panel.yMax - kPanelRim)
                << id << ": the icon or its count is cut by its row's edge";
        }
        EXPECT_GT(small, 0) << where << " shows no small award\n" << formatTexts(driver.texts());
        EXPECT_GE(expectCountsRead(frame(), platform->stage().root(), where), small);
    }
}

// An achievement's stage line ("Stage 1: 5000/100000  Collect silver ...") beside its award: it was shrunk to
// about 13 units to fit above the award, light on the row's cream, and read at 3.5 to 1. It keeps a readable size,
// reads clearly on its panel and stands clear of the award under it.
TEST_P(ReadableTexts, AnAchievementsStageLineReadsAboveItsAward) {
    driver.open("scene.achieveScene.achieveScene");
    driver.wait(2000);
    const std::string head = tr("AchieveScene_Txt_Progress").substr(0, 3);
    const auto lines = texts([&](const std::string& t) { return t.rfind(head, 0) == 0 && t.find('/') != t.npos; });
    ASSERT_FALSE(lines.empty()) << formatTexts(driver.texts());
    const auto f = frame();
    int measured = 0;
    for (const auto* line : lines) {
        // The stage and its count on a line of their own, the description under them: in Arabic a wrap put the
        // count in the middle of a line ("المرحلة 1: 1/1 ارتق في" over the rest).
        const auto count = line->text().substr(0, line->text().find('\n'));
        EXPECT_NE(count.find('/'), std::string::npos) << GetParam() << ": \"" << line->text() << "\"";
        EXPECT_NE(line->text().find('\n'), std::string::npos)
            << GetParam() << ": \"" << line->text() << "\" runs on into its description";
        const Rect b = line->contentBounds();
        if (b.yMax > toolkit::ui().SCREEN_H() - 20) continue;
        ++measured;
        EXPECT_GE(line->fontSize(), 20) << GetParam() << ": \"" << line->text() << "\" is too small to read";
        EXPECT_GE(contrastOf(f, *line), kLeastContrast)
            << GetParam() << ": \"" << line->text() << "\" does not read clearly";
        for (const auto& child : line->parent()->children()) {
            const auto* icon = dynamic_cast<const gameUI::gameUi::ItemIcon*>(child.get());
            if (!icon || icon->xScale >= 0.5 || !icon->iconBox) continue;
            const Rect a = icon->iconBox->contentBounds();
            EXPECT_TRUE(a.xMax <= b.xMin || a.xMin >= b.xMax || a.yMin >= b.yMax || a.yMax <= b.yMin)
                << GetParam() << ": \"" << line->text() << "\" runs on to its award";
        }
    }
    EXPECT_GT(measured, 0);
}

// A row's button stands clear of the awards under its texts: on the seven-day board day 1's Claim stood over the top
// of its first two awards. Neither does any award's count seem to run on into the picture's grade dots ("2...").
TEST_P(ReadableTexts, ARowsButtonStandsClearOfItsAwards) {
    driver.open("sevenDaysScene.sevenDaysView");
    driver.wait(2000);
    std::vector<const toolkit::myWidget::Button*> buttons;
    collectShown(platform->stage().root(), buttons);
    int checked = 0;
    for (const auto* button : buttons) {
        const auto* row = button->parent();
        if (!row) continue;
        const Rect b = button->contentBounds();
        for (const auto& child : row->children()) {
            const auto* icon = dynamic_cast<const gameUI::gameUi::ItemIcon*>(child.get());
            if (!icon || !icon->isVisible || icon->xScale >= 0.5 || !icon->iconBox) continue;
            ++checked;
            const Rect a = icon->iconBox->contentBounds();
            EXPECT_TRUE(a.xMax <= b.xMin || a.xMin >= b.xMax || a.yMin >= b.yMax || a.yMax <= b.yMin)
                << GetParam() << ": a row's button covers an award's frame";
        }
    }
    EXPECT_GT(checked, 0) << "no row with a button and awards\n" << formatTexts(driver.texts());
}

// A minister's details open over the ministers' list and hide its title strip: the list's title ("Ministers") showed
// through beside the details' own ("Minister"), so that the strip read "IMinisters".
TEST_P(ReadableTexts, TheMinistersDetailsShowOneTitle) {
    driver.open("scene.ministerScene.ministerScene");
    driver.wait(1500);
    const std::string listTitle = tr("MinisterScene_MinisterScene_Content_Title");
    const auto copies = texts([&](const std::string& t) { return t == listTitle; });
    ASSERT_FALSE(copies.empty()) << formatTexts(driver.texts());
    // The first minister's card, on the right in a mirrored screen.
    driver.tap(Vec2{std::string(GetParam()) == "ar" ? 550.0 : 200.0, 700});
    driver.wait(1500);
    ASSERT_FALSE(texts([&](const std::string& t) {
                     return t == tr("MinisterScene_MiniSterInfo_CharacterDetail_Title");
                 }).empty())
        << "the details did not open\n"
        << formatTexts(driver.texts());
    const auto shown = frame();
    for (const auto* t : copies) const_cast<platform::Text*>(t)->isVisible = false;
    const auto without = frame();
    const Rect b = copies.back()->contentBounds();
    const Vec2 lo = shown.box.contentToPixels({b.xMin, b.yMin}), hi = shown.box.contentToPixels({b.xMax, b.yMax});
    int differ = 0;
    for (int y = int(lo.y); y < int(hi.y); ++y)
        for (int x = int(lo.x); x < int(hi.x); ++x)
            if (!std::equal(shown.at(x, y), shown.at(x, y) + 3, without.at(x, y))) ++differ;
    EXPECT_EQ(differ, 0) << GetParam() << ": the list's title shows through the details' title strip";
}

TEST_P(ReadableTexts, TheRankCardsExperienceReadsOnItsFullBar) {
    // As after the first task's reward: more experience than the next rank asks, so the bar is full.
    auto& role = frame::Client::current()->mod<session::RoleMod>();
    const auto* next = role.getOffcierCfg(role.number("Lv") + 1);
    ASSERT_TRUE(next);
    role.setRoleData("Exp", json::value(next->Exp + 10));
    driver.open("scene.character.upOfficerScene");
    driver.wait(1500);
    const std::regex figures(R"(^\s*[\d,.]+\s*/\s*[\d,.]+\s*$)");
    expectReadable("the experience", [&](const std::string& t) { return std::regex_match(t, figures); });
}

// The affairs screen's merit bar at the window's own size: its white figures, a stroke or two wide there, stand on
// the bar's fill while the merit is two thirds of the next rank's. Measured as drawn (the glyphs' ink against the
// fill beneath them), they read 3.14 to 1 on the fill's light red.
struct ReadableInTheWindow : LoggedInLanguage<450, 800> {};

TEST_P(ReadableInTheWindow, TheAffairsMeritReadsOnItsBar) {
    auto& role = frame::Client::current()->mod<session::RoleMod>();
    const auto* next = role.getOffcierCfg(role.number("Lv") + 1);
    ASSERT_TRUE(next);
    role.setRoleData("Exp", json::value(next->Exp * 2 / 3));
    driver.open(scene::homeScene::GovernmentScene::kName);
    driver.wait(1500);
    auto* gov = dynamic_cast<scene::homeScene::GovernmentScene*>(
        platform->scenes().scene(scene::homeScene::GovernmentScene::kName));
    ASSERT_TRUE(gov && gov->expText.exists() && gov->imgSlideBar.exists());
    ASSERT_NE(gov->expText->text().find('/'), std::string::npos) << gov->expText->text();
    EXPECT_TRUE(platform->drawNow());
    const ost::test::DrawnFrame f{platform->screen()->readPixels(), platform->screen()->letterbox()};
    // The figures' box where the fill lies beneath it.
    const Rect t = gov->expText->contentBounds(), bar = gov->imgSlideBar->contentBounds();
    const Rect on{std::max(t.xMin, bar.xMin), std::max(t.yMin, bar.yMin), std::min(t.xMax, bar.xMax),
                  std::min(t.yMax, bar.yMax)};
    ASSERT_GT(on.xMax - on.xMin, (t.xMax - t.xMin) / 2) << "the fill lies under the figures";
    EXPECT_GE(ost::test::drawnContrastIn(f, on), kLeastContrast)
        << GetParam() << ": the merit \"" << gov->expText->text() << "\" does not read on its bar";
}

// The system alert's button words at the window's own size, as drawn: the quit question's "Confirm" and "Cancel"
// (and the refused bind's "OK", the same alert) read 4.0 to 1, light tan on a dark red.
TEST_P(ReadableInTheWindow, TheQuitQuestionsButtonsRead) {
    driver.wait(1500);
    std::vector<const platform::Alert*> alerts;
    for (int tries = 0; tries < 4 && alerts.empty(); ++tries) {
        driver.back();
        driver.wait(800);
        collectShown(platform->stage().root(), alerts);
    }
    ASSERT_EQ(alerts.size(), 1u) << formatTexts(driver.texts());
    std::vector<const platform::Button*> buttons;
    collectShown(*alerts.front(), buttons);
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_TRUE(platform->drawNow());
    const ost::test::DrawnFrame f{platform->screen()->readPixels(), platform->screen()->letterbox()};
    for (const auto* button : buttons) {
        std::vector<const platform::Text*> labels;
        collectTexts(*button, labels);
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_GE(ost::test::drawnContrastIn(f, labels.front()->contentBounds()), kLeastContrast)
            << GetParam() << ": \"" << labels.front()->text() << "\" does not read on its button";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ReadableInTheWindow, testing::Values("en", "zh-cn", "ar"),
                         [](const testing::TestParamInfo<const char*>& lang) {
                             return std::string(lang.param) == "zh-cn" ? std::string("zh") : std::string(lang.param);
                         });

// The boss's blood on the duel's bar: the figures stand across the bar's fill and, once the boss is hurt, across
// the spent part of the bar as well; they read on both.
TEST_P(ReadableTexts, TheBossesBloodReadsOnItsBarFullAndSpent) {
    driver.open(scene::chapterScene::BossDuel::kName);
    driver.wait(3000);
    const std::regex figures(R"(^\s*[\d,.]+\s*/\s*[\d,.]+\s*$)");
    const auto isFigures = [&](const std::string& t) { return std::regex_match(t, figures); };
    expectReadable("the boss's full blood", isFigures);
    // The chosen minister's power in gold on the command bar.
    const std::regex power(R"(^\d+$)");
    expectReadable("the minister's power", [&](const std::string& t) { return std::regex_match(t, power); });
    std::vector<scene::chapterScene::BossDuel*> duels;
    std::function<void(platform::Object&)> find = [&](platform::Object& o) {
        if (auto* d = dynamic_cast<scene::chapterScene::BossDuel*>(&o)) duels.push_back(d);
        if (auto* g = dynamic_cast<platform::Group*>(&o))
            for (const auto& c : g->children()) find(*c);
    };
    find(platform->stage().root());
    ASSERT_EQ(duels.size(), 1u);
    // Half the blood spent puts the figures' middle on the edge of the fill; three quarters, on the spent part.
    duels.front()->changeHP(duels.front()->curBlood / 2);
    driver.wait(600);
    expectReadable("the boss's blood, half spent", isFigures);
    duels.front()->changeHP(duels.front()->curBlood / 2);
    driver.wait(600);
    expectReadable("the boss's blood, three quarters spent", isFigures);
}

// The rank award boards end with the player's own strip: his name and score, in dark ink, read on it.
TEST_P(ReadableTexts, ThePlayersOwnRowOfTheRankAwardsReads) {
    driver.open("gameUI.drawAwardPersonal");
    driver.wait(1500);
    std::vector<const platform::Text*> all;
    collectTexts(platform->stage().root(), all);
    const auto f = frame();
    int found = 0;
    for (const auto* t : all) {
        if (t->name != "ownName" && t->name != "ownScore") continue;
        ++found;
        EXPECT_GE(contrastOf(f, *t), kLeastContrast)
            << GetParam() << ": the own strip's " << t->name << " \"" << t->text() << "\" does not read clearly";
    }
    EXPECT_EQ(found, 2) << formatTexts(driver.texts());
}

TEST_P(ReadableTexts, RoleCreationsCaptionsReadAsWrittenAsTheyAreShown) {
    driver.open("scene.login.createRoleDialog");
    driver.wait(1000);
    const auto shownScale = [](const platform::Object& obj) {
        double scale = obj.xScale;
        for (const platform::Group* g = obj.parent(); g; g = g->parent()) scale *= g->xScale;
        return scale;
    };
    for (const char* key : {"Login_CreateRoleDialog_Text_ChooseFace", "Login_CreateRoleDialog_Text_NameLabel"}) {
        const std::string words = tr(key);
        const auto found = texts([&](const std::string& t) { return t == words; });
        ASSERT_FALSE(found.empty()) << key << " is not on show";
        for (const auto* t : found) EXPECT_GT(shownScale(*t), 0) << GetParam() << ": \"" << words << "\" is mirrored";
    }
}

// The feast's points store on its own, as a jump or the catalogue opens it: a view that mirrors itself on a
// right-to-left screen. It did not, so its texts, each turned for a mirrored parent, read backwards ("005" for 500).
TEST_P(ReadableTexts, TheFeastStoresOpenedOnTheirOwnReadAsWritten) {
    const auto shownScale = [](const platform::Object& obj) {
        double scale = obj.xScale;
        for (const platform::Group* g = obj.parent(); g; g = g->parent()) scale *= g->xScale;
        return scale;
    };
    for (const char* store : {"feastScene.feastSceneComponent", "feastScene.feastSceneOldStore"}) {
        driver.open(store);
        driver.wait(1500);
        const auto shown = texts([](const std::string&) { return true; });
        EXPECT_GT(shown.size(), 10u) << store << ": " << formatTexts(driver.texts());
        for (const auto* t : shown) EXPECT_GT(shownScale(*t), 0) << store << ": \"" << t->text() << "\" is mirrored";
        driver.back();
        driver.wait(800);
    }
}

// The chat's cards: the pirate aid's line and link on the chat's dark ground, and the cross feast's title, words,
// countdown and link on the leader's card.
TEST_P(ReadableTexts, TheChatCardsRead) {
    // A template's words up to its first placeholder, or between its first two.
    const auto piece = [&](std::string_view key, std::size_t at) {
        std::vector<std::string> parts;
        std::stringstream in(tr(key));
        for (std::string part; std::getline(in, part, '#');) parts.push_back(part);
        return at < parts.size() ? parts[at] : std::string();
    };
    const auto startsWith = [](std::string prefix) {
        return [prefix](const std::string& t) { return !prefix.empty() && t.starts_with(prefix); };
    };
    driver.open("chatScene.chatCards");
    driver.wait(1500);
    expectReadable("the aid card's line", startsWith(tr("ChatScene_ChatDialog_Text_AidFleet")));
    expectReadable("the aid card's link", startsWith(tr("ChatScene_ChatDialog_Text_ClickToAid")));

    driver.open("crossWarScene.chatCards");
    driver.wait(1500);
    expectReadable("the feast card's title", startsWith(tr("ChatScene_ChatDialog_Txt_Msg17_Text1")));
    const std::string between = piece("ChatScene_ChatDialog_Txt_Msg17_Text3", 2);
    expectReadable("the feast card's words",
                   [&](const std::string& t) { return t.find(between) != std::string::npos; });
    expectReadable("the feast card's countdown",
                   startsWith(piece("CrossServiceActivityScene_ActivityInformation_DrawAcitivityTime_TxtTimeOver", 0)));
    const std::string go = tr("UniversalActivitiesScene_UniversalActivityPropsDialog_ShowShopPage_Btn_Go");
    expectReadable("the feast card's link", [&](const std::string& t) { return t == go; });
    // The sender's name on the strip under the figure, on the feast's pale card and on the champion's red one.
    const auto names =
        texts([](const std::string& t) { return t == "General Li" || t == "李将军" || t == "القائد لي"; });
    EXPECT_GE(names.size(), 2u) << formatTexts(driver.texts());
    const auto f = frame();
    for (const auto* name : names)
        EXPECT_GE(contrastOf(f, *name), kLeastContrast) << GetParam() << ": the strip's name does not read clearly";
}

// The guided battle's line on its progress stands 180 above the bottom and lights the screen's lowest 100: the
// progress bar and the buttons stand there, under the light, and not under the line.
TEST_P(ReadableTexts, TheBattlesProgressAndButtonsStandWhereTheGuideLightsThem) {
    driver.open("scene.chapterScene.battleDialog.guide");
    driver.wait(1500);
    const double bottom = toolkit::ui().SCREEN_H(), lit = bottom - 100;
    std::vector<const platform::Rectangle*> rects;
    collectShown(platform->stage().root(), rects);
    int tracks = 0;
    for (const auto* r : rects) {
        const Rect b = r->contentBounds();
        if (std::abs((b.xMax - b.xMin) - 450) > 1 || std::abs((b.yMax - b.yMin) - 10) > 1) continue;
        ++tracks;
        EXPECT_GE(b.yMin, lit) << GetParam() << ": the progress bar stands above the lit band";
    }
    EXPECT_EQ(tracks, 1);
    for (const char* key : {"ChapterScene_BattleDialog_ButtonText_Back", "ChapterScene_BattleDialog_ButtonText_Fire"}) {
        const auto labels = texts([&](const std::string& t) { return t == tr(key); });
        ASSERT_FALSE(labels.empty()) << key << "\n" << formatTexts(driver.texts());
        const Rect b = labels.back()->contentBounds();
        EXPECT_TRUE(b.yMin >= lit && b.yMax <= bottom) << GetParam() << ": " << key << " stands outside the lit band";
    }
}

// The minister picker of a boss fight: each card's level (light, on the card's top edge) and power read.
TEST_P(ReadableTexts, TheMinisterPickersLevelsAndPowersRead) {
    driver.open("gameUI.fightMinisters");
    driver.wait(1500);
    const auto digits = texts([](const std::string& t) {
        return std::all_of(t.begin(), t.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
    });
    const auto f = frame();
    const double bottom = toolkit::ui().SCREEN_H() * 0.75;  // the rows below are cut by the list's foot
    int measured = 0;
    for (const auto* t : digits) {
        if (t->contentBounds().yMax > bottom) continue;
        ++measured;
        EXPECT_GE(contrastOf(f, *t), kLeastContrast) << GetParam() << ": \"" << t->text() << "\" does not read";
    }
    EXPECT_GE(measured, 12) << formatTexts(driver.texts());
}

// A player's card shows that player's figure, the one whose head the chat shows beside the player's lines, never the
// viewer's own face and dress: Lady Wen speaks with the third beauty's head, and her card stands that beauty.
TEST_P(ReadableTexts, APlayersCardShowsThatPlayersFigure) {
    driver.open("chatScene.chatDialog");
    driver.wait(2000);
    // The first line's head, Lady Wen's, above its "Profile" label.
    const auto labels = texts([&](const std::string& t) { return t == tr("ChatScene_ChatDialog_Text_PlayerInfo"); });
    ASSERT_FALSE(labels.empty()) << formatTexts(driver.texts());
    const Rect label = labels.front()->contentBounds();
    driver.tap(Vec2{(label.xMin + label.xMax) / 2, label.yMin - 60});
    driver.wait(2000);
    std::vector<const gameUI::gameUi::RoleFigure*> figures;
    collectShown(platform->stage().root(), figures);
    ASSERT_FALSE(figures.empty()) << "no card opened\n" << formatTexts(driver.texts());
    const auto* figure = figures.back();
    EXPECT_EQ(figure->kind, gameUI::gameUi::RoleFigure::Kind::wife) << GetParam();
    EXPECT_EQ(figure->figureId, 3) << GetParam();
    EXPECT_EQ(figure->fashion.ItemId, 0) << GetParam() << ": the card wears the viewer's dress";
    // Every label stands a space before its value, the attributes' as the power's ("Force:12050" read as one word).
    const std::regex glued(R"([^\s\d:]:[0-9])");  // not a time of day
    for (const auto* t : texts([&](const std::string& t) { return std::regex_search(t, glued); }))
        ADD_FAILURE() << GetParam() << ": \"" << t->text() << "\" glues its value to its label";
}

// The catalogue's sample of the minister badges: the member lines' labels and values on the sample's green ground.
TEST_P(ReadableTexts, TheBadgeSamplesMemberLinesRead) {
    driver.open("gameUI.ministerBadges");
    driver.wait(1500);
    for (const char* key : {"GameUiRewards_Sample_Label_Level", "GameUiRewards_Sample_Label_Power",
                            "GameUiRewards_Sample_Label_Alliance"}) {
        const std::string label = tr(key);
        expectReadable(std::string("the label ") + key, [&](const std::string& t) { return t.starts_with(label); });
    }
    for (const std::string& value :
         {std::string("7"), std::string("1,268,400"), tr("GameUiRewards_Sample_AllianceName")})
        expectReadable("the value " + value, [&](const std::string& t) { return t == value; });
}

TEST_P(ReadableTexts, TheNameTypedIntoRoleCreationReadsInItsField) {
    driver.open("scene.login.createRoleDialog");
    driver.wait(1000);
    const auto* box = findInputBox(platform->stage().root());
    ASSERT_TRUE(box && box->inputField && box->copyText);
    const Rect field = box->inputField->contentBounds();
    // The random name stands in the field before the player types: it reads as clearly as a typed one.
    EXPECT_GE(ost::test::drawnContrastIn(frame(), field), kLeastContrast)
        << GetParam() << ": the name \"" << box->inputField->text() << "\" does not read clearly before typing";
    const std::string labelText = tr("Login_CreateRoleDialog_Text_NameLabel");
    const auto labelAt = [&] {
        const auto found = texts([&](const std::string& t) { return t == labelText; });
        return found.empty() ? Rect{} : found.back()->contentBounds();
    };
    const Rect label = labelAt();
    ASSERT_GT(label.xMax, label.xMin) << "the field is labelled";
    driver.tap(Vec2{(field.xMin + field.xMax) / 2, (field.yMin + field.yMax) / 2});
    driver.wait(500);
    ASSERT_TRUE(box->inputField->hasFocus()) << "a tap on the field lets the player type";
    // The field is lifted for the keyboard: its label goes with it, and no empty box stays behind.
    const double lift = box->inputField->contentBounds().yMin - field.yMin;
    EXPECT_NEAR(labelAt().yMin - label.yMin, lift, 1);
    driver.type("Bao");
    driver.wait(500);
    const auto f = frame();
    // Lifted over the court's green ground, the field's label still reads.
    const auto labels = texts([&](const std::string& t) { return t == labelText; });
    ASSERT_FALSE(labels.empty());
    EXPECT_GE(contrastOf(f, *labels.back()), kLeastContrast)
        << GetParam() << ": the lifted label \"" << labelText << "\" does not read clearly";
    const Rect now = box->inputField->contentBounds();
    EXPECT_GE(ost::test::drawnContrastIn(f, now), kLeastContrast)
        << GetParam() << ": the typed name as drawn does not read clearly";
    EXPECT_GE(contrastOf(f, now, box->copyText->fill().color), kLeastContrast)
        << GetParam() << ": the typed name \"" << box->inputField->text() << "\" does not read clearly";
}

// A beauty's skills on the minister's Beauty tab: the locked ones are grey, and read on the panel all the same.
TEST_P(ReadableTexts, ABeautysLockedSkillsRead) {
    driver.open("scene.ministerScene.ministerInfo.beauty");
    driver.wait(2500);
    const std::string locked = tr("MinisterScene_MiniSterInfo_Beauty_TxtLocked");
    const auto cut = locked.find('#');
    ASSERT_NE(cut, std::string::npos);
    const std::string head = locked.substr(0, cut);
    const auto shown = texts([&](const std::string& t) { return t.rfind(head, 0) == 0 && t != locked; });
    ASSERT_GE(shown.size(), 2u) << formatTexts(driver.texts());
    const auto f = frame();
    for (const auto* t : shown) {
        EXPECT_GE(contrastOf(f, *t), kLeastContrast) << GetParam() << ": \"" << t->text() << "\" does not read clearly";
        EXPECT_GE(ost::test::drawnContrastIn(f, t->contentBounds()), kLeastContrast)
            << GetParam() << ": \"" << t->text() << "\" as drawn does not read clearly";
    }
}

// The barbarian king's vitality bar: its light figures read on the bar's fill.
TEST_P(ReadableTexts, TheBarbarianKingsVitalityFiguresReadOnTheirBar) {
    driver.open("scene.barbarianKingScene.barbarianKingScene");
    driver.wait(2500);
    static const std::regex figures(R"(^\d+/\d+$)");
    expectReadable("the vitality bar's figures", [](const std::string& t) { return std::regex_match(t, figures); });
}

// The chapter boss's blood bar at the top of the duel: its light figures read on the bar's red.
TEST_P(ReadableTexts, TheBossBarsFiguresRead) {
    driver.open("scene.chapterScene.bossBattleDialog");
    driver.wait(3000);
    static const std::regex figures(R"(^\d+/\d+$)");
    expectReadable("the boss bar's figures", [](const std::string& t) { return std::regex_match(t, figures); });
    // As drawn, too: the small figures' ink against the bar beneath them.
    const auto shown = texts([](const std::string& t) { return std::regex_match(t, figures); });
    ASSERT_FALSE(shown.empty());
    EXPECT_GE(ost::test::drawnContrastIn(frame(), shown.back()->contentBounds()), kLeastContrast)
        << GetParam() << ": the boss bar's figures as drawn do not read clearly";
}

// The mail list's titles, on the light band at the top of each row.
TEST_P(ReadableTexts, TheMailListsTitlesReadOnTheirBands) {
    driver.open("scene.placeMap.mailDialog");
    driver.wait(1500);
    std::vector<const scene::placeMap::mailDialog::MailRow*> rows;
    collectShown(platform->stage().root(), rows);
    const auto f = frame();
    const Rect screen{0, 0, toolkit::ui().SCREEN_W(), toolkit::ui().SCREEN_H()};
    int measured = 0;
    for (const auto* row : rows) {
        const auto* title = row->title.get();
        if (!title || title->text().empty()) continue;
        const Rect b = title->contentBounds();
        if (b.yMin < screen.yMin || b.yMax > screen.yMax) continue;
        ++measured;
        EXPECT_GE(ost::test::leastContrastAlong(f, *title), kLeastContrast)
            << GetParam() << ": the mail title \"" << title->text() << "\" does not read clearly";
    }
    EXPECT_GE(measured, 3) << formatTexts(driver.texts());
}

// The phase battle's panels stand over the rolling ground: moving the ground beneath them changes nothing drawn
// inside their shades, so no tree or sheaf of the ground shows over their words.
TEST_P(ReadableTexts, TheBattlesPanelsHideTheGroundBeneathThem) {
    driver.open("scene.chapterScene.battleDialog");
    driver.wait(3000);
    std::vector<const scene::chapterScene::BattleMap*> grounds;
    collectShown(platform->stage().root(), grounds);
    ASSERT_EQ(grounds.size(), 1u);
    auto* ground = const_cast<scene::chapterScene::BattleMap*>(grounds.front());
    // The panels' shades: the two top panels and the strip under the bottom bar.
    std::vector<const platform::Shape*> shapes;
    collectShown(platform->stage().root(), shapes);
    std::vector<Rect> shades;
    for (const auto* s : shapes) {
        const Rect b = s->contentBounds();
        if (b.height() >= 100 && b.height() <= 200 && b.width() >= 300) shades.push_back(b);
    }
    ASSERT_EQ(shades.size(), 3u) << "two top panels and the bottom bar";
    const auto before = frame();
    for (const auto& copy : {ground->first, ground->second}) copy->x += 37, copy->y += 61;  // across the stripes
    const auto after = frame();
    constexpr double kInset = 16;  // the rounded corners' rim lets the ground show beside them
    for (const auto& b : shades) {
        const Vec2 lo = before.box.contentToPixels({b.xMin + kInset, b.yMin + kInset}),
                   hi = before.box.contentToPixels({b.xMax - kInset, b.yMax - kInset});
        int changed = 0, all = 0;
        for (int y = int(lo.y); y < int(hi.y); ++y)
            for (int x = int(lo.x); x < int(hi.x); ++x, ++all) {
                const unsigned char *p = before.at(x, y), *q = after.at(x, y);
                if (std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 6) ++changed;
            }
        EXPECT_EQ(changed, 0) << GetParam() << ": the ground shows through the panel at " << b.xMin << "," << b.yMin
                              << " (" << changed << " of " << all << " pixels changed)";
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, ReadableTexts, testing::Values("en", "zh-cn", "ar"),
                         [](const testing::TestParamInfo<const char*>& lang) {
                             return std::string(lang.param) == "zh-cn" ? std::string("zh") : std::string(lang.param);
                         });

}  // namespace
}  // namespace ost::drive
