// Pictures of the new player's road that stand at given places do not pile on each other as drawn: each is drawn
// alone and the pixels it covers are compared (drawnInk.hpp), in the places and sizes that the screens give them.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>

#include "drawnInk.hpp"
#include "frame/client.hpp"
#include "frame/dictionaries.hpp"
#include "gameUI/boards/board.hpp"
#include "gameUI/guide/guideLayer.hpp"
#include "gameUI/guide/guideTable.hpp"
#include "gameUI/popups/popups.hpp"
#include "modules/campaign/stageMod.hpp"
#include "offscreenGame.hpp"
#include "platform/display/sprite.hpp"
#include "platform/text/text.hpp"
#include "scene/chapterScene/battleDialog.hpp"
#include "scene/chapterScene/bossDuel.hpp"
#include "scene/chapterScene/castle.hpp"
#include "scene/chapterScene/castleGroup.hpp"
#include "scene/chapterScene/chapterScene.hpp"
#include "scene/chapterScene/phaseBattle.hpp"
#include "scene/chapterScene/worldMap.hpp"
#include "scene/homeScene/homeScene.hpp"
#include "scene/homeScene/newHomeScene.hpp"
#include "support/named_object.hpp"
#include "toolkit/ui/myUiImage.hpp"
#include "toolkit/widgets/promptWgt.hpp"
#include "tools/drive/screen_reader.hpp"

namespace ost::drive {
namespace {

struct PiledArt : LoggedInPhone {};

// The residence's levy view: each levy button's stock strip, its face and its bubble (the resource with its turning
// light) stand clear of one another and of the other buttons' parts, with every levy ready, as a new player meets it.
TEST_F(PiledArt, TheLevyStripsFacesAndBubblesStandClearOfEachOther) {
    driver.open("scene.homeScene.newHomeScene");
    driver.wait(1500);
    auto* view = findFirstShown<scene::homeScene::LevyView>(platform->stage().root());
    ASSERT_TRUE(view);
    struct Part {
        std::string what;
        std::vector<platform::Object*> objects;
    };
    std::vector<Part> parts;
    for (auto& button : view->buttons) {
        ASSERT_TRUE(button.exists());
        ASSERT_TRUE(button->bubble->isVisible) << "levy " << button->kind << " is not ready";
        const std::string kind = std::to_string(button->kind);
        Part strip{"strip " + kind, {}}, face{"face " + kind, {button->face.get()}},
            bubble{"bubble " + kind, {button->bubble.get()}};
        for (const auto& child : button->children())
            if (child.get() != button->face.get() && child.get() != button->bubble.get())
                strip.objects.push_back(child.get());
        parts.push_back(strip), parts.push_back(face), parts.push_back(bubble);
    }
    // Each part is drawn alone: all its objects shown together.
    std::vector<platform::Object*> all;
    for (const auto& p : parts) all.insert(all.end(), p.objects.begin(), p.objects.end());
    const auto inks = drawnInk(*platform, all);
    std::vector<InkMask> masks;
    std::size_t at = 0;
    for (const auto& p : parts) {
        InkMask m;
        m.covered.assign(inks[at].covered.size(), false);
        for (std::size_t k = 0; k < p.objects.size(); ++k, ++at)
            for (std::size_t i = 0; i < m.covered.size(); ++i) m.covered[i] = m.covered[i] || inks[at].covered[i];
        ASSERT_GT(m.count(), 100u) << p.what << " draws nothing";
        masks.push_back(std::move(m));
    }
    // A few pixels of soft edges may meet.
    constexpr std::size_t kTouching = 12;
    for (std::size_t a = 0; a < parts.size(); ++a)
        for (std::size_t b = a + 1; b < parts.size(); ++b)
            EXPECT_LE(masks[a].shared(masks[b]), kTouching) << parts[a].what << " is drawn over " << parts[b].what;
}

/// The box of the pixels a mask covers, in device pixels: {x0, y0, x1, y1}, or all 0 when it covers none.
std::array<int, 4> boxOf(const InkMask& m, int width) {
    std::array<int, 4> b{1 << 30, 1 << 30, -1, -1};
    for (std::size_t i = 0; i < m.covered.size(); ++i)
        if (m.covered[i]) {
            const int x = int(i % std::size_t(width)), y = int(i / std::size_t(width));
            b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x + 1), std::max(b[3], y + 1)};
        }
    return b[2] < 0 ? std::array<int, 4>{} : b;
}

// The pixels of a mask that lie at least `margin` device pixels inside it: its soft rim left out.
InkMask inside(const InkMask& m, int width, int margin) {
    InkMask in;
    in.covered.assign(m.covered.size(), false);
    const int height = int(m.covered.size()) / width;
    for (int y = margin; y < height - margin; ++y)
        for (int x = margin; x < width - margin; ++x) {
            bool all = true;
            for (int dy = -margin; dy <= margin && all; ++dy)
                for (int dx = -margin; dx <= margin && all; ++dx)
                    all = m.covered[std::size_t((y + dy) * width + x + dx)];
            in.covered[std::size_t(y * width + x)] = all;
        }
    return in;
}

// The guide's last levy step lights the barracks' levy button by a hole of 220 x 260 around (HALF_W + 130, SCREEN_H -
// 220 - BOTTOM_MOVE_Y). The button sits in that hole, and the steward and his words, which stand beside, above and
// behind it, never draw over its face: every pixel inside the face looks the same with and without them. Both are
// seen. (Through the face's soft rim, the count strip's translucent ends and the open middle of the ready bubble's
// ring, a figure behind the button shows, as it should.)
TEST_F(PiledArt, TheStewardAndHisWordsLeaveTheBarracksButtonWholeInItsGuideHole) {
    driver.open("scene.homeScene.newHomeScene");
    driver.wait(1500);
    auto* view = findFirstShown<scene::homeScene::LevyView>(platform->stage().root());
    ASSERT_TRUE(view && view->steward.exists() && view->speech.exists() && view->buttons[2].exists());
    auto* barracks = view->buttons[2].get();
    const auto inks = drawnInk(*platform, {view->steward.get(), view->speech.get(), barracks->face.get()});
    EXPECT_GT(inks[0].count(), 5000u) << "the steward is hardly seen";
    EXPECT_GT(inks[1].count(), 5000u) << "his words are hardly seen";
    const int width = platform->screen()->letterbox().drawableWidth;
    const InkMask face = inside(inks[2], width, 2);
    ASSERT_GT(face.count(), 1000u) << "the barracks' face is hardly seen";
    const auto& layout = frame::Client::current()->layout();
    const double hx = layout.HALF_W + 130, hy = layout.SCREEN_H - 220 - layout.BOTTOM_MOVE_Y;
    EXPECT_NEAR(barracks->x, hx, 10) << "the barracks' button is not in its hole";
    EXPECT_NEAR(barracks->y, hy, 20) << "the barracks' button is not in its hole";
    const auto frameWith = [&](bool shown) {
        view->steward->isVisible = view->speech->isVisible = shown;
        platform->drawNow();
        return platform->screen()->readPixels();
    };
    const std::string without = frameWith(false), with = frameWith(true);
    std::size_t changed = 0;
    for (std::size_t i = 0; i < face.covered.size(); ++i)
        if (face.covered[i])
            for (std::size_t c = 0; c < 3; ++c)
                if (std::abs(int(static_cast<unsigned char>(with[i * 4 + c])) -
                             int(static_cast<unsigned char>(without[i * 4 + c]))) > 12) {
                    ++changed;
                    break;
                }
    EXPECT_LE(changed, face.count() / 100) << "the steward or his words draw over the barracks' levy button ("
                                           << changed << " of " << face.count() << " pixels)";
}

// The levy view as a new player meets it: the residence's light turns behind it; the steward stands whole on the
// screen, his feet above its bottom edge; his words stand clear of the farm's stock strip, over his head and not on
// his face. Steward and levies stand where the view places them; the figure's drawn height decides the rest.
TEST_F(PiledArt, TheStewardStandsWholeUnderHisWordsClearOfTheFarmsStrip) {
    driver.open("scene.homeScene.newHomeScene");
    driver.wait(1500);
    auto* view = findFirstShown<scene::homeScene::LevyView>(platform->stage().root());
    ASSERT_TRUE(view && view->steward.exists() && view->speech.exists() && view->buttons[1].exists());
    std::vector<platform::Object*> sprites;
    const std::function<void(platform::Object&)> walk = [&](platform::Object& o) {
        if (dynamic_cast<platform::Sprite*>(&o)) sprites.push_back(&o);
        if (auto* g = dynamic_cast<platform::Group*>(&o))
            for (const auto& c : g->children()) walk(*c);
    };
    walk(*view);
    ASSERT_FALSE(sprites.empty()) << "the residence's light is missing";
    platform::Object* farmStrip = nullptr;
    for (const auto& c : view->buttons[1]->children())
        if (c.get() != view->buttons[1]->face.get() && c.get() != view->buttons[1]->bubble.get() &&
            !dynamic_cast<platform::Text*>(c.get()))
            farmStrip = c.get();
    ASSERT_TRUE(farmStrip);
    const auto inks = drawnInk(*platform, {view->steward.get(), view->speech.get(), farmStrip, sprites[0]});
    const int width = platform->screen()->letterbox().drawableWidth;
    const auto steward = boxOf(inks[0], width), words = boxOf(inks[1], width);
    const int height = int(inks[0].covered.size()) / width;
    ASSERT_GT(inks[0].count(), 5000u) << "the steward is hardly seen";
    EXPECT_GT(inks[3].count(), 20000u) << "the residence's light is hardly seen";
    EXPECT_LT(steward[3], height - 4) << "the steward is cut by the screen's bottom edge";
    EXPECT_LE(inks[1].shared(inks[2]), 12u) << "the steward's words are drawn on the farm's strip";
    EXPECT_LE(words[3], steward[1] + 12) << "the steward's words stand on him, not over his head";
    EXPECT_GT(steward[3] - steward[1], (words[3] - words[1]) * 3) << "the steward is drawn small beside his words";
}

// The boss duel's chooser shows the minister's half portrait through a round mask 30 above the portrait's middle,
// as the half form places it: the face is seen there, not only the hair above it.
TEST_F(PiledArt, TheDuelsChooserShowsTheMinistersFaceInItsRing) {
    driver.open("scene.chapterScene.bossBattleDialog");
    driver.wait(2500);
    auto* duel = findFirstShown<scene::chapterScene::BossDuel>(platform->stage().root());
    ASSERT_TRUE(duel && duel->portrait.exists());
    const auto inks = drawnInk(*platform, {duel->portrait.get()});
    ASSERT_GT(inks[0].count(), 1000u) << "the chooser's portrait draws nothing";
    platform->drawNow();
    const std::string pixels = platform->screen()->readPixels();
    // The faces are the emoji's skin yellow; the portraits' grounds and the ring are red, gold, green or blue. The
    // face stands in the middle of what the ring shows, not at its lower edge.
    const int width = platform->screen()->letterbox().drawableWidth;
    double skin = 0, skinY = 0, inkY = 0;
    for (std::size_t i = 0; i < inks[0].covered.size(); ++i) {
        if (!inks[0].covered[i]) continue;
        const double y = double(i / std::size_t(width));
        inkY += y;
        const int r = static_cast<unsigned char>(pixels[i * 4]), g = static_cast<unsigned char>(pixels[i * 4 + 1]),
                  b = static_cast<unsigned char>(pixels[i * 4 + 2]);
        if (r > 220 && g > 160 && b < 110) skin += 1, skinY += y;
    }
    const auto box = boxOf(inks[0], width);
    ASSERT_GT(skin, inks[0].count() / 8.0) << "the ring shows hardly any face";
    const double offset = skinY / skin - inkY / double(inks[0].count());
    EXPECT_LT(std::abs(offset), 0.12 * (box[3] - box[1]))
        << "the face stands " << offset << " below the middle of the ring's " << box[3] - box[1] << " pixels";
}

struct NamePlates : LoggedInLanguage<> {};

// The campaign order's name tags: each caption, which shrinks to fit 126 wide, stands inside its plate clear of the
// plate's rim, on the tabs of the pier, the campaign (a boss's name) and the alliance raid, at the window's size.
TEST_P(NamePlates, EachCampaignOrderCaptionStandsInsideItsPlate) {
    for (const char* sample : {"scene.placeMap.zhengZhanLingPop", "scene.placeMap.zhengZhanLingPop.campaign",
                               "scene.placeMap.zhengZhanLingPop.alliance"}) {
        SCOPED_TRACE(sample);
        driver.open(sample);
        driver.wait(1000);
        auto* tag = dynamic_cast<platform::Group*>(ost::test::named(platform->stage().root(), "nameTag"));
        ASSERT_TRUE(tag && tag->numChildren() == 2);
        auto* plate = tag->children()[0].get();
        auto* caption = dynamic_cast<platform::Text*>(tag->children()[1].get());
        ASSERT_TRUE(caption);
        const auto inks = drawnInk(*platform, {plate, caption});
        const auto& box = platform->screen()->letterbox();
        const auto p = boxOf(inks[0], box.drawableWidth), c = boxOf(inks[1], box.drawableWidth);
        // The plate's rim and studs take its ends: a caption reaching them reads as cut.
        const double rim = 16 * box.scale;
        EXPECT_GE(c[0] - p[0], rim) << "\"" << caption->text() << "\" runs onto the plate's left end";
        EXPECT_GE(p[2] - c[2], rim) << "\"" << caption->text() << "\" runs onto the plate's right end";
        EXPECT_GT(c[1], p[1]);
        EXPECT_LT(c[3], p[3]);
    }
}

// The residence's two figures, the chamberlain and the bodyguard, carry 300-wide name plates: both stand whole on the
// screen and clear of each other, as drawn.
TEST_P(NamePlates, TheResidencesFigurePlatesStandApartOnTheScreen) {
    driver.open("scene.homeScene.homeScene");
    driver.wait(1000);
    auto* home =
        dynamic_cast<scene::homeScene::HomeScene*>(platform->scenes().scene(scene::homeScene::HomeScene::kName));
    ASSERT_TRUE(home);
    ASSERT_TRUE(home->plates[0] && home->plates[1]);
    const auto inks = drawnInk(*platform, {home->plates[0].get(), home->plates[1].get()});
    ASSERT_GT(inks[0].count(), 0u);
    ASSERT_GT(inks[1].count(), 0u);
    EXPECT_EQ(inks[0].shared(inks[1]), 0u) << "the chamberlain's plate and the bodyguard's are drawn over each other";
    const Rect area = visibleArea(*platform);
    for (const auto& plate : home->plates) {
        const Rect b = plate->contentBounds();
        EXPECT_TRUE(b.xMin >= area.xMin && b.xMax <= area.xMax)
            << "a plate runs off the screen: " << b.xMin << " to " << b.xMax;
    }
}

struct StartScreen : testing::TestWithParam<const char*>, OffscreenGame {
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(open(450, 800, GetParam()));
        driver.wait(9000);  // the preload ends and the start prompt fades in
    }
    void TearDown() override { game.reset(); }

    /// The visible objects under `root` for which `pick` holds, in drawing order; a pick does not descend.
    template <class Pick>
    static void collect(platform::Object& root, Pick pick, std::vector<platform::Object*>& out) {
        if (!root.isVisible) return;
        if (pick(root)) {
            out.push_back(&root);
            return;
        }
        if (auto* g = dynamic_cast<platform::Group*>(&root))
            for (const auto& c : g->children()) collect(*c, pick, out);
    }
};

// The login background and the start prompt, at their given places: the candles 365 to either side of the middle
// stand whole on the screen; the start prompt's light, 190 above the foot, leaves the figure's face clear and hides
// no more than a third of the figure; the glow's sparks at the foot never cross the prompt's caption or the health
// notice under it, through a whole loop of their motion.
TEST_P(StartScreen, TheLoginBackgroundsFigureCandlesAndSparksLeaveEachOtherAndTheTextsClear) {
    auto& root = platform->stage().root();
    auto* bg = dynamic_cast<platform::Group*>(ost::test::named(root, "gSkeleton"));
    ASSERT_TRUE(bg);
    const auto& l = frame::Client::current()->layout();
    platform::Object *figure = nullptr, *glow = nullptr;
    std::vector<platform::Object*> candles;
    for (const auto& c : bg->children()) {
        if (std::abs(c->x - (l.HALF_W - 12)) < 0.5 && std::abs(c->y - (l.SCREEN_H - 100)) < 0.5) figure = c.get();
        if (std::abs(std::abs(c->x - l.HALF_W) - 365) < 0.5 && std::abs(c->y - (l.SCREEN_H - 625)) < 0.5)
            candles.push_back(c.get());
        if (std::abs(c->x - l.HALF_W) < 0.5 && std::abs(c->y - l.SCREEN_H) < 0.5) glow = c.get();
    }
    ASSERT_TRUE(figure && glow);
    ASSERT_EQ(candles.size(), 2u);
    std::vector<platform::Object*> sprites, texts;
    collect(
        root, [](platform::Object& o) { return dynamic_cast<platform::Sprite*>(&o) != nullptr; }, sprites);
    ASSERT_EQ(sprites.size(), 1u) << "the start prompt's light";
    const auto& dict = frame::Client::current()->dictionaries();
    const std::string caption(dict.langFile("Login_LoginScene_Txt_TxtStar")),
        tips(dict.langFile("Login_LoginScene_Txt_Tips"));
    collect(
        root,
        [&](platform::Object& o) {
            auto* t = dynamic_cast<platform::Text*>(&o);
            return t && (t->text() == caption || t->text() == tips);
        },
        texts);
    ASSERT_GE(texts.size(), 2u);

    const int width = platform->screen()->letterbox().drawableWidth;
    auto inks = drawnInk(*platform, {candles[0], candles[1], figure, sprites[0]});
    for (int i = 0; i < 2; ++i) {
        ASSERT_GT(inks[i].count(), 50u) << "a candle draws nothing";
        const auto box = boxOf(inks[i], width);
        EXPECT_GT(box[0], 0) << "a candle is cut by the screen's left edge";
        EXPECT_LT(box[2], width) << "a candle is cut by the screen's right edge";
    }
    const auto body = boxOf(inks[2], width);
    ASSERT_GT(inks[2].count(), 300u) << "the figure is hardly seen";
    std::size_t faceShared = 0;
    const int faceEnd = body[1] + (body[3] - body[1]) * 3 / 10;
    for (std::size_t i = 0; i < inks[2].covered.size(); ++i)
        if (inks[2].covered[i] && inks[3].covered[i] && int(i / std::size_t(width)) < faceEnd) ++faceShared;
    EXPECT_EQ(faceShared, 0u) << "the start prompt's light is drawn over the figure's face";
    EXPECT_LE(inks[2].shared(inks[3]), inks[2].count() / 3) << "the start prompt's light hides the figure";

    std::size_t sparks = 0;
    for (int step = 0; step < 8; ++step) {  // the glow loops every two seconds
        std::vector<platform::Object*> objects{glow};
        objects.insert(objects.end(), texts.begin(), texts.end());
        inks = drawnInk(*platform, objects);
        sparks += inks[0].count();
        for (std::size_t t = 1; t < inks.size(); ++t)
            EXPECT_EQ(inks[0].shared(inks[t]), 0u)
                << "a spark is drawn over \"" << static_cast<platform::Text*>(objects[t])->text() << "\"";
        driver.wait(250);
    }
    EXPECT_GT(sparks, 400u) << "the glow's sparks are hardly seen";
}

INSTANTIATE_TEST_SUITE_P(Languages, StartScreen, testing::Values("en", "zh-cn", "ar"),
                         [](const testing::TestParamInfo<const char*>& lang) {
                             return std::string(lang.param) == "zh-cn" ? std::string("zh") : std::string(lang.param);
                         });

// The residence's two figures, as tall as each other, each with his words over his head: with both words shown (a
// levy and an affair ready), the two bubbles stand apart, clear of the name plates and whole on the screen.
TEST_P(NamePlates, TheResidencesTwoBubblesStandApart) {
    driver.open("scene.homeScene.homeScene");
    driver.wait(1000);
    auto* home =
        dynamic_cast<scene::homeScene::HomeScene*>(platform->scenes().scene(scene::homeScene::HomeScene::kName));
    ASSERT_TRUE(home && home->bubbles[0] && home->bubbles[1] && home->plates[0] && home->plates[1]);
    home->bubbles[0]->isVisible = home->bubbles[1]->isVisible = true;
    const auto inks = drawnInk(*platform, {home->bubbles[0].get(), home->bubbles[1].get(), home->plates[0].get(),
                                           home->plates[1].get(), home->figures[1].get()});
    ASSERT_GT(inks[0].count(), 1000u);
    ASSERT_GT(inks[1].count(), 1000u);
    EXPECT_LE(inks[0].shared(inks[1]), 12u) << "the chamberlain's words and the bodyguard's are drawn over each other";
    for (int b = 0; b < 2; ++b)
        for (int p = 2; p < 4; ++p)
            EXPECT_EQ(inks[std::size_t(b)].shared(inks[std::size_t(p)]), 0u)
                << "bubble " << b << " meets plate " << p - 2;
    const int width = platform->screen()->letterbox().drawableWidth;
    const auto guard = boxOf(inks[4], width), words = boxOf(inks[1], width);
    const auto& box = platform->screen()->letterbox();
    EXPECT_GT(guard[3] - guard[1], 330 * box.scale) << "the bodyguard is drawn small above the floor";
    EXPECT_LE(words[3], guard[1] + 4 * box.scale) << "the bodyguard's words stand on him";
    for (int b = 0; b < 2; ++b) {
        const auto w = boxOf(inks[std::size_t(b)], width);
        EXPECT_GT(w[0], 0);
        EXPECT_LT(w[2], width);
    }
}

// The residence's two figures stand on their feet at their given places, behind the foreground's floor (its top edge
// 230 above the screen's bottom): each figure's drawing reaches down to the floor, none floats above it, and the
// chamberlain is drawn at a size that shows him (more than 300 high above the floor).
TEST_P(NamePlates, TheResidencesFiguresStandOnTheFloor) {
    driver.open("scene.homeScene.homeScene");
    driver.wait(1000);
    auto* home =
        dynamic_cast<scene::homeScene::HomeScene*>(platform->scenes().scene(scene::homeScene::HomeScene::kName));
    ASSERT_TRUE(home && home->figures[0] && home->figures[1]);
    const auto inks = drawnInk(*platform, {home->figures[0].get(), home->figures[1].get()});
    const auto& box = platform->screen()->letterbox();
    const double floor = (frame::Client::current()->layout().SCREEN_H - 230) * box.scale;
    const char* names[2] = {"the chamberlain", "the bodyguard"};
    for (int i = 0; i < 2; ++i) {
        ASSERT_GT(inks[std::size_t(i)].count(), 0u) << names[i] << " is not seen";
        const auto b = boxOf(inks[std::size_t(i)], box.drawableWidth);
        EXPECT_GE(b[3], floor - 2) << names[i] << " floats above the floor: his drawing ends at " << b[3] / box.scale;
        if (i == 0) {
            EXPECT_GT(b[3] - b[1], 300 * box.scale) << names[i] << " is drawn too small";
        }
    }
}

// The minister lesson's step that shows the compact attribute pop-up as its picture: the pop-up's box and the
// guide's bubble under it, both at their given places, stand apart; the bubble's height is its words' height.
TEST_P(NamePlates, TheMinisterLessonsBubbleStandsClearOfTheAttributePopUpItShows) {
    auto* chain = frame::Client::current()->mod<gameUI::guide::GuideTable>().chain("noviceGuide", "minister");
    ASSERT_TRUE(chain);
    const auto step = std::find_if(chain->begin(), chain->end(),
                                   [](const gameUI::guide::GuideStep& s) { return s.img && s.img->id == 5 && s.txt; });
    ASSERT_NE(step, chain->end());
    auto layer = platform::create<platform::Group>(platform::Parent(platform->stage().root()));
    auto drawn = gameUI::guide::drawStep(*layer, *step, {});
    driver.wait(800);
    auto* popup = findFirstShown<gameUI::gameUi::PopupNotCloseBtn>(*layer);
    ASSERT_TRUE(popup && popup->bgBox.exists());
    platform::Object* bubble = nullptr;  // the stretched board under the words, among the step's own parts
    for (const auto& c : drawn->children())
        if (dynamic_cast<toolkit::myUi::NinePatch*>(c.get()) && (!bubble || c->width() > bubble->width()))
            bubble = c.get();
    ASSERT_TRUE(bubble);
    const auto inks = drawnInk(*platform, {popup->bgBox.get(), bubble});
    ASSERT_GT(inks[0].count(), 1000u);
    ASSERT_GT(inks[1].count(), 1000u);
    EXPECT_LE(inks[0].shared(inks[1]), 12u) << "the guide's bubble is drawn over the attribute pop-up";
    layer.remove();
}

// An empty list's notice: its picture stands behind the strip with the words, and none of its ink meets the words,
// in either style, with the private chat's words that a player without contacts meets.
TEST_P(NamePlates, TheEmptyNoticesPictureLeavesItsWordsClear) {
    const auto& l = frame::Client::current()->layout();
    for (int style : {1, 2}) {
        SCOPED_TRACE(style);
        toolkit::promptWgt::EmptyPromptOptions o;
        o.style = style;
        o.textCfg.str =
            frame::Client::current()->dictionaries().langFile("DiplomacyScene_DiplomacyScene_Prompt_NoRecent");
        o.x = l.HALF_W, o.y = l.HALF_H;
        auto notice = toolkit::promptWgt::newEmptyPrompt(std::move(o));
        driver.wait(100);
        const auto inks = drawnInk(*platform, {notice->picture.get(), notice->text.get()});
        ASSERT_GT(inks[0].count(), 200u) << "the notice's picture draws nothing";
        ASSERT_GT(inks[1].count(), 200u) << "the notice's words draw nothing";
        EXPECT_EQ(inks[0].shared(inks[1]), 0u) << "the notice's picture is drawn across its words";
        notice.remove();
    }
}

// A board's title stands between its two ornaments: a long title, shrunk to the strip's widest, leaves both clear,
// on the court card, the ministers' board and the residence's levy view.
TEST_P(NamePlates, ABoardsTitleStandsClearOfItsOrnaments) {
    for (const char* screen :
         {"scene.character.upOfficerScene", "scene.ministerScene.ministerScene", "scene.homeScene.newHomeScene"}) {
        SCOPED_TRACE(screen);
        driver.open(screen);
        driver.wait(1500);
        auto* board = findFirstShown<gameUI::gameUi::BoardBg>(platform->stage().root());
        ASSERT_TRUE(board && board->gTop.exists() && board->titleText.exists());
        std::vector<platform::Object*> ornaments;
        for (const auto& c : board->gTop->children())
            if (dynamic_cast<platform::Image*>(c.get()) && std::abs(c->y - board->titleText->y) < 1 &&
                std::abs(c->x - board->titleText->x) > 1)
                ornaments.push_back(c.get());
        ASSERT_EQ(ornaments.size(), 2u);
        const auto inks = drawnInk(*platform, {board->titleText.get(), ornaments[0], ornaments[1]});
        ASSERT_GT(inks[0].count(), 100u);
        for (int o = 1; o <= 2; ++o) {
            ASSERT_GT(inks[std::size_t(o)].count(), 50u) << "an ornament draws nothing";
            EXPECT_EQ(inks[0].shared(inks[std::size_t(o)]), 0u) << "the title runs onto an ornament";
        }
    }
}

bool meet(const Rect& a, const Rect& b) {
    return a.xMin < b.xMax && b.xMin < a.xMax && a.yMin < b.yMax && b.yMin < a.yMax;
}

// The campaign's castles stand at their sections' places with their name plates under them: no plate runs under the
// bottom bar's Map and Cannon buttons or their labels, in the first chapter, the second (whose sections repeat the
// first's places) and the last.
TEST_P(NamePlates, TheCampaignsCastlePlatesStandClearOfTheBottomButtons) {
    for (const char* chapterId : {"1", "2", "30"}) {
        SCOPED_TRACE(std::string("chapter ") + chapterId);
        driver.seed({.feature = "campaign", .path = "Chapter", .value = chapterId});
        driver.login();
        driver.open("scene.chapterScene.chapterScene");
        driver.wait(1500);
        auto* chapter = dynamic_cast<scene::chapterScene::ChapterScene*>(
            platform->scenes().scene(scene::chapterScene::ChapterScene::kName));
        ASSERT_TRUE(chapter && chapter->gCastle.exists() && chapter->mapBadge.exists());
        ASSERT_EQ(std::to_string(frame::Client::current()->mod<modules::StageMod>().getStageData().Chapter), chapterId);
        auto* bar = chapter->mapBadge->parent();
        ASSERT_TRUE(bar);
        const double screenW = frame::Client::current()->layout().SCREEN_W;
        std::vector<Rect> buttons;
        for (const auto& c : bar->children())
            if (c->isVisible && c->contentBounds().xMax - c->contentBounds().xMin < screenW / 2)  // not the shade
                buttons.push_back(c->contentBounds());
        ASSERT_GE(buttons.size(), 4u) << "the two buttons and their labels";
        ASSERT_FALSE(chapter->gCastle->castle.empty());
        for (const auto& castle : chapter->gCastle->castle) {
            ASSERT_TRUE(castle.exists() && castle->castleName.exists());
            const Rect plate = castle->castleName->contentBounds();
            for (const auto& b : buttons)
                EXPECT_FALSE(meet(plate, b))
                    << "the name plate of castle " << castle->cfg.name << " (" << plate.yMin << ".." << plate.yMax
                    << ") meets a bottom button (" << b.yMin << ".." << b.yMax << ")";
        }
    }
}

// The guided battle's first hole shows both armies' panels at the top (its rectangle stands in the guide table, 120
// high from the top of the screen): every line of the panels is drawn inside it, clear of its frame, in every
// language, the Arabic letters that reach below the line included.
TEST_P(NamePlates, TheGuidedBattlesPanelLinesStandInsideTheFirstHole) {
    auto* steps = frame::Client::current()->mod<gameUI::guide::GuideTable>().chain("noviceGuide", "stage");
    ASSERT_TRUE(steps);
    ASSERT_GE(steps->size(), 4u);
    const auto& rect = (*steps)[3].rect;  // the table's index 4: the panels' hole
    ASSERT_TRUE(rect && rect->size() == 4);
    driver.open("scene.chapterScene.battleDialog.guide");
    driver.wait(1500);
    auto* dialog = findFirstShown<scene::chapterScene::BattleDialog>(platform->stage().root());
    ASSERT_TRUE(dialog && dialog->battle());
    const auto& top = dialog->battle()->gTopHead;
    std::vector<platform::Object*> lines;
    std::vector<std::string> words;
    for (const auto* side : {&top.own, &top.enemy})
        for (const auto& line : {side->name, side->force, side->soldiers}) {
            ASSERT_TRUE(line.exists());
            lines.push_back(line.get());
            words.push_back(line->text());
        }
    const auto inks = drawnInk(*platform, lines);
    const auto& box = platform->screen()->letterbox();
    // The hole's bottom edge, less the width of the frame drawn along it.
    const double frameWidth = 6;
    const double bottom = ((*rect)[1] + (*rect)[3] / 2 - frameWidth) * box.scale;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ASSERT_GT(inks[i].count(), 0u);
        const auto b = boxOf(inks[i], box.drawableWidth);
        EXPECT_LT(b[3], bottom) << "\"" << words[i] << "\" reaches the hole's frame: its drawing ends at "
                                << b[3] / box.scale;
    }
}

// The world map's cities stand at their places with their name plates under them, apart from each other.
TEST_P(NamePlates, TheWorldMapsCityPlatesStandApart) {
    driver.open("scene.chapterScene.mapDialog");
    driver.wait(1500);
    auto* map = findFirstShown<scene::chapterScene::WorldMap>(platform->stage().root());
    ASSERT_TRUE(map);
    std::vector<Rect> plates;  // the plates' group holds nothing but the plates, one a city
    const std::function<void(platform::Group&)> walk = [&](platform::Group& g) {
        std::size_t nine = 0;
        for (const auto& c : g.children()) nine += dynamic_cast<toolkit::myUi::NinePatch*>(c.get()) != nullptr;
        if (nine >= 5 && nine == g.children().size()) {
            for (const auto& c : g.children()) plates.push_back(c->contentBounds());
            return;
        }
        for (const auto& c : g.children())
            if (auto* sub = dynamic_cast<platform::Group*>(c.get())) walk(*sub);
    };
    walk(*map);
    ASSERT_GE(plates.size(), 5u);
    for (std::size_t a = 0; a < plates.size(); ++a)
        for (std::size_t b = a + 1; b < plates.size(); ++b)
            EXPECT_FALSE(meet(plates[a], plates[b]))
                << "the plates of cities " << a + 1 << " and " << b + 1 << " meet: " << plates[a].xMin << ","
                << plates[a].yMin << " and " << plates[b].xMin << "," << plates[b].yMin;
}

// The map opens on its first cities (the campaign's first chapters): each of them stands whole inside the content or
// wholly beyond its edge, for a city cut at the edge reads as a broken picture and a name cut short ("南…").
TEST_P(NamePlates, TheWorldMapsFirstViewCutsNoCityAtTheContentsEdge) {
    driver.open("scene.chapterScene.mapDialog");
    driver.wait(1500);
    auto* map = findFirstShown<scene::chapterScene::WorldMap>(platform->stage().root());
    ASSERT_TRUE(map);
    const Rect area = visibleArea(*platform);
    int plates = 0;
    const std::function<void(platform::Group&)> walk = [&](platform::Group& g) {
        for (const auto& c : g.children()) {
            if (dynamic_cast<toolkit::myUi::NinePatch*>(c.get())) {
                const Rect p = c->contentBounds();
                ++plates;
                const bool inside = p.xMin >= area.xMin && p.xMax <= area.xMax;
                const bool beyond = p.xMax <= area.xMin || p.xMin >= area.xMax;
                EXPECT_TRUE(inside || beyond)
                    << GetParam() << ": a city's plate at " << p.xMin << " to " << p.xMax << " is cut at the edge";
                // The city's picture (170 wide on the map, which is drawn at the content's height over 1624) stands
                // centred over its plate.
                const double middle = (p.xMin + p.xMax) / 2, half = 85 * (area.yMax - area.yMin) / 1624;
                EXPECT_TRUE((middle - half >= area.xMin && middle + half <= area.xMax) || middle + half <= area.xMin ||
                            middle - half >= area.xMax)
                    << GetParam() << ": the picture of the city over the plate at " << middle << " is cut at the edge";
            } else if (auto* sub = dynamic_cast<platform::Group*>(c.get())) {
                walk(*sub);
            }
        }
    };
    walk(*map);
    EXPECT_GE(plates, 5);
}

INSTANTIATE_TEST_SUITE_P(Languages, NamePlates, testing::Values("en", "zh-cn", "ar"),
                         [](const testing::TestParamInfo<const char*>& lang) {
                             return std::string(lang.param) == "zh-cn" ? std::string("zh") : std::string(lang.param);
                         });

}  // namespace
}  // namespace ost::drive
