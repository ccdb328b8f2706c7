// Role creation: the random start, the row of heads and the slide between portraits.
#include <gtest/gtest.h>

#include "frame/utils/stringUtils.hpp"
#include "loginFixture.hpp"
#include "platform/display/screen.hpp"
#include "platform/text/text_input.hpp"
#include "scene/login/createRoleDialog.hpp"
#include "support/sample_screen.hpp"
#include "toolkit/widgets/InputBox.hpp"

namespace ost::scene::test {
namespace {

struct CreateRoleDialogTest : LoginScreensFixture {
    CreateRoleDialogTest() { openDialog(); }
    /// Drawing every frame on `screen`.
    explicit CreateRoleDialogTest(std::unique_ptr<platform::Screen> screen)
        : LoginScreensFixture(resources(), std::move(screen)) {
        openDialog();
    }
    void openDialog() {
        platform.scenes().define<CreateRoleDialog>(CreateRoleDialog::kName);
        EXPECT_TRUE(platform.scenes().gotoScene(CreateRoleDialog::kName,
                                                {.params = session::SceneRequest{.isFirstCreateRole = true}}));
        frames(2);
    }
    CreateRoleDialog& dialog() {
        return *dynamic_cast<CreateRoleDialog*>(platform.scenes().scene(CreateRoleDialog::kName));
    }
    std::vector<int> visibleFigures() {
        std::vector<int> shown;
        for (int n = 1; n <= CreateRoleDialog::kPortraits; ++n)
            if (dialog().figure(n) && dialog().figure(n)->isVisible) shown.push_back(n);
        return shown;
    }
    int lit() {
        int found = 0;
        for (int n = 1; n <= CreateRoleDialog::kPortraits; ++n)
            if (dialog().highlight(n)->isVisible) found = found ? -1 : n;
        return found;
    }
};

TEST_F(CreateRoleDialogTest, StartsOnOneRandomPortraitWithAName) {
    auto& d = dialog();
    EXPECT_TRUE(d.params().isFirstCreateRole);
    ASSERT_GE(d.chosen(), 1);
    ASSERT_LE(d.chosen(), CreateRoleDialog::kPortraits);
    EXPECT_EQ(visibleFigures(), std::vector<int>{d.chosen()});
    EXPECT_EQ(lit(), d.chosen());
    EXPECT_FALSE(d.nameText().empty());
    const auto before = d.nameText();
    for (int i = 0; i < 5 && d.nameText() == before; ++i) d.rerollName();
    EXPECT_NE(d.nameText(), before);
}

TEST_F(CreateRoleDialogTest, ChoosingSlidesThePortraitsAndIgnoresTouchesMeanwhile) {
    auto& d = dialog();
    const int first = d.chosen();
    d.choose(first);
    EXPECT_FALSE(d.sliding()) << "the chosen head moves nothing";
    EXPECT_EQ(lit(), first);

    const int next = first == 5 ? 1 : first + 1, third = next == 5 ? 1 : next + 1;
    d.choose(next);
    EXPECT_TRUE(d.sliding());
    EXPECT_EQ(lit(), next);
    d.choose(third);  // swallowed by the layer while the slide runs
    EXPECT_EQ(lit(), next);
    ms(300);
    EXPECT_FALSE(d.sliding());
    EXPECT_EQ(d.chosen(), next);
    EXPECT_EQ(visibleFigures(), std::vector<int>{next});
    EXPECT_NEAR(d.figure(next)->x, client->layout().HALF_W, 0.5);
}

const toolkit::myWidget::InputBox* findInputBox(const platform::Object& root) {
    if (const auto* box = dynamic_cast<const toolkit::myWidget::InputBox*>(&root)) return box;
    if (const auto* g = dynamic_cast<const platform::Group*>(&root))
        for (const auto& c : g->children())
            if (const auto* found = findInputBox(*c)) return found;
    return nullptr;
}

/// A desktop's text input: typing opens no keyboard over the screen.
class DesktopKeys : public platform::TextInputHost {
public:
    void start(const Rect&) override {}
    void stop() override {}
    std::string clipboardText() override { return {}; }
};

// On a desktop's keys, taps the middle of the name field so that typing starts; the name's box, or null when the
// field is missing or took no focus.
const toolkit::myWidget::InputBox* startTypingTheName(CreateRoleDialogTest& t) {
    platform::textInput(t.platform.stage()).setHost(std::make_shared<DesktopKeys>());
    const auto* box = findInputBox(t.platform.stage().root());
    if (!box || !box->inputField) return nullptr;
    const Rect field = box->inputField->contentBounds();
    t.tap({(field.xMin + field.xMax) / 2, (field.yMin + field.yMax) / 2});
    t.ms(300);
    return box->inputField->hasFocus() ? box : nullptr;
}

// On a desktop the name is typed where the field stands: a tap on it lifted the field over the ruler's chest for a
// keyboard that never opened, and left its place in the panel empty.
TEST_F(CreateRoleDialogTest, TypingTheNameLeavesTheFieldInItsPlaceClearOfTheFigure) {
    platform::textInput(platform.stage()).setHost(std::make_shared<DesktopKeys>());
    const auto* box = findInputBox(platform.stage().root());
    ASSERT_TRUE(box && box->inputField);
    const Rect before = box->inputField->contentBounds();
    tap({(before.xMin + before.xMax) / 2, (before.yMin + before.yMax) / 2});
    ms(300);
    ASSERT_TRUE(box->inputField->hasFocus());
    const Rect field = box->inputField->contentBounds();
    EXPECT_DOUBLE_EQ(field.yMin, before.yMin) << "the field moved for a keyboard that does not open";
    const Rect figure = dialog().figure(dialog().chosen())->contentBounds();
    EXPECT_GE(field.yMin, figure.yMax) << "the field stands over the figure";
    const Rect frame = box->inputField->parent()->children().front()->contentBounds();
    EXPECT_TRUE(frame.yMin <= field.yMin && frame.yMax >= field.yMax) << "the field left its frame behind";
}

// While the name is typed, a nearly clear layer at the back of the name box, which stands over the row of heads,
// catches the tap that ends the typing: that tap only puts the keyboard away, and the next one chooses a head.
TEST_F(CreateRoleDialogTest, TheTapThatEndsTypingOnlyPutsTheKeyboardAway) {
    const auto* box = startTypingTheName(*this);
    ASSERT_TRUE(box) << "the tap on the field starts typing";
    const int first = dialog().chosen(), other = first == 5 ? 1 : first + 1;
    const Rect head = dialog().highlight(other)->contentBounds();
    const Vec2 onHead{(head.xMin + head.xMax) / 2, (head.yMin + head.yMax) / 2};
    tap(onHead);
    ms(300);
    EXPECT_FALSE(box->inputField->hasFocus()) << "the tap ends the typing";
    EXPECT_EQ(dialog().chosen(), first) << "the tap that ends the typing also chose a head";
    ms(600);
    tap(onHead);
    ms(300);
    EXPECT_EQ(dialog().chosen(), other) << "the next tap chooses the head";
}

// A name is typed key by key into the field: past the longest name that the constants allow (12) the field takes
// no more, and each refused key says why in the player's words, so that the refusal is never silent.
TEST_F(CreateRoleDialogTest, TheTypedNameStopsAtTheLongestAllowedAndSaysWhy) {
    // The field counts a Chinese character as two (twelve hold six of them), and its message says so in every
    // language: "at most 12 characters" alone read as false to a player whose field stopped at six.
    struct Case {
        const char* lang;
        std::string typed, kept, message;
    };
    const Case cases[] = {
        {"en", "Marcus Valealmer", "Marcus Valea",
         "The name can be at most 12 characters long (a Chinese character counts as two)"},
        {"en", "李明远天下太平国泰民安", "李明远天下太",
         "The name can be at most 12 characters long (a Chinese character counts as two)"},
        {"zh-cn", "李明远天下太平国泰民安", "李明远天下太", "名字最长12个字符（一个汉字算两个字符）"},
        {"zh-cn", "Marcus Valealmer", "Marcus Valea", "名字最长12个字符（一个汉字算两个字符）"},
        {"ar", "李明远天下太平国泰民安", "李明远天下太",
         "يمكن أن يتكون الاسم من 12 حرفًا على الأكثر (يُحسب الحرف الصيني حرفين)"},
        {"ar", "محمدعبدالرحمنالعلي", "محمدعبدالرحم",
         "يمكن أن يتكون الاسم من 12 حرفًا على الأكثر (يُحسب الحرف الصيني حرفين)"},
    };
    std::vector<std::string> prompts;
    client->hooks().common.prompt = [&](std::string_view t) { prompts.emplace_back(t); };
    ASSERT_TRUE(startTypingTheName(*this)) << "the tap on the field starts typing";
    auto& keys = platform::textInput(platform.stage());
    for (const auto& c : cases) {
        client->dictionaries().load(resources(), c.lang);
        prompts.clear();
        keys.onKey(platform::TextKey::End);
        for (int i = 0; i < 40; ++i) keys.onKey(platform::TextKey::Backspace);
        EXPECT_EQ(dialog().nameText(), "") << c.lang;
        for (const auto& ch : frame::stringUtils::ustring(c.typed)) keys.onTextInput(ch);
        ms(100);
        EXPECT_EQ(dialog().nameText(), c.kept) << c.lang << ": the field took a name longer than the check allows";
        ASSERT_FALSE(prompts.empty()) << c.lang << ": a refused key shows the message";
        EXPECT_EQ(prompts.front(), c.message) << c.lang;
    }
    client->dictionaries().load(resources(), "en");
    prompts.clear();
    keys.onKey(platform::TextKey::End);
    for (int i = 0; i < 40; ++i) keys.onKey(platform::TextKey::Backspace);
    for (const char ch : std::string("Marcus Valealmer")) keys.onTextInput(std::string(1, ch));
    ms(100);
    ASSERT_EQ(prompts.size(), 4u) << "each refused key shows the message";
    keys.onKey(platform::TextKey::Backspace);
    keys.onTextInput("r");
    EXPECT_EQ(dialog().nameText(), "Marcus Valer") << "a name within the length is typed as it comes";
    EXPECT_EQ(prompts.size(), 4u);
}

/// Role creation drawn on an offscreen window, so that a tap finds the text where it was drawn.
struct DrawnCreateRoleTest : CreateRoleDialogTest {
    DrawnCreateRoleTest() : CreateRoleDialogTest(ost::test::sampleScreen(resources())) {}
};

// The tap that starts typing the name leaves the caret after the name, whether it lands on the field's text (where a
// press also begins on the wider tap area beneath) or beside it on that area, so that Backspace takes the name back
// from its end; a later tap on the text moves the caret there.
TEST_F(DrawnCreateRoleTest, TheTapThatStartsTypingLeavesTheCaretAfterTheName) {
    platform::textInput(platform.stage()).setHost(std::make_shared<DesktopKeys>());
    const auto* box = findInputBox(platform.stage().root());
    ASSERT_TRUE(box && box->inputField);
    const Rect field = box->inputField->contentBounds();
    const double midX = (field.xMin + field.xMax) / 2, midY = (field.yMin + field.yMax) / 2;
    struct Case {
        const char* where;
        Vec2 at;
    };
    const Case cases[] = {{"on the middle of the name", {midX, midY}},
                          {"at the field's left end", {field.xMin + 8, midY}},
                          {"on the wider area above the field", {midX, field.yMin - 10}}};
    auto& keys = platform::textInput(platform.stage());
    for (const auto& c : cases) {
        dialog().setNameText("Bernard Dean");
        frames(2);
        tap(c.at);
        ms(100);
        ASSERT_TRUE(box->inputField->hasFocus()) << c.where;
        EXPECT_EQ(box->inputField->caret(), 12) << c.where;
        keys.onKey(platform::TextKey::Backspace);
        EXPECT_EQ(dialog().nameText(), "Bernard Dea") << c.where;
        box->inputField->dropFocus();
        ms(600);
    }
    dialog().setNameText("Bernard Dean");
    tap({midX, midY});
    ms(100);
    frames(2);
    tap({field.xMin + 8, midY});
    ms(100);
    EXPECT_LT(box->inputField->caret(), 12) << "a tap while typing puts the caret where it lands";
}

}  // namespace
}  // namespace ost::scene::test
