// The guide runner on the shipped guide table, with real touches and the game server's answers given by the test:
// the order of the novice chains, skipping on resume, saves, tap records, the hole's hit test, mirroring, and the
// ends that must never leave a dark screen behind.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "frame/tools/reverseUI.hpp"
#include "gameUI/guide/guideExpr.hpp"
#include "gameUI/guide/guideLayer.hpp"
#include "gameUI/guide/guideRunner.hpp"
#include "gameUI/story/story.hpp"
#include "platform/display/shapes.hpp"
#include "platform/display/sprite.hpp"
#include "scene/netScreensFixture.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/ui/common.hpp"

namespace ost::gameUI::test {
namespace {

using guide::GuideRequest;

// Every test follows the same order: login() stores a progress, ask() requests a record, and
// answerSave() releases the drawing where that request had to save first. Controls put under the
// layer with pressesAt() show which touches the layer lets through.
struct GuideTest : scene::test::NetScreensFixture {
    GuideTest() { prepare(); }

    // Kept apart from the constructor because a test that starts another client, as the mirrored
    // one does with startNet("ar"), has to set the hooks and the lower group up again.
    void prepare() {
        texts.setMissingHook([](std::string_view key) { ADD_FAILURE() << "no text for " << key; });
        client->globalGroup().loadStoryDictionary();
        toolkit->hooks().playSound = [this](std::string_view, std::string_view name) { sounds.emplace_back(name); };
        // Controls for the touch tests go into this group. It is sent to the back so that the
        // guide's layer covers them, and a control then counts a touch only if the layer passed it
        // on.
        below = platform::create<platform::Group>(platform.stage());
        below->toBack();
    }
    /// Logs in a role whose stored guide progress is `status`.
    void login(std::string_view status) {
        // fmt reads the doubled braces as literal ones, so the single {} inside LastStatus is the
        // one place filled in. For "collectGuide-4" the record says "LastStatus":
        // "collectGuide-4". A new JSON brace added here must be doubled as well.
        auto record = parseJson(fmt::format(R"({{"SysTime": 1700000000, "RoleData": {{"Lv": 1, "LastStatus": "{}"}},
                                               "RoleBase": {{"Nickname": "Mei"}}}})",
                                            status));
        client->mod<session::DataMod>().init(std::move(record->as_object()));
        client->events().dispatchEvent("__login");
    }
    guide::Guide& runner() { return client->mod<guide::Guide>(); }
    frame::GlobalGroup& root() { return client->globalGroup(); }
    // Steps count from 1, as shownIndex() does, while the chains' vectors count from 0: step 6 is
    // element 5. One frame runs after the request, so a test can check the result straight away.
    void ask(std::string chain, std::int64_t step, std::string group = guide::kNoviceGuide) {
        runner().createGuide({.guideType = std::move(group), .stepName = std::move(chain), .step = step});
        frames(1);
    }
    /// The record drawn on the layer; 0 while it waits, -1 without a layer.
    std::int64_t shownIndex() {
        auto layer = root().guideGroup;
        return layer ? layer->state<guide::GuideLayerState>().index : -1;
    }
    /// The status that the last request saved, or "" when the last request is not a save.
    std::string lastSave() {
        // Looks at the newest request and no further back, so any other request sent after a save
        // turns the result into "". Call it before doing something else that talks to the server.
        if (http.sent.empty()) return "";
        const auto data = request(http.sent.size() - 1);
        const auto* status = data.if_contains("StatusStr");
        return status && status->is_string() ? std::string(status->as_string()) : "";
    }
    /// Acknowledges the save that waits.
    void answerSave() {
        // ADD_FAILURE() streams into a void expression, which is why it can be returned from a
        // void function. The test is marked as failed here instead of answering a request that
        // does not exist.
        if (http.waiting() == 0) return ADD_FAILURE() << "no save waits";
        answer({});
    }
    /// Leads through the dialogue on screen as taps do.
    void finishStory() {
        // The limit of 60 rounds, 7200 frames in all, keeps a dialogue that does not close from
        // hanging the test run. The checks after the call then fail instead.
        for (int i = 0; story::story().layer() && i < 60; ++i) {
            frames(120);
            story::story().showContent();
        }
        frames(2);
    }
    /// A control beneath the layer that counts the touches it receives.
    int pressesAt(Vec2 at, Vec2 size) {
        // The result is an index for touches(), not a count. The counter is shared between the
        // touch listener and `controls`, so it can be read for as long as the fixture lives.
        auto control = platform::create<platform::Rectangle>(platform::Parent(below), size.x, size.y);
        control->x = at.x, control->y = at.y;
        auto count = std::make_shared<int>(0);
        control->addTouch([count](const platform::TouchEvent& e) {
            // A tap sends Began and Ended; counting Began alone makes one tap count as one.
            if (e.phase == platform::TouchPhase::Began) ++*count;
            return true;
        });
        controls.push_back(count);
        return int(controls.size()) - 1;
    }
    int touches(int control) const { return *controls[std::size_t(control)]; }

    platform::Ref<platform::Group> below;
    std::vector<std::shared_ptr<int>> controls;
};

TEST(GuideExpr, LayoutExpressionsEvaluateOrAreAbsent) {
    // TALL is a switch of 0 or 1: TALL*a+(1-TALL)*b gives b here, since TALL is 0. With these
    // names, "SCREEN_H - 80 + B * 0.5" is 1334 - 80 - 17 = 1237.
    const guide::ExprScope scope{.names = {{"SCREEN_H", 1334}, {"HALF_W", 375}, {"B", -34}, {"TALL", 0}}};
    guide::ExprScope mirrored = scope;
    mirrored.reverse = true;
    // A bar separates the value for normal screens from the one for mirrored screens, and text
    // without a bar gives both the same. Absent results come from an unknown name, division by
    // zero, leftover input, a second bar or an open bracket. "5|NOPE" is absent even unmirrored,
    // so the side that is not chosen must be valid too.
    const struct {
        std::string_view text;
        std::optional<double> ltr, rtl;
    } cases[] = {
        {"SCREEN_H-954", 380, 380},
        {"SCREEN_H - 80 + B * 0.5", 1237, 1237},
        {"275|345", 275, 345},
        {"(SCREEN_H-600)*0.5+600", 967, 967},
        {"150+abs(B)", 184, 184},
        {"-HALF_W", -375, -375},
        {"TALL*HALF_W+(1-TALL)*100 | TALL*HALF_W+(1-TALL)*600", 100, 600},
        {"WIDTH", std::nullopt, std::nullopt},
        {"1/0", std::nullopt, std::nullopt},
        {"2 3", std::nullopt, std::nullopt},
        {"1|2|3", std::nullopt, std::nullopt},
        {"5|NOPE", std::nullopt, std::nullopt},
        {"(1", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(guide::evaluate(c.text, scope), c.ltr) << c.text;
        EXPECT_EQ(guide::evaluate(c.text, mirrored), c.rtl) << c.text;
    }
}

TEST(GuideHole, EdgesAndTheOutsideOfAnEllipseKeepTheTouch) {
    const guide::Hole rect{.cx = 100, .cy = 200, .w = 40, .h = 20};
    const guide::Hole circle{.cx = 100, .cy = 200, .w = 40, .h = 20, .circle = true};
    // The hole is 40 by 20 around (100, 200), so x must lie strictly between 80 and 120 and y
    // between 190 and 210. The point (81, 191) tells the shapes apart: inside the rectangle, but
    // (19/20)² + (9/10)² = 1.71 is above 1 and so outside the ellipse. For (119, 200) the sum is
    // 0.90, which is inside both.
    const struct {
        Vec2 p;
        bool rect, circle;
    } cases[] = {
        {{100, 200}, true, true},   {{81, 191}, true, false}, {{80, 200}, false, false}, {{120, 200}, false, false},
        {{100, 210}, false, false}, {{119, 200}, true, true}, {{100, 209}, true, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(guide::letsThrough(rect, c.p), c.rect) << c.p.x << "," << c.p.y;
        EXPECT_EQ(guide::letsThrough(circle, c.p), c.circle) << c.p.x << "," << c.p.y;
    }
    EXPECT_FALSE(guide::letsThrough(guide::Hole{}, {0, 0})) << "a record without a hole lets nothing through";
}

TEST_F(GuideTest, TheShippedTableHoldsEveryChainWithItsLayoutValues) {
    login("over-0");
    auto& table = client->mod<guide::GuideTable>();
    // Other tests rely on these lengths: "minister" is asked for records 10 and 11 because it has
    // 9, and "collectGuide" ends at its record 6. Adding or removing a shipped record means going
    // through those steps too.
    const std::map<std::string, std::size_t> novice{{"collectGuide", 6}, {"stage", 10}, {"minister", 9},
                                                    {"stage2", 4},       {"task", 2},   {"upLv", 4}};
    for (const auto& [name, size] : novice) {
        // ASSERT rather than EXPECT, because the next line dereferences the returned pointer.
        ASSERT_TRUE(table.chain(guide::kNoviceGuide, name)) << name;
        EXPECT_EQ(table.chain(guide::kNoviceGuide, name)->size(), size) << name;
    }
    EXPECT_EQ(table.groups().otherGuide.size(), 28u);
    EXPECT_EQ(table.chain(guide::kOtherGuide, "fightPirateGuide")->size(), 1u);
    EXPECT_FALSE(table.chain(guide::kOtherGuide, "collectGuide")) << "chains stay in their group";

    const auto& first = table.chain(guide::kNoviceGuide, "collectGuide")->front();
    // A rect is centre x, centre y, width and height. Here the layout expressions are already
    // worked out: 1334 - 954 = 380, and 275 is the value for a screen that is not mirrored.
    EXPECT_EQ(*first.rect, (std::vector<double>{275, 1334 - 954, 280, 330}));
    EXPECT_EQ(first.txt->text, toolkit->langFile("MainScene_MainScene_Text_Guide1"));
    // Element 5 is record 6. Its words come from three language texts set one after another with
    // nothing between them.
    const auto& joined = (*table.chain(guide::kNoviceGuide, "stage"))[5];
    EXPECT_EQ(joined.txt->text, toolkit->langFile("ChapterScene_BattleDialog_Text_Guide3") +
                                    toolkit->langFile("ChapterScene_BattleDialog_Text_Guide4") +
                                    toolkit->langFile("ChapterScene_BattleDialog_Text_Guide5"));
    const auto& worldMap = (*table.chain(guide::kOtherGuide, "lifanyuanMinisterGetGuide"))[1];
    EXPECT_EQ(worldMap.rect->at(0), 100);
    // The product 1234 * 1334 / 1624, about 1013.64, has no exact binary form, so the comparison
    // allows for rounding; the whole numbers above are compared exactly.
    EXPECT_DOUBLE_EQ(worldMap.rect->at(1), 1234.0 * 1334 / 1624);
    EXPECT_EQ((*table.chain(guide::kOtherGuide, "infiniteWarGuide"))[2].multiRect.size(), 3u);
}

// Every record of the novice road that waits for a control points at it with the finger, the animation "guide" of ten
// frames, playing at the finger point moved by (10, 15); a tap record, which the whole screen takes, has none.
TEST_F(GuideTest, EveryNoviceRecordThatWaitsForAControlPointsTheFingerAtIt) {
    login("over-0");
    int pointed = 0;
    for (auto& [name, chain] : client->mod<guide::GuideTable>().groups().noviceGuide) {
        for (std::size_t i = 0; i < chain.size(); ++i) {
            const auto& record = chain[i];
            // An over record ends a chain, and a record with neither rect nor multiRect has no
            // control to point at, so neither kind is looked at here.
            if (record.over || (!record.rect && record.multiRect.empty())) continue;
            SCOPED_TRACE(name + " " + std::to_string(i + 1));
            auto layer = platform::create<platform::Group>(platform.stage());
            auto step = guide::drawStep(*layer, record, [] {});
            std::vector<const platform::Sprite*> fingers;
            std::vector<const platform::Object*> walk{step.get()};
            // Walks the tree breadth first, with `walk` growing during the loop. It goes by index
            // because push_back may move the storage, which would break iterators or a range-based
            // for.
            for (std::size_t k = 0; k < walk.size(); ++k) {
                if (const auto* sprite = dynamic_cast<const platform::Sprite*>(walk[k])) fingers.push_back(sprite);
                if (const auto* g = dynamic_cast<const platform::Group*>(walk[k]))
                    for (const auto& c : g->children()) walk.push_back(c.get());
            }
            if (record.onlyTouch) {
                EXPECT_TRUE(fingers.empty()) << "a tap record";
            } else {
                // Must stop the test when it fails, since fingers[0] is read below.
                ASSERT_EQ(fingers.size(), 1u);
                const Vec2 at = guide::fingerOf(record);
                EXPECT_EQ(fingers[0]->x, at.x + 10);
                EXPECT_EQ(fingers[0]->y, at.y + 15);
                EXPECT_TRUE(fingers[0]->isPlaying());
                EXPECT_EQ(fingers[0]->numFrames(), 10);
                ++pointed;
            }
            layer->removeSelf();
        }
    }
    // Guards against an empty pass: if the table were empty or held nothing but tap records, the
    // loop would check no finger and still succeed.
    EXPECT_GE(pointed, 10);
}

TEST_F(GuideTest, ALanguageChangeRebuildsTheTableAndForgetsWrittenHoles) {
    login("over-0");
    // The reference to the table outlives the language change, but its chains are looked up again
    // after the load. Record 3 gets a hole of {1, 2} written into the live table, and an x that is
    // no longer 1 afterwards proves that the records were built anew.
    auto& table = client->mod<guide::GuideTable>();
    (*table.chain(guide::kOtherGuide, "lifanyuanMinisterGetGuide"))[2].rect = std::vector<double>{1, 2};
    texts.load(resources(), "ar");
    client->dictionaries().load(resources(), "ar");
    const auto& first = table.chain(guide::kNoviceGuide, "collectGuide")->front();
    EXPECT_EQ(first.rect->at(0), 345) << "mirrored screens choose their own value";
    EXPECT_NE((*table.chain(guide::kOtherGuide, "lifanyuanMinisterGetGuide"))[2].rect->at(0), 1);
}

TEST_F(GuideTest, NovicePlayStartsWithItsDialogueSavesAndLetsTheHoleThrough) {
    login("collectGuide-0");
    // This control has the same centre and size as the hole of record 1. The one below it lies at
    // y 1300, far outside the hole, which ends at 380 + 165 = 545.
    const int residence = pressesAt({275, 380}, {280, 330});
    const int bag = pressesAt({375, 1300}, {100, 60});
    // Step 0 begins ahead of record 1: first the dialogue, then the save "collectGuide-1", and the
    // record is drawn when the answer arrives. The checks follow these stages, so finishStory()
    // and answerSave() cannot change places.
    ask("collectGuide", 0);
    EXPECT_TRUE(root().isGuiding);
    ASSERT_TRUE(story::story().layer()) << "record 1 plays its dialogue first";
    EXPECT_EQ(shownIndex(), 0);
    finishStory();
    EXPECT_EQ(lastSave(), "collectGuide-1");
    EXPECT_EQ(shownIndex(), 0) << "drawn once the save is acknowledged";
    answerSave();
    EXPECT_EQ(shownIndex(), 1);
    tap({275, 380});
    tap({375, 1300});
    EXPECT_EQ(touches(residence), 1);
    EXPECT_EQ(touches(bag), 0) << "a touch outside the hole is swallowed";
    // Half of the width 280 is 140, so 275 + 139 = 414 still falls in the hole while 415 lies on
    // its edge and is kept by the layer.
    tap({275 + 139, 380});
    EXPECT_EQ(touches(residence), 2) << "just inside the edge";
    tap({275 + 140, 380});
    EXPECT_EQ(touches(residence), 2) << "the edge itself is outside";
}

// Looks through the whole subtree, because a line of the step may sit inside nested groups rather
// than directly below it.
bool holdsText(const platform::Object& o) {
    if (dynamic_cast<const platform::Text*>(&o)) return true;
    const auto* g = dynamic_cast<const platform::Group*>(&o);
    return g && std::any_of(g->children().begin(), g->children().end(), [](const auto& c) { return holdsText(*c); });
}

TEST_F(GuideTest, AStrayTouchSendsThreeArrowsToTheFinger) {
    login("collectGuide-1");
    ask("collectGuide", 3);
    answerSave();
    ASSERT_EQ(shownIndex(), 3);
    // The drawn record may already have transitions of its own running, so the tap is measured
    // against this number and not against zero.
    const auto before = platform.scheduler().liveTransitions();
    tap({600, 200});
    EXPECT_EQ(platform.scheduler().liveTransitions(), before + 4) << "the ripple and three arrows";
    // They fly just above the blocker, beneath the step's words, the hole's marks and the finger, and fade as they
    // near the finger, so that none is left lying over a line or a control.
    ms(150);
    auto layer = root().guideGroup;
    ASSERT_TRUE(layer && layer->numChildren() > 0);
    // The step is the layer's last child, and the order of its own children is the drawing order
    // that the checks below compare.
    const auto* step = dynamic_cast<const platform::Group*>(layer->children().back().get());
    ASSERT_TRUE(step);
    int arrowsAt = -1, firstText = -1;
    const platform::Image* first = nullptr;
    const auto& parts = step->children();
    // The arrows carry no name, so they are recognised by shape: a child group with exactly three
    // children, all of them images. Another group of that shape in the step, or a different number
    // of arrows, would mislead this search.
    for (int i = 0; i < int(parts.size()); ++i) {
        const auto* g = dynamic_cast<const platform::Group*>(parts[std::size_t(i)].get());
        const bool arrows =
            g && g->numChildren() == 3 && std::all_of(g->children().begin(), g->children().end(), [](const auto& c) {
                return dynamic_cast<const platform::Image*>(c.get()) != nullptr;
            });
        if (arrows) arrowsAt = i, first = dynamic_cast<const platform::Image*>(g->children().front().get());
        if (firstText < 0 && holdsText(*parts[std::size_t(i)])) firstText = i;
    }
    ASSERT_GE(firstText, 0) << "the step says why with a line";
    EXPECT_LT(arrowsAt, firstText) << "the step's line stands over the arrows";
    ASSERT_GE(arrowsAt, 0) << "the three arrows in a group of their own";
    EXPECT_LT(arrowsAt, int(parts.size()) - 1) << "the finger stands over the arrows";
    EXPECT_TRUE(dynamic_cast<const platform::Rectangle*>(parts[std::size_t(arrowsAt) - 1].get()))
        << "the arrows lie right above the blocker";
    ASSERT_TRUE(first);
    // 150 ms after the tap the arrow must be partway through its fade; the two bounds rule out
    // both an arrow that has not begun to fade and one that has already gone.
    EXPECT_LT(first->alpha, 0.95) << "the first arrow fades on its way";
    EXPECT_GT(first->alpha, 0.05);
    // On their way no arrow shows over the hole or its frame, where the control and its words are lit; they show
    // over the darkened screen.
    const auto* arrows = dynamic_cast<const platform::Group*>(parts[std::size_t(arrowsAt)].get());
    // Both counters must end above zero. Otherwise the loop could pass without an arrow having
    // been visible at all, or without one having crossed the hole.
    int shownOutside = 0, hiddenOverHole = 0;
    // Samples the flight every 50 ms for at most 2 seconds and stops early once the arrows have
    // been removed.
    for (int t = 0; t < 40 && arrows->numChildren() > 0; ++t, ms(50))
        for (const auto& c : arrows->children()) {
            const Rect box = c->contentBounds();
            // The hole of record 3 is 220 by 260 around (285, 914); with 10 and 13 more for the
            // frame, the region is x 165 to 405 and y 771 to 1057. An arrow counts as over it as
            // soon as its bounds overlap the region, not just when its centre does.
            const bool overHole = box.xMax > 285 - 110 - 10 && box.xMin < 285 + 110 + 10 && box.yMax > 914 - 130 - 13 &&
                                  box.yMin < 914 + 130 + 13;
            if (!c->isVisible) {
                hiddenOverHole += overHole;
                continue;
            }
            EXPECT_FALSE(overHole) << "an arrow over the hole at " << box.center().x << ", " << box.center().y;
            ++shownOutside;
        }
    EXPECT_GT(shownOutside, 0);
    EXPECT_GT(hiddenOverHole, 0);
    ms(3000);
    EXPECT_EQ(platform.scheduler().liveTransitions(), before) << "the arrows go once they arrive";
}

// The finger's hand hangs below its tip; where a word of the screen lies there and none above, it turns over about
// its tip to point down at the same place, so that the word reads whole: a levy's count 50 below the point turns it,
// a button's word at the point keeps it hanging, and a word that an opaque board hides counts for nothing.
TEST_F(GuideTest, TheFingersHandTurnsOverToLeaveTheWordBelowItsPointWhole) {
    struct Case {
        const char* name;
        std::vector<Vec2> words;
        bool boardOverThem;
        double rotation;
    };
    const Vec2 point{505, 1114};  // the third levy's hole, where the finger points
    // The words at y 1164 lie 50 below the point at 1114. The third case holds both places at
    // once, and there the word at the point wins: the hand stays as it is.
    const std::vector<Case> cases{{"a count under the point", {{505, 1164}}, false, 180},
                                  {"a button's word at the point", {{505, 1114}}, false, 0},
                                  {"words at the point and under it", {{505, 1114}, {505, 1164}}, false, 0},
                                  {"a count hidden by a board", {{505, 1164}}, true, 0},
                                  {"no word", {}, false, 0}};
    login("collectGuide-4");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own group beneath the layer and removes it at the end, so that its
        // words do not influence the next case.
        auto words = platform::create<platform::Group>(platform::Parent(below));
        for (const Vec2 at : c.words) toolkit::common::createText(platform::Parent(words), "3/3", at.x, at.y, 28);
        // Created after the words in the same group, the board is drawn over them. It is 400 high
        // and set at the finger's point, so it reaches past the word 50 below.
        if (c.boardOverThem) {
            auto board = platform::create<platform::Rectangle>(platform::Parent(words), 600, 400);
            board->x = point.x, board->y = point.y;
        }
        ask("collectGuide", 5);
        // The first case saves "collectGuide-5". Later cases ask for a record whose status is
        // already stored, which need not send a save, so an unconditional answerSave() could fail
        // here.
        if (http.waiting() > 0) answerSave();
        ASSERT_EQ(shownIndex(), 5);
        ms(500);
        const platform::Sprite* finger = nullptr;
        std::vector<const platform::Object*> walk{root().guideGroup.get()};
        for (std::size_t k = 0; k < walk.size(); ++k) {
            if (const auto* sprite = dynamic_cast<const platform::Sprite*>(walk[k])) finger = sprite;
            if (const auto* g = dynamic_cast<const platform::Group*>(walk[k]))
                for (const auto& child : g->children()) walk.push_back(child.get());
        }
        ASSERT_TRUE(finger);
        EXPECT_EQ(finger->x, point.x + 10) << "the tip stays at the finger's place";
        EXPECT_EQ(finger->y, point.y + 15);
        EXPECT_EQ(finger->rotation, c.rotation);
        words->removeSelf();
    }
}

TEST_F(GuideTest, TheNoviceOrderRefusesAJumpAndKeepsTheShownRecord) {
    login("collectGuide-4");
    ask("collectGuide", 5);
    answerSave();
    ASSERT_EQ(shownIndex(), 5);
    const auto layer = root().guideGroup;
    // The end of "collectGuide" leads to "stage", so "minister" would leave a chain out. The
    // refusal must keep the very same layer object, not build an equal one, hence the comparison
    // of pointers.
    ask("minister", 1);
    EXPECT_EQ(root().guideGroup.get(), layer.get()) << "refused";
    EXPECT_EQ(shownIndex(), 5);
    EXPECT_TRUE(root().isGuiding);
    ask("stage", 2);
    EXPECT_NE(root().guideGroup.get(), layer.get()) << "the successor is accepted";
    EXPECT_EQ(runner().currentChain(), "stage");
}

TEST_F(GuideTest, AResumedChainSkipsTheRecordsAlreadySeen) {
    login("stage-7");
    // Asks for record 2 with 7 stored. The runner moves forward to 7, and as the resulting status
    // equals the stored one, the record is drawn without waiting for the server.
    ask("stage", 2);
    EXPECT_EQ(http.sent.size(), 0u) << "stage-7 is stored already: its save sends nothing";
    EXPECT_EQ(shownIndex(), 7);
    ask("stage", 1);
    EXPECT_FALSE(story::story().layer()) << "record 1 is not above the stored 7: no dialogue";
}

TEST_F(GuideTest, TheEndOfAChainSavesItsSuccessorAndTheLastEndsTheGuide) {
    login("collectGuide-5");
    // For the last record of a chain the saved status names the next chain at 0, not
    // "collectGuide-6", and the record itself is still shown after the answer.
    ask("collectGuide", 6);
    EXPECT_EQ(lastSave(), "stage-0");
    answerSave();
    EXPECT_EQ(shownIndex(), 6) << "the close button of the residence in its circle";

    // A second login on the same client replaces the stored progress, so that the end of the last
    // chain can be tried without playing through those between.
    login("upLv-3");
    ask("upLv", 4);
    EXPECT_EQ(lastSave(), "over-0");
    answerSave();
    EXPECT_FALSE(root().guideGroup);
    EXPECT_FALSE(root().isGuiding);
}

TEST_F(GuideTest, TapRecordsMoveOnAndTheLastOneCallsTheListener) {
    login("stage-1");
    int heard = 0;
    // Calls the runner directly because ask() has no way to pass a listener. With one set, taps
    // lead from record 4 to 5 and 6, and the third tap finds that record 7 is no tap record: the
    // layer goes and the listener is called, once for the whole request.
    runner().createGuide(
        {.guideType = guide::kNoviceGuide, .stepName = "stage", .step = 4, .listener = [&] { ++heard; }});
    frames(1);
    ASSERT_EQ(shownIndex(), 4);
    tap({375, 900});
    EXPECT_EQ(shownIndex(), 5);
    tap({375, 900});
    EXPECT_EQ(shownIndex(), 6);
    EXPECT_EQ(heard, 0);
    tap({375, 900});
    EXPECT_FALSE(root().guideGroup) << "record 7 is not a tap record: the request ends";
    EXPECT_FALSE(root().isGuiding);
    EXPECT_EQ(heard, 1);
    ASSERT_FALSE(sounds.empty());
    EXPECT_EQ(sounds.back(), "button");
}

TEST_F(GuideTest, AnOtherChainEndsByItsOverRecordWithoutItsListener) {
    login("over-0");
    int heard = 0;
    runner().createGuide(
        {.guideType = guide::kOtherGuide, .stepName = "mainTaskGovernmentGuide", .step = 1, .listener = [&] {
             ++heard;
         }});
    frames(1);
    tap({100, 100});
    EXPECT_FALSE(root().guideGroup);
    EXPECT_EQ(heard, 1) << "one tap: record 2 is not a tap record";

    // Starts straight at the over record 3, so the guide ends without a tap. The counter still
    // holds the 1 from the first request, and a second call would show as 2.
    runner().createGuide(
        {.guideType = guide::kOtherGuide, .stepName = "mainTaskFirstGuid", .step = 3, .listener = [&] { ++heard; }});
    frames(1);
    EXPECT_FALSE(root().guideGroup);
    EXPECT_FALSE(root().isGuiding);
    EXPECT_EQ(heard, 1) << "an over record ends the guide without the listener";
}

TEST_F(GuideTest, AContinuedTapRecordWithoutListenerShowsTheNextRecord) {
    login("collectGuide-1");
    // The counterpart of a request with a listener: here the tap goes on to record 3, which waits
    // for its own save like a record that was asked for.
    ask("collectGuide", 2);
    ASSERT_EQ(shownIndex(), 2);
    tap({375, 300});
    EXPECT_EQ(lastSave(), "collectGuide-3");
    answerSave();
    EXPECT_EQ(shownIndex(), 3);
}

TEST_F(GuideTest, MirroredScreensTakeTheHoleAtItsMirroredPlace) {
    // This starts a new client, so prepare() has to run again before the login, and the control
    // must be created after it to land in the new lower group.
    startNet("ar");
    prepare();
    login("collectGuide-1");
    // The screen is 750 wide, and the mirrored value 345 counts from the other side: 750 - 345 =
    // 405. A tap at 405 reaches the control only if drawing and hit test both mirror the hole.
    const int residence = pressesAt({750 - 345, 380}, {100, 100});
    ask("collectGuide", 1);
    ASSERT_EQ(shownIndex(), 1);
    tap({750 - 345, 380});
    EXPECT_EQ(touches(residence), 1) << "the record's 345 shows at 405";
}

TEST_F(GuideTest, AnUndarkenedRecordStillSwallowsTouchesOutsideItsHole) {
    login("minister-7");
    const int elsewhere = pressesAt({375, 300}, {100, 100});
    ask("minister", 8);
    answerSave();
    ASSERT_EQ(shownIndex(), 8);
    tap({375, 300});
    EXPECT_EQ(touches(elsewhere), 0);
}

TEST_F(GuideTest, AMissingRecordEndsTheGuideAndTheMinisterPastTheEndShowsItsLast) {
    login("minister-8");
    // The chain has 9 records. A request for 10 falls back to record 9 and saves the successor
    // "stage2-0", while 11 finds nothing and ends the guide, as an unknown chain does.
    ask("minister", 10);
    EXPECT_EQ(lastSave(), "stage2-0") << "the resumed minister detail asks for the record after the last";
    answerSave();
    EXPECT_EQ(shownIndex(), 9);
    ask("minister", 11);
    EXPECT_FALSE(root().guideGroup);
    EXPECT_FALSE(root().isGuiding);
    ask("noSuchChain", 1, guide::kOtherGuide);
    EXPECT_FALSE(root().guideGroup);
    EXPECT_FALSE(root().isGuiding);
}

TEST_F(GuideTest, AnEndRecordOfAChainWithoutSuccessorLeavesNoDarkScreen) {
    login("over-0");
    ask("crossWarWatch", 2, guide::kOtherGuide);
    EXPECT_FALSE(root().guideGroup);
    EXPECT_FALSE(root().isGuiding);
}

TEST_F(GuideTest, ALateSaveDrawsNothingIntoANewerRequestsLayer) {
    login("collectGuide-2");
    ask("collectGuide", 3);
    ASSERT_EQ(lastSave(), "collectGuide-3");
    // Remembers which request is the old save, so that exactly this one can be answered after a
    // newer guide has taken over the layer.
    const auto pending = http.sent.size() - 1;
    // The chain comes with the request in `config` instead of from the table. Its record is drawn
    // without an answer from the server, so it is on screen while the old save still waits.
    runner().createGuide(
        {.guideType = guide::kOtherGuide,
         .stepName = "x",
         .step = 1,
         .config = guide::GuideChain{guide::GuideStep{.rect = std::vector<double>{100, 100, 50, 50}}}});
    frames(1);
    ASSERT_EQ(shownIndex(), 1);
    const auto children = root().guideGroup->numChildren();
    http.answer(pending, session::test::NetFixture::ok({}));
    frames(2);
    // The late answer must find that its request is no longer the current one. Without that check
    // the old record would be added to the new layer, and the number of children would grow.
    EXPECT_EQ(root().guideGroup->numChildren(), children) << "the old record stays undrawn";
    EXPECT_EQ(root().guideGroup->state<guide::GuideLayerState>().request->stepName, "x");
}

TEST_F(GuideTest, TheLayerSampleLeavesNothingBehind) {
    login("over-0");
    const auto* chain = client->mod<guide::GuideTable>().chain(guide::kNoviceGuide, "collectGuide");
    for (const auto& record : *chain) {
        auto group = platform::create<platform::Group>(platform.stage());
        // Draws each record straight onto a group, without the runner, so no save or dialogue is
        // involved. The callback is empty too, and nothing is tapped.
        guide::drawStep(*group, record, {});
        frames(2);
        group.remove();
    }
    frames(2);
    // Removing the group has to end the transitions its step started; one that survived would go
    // on running for an object that is no longer on screen.
    EXPECT_EQ(platform.scheduler().liveTransitions(), 0u);
}

}  // namespace
}  // namespace ost::gameUI::test
