/*
 * Plays the current section's dialogue while its play flag is still 0, and chains the record as
 * seen and the caller's continuation behind its end.
 */
#include "gameUI/story/sectionInterlude.hpp"

#include "frame/client.hpp"
#include "gameUI/story/story.hpp"
#include "modules/campaign/stageMod.hpp"
#include "toolkit/ui/ui.hpp"

namespace ost::gameUI::story {

platform::Ref<StoryLayer> playSectionInterlude(Callback<> goOn) {
    auto& stage = toolkit::ui().client().mod<modules::StageMod>();
    if (stage.getStageData().PlayAnimation != 0) {
        goOn();
        return {};
    }
    const bool empty =
        story().new_({.dialogConfig = std::string(kSectionInterlude),
                      .configNum = stage.getConfigNum(),
                      .listener = {[&stage, goOn = std::move(goOn)] { stage.action10204(goOn); }, stage.owner()}});
    // When new_() reports an empty entry it leaves story().layer() untouched, so that could still
    // be an unrelated dialogue.
    return empty ? platform::Ref<StoryLayer>{} : story().layer();
}

}  // namespace ost::gameUI::story
