// In Arabic a screen is mirrored as a whole and its texts are turned back, so that each reads as written. Every
// screen of the catalogue is opened in Arabic and every text on show is checked for a mirrored face: one turned once
// too often, or made for a mirrored screen that never mirrored, shows its glyphs reversed.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <sstream>

#include "gameUI/figures/figures.hpp"
#include "offscreenGame.hpp"
#include "platform/text/text.hpp"
#include "visitPlate.hpp"

namespace ost::drive {
namespace {

double shownXScale(const platform::Object& obj) {
    double scale = obj.xScale;
    for (const platform::Group* g = obj.parent(); g; g = g->parent()) scale *= g->xScale;
    return scale;
}

bool shown(const platform::Object& obj) {
    for (const platform::Object* o = &obj; o; o = o->parent())
        if (!o->isVisible || o->alpha < 0.05) return false;
    return true;
}

// A sign alone ("<", "+") may stand mirrored on purpose: a back arrow points the other way from right to left.
bool hasWords(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || std::isalpha(static_cast<unsigned char>(c)) || (c & 0x80);
    });
}

void mirroredTexts(const platform::Object& root, std::vector<std::string>& out) {
    if (!root.isVisible) return;
    if (const auto* t = dynamic_cast<const platform::Text*>(&root))
        if (hasWords(t->text()) && shown(*t) && shownXScale(*t) < 0) out.push_back(t->text());
    if (const auto* g = dynamic_cast<const platform::Group*>(&root))
        for (const auto& c : g->children()) mirroredTexts(*c, out);
}

bool hasArabicLetter(const std::string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        if (lead >= 0xD8 && lead <= 0xDB) return true;  // U+0600 to U+06FF
    }
    return false;
}

// A paragraph of Arabic reads from the right: each of its lines, as laid out and seen, ends at its right edge. A text
// seen turned (the check above) or centred is not judged here.
void leftAlignedParagraphs(const platform::Object& root, std::vector<std::string>& out) {
    if (!root.isVisible) return;
    if (const auto* t = dynamic_cast<const platform::Text*>(&root)) {
        const auto& lines = t->metrics().lines;
        if (lines.size() > 1 && t->align() != platform::TextAlign::Center && hasArabicLetter(t->text()) && shown(*t) &&
            shownXScale(*t) > 0) {
            double right = 0;
            for (const auto& l : lines) right = std::max(right, l.xMax);
            for (const auto& l : lines)
                if (l.width() > 0 && l.xMax < right - 1) {
                    out.push_back(t->text());
                    break;
                }
        }
    }
    if (const auto* g = dynamic_cast<const platform::Group*>(&root))
        for (const auto& c : g->children()) leftAlignedParagraphs(*c, out);
}

struct ArabicScreens : testing::Test, OffscreenGame {
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(open(450, 800, "ar"));
        driver.login();
    }
    void TearDown() override { game.reset(); }

    /// Plays `lines` (script lines) and expects no text on show to be mirrored at its end.
    void expectNothingMirroredAfter(const char* name, const char* lines) {
        ASSERT_NO_FATAL_FAILURE(play(lines)) << name;
        std::vector<std::string> mirrored;
        mirroredTexts(platform->stage().root(), mirrored);
        EXPECT_TRUE(mirrored.empty()) << mirrored.size() << " texts mirrored, the first \""
                                      << (mirrored.empty() ? "" : mirrored.front()) << "\"";
    }
};

TEST_F(ArabicScreens, EveryTextOnEveryScreenReadsAsWritten) {
    const auto names = catalogue.names();
    ASSERT_GT(names.size(), 40u);
    for (const auto& name : names) {
        if (!openEntry(name)) continue;
        std::vector<std::string> mirrored;
        mirroredTexts(platform->stage().root(), mirrored);
        const std::set<std::string> distinct(mirrored.begin(), mirrored.end());
        std::string list;
        for (const auto& t : distinct) list += "\n  \"" + t + "\"";
        EXPECT_TRUE(distinct.empty()) << name << " shows texts mirrored:" << list;
    }
}

TEST_F(ArabicScreens, EveryWrappedParagraphOnEveryScreenAlignsItsLinesRight) {
    const auto names = catalogue.names();
    ASSERT_GT(names.size(), 40u);
    for (const auto& name : names) {
        if (!openEntry(name, 3000)) continue;
        std::vector<std::string> leftAligned;
        leftAlignedParagraphs(platform->stage().root(), leftAligned);
        const std::set<std::string> distinct(leftAligned.begin(), leftAligned.end());
        std::string list;
        for (const auto& t : distinct) list += "\n  \"" + t + "\"";
        EXPECT_TRUE(distinct.empty()) << name << " shows paragraphs with lines at the left:" << list;
    }
}

// The opening story types its lines; a line wrapped in two keeps both at the right of the dialogue box.
struct ArabicStory : testing::Test, OffscreenGame {
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(open(450, 800, "ar")); }
    void TearDown() override { game.reset(); }
};

TEST_F(ArabicStory, TheTypedLinesStandAtTheRightOfTheBox) {
    ASSERT_NO_FATAL_FAILURE(play(R"(login new
until "في ليلة عاصفة مات الإمبراطور العجوز، وأُغلقت أبواب\nالقصر."
wait 2000
)"));
    std::vector<std::string> leftAligned;
    leftAlignedParagraphs(platform->stage().root(), leftAligned);
    EXPECT_TRUE(leftAligned.empty()) << "lines at the left: \"" << (leftAligned.empty() ? "" : leftAligned.front())
                                     << "\"";
}

// A player with the experience for the first promotion, on the court card; then the promotion, up to its new rank.
constexpr const char* kToTheCourtCard = R"(seed role RoleData.Exp 250
login
until "الإعلانات"
back
wait 800
tap 690 110
until "بطاقتي في البلاط"
wait 600
)";
constexpr const char* kPromote = R"(tap 80 984
until "الترقية"
wait 400
tap 375 1127
wait 3000
until "معاون المقاطعة"
)";

// The first promotion brings a new minister and opens the visits. Back on the mirrored map the minister's show comes
// first, alone (the visits' story waited for its end only when the card's close was heard before its board's), then
// the steward's story, then the visits' tutorial, drawn on the map, whose line reads as written, whose plate names
// the visits under the finger, and whose spotlight leads to the visits.
TEST_F(ArabicScreens, TheFirstPromotionShowsTheMinisterThenTheVisitsTutorialReadingAsWritten) {
    ASSERT_NO_FATAL_FAILURE(play(std::string(kToTheCourtCard) + kPromote + R"(back
wait 1000
back
until "فِن رهن أمرك يا مولاي."
absent "ألدو ستونويل"
wait 1000
tap "تخطَّ"
until "رجوع"
wait 800
tap "رجوع"
until "ألدو ستونويل"
wait 1500
tap 375 1200
wait 1500
tap 375 1200
wait 1500
tap 375 1200
wait 1500
tap 375 1200
wait 1500
tap 375 1200
wait 1500
tap 375 1200
wait 1500
tap 375 1200
wait 1500
until "فُتحت الزيارات! انقر هنا لتخرج متنكرًا وتلتقي أهل المدينة وحسناواتها."
wait 800
)"));
    std::vector<std::string> mirrored;
    mirroredTexts(platform->stage().root(), mirrored);
    EXPECT_TRUE(mirrored.empty()) << "mirrored: \"" << (mirrored.empty() ? "" : mirrored.front()) << "\"";
    // The plate that names the visits stands under the finger, over the hole, where the tap below goes.
    EXPECT_NO_FATAL_FAILURE(play("inside \"الزيارات\" 200 800 600 880\n"));
    const auto plate = visitPlateInk(*platform);
    ASSERT_TRUE(plate.found);
    EXPECT_GT(plate.words, 100u);
    EXPECT_EQ(plate.wordsUnderFinger, 0u) << "the finger's hand covers the plate's words";
    EXPECT_NEAR(plate.plate.center().x, plate.hole.center().x, 2) << "the spotlight lies off the plate's middle";
    driver.tap(Vec2{275, 847});
    EXPECT_NO_THROW(driver.until("اخرج متنكرًا"));
}

// The ruler's figures on show, in content coordinates.
void figureBounds(const platform::Object& root, std::vector<Rect>& out) {
    if (!root.isVisible) return;
    if (const auto* f = dynamic_cast<const gameUI::gameUi::RoleFigure*>(&root); f && shown(*f))
        out.push_back(f->contentBounds());
    if (const auto* g = dynamic_cast<const platform::Group*>(&root))
        for (const auto& c : g->children()) figureBounds(*c, out);
}

// A promotion draws the ruler's figure on the court card again, which is mirrored by then: the figure stands at the
// edge where it stood before, on the screen.
TEST_F(ArabicScreens, TheCourtCardKeepsTheRulersFigureInPlaceAfterAPromotion) {
    ASSERT_NO_FATAL_FAILURE(play(kToTheCourtCard));
    std::vector<Rect> before;
    figureBounds(platform->stage().root(), before);
    ASSERT_EQ(before.size(), 1u);
    ASSERT_NO_FATAL_FAILURE(play(kPromote));
    std::vector<Rect> after;
    figureBounds(platform->stage().root(), after);
    // A new rank may dress the ruler anew, so the figure's size may change; the edge it stands at stays.
    const auto inPlace = [&](const Rect& r) {
        return std::abs(r.xMin - before[0].xMin) < 5 && r.xMax <= 750 && r.yMin > 0;
    };
    EXPECT_TRUE(std::any_of(after.begin(), after.end(), inPlace));
    for (const auto& r : after)
        EXPECT_TRUE(r.xMax > 0 && r.xMin < 750) << "a figure off the screen, x " << r.xMin << " to " << r.xMax;
}

// The rank card's settings stand inside the card, which is mirrored already: they read as written, as they do alone.
TEST_F(ArabicScreens, TheSettingsOpenedFromTheRankCardReadAsWritten) {
    expectNothingMirroredAfter("settings", R"(tap 690 110
until "بطاقتي في البلاط"
wait 600
tap "الإعدادات"
until "الموسيقى والمؤثرات"
wait 600
)");
}

// A locked building's dialog stands on the map, which is mirrored already: it reads as written, as it does alone.
TEST_F(ArabicScreens, ALockedBuildingsDialogOnTheMirroredMapReadsAsWritten) {
    expectNothingMirroredAfter("locked", R"(until "التحالف"
wait 600
tap "التحالف"
until "معاينة الميزة"
wait 1500
)");
}

// The ministers list mirrors its content, not itself: its rules, opened by its "?", still read as written, as they do
// from a minister's own page.
TEST_F(ArabicScreens, TheMinistersListsRulesReadAsWritten) {
    expectNothingMirroredAfter("ministers' rules", R"(until "الحملة"
drag 60 400 600 400 300
wait 1500
tap "الوزراء"
until "المستوى"
wait 600
tap 42 83
until "القواعد"
wait 600
)");
}

// Government affairs with every affair settled: the count of restoring items stands beside its icon, mirrored as the
// screen is, and the icon covers none of its letters; the use button beside it still answers.
TEST_F(ArabicScreens, TheHeldCountOfGovernmentAffairsClearsItsIcon) {
    ASSERT_NO_FATAL_FAILURE(play(R"(until "الحملة"
seed role RoleData.GovTimeUTC 0
restart
login
wait 3000
back
wait 800
until "الحملة"
tap "اليومية"
wait 1500
tap 150 1208
until "مولاي، تفضّل بالنظر"
wait 1500
tap "مولاي، تفضّل بالنظر"
until "شؤون الحكم"
wait 800
tap "وافق"
wait 1500
tap "وافق"
wait 1500
tap "وافق"
until "لديك: 0"
wait 1000
)"));
    const platform::Text* held = nullptr;
    const std::function<void(const platform::Object&)> find = [&](const platform::Object& o) {
        if (const auto* t = dynamic_cast<const platform::Text*>(&o); t && t->text() == "لديك: 0" && shown(*t)) held = t;
        if (const auto* g = dynamic_cast<const platform::Group*>(&o))
            for (const auto& c : g->children()) find(*c);
    };
    find(platform->stage().root());
    ASSERT_NE(held, nullptr);
    const Rect text = held->contentBounds();
    constexpr double kGap = 8;
    int icons = 0;
    for (const auto& c : held->parent()->children()) {
        const auto* icon = dynamic_cast<const platform::Image*>(c.get());
        if (!icon || !shown(*icon)) continue;
        const Rect r = icon->contentBounds();
        // The strip under the count holds it whole; an icon beside it stands on the same row.
        const bool holdsIt = r.xMin <= text.xMin && r.xMax >= text.xMax;
        if (holdsIt || r.yMax < text.yMin || r.yMin > text.yMax) continue;
        ++icons;
        // Apart by a clear gap: a letter's stroke runs a little past the text's box.
        const Rect clear{text.xMin - kGap, text.yMin, text.xMax + kGap, text.yMax};
        EXPECT_FALSE(r.intersects(clear))
            << "icon x " << r.xMin << " to " << r.xMax << ", text x " << text.xMin << " to " << text.xMax;
    }
    EXPECT_EQ(icons, 1);
    // With no decree held the use button still answers, as the affairs prescribe: it says where a decree is found.
    ASSERT_NO_FATAL_FAILURE(play(R"(tap "استخدام"
until "غرض مطلوب"
until "قد يوجد في: الإنجازات، فعالية الشحن، حزم الهدايا، المتجر"
)"));
}

}  // namespace
}  // namespace ost::drive
