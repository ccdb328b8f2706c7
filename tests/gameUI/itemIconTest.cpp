// The item icon: frames, counts, hero heads, the details tip under a real finger, and the universal pictures
// downloaded from the stand-in.

#include <gtest/gtest.h>

#include <filesystem>

#include "frame/tools/number.hpp"
#include "gameUI/figures/figures.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "gameUI/icons/itemImageDownload.hpp"
#include "iconFixture.hpp"
#include "modules/court/ministerTables.hpp"
#include "modules/economy/itemMod.hpp"
#include "platform/controls/scroll_view.hpp"
#include "standin/standin.hpp"
#include "toolkit/ui/common.hpp"

namespace ost::gameUI::test {
namespace {

using gameUi::IconItem;
using gameUi::ItemIcon;

// Builds an item with just an id and a count; a test that needs a hero sets `CounsellorId` or
// `BeautyId` on the result afterwards.
IconItem item(std::int64_t id, std::int64_t num = 0) {
    IconItem i;
    i.ItemId = id, i.Num = num;
    return i;
}

// Common ground for the icon tests: `icon` builds an icon from its options and inserts it into the
// screen at once, so a test can touch and measure it. The handle it returns can still be tested
// after the icon is removed.
struct Icons : IconFixture {
    platform::Ref<ItemIcon> icon(gameUi::ItemImageOptions o) {
        auto i = gameUi::getItemImage(std::move(o));
        screen().insert(i.lock());
        return i;
    }
};

TEST_F(Icons, WithoutAnItemOnlyTheFrameAndBoxAreDrawn) {
    // Without an item, `needBg = false` changes nothing: frame and box stay. The next test shows
    // the same option dropping the frame once there is an item to draw.
    for (bool needBg : {true, false}) {
        auto i = icon({.needBg = needBg});
        EXPECT_TRUE(i->iconBg && i->iconBox) << "needBg " << needBg;
        EXPECT_FALSE(i->img);
        EXPECT_DOUBLE_EQ(i->width(), ItemIcon::kFrameSize);
        EXPECT_DOUBLE_EQ(i->height(), ItemIcon::kFrameSize);
        // The light needs a picture to play over, so asking for it on an empty icon must do
        // nothing.
        i->showLight();
        EXPECT_FALSE(i->lightSprite);
    }
}

TEST_F(Icons, AnOrdinaryItemIsMaskedInsideItsFrameOrSizedWithoutIt) {
    auto framed = icon({.item = item(509, 1), .isShowLight = true});
    ASSERT_TRUE(framed->img);
    EXPECT_TRUE(framed->img->mask.has_value());
    EXPECT_TRUE(framed->lightSprite) << "the light plays at once";
    // `index()` counts from one, so `numChildren() - 1` is the last place but one: exactly one
    // child lies in front of the box.
    EXPECT_EQ(framed->iconBox->index(), framed->numChildren() - 1) << "the box lies above the picture";
    auto bare = icon({.item = item(509, 1), .needBg = false});
    EXPECT_FALSE(bare->iconBg);
    EXPECT_DOUBLE_EQ(bare->img->width(), ItemIcon::kBareSize);
    EXPECT_FALSE(bare->img->mask.has_value());
}

TEST_F(Icons, CountsAreAbbreviatedFromOneHundredThousand) {
    // Zero is written out, not hidden, and 99999 is the last count before the limit. The expected
    // text for 123456 comes from the game's own abbreviation function, so it follows the
    // dictionaries.
    const std::pair<std::int64_t, std::string> cases[] = {
        {0, "0"},
        {99999, "99999"},
        {123456, frame::number::getAbbreviationNumber(client->dictionaries(), 123456)},
    };
    for (const auto& [n, shown] : cases) {
        auto i = icon({.item = item(2, n), .isShowNum = true});
        EXPECT_EQ(i->txt_num->text(), shown) << n;
    }
    // Guards the table above: if the abbreviation returned the plain digits, the third case would
    // prove nothing.
    EXPECT_NE(cases[2].second, "123456");
    auto i = icon({.item = item(2, 123456), .isShowNum = true});
    // A later count must reach both the text and the icon's record; otherwise the two would
    // disagree.
    i->setItemNum(7);
    EXPECT_EQ(i->txt_num->text(), "7");
    EXPECT_EQ(i->record->Num, 7);
}

// The hero's id decides the picture: `CounsellorId` gives a minister's portrait, `BeautyId` a
// wife's, and the same item 1000 without either falls back to an ordinary image.
TEST_F(Icons, HeroItemsShowTheHerosHead) {
    auto withHero = item(1000, 1);
    withHero.CounsellorId = 5;
    auto head = icon({.item = withHero});
    auto* portrait = dynamic_cast<gameUi::MinisterPortrait*>(head->img.get());
    ASSERT_NE(portrait, nullptr);
    EXPECT_NEAR(portrait->xScale, 11.0 / 6, 1e-9);
    // The cast makes sure that the mask checked is the one declared by `platform::Object`.
    EXPECT_TRUE(static_cast<platform::Object*>(portrait)->mask.has_value()) << "the head is masked";

    auto wife = item(1100, 1);
    wife.BeautyId = 4;
    EXPECT_NE(dynamic_cast<gameUi::WifePortrait*>(icon({.item = wife})->img.get()), nullptr);

    auto plain = icon({.item = item(1000, 1)});
    EXPECT_NE(dynamic_cast<platform::Image*>(plain->img.get()), nullptr) << "without a hero: the item's own picture";
}

// The expected name is read from the table row of holder 12, and the count follows it without a
// space. Item 509 carries the same holder and still shows only "3", so the item decides on the
// prefix, not the presence of a holder.
TEST_F(Icons, AnAwardFormHeroItemNamesItsHeroBeforeTheCount) {
    auto i = icon({.item = IconItem::fromAward({.itemId = 1000, .num = 3, .holderId = 12}), .isShowNum = true});
    const auto* row =
        client->mod<session::DataMod>().findTcRow<modules::TcCounsellorRow>("TcCounsellor", {{"CounsellorId", 12}});
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(i->txt_num->text(), row->Name + "3");
    auto plainAward = icon({.item = IconItem::fromAward({.itemId = 509, .num = 3, .holderId = 12}), .isShowNum = true});
    EXPECT_EQ(plainAward->txt_num->text(), "3") << "only hero items take the prefix";
}

TEST_F(Icons, GreyIsAppliedAndTakenOff) {
    auto i = icon({.item = item(509, 2), .isShowNum = true});
    i->setGray(true);
    EXPECT_TRUE(toolkit::common::isGreyed(*i->img));
    EXPECT_TRUE(i->itemGrayFlag);
    i->setGray(false);
    EXPECT_FALSE(toolkit::common::isGreyed(*i->img));
}

// ---- The details tip

struct Tips : Icons {
    platform::Ref<platform::ScrollView> list;
    platform::Ref<ItemIcon> held;
    // Fills a scrolling list with twelve icons, ids 501 to 512, 180 apart. The last stands at 100
    // + 180 * 11 = 2080, far below the 1000 high view, so there is something to scroll. `held` is
    // the second one, id 502 at y 280, in view from the start.
    void SetUp() override {
        list = platform::create<platform::ScrollView>(screen(),
                                                      platform::ScrollViewOptions{.left = 0,
                                                                                  .top = 0,
                                                                                  .width = 750,
                                                                                  .height = 1000,
                                                                                  .horizontalScrollDisabled = true,
                                                                                  .hideBackground = true});
        for (int k = 0; k < 12; ++k) {
            auto i = gameUi::getItemImage({.item = item(501 + k, 3), .isShowDetail = true});
            list->insert(i.lock());
            i->x = 375, i->y = 100 + 180 * k;
            if (k == 1) held = i;
        }
    }
};

TEST_F(Tips, HoldingAnIconShowsItsTipUntilTheFingerLifts) {
    // Touches are given in content coordinates, so the icon's own origin is converted first.
    const Vec2 at = held->localToContent({0, 0});
    touch(platform::TouchPhase::Began, at);
    ASSERT_TRUE(held->itemDetail);
    const auto names = textsOf(*held->itemDetail);
    // 502 is the id that `SetUp` gave to `held`: 501 + 1.
    const auto* cfg = client->mod<modules::ItemMod>().getItemCfg(502);
    ASSERT_NE(cfg, nullptr);
    EXPECT_TRUE(holds(names, cfg->Name));
    EXPECT_EQ(held->itemDetail->parent(), &platform.stage().root()) << "the tip lies above every screen";
    touch(platform::TouchPhase::Ended, at);
    EXPECT_FALSE(held->itemDetail);
}

TEST_F(Tips, DraggingScrollsTheListAndDropsTheTip) {
    // Taken once before the drag, because the icon moves with the list and its later position
    // would no longer be where the finger went down.
    const Vec2 at = held->localToContent({0, 0});
    touch(platform::TouchPhase::Began, at);
    ASSERT_TRUE(held->itemDetail);
    const double before = list->content()->y;
    // Each step is measured from the starting point, not from the step before: -8, -16 and so on
    // to -80.
    for (int step = 1; step <= 10; ++step) touch(platform::TouchPhase::Moved, at + Vec2{0, -8.0 * step});
    // Checked before the finger lifts, so that the lift cannot be what removed the tip.
    EXPECT_FALSE(held->itemDetail) << "the tip goes once the list takes the drag";
    touch(platform::TouchPhase::Ended, at + Vec2{0, -80});
    // The list need not follow all 80 units of the drag; more than 30 is enough to show that it
    // scrolled.
    EXPECT_LT(list->content()->y, before - 30) << "the list scrolled";
}

TEST_F(Tips, TheTipOpensBelowAnIconNearTheTopElseAbove) {
    for (double top : {300.0, 500.0}) {
        auto i = icon({.item = item(509, 1), .isShowDetail = true});
        // The icon is placed by its centre, so half the frame is added to put its top edge at
        // `top`.
        i->x = 375, i->y = top + ItemIcon::kFrameSize / 2;
        const Rect bounds = i->contentBounds();
        touch(platform::TouchPhase::Began, i->localToContent({0, 0}));
        ASSERT_TRUE(i->itemDetail);
        // The tip's centre lies 150 from the icon's edge, above it unless that comes to 232 or
        // less. With the top at 300, 300 - 150 = 150, so the tip opens below; with 500, 500 - 150
        // = 350, so it stays above.
        const double expected = bounds.yMin - 150 <= 232 ? bounds.yMax + 150 : bounds.yMin - 150;
        EXPECT_NEAR(i->itemDetail->contentBounds().center().y, expected, 1) << "icon top " << top;
        // Pins the side chosen for each top, so that the formula above cannot take the same branch
        // twice unnoticed.
        EXPECT_NEAR(expected, top == 300 ? bounds.yMax + 150 : 350, 1);
        touch(platform::TouchPhase::Ended, i->localToContent({0, 0}));
        i->removeSelf();
    }
}

TEST_F(Tips, AnUnknownItemShowsTheIconAloneAndAGivenConfigurationIsUsed) {
    // Opens the details directly, without a finger. Id 4242 has no configuration of its own, so
    // name and description are left out unless the caller passes an `itemCfg`.
    auto bare = gameUi::showItemDetails({.Item = item(4242, 1)});
    EXPECT_EQ(textsOf(*bare), std::vector<std::string>{"1"}) << "only the icon with its count";
    auto given = gameUi::showItemDetails({.Item = item(4242, 1), .itemCfg = modules::ItemCfg{.Name = "Odd Relic"}});
    const auto texts = textsOf(*given);
    EXPECT_TRUE(holds(texts, "Odd Relic"));
}

// Ids that a spoiled answer or an old mail may carry, absent from the item table.
TEST_F(Tips, AnIdWithoutATableRowDrawsAnEmptyFrameAndATipWithTheIconAlone) {
    for (std::int64_t id : {30, 38, 80}) {
        // The test only means something while these ids have no row, so it stops if the table ever
        // gains one.
        ASSERT_EQ(client->mod<modules::ItemMod>().getItemCfg(id), nullptr) << id;
        auto i = icon({.item = item(id, 2), .isShowNum = true, .isShowDetail = true, .isShowLight = true});
        i->x = 375, i->y = 700;
        EXPECT_TRUE(i->iconBg && i->iconBox) << id;
        // The count is still drawn without a picture, but the light that was asked for is not.
        EXPECT_FALSE(i->img) << id;
        EXPECT_FALSE(i->lightSprite) << id;
        EXPECT_EQ(i->txt_num->text(), "2");
        touch(platform::TouchPhase::Began, i->localToContent({0, 0}));
        ASSERT_TRUE(i->itemDetail) << id;
        EXPECT_EQ(textsOf(*i->itemDetail), std::vector<std::string>{"2"}) << "the tip shows the icon alone";
        touch(platform::TouchPhase::Ended, i->localToContent({0, 0}));
        i->removeSelf();
    }
    // Comparing with an empty list, instead of asking whether it is empty, prints the names of the
    // pictures if the check fails.
    EXPECT_EQ(textures.missing(), std::vector<std::string>{}) << "no picture is asked for an unknown item";
}

// The tip hangs on the stage's root and not on the icon, so it does not go with the icon as a
// child would. No lift is sent here: the removal alone must take it down.
TEST_F(Tips, RemovingThePressedIconTakesItsTip) {
    touch(platform::TouchPhase::Began, held->localToContent({0, 0}));
    // The handle is copied because `held` can no longer be followed once the icon is removed.
    auto tip = held->itemDetail;
    ASSERT_TRUE(tip);
    held->removeSelf();
    frames(1);
    EXPECT_FALSE(tip);
}

// ---- Universal item pictures from the stand-in

// The stand-in draws the pictures of the universal items of the design tables.
struct Universal : Icons {
    std::unique_ptr<standin::StandIn> server;
    // The server must run before its address can be asked for, and the address must be set before
    // a test makes its first icon.
    void SetUp() override {
        server = std::make_unique<standin::StandIn>();
        client->mod<modules::ItemMod>().setUniversalItemBaseUrl(server->url("/content/activity/"));
    }
    void TearDown() override {
        stop();
        http.reset();  // closes the kept-alive connection, so that the server stops at once
        server.reset();
    }
    // Takes the name from `UniversalPictures::fileName`, so the check follows the game's own
    // naming of the stored files.
    bool stored(std::int64_t id) {
        return std::filesystem::exists(dir / "docs" / gameUi::UniversalPictures::fileName(id));
    }
    // Spoils the picture of item 10001 only; other ids are answered as usual. One fault serves one
    // request, so a later download of the same picture succeeds.
    void fault(standin::FaultKind kind, int status = 500) {
        server->control().add(
            standin::Fault{.service = "content", .action = "activity/props/10001.png", .kind = kind, .status = status});
    }
};

TEST_F(Universal, APictureIsFetchedOnceForEveryIconAndThenReadLocally) {
    auto first = icon({.item = item(10001, 2), .isShowNum = true, .isShowDetail = true});
    auto second = icon({.item = item(10001, 5)});
    // Nothing has run since the icons were made, so the download cannot have finished yet.
    EXPECT_TRUE(first->loadingGroup) << "a loading mark while the picture is fetched";
    EXPECT_FALSE(first->img);
    EXPECT_EQ(client->mod<gameUi::UniversalPictures>().pending(), 1u) << "both icons wait for one download";
    ASSERT_TRUE(until([&] { return first->img && second->img; }));
    EXPECT_FALSE(first->loadingGroup);
    EXPECT_TRUE(stored(10001));
    // `index()` counts from one, so being equal to `numChildren()` means the front place. The
    // picture arrives after the count was drawn and must be put in behind it.
    EXPECT_EQ(first->txt_num->index(), first->numChildren()) << "the count stays in front of the late picture";
    // No waiting here: the picture has to be there as soon as the icon is made, and nothing may be
    // pending afterwards.
    auto later = icon({.item = item(10001, 1)});
    EXPECT_TRUE(later->img) << "read from the documents folder at once";
    EXPECT_EQ(client->mod<gameUi::UniversalPictures>().pending(), 0u);
}

TEST_F(Universal, AnErrorPageLeavesNoFileAndAnEmptyFrame) {
    fault(standin::FaultKind::Status, 404);
    auto a = icon({.item = item(10001, 1)});
    auto b = icon({.item = item(10001, 1)});
    // A failed download never sets `img`, so the end is recognised by the loading mark going away.
    ASSERT_TRUE(until([&] { return !a->loadingGroup && !b->loadingGroup; }));
    EXPECT_FALSE(a->img);
    // The fault spoils a single request; had `b` started its own download, it would have got its
    // picture.
    EXPECT_FALSE(b->img) << "the one shared download failed for both";
    EXPECT_FALSE(stored(10001));
    auto missing = icon({.item = item(10500, 1)});  // no such item: the server has no picture
    ASSERT_TRUE(until([&] { return !missing->loadingGroup; }));
    EXPECT_FALSE(missing->img);
    EXPECT_FALSE(stored(10500));
}

TEST_F(Universal, AnAnswerThatIsNoPictureCountsAsMissing) {
    fault(standin::FaultKind::Garbage);
    auto a = icon({.item = item(10001, 1)});
    ASSERT_TRUE(until([&] { return !a->loadingGroup; }));
    EXPECT_FALSE(a->img);
    EXPECT_FALSE(stored(10001)) << "what cannot be decoded is not kept";
    // A failure is not remembered: the next icon asks again, and this time gets and stores the
    // real picture.
    auto b = icon({.item = item(10001, 1)});
    // The conversion makes the lambda return a plain truth value instead of the handle.
    ASSERT_TRUE(until([&] { return bool(b->img); }));
    EXPECT_TRUE(stored(10001));
}

// `setGray` is called while there is no picture to colour, so the icon has to keep the choice and
// apply it on arrival. The last call counts: `cleared` was grey for a moment and must come out in
// colour.
TEST_F(Universal, TheGreyStateChosenMeanwhileIsApplied) {
    auto grey = icon({.item = item(10001, 1)});
    auto cleared = icon({.item = item(10001, 1)});
    grey->setGray(true);
    cleared->setGray(true);
    cleared->setGray(false);
    ASSERT_TRUE(until([&] { return grey->img && cleared->img; }));
    EXPECT_TRUE(toolkit::common::isGreyed(*grey->img));
    EXPECT_FALSE(toolkit::common::isGreyed(*cleared->img));
}

TEST_F(Universal, ADownloadThatEndsAfterItsIconWentChangesNothing) {
    auto gone = icon({.item = item(10001, 1)});
    gone->removeSelf();
    auto& pictures = client->mod<gameUi::UniversalPictures>();
    // There is no icon left to watch, so the wait is for the download list to run empty. The file
    // is still stored for later icons.
    ASSERT_TRUE(until([&] { return pictures.pending() == 0; }));
    EXPECT_TRUE(stored(10001));
}

}  // namespace
}  // namespace ost::gameUI::test
