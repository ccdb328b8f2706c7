#include "paint/files.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base/crypto.hpp"

namespace ost::paint {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return std::move(out).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    fs::path temp = file;
    temp += ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }
    fs::rename(temp, file);
}

bool writeIfChanged(const fs::path& file, std::string_view bytes) {
    if (auto old = readFile(file); old && *old == bytes) return false;
    writeFile(file, bytes);
    return true;
}

std::string digestOf(std::string_view bytes) { return crypto::digestHex(crypto::Digest::Sha256, bytes); }

}  // namespace ost::paint
