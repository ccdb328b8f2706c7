// standin: the stand-in server on loopback. Prints "listening PORT" once it accepts connections, and stops cleanly on
// SIGINT or SIGTERM.

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "standin/standin.hpp"

// Turns the command line into options, starts the server and then sleeps until a stop signal
// arrives. The exit status tells a caller what happened: 0 after a signal or after --help, 1 when
// the server cannot start, 2 for a bad command line.
int main(int argc, char** argv) {
    ost::standin::StandInOptions options;
    options.dataDir = ost::standin::defaultDataDir();
    options.contentDir = ost::standin::Tables::projectFolder().parent_path() / "content";
    CLI::App app{
        "The stand-in server of Ostravel: the user centre, the game server and the content hosts, on "
        "127.0.0.1 only."};
    app.add_option("--port", options.port, "port to listen on; 0 picks a free one")->check(CLI::Range(0, 65535));
    app.add_option("--data", options.dataDir, "folder of the server's own files (accounts and roles)")
        ->capture_default_str();
    app.add_option("--content", options.contentDir,
                   "folder of the content files served for download (voices, pictures)")
        ->capture_default_str();
    app.add_option("--zone", options.zoneHours,
                   "the server's time zone in hours east of UTC (5.5 for India); the machine's zone by default")
        ->check(CLI::Range(-24.0, 24.0));
    app.add_option("--certificate", options.certificate, "PEM certificate: serve HTTPS (with --key)");
    app.add_option("--key", options.privateKey, "PEM private key of the certificate");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        // CLI11 reports a request for help as a parse error whose status is 0; real errors, such
        // as --port 65536, have varied nonzero codes that are folded into 2.
        return status == 0 ? 0 : 2;
    }

    // The signals are taken by sigwait below, so every thread started from here on blocks them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // A new thread inherits the mask of its creator, so this must come before the server is built.
    // A server thread with the signals unblocked could take SIGTERM and end the process without
    // running destructors.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        ost::standin::StandIn server(options);
        std::cout << "listening " << server.port() << std::endl;
        int signal = 0;
        sigwait(&stopSignals, &signal);
    } catch (const std::exception& error) {
        std::cerr << "standin: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
