#pragma once
// Keyboard text input: which object holds the keyboard focus, and the route from the event pump to it.
//
// The loop hands every SDL event to `onSdlEvent` before its own handling and skips the ones it used: committed text
// (SDL_TEXTINPUT), the input method's composition (SDL_TEXTEDITING) and the editing keys go to the focused target,
// and nothing is used while no target holds the focus (Escape is never used: it stays the back key). Giving the
// focus starts the system's text input (and the input method) and dropping it stops it. A target that is removed
// while it holds the focus loses it silently.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/geometry.hpp"

union SDL_Event;

namespace ost::platform {

class Object;
class Stage;

/// The editing keys a text target understands. `Paste` is Ctrl+V (or Cmd+V, or Shift+Insert).
enum class TextKey { Backspace, Delete, Enter, Left, Right, Up, Down, Home, End, Paste };

/// The editing key of an SDL key press (`SDL_Keycode`, `SDL_Keymod`), if it is one.
std::optional<TextKey> textKeyFromSdl(int keycode, unsigned modifiers);

/// What a focusable object does with input. Implemented by text fields.
class TextInputTarget {
public:
    virtual ~TextInputTarget() = default;
    virtual void inputBegan() = 0;
    virtual void inputEnded() = 0;
    virtual void insertText(std::string_view utf8) = 0;
    /// The input method's uncommitted text, with its cursor in characters; empty when composition ends.
    virtual void composeText(std::string_view utf8, int cursor) = 0;
    /// True when the key was used.
    virtual bool inputKey(TextKey key) = 0;
    /// Where the text is edited, in content coordinates (the input method places its window beside it).
    virtual Rect inputRect() const = 0;
};

/// The system side of text input; the default speaks to SDL, tests put in their own.
class TextInputHost {
public:
    virtual ~TextInputHost() = default;
    virtual void start(const Rect& contentRect) = 0;
    virtual void stop() = 0;
    virtual std::string clipboardText() = 0;
    /// True where typing opens a keyboard over the screen (a phone's); a desktop's own keyboard covers nothing.
    virtual bool coversScreen() const { return false; }
};

/// SDL_StartTextInput, SDL_SetTextInputRect, SDL_StopTextInput and SDL_GetClipboardText.
class SdlTextInputHost : public TextInputHost {
public:
    /// Maps content coordinates to window coordinates for the input method's rectangle (identity until set).
    std::function<Rect(const Rect&)> contentToWindow;
    void start(const Rect& contentRect) override;
    void stop() override;
    std::string clipboardText() override;
    bool coversScreen() const override;
};

class TextInputRouter {
public:
    TextInputRouter();

    /// Gives the keyboard focus to `target` (an object that is a TextInputTarget), or drops it with null. The old
    /// holder hears "ended" first, then the new one "began". Giving it to the holder again does nothing.
    void setFocus(const std::shared_ptr<Object>& target);
    void clearFocus() { setFocus(nullptr); }
    /// The object holding the focus, or null.
    Object* focus() const;
    /// Drops the focus without telling the holder, when `target` holds it (used when it is removed).
    void forget(const Object* target);

    /// Routes one SDL event: committed text, the input method's composition and the editing keys go to the focused
    /// target. True when the event was used (nothing is used while no target holds the focus).
    bool onSdlEvent(const SDL_Event& event);

    void onTextInput(std::string_view utf8);
    void onTextEditing(std::string_view utf8, int cursor);
    /// True when the focused target used the key (the loop then gives it to nobody else).
    bool onKey(TextKey key);

    void setHost(std::shared_ptr<TextInputHost> host) { host_ = std::move(host); }
    TextInputHost& host() { return *host_; }
    /// Whether a keyboard opened for typing covers part of the screen, so that a field may have to make way for it.
    bool keyboardCoversScreen() const { return host_ && host_->coversScreen(); }

private:
    TextInputTarget* target() const;

    std::weak_ptr<Object> focus_;
    std::shared_ptr<TextInputHost> host_;
};

/// The stage's router, made on first use and destroyed with the stage.
TextInputRouter& textInput(Stage& stage);

}  // namespace ost::platform
