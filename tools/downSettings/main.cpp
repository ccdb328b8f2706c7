// downSettings: exports the design database into the design tables of data/tables/.
//
//     DESIGN_DB_PASSWORD=... build/bin/downSettings --database design --host 127.0.0.1 --user designer
//
// The tables' folder is found from the working folder (the project or any folder inside it) unless --out names it;
// any other folder is refused. Exit status 0 when every table was written, 1 when one failed (then no file is
// deleted), 2 for a bad option, a refused folder or no connection.

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "downSettings/downSettings.hpp"

namespace fs = std::filesystem;
using namespace ost::downSettings;

namespace {

/// The first of the working folder and the folders above it that holds data/tables.
fs::path projectTables() {
    for (fs::path dir = fs::current_path();; dir = dir.parent_path()) {
        if (fs::is_directory(dir / "data" / "tables")) return dir / "data" / "tables";
        if (dir == dir.parent_path()) return {};
    }
}

/// Connects (switching the connection to UTF-8), exports every table and closes the connection.
int start(const Connection& c, const fs::path& out) {
    try {
        checkOutputFolder(out);
        DesignDatabase db(c);
        const ExportReport report = getTables(db, out);
        for (const auto& note : report.notes) std::cerr << "downSettings: " << note << '\n';
        for (const auto& error : report.errors) std::cerr << "downSettings: failed: " << error << '\n';
        for (const auto& name : report.deleted) std::cout << "deleted " << name << '\n';
        std::cout << report.written.size() << " tables written to " << out.string() << '\n';
        if (report.ok()) return 0;
        std::cerr << "downSettings: " << report.errors.size() << " table(s) failed; no file was deleted\n";
        return 1;
    } catch (const ExportRefused& e) {
        std::cerr << "downSettings: " << e.what() << '\n';
    } catch (const DatabaseError& e) {
        std::cerr << "downSettings: " << e.what() << '\n';
    }
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app(
        "Exports the design database into the design tables (data/tables/). The password is read from the "
        "environment variable DESIGN_DB_PASSWORD.");
    Connection c;
    fs::path out;
    app.add_option("--database", c.database, "the design database's name")->required();
    app.add_option("--host", c.host, "the database server's host")->capture_default_str();
    app.add_option("--port", c.port, "the database server's port")->capture_default_str();
    app.add_option("--user", c.user, "the database user")->capture_default_str();
    app.add_option("--socket", c.socket, "a local socket of the server, instead of host and port");
    app.add_option("--out", out,
                   "the design tables' folder (default: data/tables of the project around the working folder)");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return app.exit(e) == 0 ? 0 : 2;
    }
    if (const char* password = std::getenv("DESIGN_DB_PASSWORD")) c.password = password;
    if (out.empty()) out = projectTables();
    if (out.empty()) {
        std::cerr << "downSettings: no data/tables around " << fs::current_path().string() << "; name it with --out\n";
        return 2;
    }
    return start(c, out);
}
