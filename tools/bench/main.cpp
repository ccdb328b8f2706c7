// bench [NAME]: runs the benchmark NAME (all of them without one) and prints its figures.

#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <string>

#include "bench.hpp"

namespace {

// Main walks a table of these rows: the name is matched against the argument and listed by the
// help option, and the function runs a whole benchmark and returns its lines for main to print.
struct Benchmark {
    const char* name;
    std::vector<ost::bench::Line> (*run)();
};

constexpr Benchmark kBenchmarks[] = {{"sprites", ost::bench::sprites},
                                     {"map", ost::bench::map},
                                     {"battle", ost::bench::battle},
                                     {"open", ost::bench::open},
                                     {"start", ost::bench::start}};

}  // namespace

int main(int argc, char** argv) {
    const std::string wanted = argc > 1 ? argv[1] : "";
    if (wanted == "--help" || wanted == "-h") {
        std::printf("usage: bench [NAME]\nbenchmarks:");
        for (const auto& b : kBenchmarks) std::printf(" %s", b.name);
        std::printf("\n");
        return 0;
    }
    bool ran = false;
    for (const auto& b : kBenchmarks) {
        if (!wanted.empty() && wanted != b.name) continue;
        ran = true;
        try {
            // The lines are printed once the benchmark has returned, so one that throws leaves no
            // partial figures on standard output; the exit with 1 also skips the benchmarks after
            // it.
            for (const auto& line : b.run())
                std::printf("%s %.3f %s\n", line.name.c_str(), line.figure, line.unit.c_str());
        } catch (const std::exception& e) {
            std::fprintf(stderr, "bench %s: %s\n", b.name, e.what());
            return 1;
        }
        std::fflush(stdout);
    }
    // Reached with nothing run only when the name matched no row; status 2 tells this apart from a
    // failed benchmark's 1.
    if (!ran) {
        std::fprintf(stderr, "bench: no benchmark named \"%s\" (try --help)\n", wanted.c_str());
        return 2;
    }
    return 0;
}
