#pragma once
// A sample of each SDK view: a name and a function that opens the view with believable data, so that every view can
// be looked at (and rendered) on its own. The kit's facade must be attached and started.

#include <functional>
#include <string>
#include <vector>

namespace ost::sdks {

class SdkViewKit;

struct ViewSample {
    std::string name;
    std::function<void(SdkViewKit&)> open;
};

/// Every view's sample, in one list.
const std::vector<ViewSample>& sdkViewSamples();

}  // namespace ost::sdks
