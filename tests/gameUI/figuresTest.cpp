// Figures and portraits: who a figure or head shows, the player's figure and its table row, minister cards, heads
// and the non-player figures' touch silhouette.

#include <gtest/gtest.h>

#include "frame/configs.hpp"
#include "gameUI/figures/figures.hpp"
#include "iconFixture.hpp"
#include "modules/court/ministerMod.hpp"
#include "modules/court/ministerTables.hpp"
#include "platform/skeleton/skeleton.hpp"

namespace ost::gameUI::test {
namespace {

using namespace gameUi;

// Flattens a parsed figure into a short text so that a whole table of cases can be compared with
// one string check. Anything that is neither a minister nor a wife falls through to "own", the
// answer expected for rejected values too.
std::string lookOf(const Figure& f) {
    if (const auto* m = std::get_if<MinisterLook>(&f)) return "minister " + std::to_string(m->id);
    if (const auto* w = std::get_if<WifeLook>(&f)) return "wife " + std::to_string(w->id);
    return "own";
}
// Unlike the overload for figures, the last line reads the remaining alternative with std::get,
// which throws if the avatar holds something other than a FaceLook. A further alternative in
// Avatar therefore needs its own branch here.
std::string lookOf(const Avatar& a) {
    if (const auto* m = std::get_if<MinisterLook>(&a)) return "minister " + std::to_string(m->id);
    if (const auto* w = std::get_if<WifeLook>(&a)) return "wife " + std::to_string(w->id);
    return "face " + std::to_string(std::get<FaceLook>(a).face);
}

TEST(FigureValues, OnlyANumberOptionallyAfterALetterIsAccepted) {
    // The texts are JSON, so 12 and "\"12\"" are a number and a string that must give the same
    // minister. One stray character rejects the whole value: "B9x" gives "own", not wife 9. "C12"
    // is rejected here although the avatar table below accepts it.
    const std::pair<const char*, const char*> figures[] = {
        {"0", "own"},       {"12", "minister 12"},  {"\"12\"", "minister 12"}, {"\"B9\"", "wife 9"}, {"\"B\"", "own"},
        {"\"B9x\"", "own"}, {"\"../role\"", "own"}, {"\"C12\"", "own"},        {"-4", "own"},        {"1.5", "own"},
        {"{}", "own"},      {"null", "own"},
    };
    // The parse result is dereferenced unchecked, so a row added to the table has to be valid JSON
    // even when its value is meant to be refused.
    for (const auto& [text, expected] : figures) EXPECT_EQ(lookOf(parseFigure(*parseJson(text))), expected) << text;
    EXPECT_EQ(lookOf(parseFigure(std::nullopt)), "own");

    // For avatars a bare number is a face, so a minister needs the letter C. The fallback is face
    // 1, which 0 also becomes; "\"4\"" shows that a quoted number still counts as a face.
    const std::pair<const char*, const char*> avatars[] = {
        {"3", "face 3"},     {"0", "face 1"},           {"\"C12\"", "minister 12"}, {"\"B3\"", "wife 3"},
        {"\"C\"", "face 1"}, {"\"B3/../x\"", "face 1"}, {"\"x\"", "face 1"},        {"\"4\"", "face 4"},
    };
    for (const auto& [text, expected] : avatars) EXPECT_EQ(lookOf(parseAvatar(*parseJson(text))), expected) << text;
}

// Both helpers answer an empty string for an empty reference, so a figure that was not built shows
// up as a failed comparison instead of a crash.
struct Figures : IconFixture {
    static std::string skeletonOf(const platform::Ref<toolkit::SkeletonFigure>& f) {
        return f ? f->jsonPath() : std::string();
    }
    static std::string skinOf(const platform::Ref<toolkit::SkeletonFigure>& f) {
        const auto* skin = f ? f->skeleton().skin() : nullptr;
        return skin ? skin->name() : std::string();
    }
};

// Skin and face numbers run in opposite directions in these tests: faces 1, 2 and 5 give tou5,
// tou4 and tou1, so each pair adds up to 6. The first figure passes face 0, which is raised to 1
// before that and so ends at tou5.
TEST_F(Figures, ThePlayersOwnFigureWearsTheClothesOfTheLevelAndTheFacesSkin) {
    auto own = createRoleAndCloth({.avatar = json::value(std::int64_t{0})});
    EXPECT_EQ(skeletonOf(own->imgRole), "configs/skeleton/role_1.json") << "level 3 wears the clothes of levels 1 to 5";
    EXPECT_EQ(skinOf(own->imgRole), "tou5") << "face 0 counts as 1";
    EXPECT_EQ(own->getFasionId(), 0);
    // An explicit lv decides the clothes: levels 1 to 5 share role_1, so level 9 falls in the next
    // set, role_6.
    auto created = createRoleAndCloth({.lv = 9, .avatar = json::value(std::int64_t{5}), .isCreateRole = true});
    EXPECT_EQ(skeletonOf(created->imgRole), "configs/skeleton/role_6.json");
    EXPECT_EQ(skinOf(created->imgRole), "tou1");
}

TEST_F(Figures, AFigureValueReplacesThePlayerAndSetAdaptUsesItsRow) {
    auto wife = createRoleAndCloth({.figure = json::value("B9")});
    EXPECT_EQ(skeletonOf(wife->imgRole), "configs/skeleton/wife_9.json");
    EXPECT_DOUBLE_EQ(wife->imgRole->xScale, 0.8);
    // setAdapt multiplies the scale the builder already set by the one in the figure's table row.
    // Wife 9 goes from 0.8 to 0.8 * 0.8 = 0.64; minister 52 below goes to 0.8 * 0.88 = 0.704 and
    // moves to x = -25 * 0.88 = -22.
    wife->setAdapt();
    EXPECT_NEAR(wife->imgRole->xScale, 0.64, 1e-9) << "wifeCfg gives wife 9 the scale 0.8";
    auto minister = createRoleAndCloth({.figure = json::value(std::int64_t{52})});
    EXPECT_EQ(skeletonOf(minister->imgRole), "configs/skeleton/minister_52.json");
    // rfind with position 0 is a starts-with test. A skeleton without a skin gives an empty string
    // and passes as well.
    EXPECT_NE(skinOf(minister->imgRole).rfind("tou", 0), 0u) << "no head skin on a minister";
    minister->setAdapt();
    EXPECT_NEAR(minister->imgRole->xScale, 0.8 * 0.88, 1e-9);
    EXPECT_NEAR(minister->imgRole->x, -25 * 0.88, 1e-9);
}

TEST_F(Figures, AnUnreadableFigureDrawsTheDefaultOne) {
    // The values fail at different stages. 777 and "B999" have an accepted form, a number and a
    // letter with a number, and yet must end in a role skeleton, while "../../x" is already
    // refused by the parser. None of them may leave imgRole empty.
    const json::value strange[] = {json::value(std::int64_t{777}), json::value("B999"), json::value("../../x")};
    for (const auto& figure : strange) {
        auto f = createRoleAndCloth({.figure = figure});
        ASSERT_TRUE(f->imgRole) << figure;
        EXPECT_NE(skeletonOf(f->imgRole).find("role_"), std::string::npos) << figure;
    }
}

// A fashion replaces the skeleton that the level would choose, but the head skin still comes from
// the face. getFasionId then reports the worn entry, where a figure without fashion reports 0.
TEST_F(Figures, AFashionIsWornWithTheFacesSkin) {
    auto f = createRoleAndCloth(
        {.avatar = json::value(std::int64_t{2}), .fashionId = std::vector<modules::DressEntry>{{701}}});
    EXPECT_EQ(skeletonOf(f->imgRole), "configs/skeleton/fashion_701.json");
    EXPECT_EQ(skinOf(f->imgRole), "tou4");
    EXPECT_DOUBLE_EQ(f->imgRole->xScale, 0.8);
    EXPECT_EQ(f->getFasionId(), 701);
}

// Runs through the four combinations of builder option and global switch; stepping needs both. The
// switch is set before the figure is built, so changing it under a living figure is not covered.
TEST_F(Figures, FiguresStandStillUnlessTheSwitchAndTheBuilderAllowIt) {
    for (bool isSkeleton : {false, true}) {
        for (bool switchOn : {false, true}) {
            skeletons->ISOPENSKELETON = switchOn;
            auto f = createRoleAndCloth({.isSkeleton = isSkeleton});
            EXPECT_EQ(f->imgRole->isStepping(), isSkeleton && switchOn) << isSkeleton << switchOn;
            f->removeSelf();
        }
    }
}

TEST_F(Figures, TheFullMinisterFigureTakesPosScaleUnlessUnlocked) {
    auto locked = draw_minister({.id = 52, .skeletonScale = 2});
    auto unlocked = draw_minister({.id = 52, .skeletonScale = 2, .isUnlock = 1});
    EXPECT_DOUBLE_EQ(unlocked->imgMinister->xScale, 2);
    // The expected factor is read from the loaded table instead of being written here, so the test
    // follows a change of the data. If no row has Id 52, posScale stays 1 and both figures are
    // expected at scale 2.
    const auto& places = client->mod<frame::ConfigTables>().table<modules::MinistersCfg>("ministersCfg");
    double posScale = 1;
    for (const auto& p : places.counsellorPos)
        if (p.Id == 52) posScale = p.PosScale;
    EXPECT_DOUBLE_EQ(locked->imgMinister->xScale, 2 * posScale);
}

TEST_F(Figures, TheCardShowsTheSpecialities) {
    auto& ministers = client->mod<modules::MinisterMod>();
    for (std::int64_t id = 1; id <= 53; ++id) {
        // The answer is a variant: a list of kinds, which gives one badge per entry, or a single
        // int, which gives one badge except for 7, which gives none.
        const auto kinds = ministers.getSpecialityType(id, true);
        auto card = draw_minister({.id = id, .drawType = "half", .isShowBg = true, .isShowIcon = true});
        // Badges are recognised by their width of 32 among the card's direct children. Another
        // picture of that width on the card, or badges moved into a subgroup, would upset the
        // count.
        int badges = 0;
        for (const auto& c : card->children())
            if (auto* img = dynamic_cast<platform::Image*>(c.get()); img && img->width() == 32) ++badges;
        std::size_t expected = 0;
        if (const auto* list = std::get_if<std::vector<int>>(&kinds))
            expected = list->size();
        else
            expected = std::get<int>(kinds) == 7 ? 0 : 1;
        EXPECT_EQ(std::size_t(badges), expected) << "minister " << id;
        card->removeSelf();
    }
}

TEST_F(Figures, HeadsFollowTheLettersOnlyForThePlayer) {
    // With onlyHead a minister's head is a single child that carries the scale itself. Children
    // are counted from 1, so child(1) is the first.
    auto minister = createUserHead({.avatar = json::value("C12"), .scale = 1.5, .onlyHead = true});
    ASSERT_EQ(minister->numChildren(), 1);
    EXPECT_DOUBLE_EQ(minister->child(1)->xScale, 1.5);
    auto face = createUserHead({.avatar = json::value(std::int64_t{4}), .scale = 1.5, .onlyHead = true});
    for (const auto& c : face->children()) EXPECT_DOUBLE_EQ(c->xScale, 1) << "a face ignores the scale";
    auto framed = createUserHead({.avatar = json::value(std::int64_t{4})});
    EXPECT_EQ(framed->numChildren(), 2) << "the frame and the head";
    // ctype and avatar are independent: "B3" is a wife's avatar, yet the object keeps the ctype
    // "minister" it was given.
    auto envoy = createAvatar({.ctype = "minister", .cid = 7, .avatar = json::value("B3")});
    EXPECT_EQ(envoy->ctype, "minister");
    auto strange = createAvatar({.ctype = "user", .avatar = json::value("C../1")});
    EXPECT_EQ(strange->numChildren(), 2) << "an unreadable avatar draws the default head (clothes and face)";
}

TEST_F(Figures, TheNpcSilhouettePulsesWhilePressedAndCallsTheListener) {
    int heard = 0;
    // The flip is a negative xScale on the picture alone; the silhouette created later keeps the
    // positive 0.5. The listener refers to the local counter, so it must not be called after this
    // test returns.
    auto npc = createNPC({.nId = "1", .isFlip = true, .xScale = 0.5, .listener = [&] { ++heard; }});
    screen().insert(npc.lock());
    npc->x = 300, npc->y = 600;
    EXPECT_LT(npc->imgNpc->xScale, 0);
    npc->createTouchImg({}, {}, 1);
    ASSERT_TRUE(npc->imgNpc2);
    EXPECT_DOUBLE_EQ(npc->imgNpc2->xScale, 0.5);
    // The touch point is taken from the silhouette's own origin, so it still hits when the figure
    // is placed or scaled differently.
    const Vec2 at = npc->imgNpc2->localToContent({0, 0});
    touch(platform::TouchPhase::Began, at);
    ms(500);
    EXPECT_GT(npc->imgNpc2->alpha, 0.2) << "the silhouette pulses while pressed";
    touch(platform::TouchPhase::Ended, at);
    EXPECT_EQ(heard, 1);
    // Releasing must end the pulse and return the silhouette to its resting alpha of 0.01, however
    // far the pulse had got.
    EXPECT_DOUBLE_EQ(npc->imgNpc2->alpha, 0.01);
    auto plate = npc->createTouchBtn({.npcName = "Cook", .x = 300, .y = 400});
    ASSERT_TRUE(plate);
    ms(1000);
    EXPECT_GT(plate->y, 0) << "the plate bobs";
}

}  // namespace
}  // namespace ost::gameUI::test
