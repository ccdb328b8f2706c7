#pragma once
// The login dialogs' samples for the screen catalogue: each builds one dialog, with the login module's state, into a
// full-screen group. The login's scenes take no parameters and join the catalogue where they are defined.

#include <string_view>
#include <vector>

#include "platform/display/object.hpp"

namespace ost::scene::login {

struct Sample {
    std::string_view name;
    void (*build)(platform::Group& screen);
};

/// Logs a believable account of the samples' own into the login record when no role is logged in.
void ensureSampleAccount();

/// Every sample of the login dialogs, in catalogue order.
const std::vector<Sample>& samples();

}  // namespace ost::scene::login
