/*
 * Passes a download on to the client's ReLib, handing over the texts and both callbacks by move.
 */
#include "frame/tools/downloads.hpp"

#include "frame/client.hpp"
#include "frame/reLib.hpp"

namespace ost::frame {

void Downloads::downloadItemPic(std::string url, std::string fileName, Callback<> onFail, Callback<> onDone) {
    client().reLib().download(std::move(url), std::move(fileName), std::move(onFail), std::move(onDone));
}

}  // namespace ost::frame
