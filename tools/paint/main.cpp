// paint: draws the sample art of data/art/, merges the texts, tables and name tables, and assembles the resources
// folder; or draws a contact sheet of every look.
#include <CLI/CLI.hpp>
#include <iostream>

#include "paint/art.hpp"
#include "paint/assemble.hpp"
#include "paint/contact.hpp"
#include "paint/draw.hpp"
#include "paint/files.hpp"

namespace {

namespace fs = std::filesystem;
using namespace ost::paint;

// The program's own bytes: a changed drawing code paints everything again.
std::string painterDigest() {
    // On Linux this link opens the running executable itself. Where it cannot be read, the fixed
    // text takes the digest's place.
    const auto self = readFile("/proc/self/exe");
    return self ? digestOf(*self) : std::string("unknown");
}

void printReport(const AssembleReport& r, const fs::path& out) {
    // A run that neither wrote nor removed a file prints nothing, even if r.painted is above zero.
    if (r.written == 0 && r.removed == 0) return;
    std::cout << "paint: " << out.string() << ": painted " << r.painted << ", wrote " << r.written << ", removed "
              << r.removed << " (" << r.assets << " from assets)\n";
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Draws the sample art and assembles the resources folder"};
    AssembleOptions options;
    std::string sheet;
    app.add_option("--data", options.data, "the data folder: art/, texts/, tables/, names/")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--assets", options.assets, "real files that win over the ones made from the data");
    app.add_option("--out", options.out, "the resources folder to fill");
    app.add_option("--sheet", sheet, "draws a contact sheet of every look into this PNG");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit prints the help or the error and returns 0 for help. Other parse errors become
        // 2, the status also used below for missing options; 1 is kept for work that failed.
        return app.exit(e) == 0 ? 0 : 2;  // --help is not a fault
    }
    // Neither option is marked as required, so the rule that at least one is given is kept here.
    if (options.out.empty() && sheet.empty()) {
        std::cerr << "paint: give --out DIR, --sheet FILE.png or both\n";
        return 2;
    }
    try {
        const FontCaches fonts;
        if (!options.out.empty()) {
            // Must be set before assemble, which receives it inside the options.
            options.painter = painterDigest();
            printReport(assemble(options), options.out);
        }
        // With both options the folder is filled first, and an exception there skips the contact
        // sheet.
        if (!sheet.empty()) {
            const auto items = readArt(options.data / "art");
            if (items.empty()) throw ContentError((options.data / "art").string() + ": no art entries to show");
            // The picture is encoded in full before writeFile is entered, so a drawing or encoding
            // exception leaves an existing file as it was.
            writeFile(sheet, encodePicture(contactSheet(items), sheet));
            std::cout << "paint: wrote " << sheet << '\n';
        }
    } catch (const std::exception& e) {
        std::cerr << "paint: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
