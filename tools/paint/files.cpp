/*
 * Reads and writes whole files as byte strings and finds repeated keys in JSON text.
 * writeIfChanged compares through readFile and hands over to writeFile only when the bytes differ.
 * The key check runs Boost.JSON's event parser with a handler that remembers key names alone, so
 * no document is built.
 */
#include "paint/files.hpp"

#include <boost/json/basic_parser_impl.hpp>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "platform/crypto/crypto.hpp"

namespace ost::paint {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    // An empty file inserts nothing and sets the fail bit of out, yet str() still returns an empty
    // string, so the caller can tell it from an unreadable file.
    out << in.rdbuf();
    return std::move(out).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    // A bare file name has no parent, and there is no folder to create for it.
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    fs::path temp = file;
    temp += ".part";
    {
        // The inner block closes the stream, which flushes its buffer, before the rename.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + file.string());
    }
    // The temporary file lies in the same folder, so the rename stays on one file system and puts
    // the new content in place in one step.
    fs::rename(temp, file);
}

bool writeIfChanged(const fs::path& file, std::string_view bytes) {
    // A file that cannot be read counts as changed, even when the new content is empty.
    if (auto old = readFile(file); old && *old == bytes) return false;
    writeFile(file, bytes);
    return true;
}

std::string digestOf(std::string_view bytes) { return crypto::digestHex(crypto::Digest::Sha256, bytes); }

namespace {

// Watches the keys of every open object; values are not kept.
struct KeyWatch {
    // The parser demands these limits of its handler; -1 turns into the largest size, so none
    // applies in practice.
    static constexpr std::size_t max_array_size = -1;
    static constexpr std::size_t max_object_size = -1;
    static constexpr std::size_t max_string_size = -1;
    static constexpr std::size_t max_key_size = -1;

    // One set for each object not yet closed, the innermost last, so equal keys in nested or
    // neighbouring objects do not clash.
    std::vector<std::set<std::string>> open;
    // A key may arrive in several pieces, which gather here until on_key brings the last one.
    std::string partial;
    std::optional<std::string> duplicate;

    using ec = boost::system::error_code;
    using sv = boost::json::string_view;
    bool on_document_begin(ec&) { return true; }
    bool on_document_end(ec&) { return true; }
    bool on_array_begin(ec&) { return true; }
    bool on_array_end(std::size_t, ec&) { return true; }
    bool on_object_begin(ec&) {
        open.emplace_back();
        return true;
    }
    bool on_object_end(std::size_t, ec&) {
        open.pop_back();
        return true;
    }
    bool on_string_part(sv, std::size_t, ec&) { return true; }
    bool on_string(sv, std::size_t, ec&) { return true; }
    bool on_key_part(sv s, std::size_t, ec&) {
        partial.append(s.data(), s.size());
        return true;
    }
    bool on_key(sv s, std::size_t, ec&) {
        partial.append(s.data(), s.size());
        // Only the first repeat is kept: {"a":1,"a":2,"b":3,"b":4} gives "a".
        if (!open.back().insert(partial).second && !duplicate) duplicate = partial;
        partial.clear();
        return true;
    }
    bool on_number_part(sv, ec&) { return true; }
    bool on_int64(std::int64_t, sv, ec&) { return true; }
    bool on_uint64(std::uint64_t, sv, ec&) { return true; }
    bool on_double(double, sv, ec&) { return true; }
    bool on_bool(bool, ec&) { return true; }
    bool on_null(ec&) { return true; }
    bool on_comment_part(sv, ec&) { return true; }
    bool on_comment(sv, ec&) { return true; }
};

}  // namespace

std::optional<std::string> duplicateKey(std::string_view jsonText) {
    boost::json::basic_parser<KeyWatch> parser{boost::json::parse_options{}};
    boost::system::error_code ec;
    // The false says that no more text follows. Malformed text raises no error here; the result
    // then covers the keys read before the parser stopped.
    parser.write_some(false, jsonText.data(), jsonText.size(), ec);
    return parser.handler().duplicate;
}

}  // namespace ost::paint
