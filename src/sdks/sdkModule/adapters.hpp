#pragma once
// The adapter of a module name, as the retail id's row names it. A name that no adapter of this build serves gets
// the own-account adapter, as an unlisted retail id does.

#include <memory>
#include <string_view>

#include "sdks/sdkModule/adapterBase.hpp"

namespace ost::sdks {

std::unique_ptr<SdkAdapter> makeAdapter(std::string_view module, AdapterDeps deps);

}  // namespace ost::sdks
