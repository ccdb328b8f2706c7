/*
 * Turns relative paths into places below three root folders and does the file work there. Every
 * operation first passes its path through `resolve`, which refuses one that would climb out of the
 * root, and those that change files also refuse the resource folder. A refused path comes back as
 * false, an empty optional or an empty list. Writing goes through a temporary file beside the
 * target, which is then renamed over it.
 */
#include "platform/files/folders.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

namespace ost::platform {

namespace fs = std::filesystem;

namespace {

// A relative XDG_DATA_HOME is ignored like an unset one; HOME=/home/player then gives
// /home/player/.local/share.
fs::path dataHome() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute()) return xdg;
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share";
    return fs::temp_directory_path();
}

// One `write` may take fewer bytes than asked, so the loop goes on with the rest; a call
// interrupted by a signal is tried again, and a result of 0 counts as failure rather than looping
// forever.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(std::size_t(n));
    }
    return true;
}

}  // namespace

Folders::Roots Folders::defaultRoots(fs::path resource) {
    std::error_code ec;
    return {std::move(resource), dataHome() / "ostravel", fs::temp_directory_path(ec) / "ostravel"};
}

Folders::Folders(Roots roots) : roots_(std::move(roots)) {}

const fs::path& Folders::root(BaseDir base) const {
    switch (base) {
        case BaseDir::Resource:
            return roots_.resource;
        case BaseDir::Documents:
            return roots_.documents;
        case BaseDir::Temporary:
            return roots_.temporary;
    }
    return roots_.temporary;
}

std::optional<fs::path> Folders::resolve(std::string_view relative, BaseDir base) const {
    if (relative.find('\0') != std::string_view::npos) return std::nullopt;
    const fs::path given(relative);
    // Joining an absolute path with `/` would drop the root and keep the given path alone.
    if (given.has_root_path()) return std::nullopt;
    const fs::path normal = given.lexically_normal();
    // After normalising, an escape can only show as a leading "..".
    if (!normal.empty() && *normal.begin() == "..") return std::nullopt;
    // An empty path and one like "a/.." both mean the root itself, returned without a trailing "."
    // so that `write` and `remove` can recognise it by comparison.
    if (normal.empty() || normal == ".") return root(base);
    return root(base) / normal;
}

std::optional<std::string> Folders::read(std::string_view relative, BaseDir base) const {
    const auto path = resolve(relative, base);
    std::error_code ec;
    if (!path || !fs::is_regular_file(*path, ec)) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(out).str();
}

bool Folders::write(std::string_view relative, std::string_view data, BaseDir base, unsigned mode) const {
    if (base == BaseDir::Resource) return false;
    const auto path = resolve(relative, base);
    if (!path || *path == root(base)) return false;
    return writeFileAtomically(*path, data, mode);
}

bool Folders::exists(std::string_view relative, BaseDir base) const {
    const auto path = resolve(relative, base);
    std::error_code ec;
    return path && fs::exists(*path, ec);
}

bool Folders::isFolder(std::string_view relative, BaseDir base) const {
    const auto path = resolve(relative, base);
    std::error_code ec;
    return path && fs::is_directory(*path, ec);
}

bool Folders::mkdir(std::string_view relative, BaseDir base) const {
    if (base == BaseDir::Resource) return false;
    const auto path = resolve(relative, base);
    if (!path) return false;
    std::error_code ec;
    fs::create_directories(*path, ec);
    // `create_directories` returns false for a folder that already exists, so success is judged by
    // what is there afterwards.
    return fs::is_directory(*path, ec);
}

std::vector<std::string> Folders::list(std::string_view relative, BaseDir base) const {
    std::vector<std::string> names;
    const auto path = resolve(relative, base);
    std::error_code ec;
    if (!path || !fs::is_directory(*path, ec)) return names;
    for (fs::directory_iterator it(*path, ec), end; !ec && it != end; it.increment(ec))
        names.push_back(it->path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool Folders::remove(std::string_view relative, BaseDir base) const {
    if (base == BaseDir::Resource) return false;
    const auto path = resolve(relative, base);
    if (!path || *path == root(base)) return false;
    std::error_code ec;
    // On an error `remove_all` returns the largest count, which passes `> 0`, so `ec` is needed
    // too; a missing path counts 0 and gives false.
    return fs::remove_all(*path, ec) > 0 && !ec;
}

// Placed in the target's own folder because `rename` cannot cross file systems.
fs::path temporarySibling(const fs::path& target) {
    std::random_device random;
    const auto tag = std::to_string(random()) + std::to_string(::getpid());
    return target.parent_path() / ("." + target.filename().string() + "." + tag + ".tmp");
}

bool writeFileAtomically(const fs::path& target, std::string_view data, unsigned mode) {
    std::error_code ec;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    const fs::path temp = temporarySibling(target);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode & 0777);
    if (fd < 0) return false;
    // The mode is set explicitly because the process's umask may have narrowed or kept bits of it.
    const bool written = ::fchmod(fd, mode & 0777) == 0 && writeAll(fd, data) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    // The data is synced before the rename, so the target's name leads to either the old content
    // or the complete new one; on failure the temporary file is removed and the target stays as it
    // was.
    if (!written || !closed || ::rename(temp.c_str(), target.c_str()) != 0) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace ost::platform
