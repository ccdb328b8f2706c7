#pragma once
// Editable text: the single-line text field and the multi-line text box.
//
// A field shows its text (or dots when secure, or the placeholder while empty) inside its box, clipped to it, with a
// caret while it holds the keyboard focus. The focus is given by a tap on the field or by `takeFocus`, and dropped
// by `dropFocus`, by focusing another field, or through the stage's TextInputRouter. Typed text, the input method's
// composition, backspace, delete, the arrows, home, end, paste and enter arrive through the router.
//
// A listener hears the four input phases: "began" when the field gets the focus, "editing" after every change made
// by the user (with the old and new text, where the change starts, what was added and how much was deleted),
// "submitted" when enter is pressed in a single-line field (the focus stays), and "ended" when the focus goes.
// `setText` from code changes the text without an event. A removed field hears nothing more.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "base/listeners.hpp"
#include "platform/display/object.hpp"
#include "platform/text/text_image.hpp"
#include "platform/text/text_input.hpp"

namespace ost::platform {

enum class InputPhase { Began, Editing, Submitted, Ended };
/// "began", "editing", "submitted", "ended".
std::string_view phaseName(InputPhase phase);

/// What the keyboard offers. `Number` accepts the digits 0 to 9 only; `Email` behaves as `Default` on the desktop.
enum class InputType { Default, Number, Email };
/// "number" and "email" give those types; any other name the default.
InputType inputTypeFromName(std::string_view name);

struct TextInputEvent {
    InputPhase phase = InputPhase::Began;
    std::string text;           ///< the field's text after the event
    std::string oldText;        ///< "editing": the text before the change
    std::string newCharacters;  ///< "editing": what was added
    int startPosition = 1;      ///< "editing": the 1-based character position where the change starts
    int numDeleted = 0;         ///< "editing": how many characters were removed
    Object* target = nullptr;   ///< the field; valid during the call only
};

struct TextFieldOptions {
    double width = 200;
    double height = 40;
    std::string text;
    std::string placeholder;
    Font font;
    double size = 28;
    Color textColor{0, 0, 0, 1};
    Color placeholderColor{0.5f, 0.5f, 0.5f, 1};
    TextAlign align = TextAlign::Left;
    bool secure = false;  ///< shows one dot per character
    InputType inputType = InputType::Default;
    int maxLength = 0;     ///< in characters; 0 without limit
    bool editable = true;  ///< false: shows (and, in a box, scrolls) its text but takes no focus or input
};

class TextField : public Object, public TextInputTarget {
public:
    explicit TextField(Stage& stage) : TextField(stage, TextFieldOptions{}) {}
    TextField(Stage& stage, TextFieldOptions options);

    const std::string& text() const { return text_; }
    /// Replaces the text (no event); the caret goes to its end. A single-line field drops line breaks.
    void setText(std::string text);
    const std::string& placeholder() const { return options_.placeholder; }
    void setPlaceholder(std::string text) { options_.placeholder = std::move(text); }
    bool isSecure() const { return options_.secure; }
    void setSecure(bool secure) { options_.secure = secure; }
    InputType inputType() const { return options_.inputType; }
    void setInputType(InputType type) { options_.inputType = type; }
    int maxLength() const { return options_.maxLength; }
    void setMaxLength(int length) { options_.maxLength = std::max(0, length); }
    void setTextColor(Color c) { options_.textColor = c; }
    void setFont(Font font, double size);
    void setAlign(TextAlign align) { options_.align = align; }
    bool isMultiline() const { return multiline_; }
    bool isEditable() const { return options_.editable; }
    /// Making a field read-only drops its focus.
    void setEditable(bool editable);

    /// The caret, as a 0-based character index into the text.
    int caret() const { return caret_; }
    /// What the field shows: the text, dots when secure, with the input method's composition at the caret.
    std::string displayText() const;

    /// Takes the stage's keyboard focus ("began"); nothing when it has it already.
    /// Gives an unfocused field the focus with the caret at the end of its text, as a tap on it does; a focused
    /// field keeps its caret.
    void startTyping();
    void takeFocus();
    /// Gives the focus up ("ended") when it has it.
    void dropFocus();
    bool hasFocus() const;

    /// The input phases; the listener ends with `owner`.
    Token addInputListener(std::function<void(const TextInputEvent&)> fn, Owner owner);
    void removeInputListener(Token token) { listeners_.remove(token); }

    // TextInputTarget, called by the router.
    void inputBegan() override;
    void inputEnded() override;
    void insertText(std::string_view utf8) override;
    void composeText(std::string_view utf8, int cursor) override;
    bool inputKey(TextKey key) override;
    Rect inputRect() const override { return contentBounds(); }

protected:
    TextField(Stage& stage, TextFieldOptions options, bool multiline);
    void drawSelf(DrawContext& ctx, const Affine& toContent) const override;

private:
    std::string accepted(std::string_view utf8) const;
    bool dragScroll(const TouchEvent& e);
    std::string shownText() const;
    void placeCaret(Vec2 local);
    void moveCaretLine(int direction);
    void replaceRange(int from, int count, std::string_view added);
    int neighbourStop(int from, int step) const;
    bool backspaceTakesOneCharacter() const;
    void emit(InputPhase phase);
    TextStyle displayStyle(std::string text) const;
    Vec2 textOrigin(const Rect& box, const Size& textBox, const Rect& caret) const;
    void drawBar(DrawContext& ctx, const Affine& toContent, Vec2 origin, const Rect& r) const;
    void drawCompositionUnderline(DrawContext& ctx, const Affine& toContent, Vec2 origin, const TextStyle& style,
                                  std::size_t startByte) const;

    TextFieldOptions options_;
    bool multiline_ = false;
    std::string text_;
    int caret_ = 0;
    std::string composition_;
    int compositionCursor_ = 0;
    std::optional<bool> focusedAtPress_;  ///< whether the field had the focus when the last press on it began
    ListenerList<const TextInputEvent&> listeners_;
    // What was last drawn; drawing lays out and scrolls, so these follow the text as it is drawn.
    mutable TextImage image_;
    mutable TextImage placeholderImage_;
    mutable Vec2 scroll_;
    mutable std::optional<Vec2> drawnOrigin_;  // the shown text's top-left corner at the last draw
    mutable bool followCaret_ = false;         // scroll the caret into view at the next draw
    double dragStartScroll_ = 0;
};

/// The multi-line text box: wraps at its width, scrolls to keep the caret in view or under a dragging finger, and
/// takes enter as a line break.
class TextBox : public TextField {
public:
    explicit TextBox(Stage& stage) : TextBox(stage, TextFieldOptions{}) {}
    TextBox(Stage& stage, TextFieldOptions options) : TextField(stage, std::move(options), true) {}
};

}  // namespace ost::platform
