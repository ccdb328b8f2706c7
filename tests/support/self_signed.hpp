#pragma once
// A self-signed certificate for 127.0.0.1, made fresh for one test: a server serves it, and a client trusts it by
// naming `certFile` as its certificate authority.

#include <filesystem>

#include "support/temp_dir.hpp"

namespace ost::test {

struct SelfSigned {
    /// Writes "cert.pem" and "key.pem" into `dir`.
    explicit SelfSigned(const TempDir& dir);
    std::filesystem::path certFile, keyFile;
};

}  // namespace ost::test
