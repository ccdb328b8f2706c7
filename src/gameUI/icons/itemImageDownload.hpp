#pragma once
// The downloads of universal item pictures: one download per item at a time, whose end every icon waiting for that
// item hears. A session's downloads end with it.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "frame/module.hpp"
#include "platform/display/object.hpp"

namespace ost::gameUI::gameUi {

class ItemIcon;

class UniversalPictures : public frame::Module {
public:
    static constexpr std::string_view kFolder = "universalItems";
    /// "universalItems/<id>.png", in the documents folder.
    static std::string fileName(std::int64_t itemId);

    /// Fetches the picture of `itemId` unless a download of it is under way; `icon` hears the end either way.
    void fetch(std::int64_t itemId, const platform::Ref<ItemIcon>& icon);
    /// Downloads under way.
    std::size_t pending() const { return waiting_.size(); }

private:
    void finish(std::int64_t itemId, bool ok);
    std::map<std::int64_t, std::vector<platform::Ref<ItemIcon>>> waiting_;
};

}  // namespace ost::gameUI::gameUi
