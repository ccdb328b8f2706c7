/*
 * Turns SDL window events into input queued on an Input. Pointer positions are converted to
 * content coordinates at once, with the mapping passed in, while keys and text are stored as whole
 * events and interpreted at delivery. The fingers and the mouse button that are down are
 * remembered here, so a move or release whose press was not seen, or was forgotten by reset(),
 * feeds nothing.
 */
#include "platform/input/sdl_input.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "platform/text/text_input.hpp"

namespace ost::platform {

namespace {

std::string keyName(SDL_Keycode sym) {
    if (sym == SDLK_ESCAPE || sym == SDLK_AC_BACK) return "back";
    std::string name = SDL_GetKeyName(sym);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold in names outside ASCII.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

}  // namespace

bool SdlInput::translate(const SDL_Event& event, const PointerMapping& mapping) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            finger(event, mapping);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            mouse(event, mapping);
            return true;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
        case SDL_TEXTINPUT:
        case SDL_TEXTEDITING:
            keyboard(event);
            return true;
        default:
            return false;
    }
}

void SdlInput::finger(const SDL_Event& event, const PointerMapping& mapping) {
    const auto& f = event.tfinger;
    if (f.touchId == SDL_MOUSE_TOUCHID) return;  // a touch that SDL made up from the mouse: the mouse is finger 0
    // A finger at 0.5 across a window 400 points wide is at 200 points, the unit that toContent
    // expects.
    const Vec2 at = mapping.toContent({f.x * mapping.windowPoints.width, f.y * mapping.windowPoints.height});
    const std::int64_t fingerId = f.fingerId;
    if (event.type == SDL_FINGERDOWN) {
        if (fingers_.contains(fingerId)) return;
        // Ids are not reused while any finger is down: with 1 and 2 down, lifting 1 and pressing
        // again gives 3.
        fingers_[fingerId] = nextFinger_++;
        input_.feedTouch(TouchPhase::Began, fingers_[fingerId], at);
        return;
    }
    auto it = fingers_.find(fingerId);
    if (it == fingers_.end()) return;
    if (event.type == SDL_FINGERMOTION) {
        input_.feedTouch(TouchPhase::Moved, it->second, at);
        return;
    }
    input_.feedTouch(TouchPhase::Ended, it->second, at);
    fingers_.erase(it);
    if (fingers_.empty()) nextFinger_ = 1;  // ids stay small and repeatable from one gesture to the next
}

void SdlInput::mouse(const SDL_Event& event, const PointerMapping& mapping) {
    if (event.type == SDL_MOUSEWHEEL) {
        const auto& w = event.wheel;
        // A flipped direction means that SDL reports both axes reversed, and the factor turns them
        // back. SDL counts x positive to the right but WheelEvent to the left, so only x is
        // negated below. One notch away from the user, preciseY 1, feeds dy 60.
        const double flip = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -1 : 1;
        input_.feedWheel(mapping.toContent({double(w.mouseX), double(w.mouseY)}), -w.preciseX * flip * kWheelStep,
                         w.preciseY * flip * kWheelStep);
        return;
    }
    if (event.type == SDL_MOUSEMOTION) {
        // Mouse events that SDL derives from a touch are dropped, since finger() already feeds
        // that touch; motion without the left button held is dropped too.
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return;
        input_.feedTouch(TouchPhase::Moved, 0, mapping.toContent({double(event.motion.x), double(event.motion.y)}));
        return;
    }
    const auto& b = event.button;
    if (b.which == SDL_TOUCH_MOUSEID || b.button != SDL_BUTTON_LEFT) return;
    const Vec2 at = mapping.toContent({double(b.x), double(b.y)});
    if (event.type == SDL_MOUSEBUTTONDOWN && !mouseDown_) {
        mouseDown_ = true;
        input_.feedTouch(TouchPhase::Began, 0, at);
    } else if (event.type == SDL_MOUSEBUTTONUP && mouseDown_) {
        mouseDown_ = false;
        input_.feedTouch(TouchPhase::Ended, 0, at);
    }
}

// Any type other than SDL_KEYDOWN is read as a release, so callers must pass key events only.
KeyEvent SdlInput::keyEventOf(const SDL_Event& event) {
    const auto& k = event.key;
    KeyEvent e;
    e.keyName = keyName(k.keysym.sym);
    e.phase = event.type == SDL_KEYDOWN ? KeyPhase::Down : KeyPhase::Up;
    e.isRepeat = k.repeat != 0;
    e.isShiftDown = (k.keysym.mod & KMOD_SHIFT) != 0;
    e.isCtrlDown = (k.keysym.mod & KMOD_CTRL) != 0;
    e.isAltDown = (k.keysym.mod & KMOD_ALT) != 0;
    e.isCommandDown = (k.keysym.mod & KMOD_GUI) != 0;
    return e;
}

// The event is captured by value because it is used only when the queue is delivered, after the
// caller's event may be gone. The lambda refers to the Input and not to this object.
void SdlInput::keyboard(const SDL_Event& event) {
    // The text field with the keyboard focus sees keys and text first, in their place among the touches: a tap on a
    // field followed at once by typing reaches that field.
    input_.feedAction([&input = input_, event] {
        if (textInput(input.stage()).onSdlEvent(event)) return;
        // Text events that the field does not take end here; only key events go on to the key
        // listeners.
        if (event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) input.dispatchKey(keyEventOf(event));
    });
}

}  // namespace ost::platform
