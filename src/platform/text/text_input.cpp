/*
 * Carries SDL's text events and editing keys to the object that holds the keyboard focus. The
 * router keeps that object by weak reference and looks it up anew for each event, so one that has
 * been destroyed or no longer exists on the stage receives nothing. Starting and stopping text
 * input and reading the clipboard go through the replaceable host, which must follow every change
 * of focus.
 */
#include "platform/text/text_input.hpp"

#include <SDL.h>

#include "platform/display/object.hpp"

namespace ost::platform {

std::optional<TextKey> textKeyFromSdl(int keycode, unsigned modifiers) {
    const bool command = (modifiers & (KMOD_CTRL | KMOD_GUI)) != 0;
    switch (keycode) {
        case SDLK_BACKSPACE:
            return TextKey::Backspace;
        case SDLK_DELETE:
            return TextKey::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return TextKey::Enter;
        case SDLK_LEFT:
            return TextKey::Left;
        case SDLK_RIGHT:
            return TextKey::Right;
        case SDLK_UP:
            return TextKey::Up;
        case SDLK_DOWN:
            return TextKey::Down;
        case SDLK_HOME:
            return TextKey::Home;
        case SDLK_END:
            return TextKey::End;
        case SDLK_v:
            // A plain V is not an editing key: its letter arrives separately as SDL_TEXTINPUT.
            return command ? std::optional(TextKey::Paste) : std::nullopt;
        case SDLK_INSERT:
            return (modifiers & KMOD_SHIFT) != 0 ? std::optional(TextKey::Paste) : std::nullopt;
        default:
            return std::nullopt;
    }
}

void SdlTextInputHost::start(const Rect& contentRect) {
    const Rect r = contentToWindow ? contentToWindow(contentRect) : contentRect;
    SDL_Rect rect{int(r.xMin), int(r.yMin), int(r.width()), int(r.height())};
    SDL_SetTextInputRect(&rect);
    SDL_StartTextInput();
}

void SdlTextInputHost::stop() { SDL_StopTextInput(); }

bool SdlTextInputHost::coversScreen() const { return SDL_HasScreenKeyboardSupport() == SDL_TRUE; }

std::string SdlTextInputHost::clipboardText() {
    char* text = SDL_GetClipboardText();
    // SDL hands over an allocated string, so it is copied before being freed; null becomes an
    // empty string.
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

TextInputRouter::TextInputRouter() : host_(std::make_shared<SdlTextInputHost>()) {}

TextInputTarget* TextInputRouter::target() const {
    auto p = focus_.lock();
    // The result does not own the object, as the lock ends with this call. Callers use it at once
    // and do not store it.
    return p && p->exists() ? dynamic_cast<TextInputTarget*>(p.get()) : nullptr;
}

Object* TextInputRouter::focus() const {
    auto p = focus_.lock();
    return p && p->exists() && dynamic_cast<TextInputTarget*>(p.get()) ? p.get() : nullptr;
}

void TextInputRouter::setFocus(const std::shared_ptr<Object>& object) {
    // An object that is gone or takes no text counts as null, so passing one drops the current
    // focus.
    auto* next = object && object->exists() ? dynamic_cast<TextInputTarget*>(object.get()) : nullptr;
    // This strong reference lasts to the end of the call and keeps `previous` valid while its
    // `inputEnded` runs.
    auto old = focus_.lock();
    if (old && old.get() == object.get() && old->exists()) return;
    // Must be read before `focus_` is overwritten, since `target` looks there.
    TextInputTarget* previous = target();
    // The new holder is recorded first, so that a listener of "ended" or "began" that moves the focus again wins.
    focus_ = next ? object : nullptr;
    // Moving from one target to another skips the stop; the host just gets a new `start` with the
    // new rectangle.
    if (!next) host_->stop();
    if (previous) previous->inputEnded();
    // `inputEnded` may have moved the focus or removed the new holder. In that case `next` must
    // not be started, or the host would serve an object without the focus.
    if (next && target() == next) {
        host_->start(next->inputRect());
        next->inputBegan();
    }
}

void TextInputRouter::forget(const Object* object) {
    // The object must still be owned somewhere: an expired reference locks to null and does not
    // match.
    if (focus_.lock().get() != object) return;
    focus_.reset();
    host_->stop();
}

bool TextInputRouter::onSdlEvent(const SDL_Event& event) {
    if (!target()) return false;
    switch (event.type) {
        case SDL_TEXTINPUT:
            onTextInput(event.text.text);
            return true;
        case SDL_TEXTEDITING:
            onTextEditing(event.edit.text, event.edit.start);
            return true;
        case SDL_KEYDOWN: {
            const auto key = textKeyFromSdl(event.key.keysym.sym, event.key.keysym.mod);
            // Unlike text, a key counts as used only if the target accepts it, so a refused one
            // stays available to the loop.
            return key && onKey(*key);
        }
        default:
            return false;
    }
}

void TextInputRouter::onTextInput(std::string_view utf8) {
    if (auto* t = target()) t->insertText(utf8);
}

void TextInputRouter::onTextEditing(std::string_view utf8, int cursor) {
    if (auto* t = target()) t->composeText(utf8, cursor);
}

bool TextInputRouter::onKey(TextKey key) {
    auto* t = target();
    if (!t) return false;
    // Paste is resolved here and reaches the target as inserted text, so `inputKey` does not
    // receive it from the router. It counts as used even when the clipboard is empty.
    if (key == TextKey::Paste) {
        t->insertText(host_->clipboardText());
        return true;
    }
    return t->inputKey(key);
}

TextInputRouter& textInput(Stage& stage) { return stage.root().state<TextInputRouter>(); }

}  // namespace ost::platform
