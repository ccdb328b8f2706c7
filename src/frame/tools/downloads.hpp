#pragma once
// Downloads of pictures and music into the documents folder, for the session.

#include <string>
#include <utility>

#include "base/callback.hpp"
#include "frame/module.hpp"

namespace ost::frame {

class Downloads : public Module {
public:
    /// Downloads `url` into the documents folder under `fileName` (see ReLib::download): a refused name or a status
    /// other than 2xx calls `onFail` and leaves no file; the finished transfer calls `onDone`.
    void downloadItemPic(std::string url, std::string fileName, Callback<> onFail, Callback<> onDone);
    void downloadMusic(std::string url, std::string fileName, Callback<> onFail, Callback<> onDone) {
        downloadItemPic(std::move(url), std::move(fileName), std::move(onFail), std::move(onDone));
    }
};

}  // namespace ost::frame
