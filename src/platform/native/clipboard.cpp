/*
 * Copies text between SDL's clipboard and std::string, going to the clipboard only once SDL's
 * video is initialised.
 */
#include "platform/native/clipboard.hpp"

#include <SDL.h>

namespace ost::platform {

std::string clipboardText() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return {};
    char* text = SDL_GetClipboardText();
    if (text == nullptr) return {};
    std::string result = text;
    // SDL allocated this text, so SDL_free must release it, after the copy.
    SDL_free(text);
    return result;
}

bool setClipboardText(std::string_view text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    const std::string copy(text);  // SDL wants a terminated string
    return SDL_SetClipboardText(copy.c_str()) == 0;
}

}  // namespace ost::platform
