#pragma once
// The prompt dialogues: the rating prompt (entry 5 of "TcOtherInterlude"), the feast invitation (entry 14) and the
// Ramadan invitation (entry 15). Their first line waits for one of two answer buttons, drawn by the operations below
// into the story layer on screen.
//
// What callers rely on:
// - The buttons read the root group's `storyListener`, `nextGuideListener` and `guideGroup` when pressed.
// - The rating answers lead on only from the answer of action 10606; a refused action leaves the prompt as it is.
// - Every answer that ends the dialogue or removes the layer clears `isGuiding`.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "gameUI/story/storyScripts.hpp"

namespace ost::gameUI::story {

/// What the prompts need of the layers above, lent by the launcher with `client.provide`. An empty hook leaves that
/// step out.
struct StoryHooks {
    /// Starts the guide chain `chain` of the other guides at `step`.
    std::function<void(const std::string& chain, std::int64_t step)> createGuide;
    /// Opens an address in the system's browser.
    std::function<void(const std::string& address)> openUrl;
};

/// Installs the answer-button operations on the prompt lines of the loaded "TcOtherInterlude".
void installPromptButtons(std::vector<StoryConfig>& other);

void showPraiseButtons(int step);
void showFeastButtons(int step);
void showRamadanButtons();

}  // namespace ost::gameUI::story
