#include "frame/utils/lineUtils.hpp"

#include <cmath>
#include <numbers>

#include "base/numbers.hpp"
#include "frame/utils/fileUtils.hpp"

namespace ost::frame {

namespace {

Vec2 cubic(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, double t) {
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y};
}

}  // namespace

bool LineUtils::sample(const std::vector<Vec2>& path, std::vector<LinePoint>& out) {
    const std::size_t n = path.size();
    for (std::size_t i = 1; i <= n / 2; ++i) {
        if (2 * i >= n) return false;  // p(2i + 1) is missing
        const Vec2 from = path[2 * i - 2], control = path[2 * i - 1], to = path[2 * i];
        if (!last_) last_ = from;
        for (int k = 1; k < kSteps; ++k) {
            const Vec2 s = cubic(from, from, control, to, double(k) / kSteps);
            const Vec2 p{std::floor(s.x), std::floor(s.y)};
            const double dx = p.x - last_->x, dy = p.y - last_->y;
            if (std::hypot(dx, dy) < kSpacing) continue;
            const double degrees = std::atan2(dy, dx) * 180 / std::numbers::pi;
            out.push_back({std::int64_t(p.x), std::int64_t(p.y), std::int64_t(std::floor(degrees))});
            last_ = p;
        }
    }
    return true;
}

std::optional<std::vector<std::vector<LinePoint>>> LineUtils::createLines(const std::vector<std::vector<Vec2>>& paths,
                                                                          const FileUtils& files) {
    std::vector<std::vector<LinePoint>> lines;
    for (const auto& path : paths) {
        if (!sample(path, lines.emplace_back())) return std::nullopt;
    }
    if (!files.writeFile(kFileName, lineText(lines))) return std::nullopt;
    return lines;
}

std::string LineUtils::lineText(const std::vector<std::vector<LinePoint>>& lines) {
    std::string out = "[\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        out += "\t[";
        for (std::size_t j = 0; j < lines[i].size(); ++j) {
            const LinePoint& p = lines[i][j];
            out += (j ? ",[" : "[") + formatNumber(p.x) + "," + formatNumber(p.y) + "," + formatNumber(p.angle) + "]";
        }
        out += i + 1 < lines.size() ? "],\n" : "]\n";
    }
    return out + "]";
}

}  // namespace ost::frame
