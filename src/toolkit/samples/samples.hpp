#pragma once
// The toolkit's samples for the screen catalogue: each builds one family of widgets, with believable content, into
// a full-screen group.

#include <string>
#include <string_view>
#include <vector>

#include "frame/tools/reverseUI.hpp"
#include "platform/display/object.hpp"

namespace ost::toolkit::samples {

struct Sample {
    std::string_view name;
    void (*build)(platform::Group& screen);
};

/// A sample built by `build` and then mirrored as a whole in right-to-left languages, as the screens that open what it
/// shows mirror themselves.
template <void (*build)(platform::Group&)>
void mirrored(platform::Group& screen) {
    build(screen);
    frame::reverseUI::reverseUI(screen);
}

/// A sample's own words (a name, a line), written in Chinese, English and Arabic, in the game's language: the
/// English for every other language.
std::string say(const char* zh, const char* en, const char* ar);

/// Every sample of the toolkit, in catalogue order.
const std::vector<Sample>& all();

void sampleButtons(platform::Group& screen);
void sampleTexts(platform::Group& screen);
void sampleRichText(platform::Group& screen);
void samplePictures(platform::Group& screen);
void sampleMessages(platform::Group& screen);
void sampleBanner(platform::Group& screen);
void sampleSlider(platform::Group& screen);

}  // namespace ost::toolkit::samples
