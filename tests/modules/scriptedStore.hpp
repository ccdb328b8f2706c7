#pragma once
// A store adapter of the SDK's facade whose results the test hands over itself, through the callbacks that the
// facade keeps for the purchase under way.

#include <string_view>
#include <vector>

#include "sdks/sdkModule/sdkAdapter.hpp"

namespace ost::modules::test {

class ScriptedStore final : public sdks::SdkAdapter {
public:
    bool has(std::string_view operation) const override {
        return operation == "verifyOrder" || operation == "statistics";
    }
    void pay() override { ++pays; }
    void verifyOrder() override { ++verifies; }
    void statistics(const sdks::StatisticsCommand& command) override { reports.push_back(command); }

    int pays = 0, verifies = 0;
    std::vector<sdks::StatisticsCommand> reports;
};

}  // namespace ost::modules::test
