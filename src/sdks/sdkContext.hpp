#pragma once
// What the facade's modules share besides the core: the archive file, the views and the adapter of this run.

#include "sdks/file/archiveFile.hpp"
#include "sdks/sdkCore.hpp"
#include "sdks/sdkModule/sdkAdapter.hpp"
#include "sdks/views/sdkViews.hpp"

namespace ost::sdks {

struct SdkContext {
    SdkCore& core;
    ArchiveFile& archive;
    SdkViews& views;
    /// The adapter chosen by the facade's last `init`; null before it.
    SdkAdapter* adapter = nullptr;

    /// Runs the adapter's operation when an adapter is chosen and offers it.
    template <class F>
    void withAdapter(std::string_view operation, F&& f) const {
        if (adapter && adapter->has(operation)) f(*adapter);
    }
    std::string text(std::string_view key) const { return core.texts.text(key); }
};

}  // namespace ost::sdks
