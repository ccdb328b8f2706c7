// Text typed as a window gives it: the platform's own mouse clicks, committed text and key presses are put in the
// window's event queue, and the game reads them as it does from a keyboard. A tapped field takes the text and the
// editing keys in English, Chinese and Arabic: the chat's field, whose line is then sent, and role creation's name.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "frame/client.hpp"
#include "offscreenGame.hpp"
#include "platform/controls/text_field.hpp"
#include "platform/text/text_engine.hpp"
#include "platform/text/text_input.hpp"
#include "scene/chatScene/chatDialog.hpp"
#include "session/login/dataMod.hpp"
#include "session/role/roleMod.hpp"
#include "toolkit/widgets/InputBox.hpp"

namespace ost::drive {
namespace {

/// The first input box on show under `root`.
const toolkit::myWidget::InputBox* inputBoxIn(const platform::Object& root) {
    if (!root.isVisible) return nullptr;
    if (const auto* box = dynamic_cast<const toolkit::myWidget::InputBox*>(&root)) return box;
    if (const auto* g = dynamic_cast<const platform::Group*>(&root))
        for (const auto& c : g->children())
            if (const auto* found = inputBoxIn(*c)) return found;
    return nullptr;
}

struct TypedText : testing::TestWithParam<const char*>, OffscreenGame {
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(open(750, 1334, GetParam())); }
    void TearDown() override { game.reset(); }

    /// A word in the test's language, as a keyboard or an input method commits it.
    std::string word() const {
        const std::string lang = GetParam();
        return lang == "zh-cn" ? "你好" : lang == "ar" ? "مرحبا" : "Hello";
    }

    void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }

    /// A left click of the mouse at a point of the content, as the window reports it.
    void click(Vec2 at) {
        const Vec2 w = platform->pointerMapping().toWindow(at);
        for (const auto type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.button.x = int(w.x), e.button.y = int(w.y);
            push(e);
            driver.wait(50);
        }
    }

    void commit(const std::string& text) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::strncpy(e.text.text, text.c_str(), sizeof e.text.text - 1);
        push(e);
    }

    void key(SDL_Keycode code) {
        for (const auto type : {SDL_KEYDOWN, SDL_KEYUP}) {
            SDL_Event e{};
            e.type = type;
            e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
            e.key.keysym.sym = code;
            e.key.keysym.scancode = SDL_GetScancodeFromKey(code);
            push(e);
        }
    }

    /// Clicks the middle of `field` and checks that it took the keyboard focus.
    void clickInto(const platform::TextField& field) {
        const Rect r = field.contentBounds();
        click({(r.xMin + r.xMax) / 2, (r.yMin + r.yMax) / 2});
        driver.wait(300);
        ASSERT_TRUE(field.hasFocus()) << "a click on the field lets the player type";
    }
};

TEST_P(TypedText, TheChatsFieldTakesTypedTextAndSendsIt) {
    // The chat bar is opened by a scripted player's line that it shows.
    ASSERT_NO_FATAL_FAILURE(play(R"(login
seed role RoleData.Lv 5
restart
login
control "{\"op\": \"chatSay\", \"pushed\": true, \"rid\": 880001, \"text\": \"Opening line\"}"
until "Opening line"
back
wait 500
tap "Opening line"
until ")" + tr("ChatScene_ChatDialog_TabText_World") +
                                 "\"\nwait 800\n"));
    const auto* box = inputBoxIn(platform->stage().root());
    ASSERT_TRUE(box && box->inputField) << "the chat shows its field at the chat's rank";
    ASSERT_NO_FATAL_FAILURE(clickInto(*box->inputField));
    commit(word());
    commit("!?");
    driver.wait(100);
    key(SDLK_BACKSPACE);
    driver.wait(100);
    EXPECT_EQ(box->inputField->text(), word() + "!");
    key(SDLK_RETURN);  // ends the editing, as the keyboard's done key does
    driver.wait(500);
    EXPECT_FALSE(box->inputField->hasFocus());
    ASSERT_NO_FATAL_FAILURE(play("tap \"" + tr("ChatScene_ChatDialog_ButtonText_Send") + "\"\nwait 1500\n"));
    auto* dialog = frame::Client::current()->mod<scene::chatScene::ChatHost>().dialog.get();
    ASSERT_TRUE(dialog);
    bool sent = false;
    for (const auto& m : dialog->messages()) sent |= m.Text == word() + "!";
    EXPECT_TRUE(sent) << "the typed line was not sent";
    EXPECT_EQ(box->inputField->text(), "") << "a sent line leaves the field";
}

// Below the chat's rank the field is hidden: a click where it stands says from which rank chat opens, in the
// player's language, and typing reaches no field.
TEST_P(TypedText, BelowTheChatsRankAClickOnTheFieldsFrameSaysWhenChatOpens) {
    ASSERT_NO_FATAL_FAILURE(play(R"(login
seed role RoleData.Lv 2
restart
login
control "{\"op\": \"chatSay\", \"pushed\": true, \"rid\": 880001, \"text\": \"Opening line\"}"
until "Opening line"
back
wait 500
tap "Opening line"
until ")" + tr("ChatScene_ChatDialog_TabText_World") +
                                 "\"\nwait 800\n"));
    EXPECT_FALSE(inputBoxIn(platform->stage().root())) << "no field below the chat's rank";
    click({233, 1274});  // the middle of the field's frame
    driver.wait(200);
    std::string lock = tr("ChatScene_ChatDialog_TipsText_ChatLv");
    lock.replace(
        lock.find("#name#"), 6,
        frame::Client::current()->mod<session::RoleMod>().getOffice(
            frame::Client::current()->mod<session::DataMod>().getEnvCfg<std::int64_t>("AddChatUnlock").value_or(0)));
    bool told = false;
    for (const auto& t : driver.texts()) told |= t.text == lock;
    EXPECT_TRUE(told) << "\"" << lock << "\" is not on show";
    commit(word());
    driver.wait(100);
    EXPECT_FALSE(platform::textInput(platform->stage()).focus());
}

TEST_P(TypedText, RoleCreationsNameTakesTypedTextAndTheEditingKeys) {
    driver.open("scene.login.createRoleDialog");
    driver.wait(1000);
    const auto* box = inputBoxIn(platform->stage().root());
    ASSERT_TRUE(box && box->inputField);
    ASSERT_NO_FATAL_FAILURE(clickInto(*box->inputField));
    key(SDLK_END);
    for (std::size_t i = 0, n = box->inputField->text().size(); i < n; ++i) key(SDLK_BACKSPACE);
    driver.wait(100);
    EXPECT_EQ(box->inputField->text(), "") << "backspace clears the suggested name";
    commit(word());
    key(SDLK_HOME);
    commit("A");
    driver.wait(100);
    EXPECT_EQ(box->inputField->text(), "A" + word()) << "home puts the caret before the name";
    // The field is drawn as it reads, never turned over: the first letter typed stands where its language starts a
    // line, right of the last one in Arabic.
    const platform::TextField& field = *box->inputField;
    EXPECT_GT(field.localToContent({10, 0}).x, field.localToContent({0, 0}).x) << "the field is not mirrored";
    key(SDLK_HOME);
    key(SDLK_DELETE);  // the "A" goes: the word alone
    driver.wait(100);
    auto& engine = platform::textEngine(platform->stage());
    const platform::TextStyle typed{field.text(), {}, 30, 0, platform::TextAlign::Left};
    const double first = engine.caretAt(typed, 0).xMin, last = engine.caretAt(typed, typed.text.size()).xMin;
    if (std::string(GetParam()) == "ar")
        EXPECT_GT(first, last) << "Arabic reads from the right";
    else
        EXPECT_LT(first, last);
}

INSTANTIATE_TEST_SUITE_P(Languages, TypedText, testing::Values("en", "zh-cn", "ar"),
                         [](const testing::TestParamInfo<const char*>& lang) {
                             return std::string(lang.param) == "zh-cn" ? std::string("zh") : std::string(lang.param);
                         });

}  // namespace
}  // namespace ost::drive
