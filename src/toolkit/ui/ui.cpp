/*
 * Answers the widgets' questions about the running client, putting what the launcher placed in
 * `services_` before the client's own defaults: root group, language and texts each follow that
 * order. `ui()` looks the installed `Ui` up on the current client at every call, and text
 * measuring goes through it to reach a stage.
 */
#include "toolkit/ui/ui.hpp"

#include <stdexcept>

#include "frame/tools/reverseUI.hpp"
#include "frame/utils/languageUtils.hpp"

namespace ost::toolkit {

std::vector<std::string_view> missingHooks(const UiHooks& hooks) {
    std::vector<std::string_view> missing;
    if (!hooks.playSound) missing.push_back("playSound");
    if (!hooks.itemCount) missing.push_back("itemCount");
    if (!hooks.lightEffect) missing.push_back("lightEffect");
    return missing;
}

Ui::Ui(frame::Client& client, UiServices services) : client_(client), services_(std::move(services)) {}

platform::Ref<platform::Group> Ui::root() const {
    if (services_.root) return services_.root;
    return platform::Ref<platform::Group>(services_.stage.rootPtr());
}

// Texts whose language code is still empty do not count here, and the client's code stands in for
// them. `isReverse` and `perCharacter` both follow this answer.
std::string Ui::langCode() const {
    if (services_.texts && !services_.texts->langCode().empty()) return services_.texts->langCode();
    return client_.langCode();
}

bool Ui::isReverse() const { return frame::reverseUI::getIsReverse(langCode()); }

bool Ui::perCharacter() const { return frame::languageUtils::isCutDealWithZh(langCode()); }

std::string Ui::langFile(std::string_view key) const {
    // Unlike `langCode`, this uses the texts that were set even when their language code is empty.
    const auto& texts = services_.texts ? *services_.texts : client_.dictionaries();
    return std::string(texts.langFile(key));
}

void Ui::play(std::string_view kind, std::string_view name) const {
    if (hooks_.playSound) hooks_.playSound(kind, name);
}

Ui& ui() {
    auto* client = frame::Client::current();
    Ui* installed = client ? client->provided<Ui>() : nullptr;
    if (!installed) throw std::logic_error("the toolkit is not installed on the current client");
    return *installed;
}

Size measureText(std::string_view text, double size, const platform::Font& font, double wrapWidth) {
    platform::Text probe(
        ui().stage(), platform::TextOptions{.text = std::string(text), .font = font, .size = size, .width = wrapWidth});
    return probe.size();
}

Size measureText(std::string_view text, double size, double wrapWidth) {
    return measureText(text, size, platform::Font{}, wrapWidth);
}

}  // namespace ost::toolkit
