// paint: draws the sample art of data/art/ and assembles build/resources/.
#include <CLI/CLI.hpp>
#include <iostream>

#include "paint/art.hpp"
#include "paint/looks.hpp"

int main(int argc, char** argv) {
    CLI::App app{"Draws the sample art and assembles the resources folder"};
    std::string data, out;
    app.add_option("--data", data, "the data folder (art/, texts/, tables/, names/)")->required();
    app.add_option("--out", out, "the resources folder to fill")->required();
    CLI11_PARSE(app, argc, argv);
    try {
        for (const auto& item : ost::paint::readArt(std::filesystem::path(data) / "art"))
            ost::paint::renderItem(item, out);
    } catch (const std::exception& e) {
        std::cerr << "paint: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
