/*
 * Sends each error line to the log while its owner lives, then to the hook or else stderr.
 */
#include "platform/unhandled.hpp"

#include <cstdio>

namespace ost::platform {

void ErrorSink::report(std::string message) const {
    if (log_ && logOwner_.alive()) log_(message);
    if (hook) {
        hook(std::move(message));
        return;
    }
    std::fprintf(stderr, "unhandled error: %s\n", message.c_str());
}

void ErrorSink::reportFrom(std::string_view where, std::string_view what) const noexcept {
    // Anything the log or hook throws must stop here: `guard` is noexcept, so an escape would
    // terminate the program.
    try {
        report(std::string(where) + ": " + std::string(what));
    } catch (...) {
        std::fprintf(stderr, "unhandled error in the error hook while reporting %.*s\n", int(where.size()),
                     where.data());
    }
}

}  // namespace ost::platform
