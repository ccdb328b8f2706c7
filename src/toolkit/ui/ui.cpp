#include "toolkit/ui/ui.hpp"

#include <stdexcept>

#include "frame/utils/languageUtils.hpp"

namespace ost::toolkit {

Ui::Ui(frame::Client& client, UiServices services) : client_(client), services_(std::move(services)) {}

platform::Ref<platform::Group> Ui::root() const {
    if (services_.root) return services_.root;
    return platform::Ref<platform::Group>(services_.stage.rootPtr());
}

std::string Ui::langCode() const {
    if (services_.texts && !services_.texts->langCode().empty()) return services_.texts->langCode();
    return client_.settings().language;
}

bool Ui::isReverse() const { return langCode() == "ar"; }

bool Ui::perCharacter() const { return frame::languageUtils::isCutDealWithZh(langCode()); }

std::string Ui::langFile(std::string_view key) const {
    if (!services_.texts) return std::string(key);
    return std::string(services_.texts->langFile(key));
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
