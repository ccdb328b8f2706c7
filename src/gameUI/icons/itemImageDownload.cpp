/*
 * Lets all icons waiting for one item's picture share a download: the first request under an id
 * starts it, later ones only join the list, and its end clears the list and informs the icons that
 * still exist.
 */
#include "gameUI/icons/itemImageDownload.hpp"

#include <fmt/format.h>

#include "frame/client.hpp"
#include "frame/reLib.hpp"
#include "gameUI/icons/itemImage.hpp"
#include "modules/economy/itemMod.hpp"

namespace ost::gameUI::gameUi {

std::string UniversalPictures::fileName(std::int64_t itemId) { return fmt::format("{}/{}.png", kFolder, itemId); }

void UniversalPictures::fetch(std::int64_t itemId, const platform::Ref<ItemIcon>& icon) {
    auto& waiting = waiting_[itemId];
    waiting.push_back(icon);
    if (waiting.size() > 1) return;
    client().folders().mkdir(kFolder);
    const std::string url =
        mod<modules::ItemMod>().getUniversalItemBaseUrl().value_or("") + fmt::format("props/{}.png", itemId);
    // The failure callback comes first, the success callback second.
    client().reLib().download(url, fileName(itemId), Callback<>([this, itemId] { finish(itemId, false); }, owner()),
                              Callback<>([this, itemId] { finish(itemId, true); }, owner()));
}

void UniversalPictures::finish(std::int64_t itemId, bool ok) {
    // The list is taken out before any icon is told, so a new request made from a callback starts
    // afresh instead of changing the list being walked.
    auto icons = std::move(waiting_[itemId]);
    waiting_.erase(itemId);
    for (auto& icon : icons) {
        if (!icon) continue;  // removed while it waited
        if (ok)
            icon->pictureArrived(fileName(itemId));
        else
            icon->pictureFailed();
    }
}

}  // namespace ost::gameUI::gameUi
