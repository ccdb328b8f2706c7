#pragma once
// A client on a virtual clock with the session's hooks lent, its own resource and documents folders, and helpers to
// write design tables and dictionaries into them.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../frame/clientFixture.hpp"
#include "frame/client.hpp"
#include "frame/dictionaries.hpp"
#include "netFixture.hpp"
#include "session/sessionHooks.hpp"

namespace ost::session::test {

/// A mono 16-bit WAV file of `ms` milliseconds of a quiet tone (sounds load by their content, whatever the name).
inline std::string wav(int ms) {
    const int rate = 22050, samples = rate * ms / 1000;
    std::string out;
    auto put = [&](std::uint32_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(char((v >> (8 * i)) & 0xff));
    };
    out += "RIFF";
    put(36 + samples * 2, 4);
    out += "WAVEfmt ";
    put(16, 4), put(1, 2), put(1, 2), put(rate, 4), put(rate * 2, 4), put(2, 2), put(16, 2);
    out += "data";
    put(samples * 2, 4);
    for (int i = 0; i < samples; ++i) put(std::uint16_t((i % 50) * 200), 2);
    return out;
}

struct SessionFixture : frame::test::ClientFixture {
    frame::Dictionaries texts;
    SessionHooks lent;
    FakeRequester http;
    FakeSockets sockets;
    frame::FixedZone zone{0};
    RecordingHooks rec;
    NetServices net{http, sockets, zone, rec.make()};

    /// The shipped version tables are in place; other tables are written by each test.
    SessionFixture() {
        client->provide(lent);
        client->provide(net);
        lent.texts = &texts;
        for (const char* name : {"TcCompatible", "TcCompatibleContent"}) {
            std::ifstream in(std::filesystem::path(OST_SOURCE_DIR) / "data/tables" / (std::string(name) + ".json"));
            writeTable(name, std::string(std::istreambuf_iterator<char>(in), {}));
        }
    }

    /// The client goes first: its modules may still reach the transports and hooks below while they end.
    ~SessionFixture() override { client.reset(); }

    SessionHooks& hooks() { return lent; }
    /// A client of the development build's plain wire, so that actions can be answered in the test.
    void remakeDev() {
        client = makeClient(NetFixture::devSettings());
        client->provide(lent);
        client->provide(net);
    }
    /// Answers request `i` with Code 0 and `data`.
    void answerOk(std::size_t i, std::string_view data) {
        http.answer(i, NetFixture::ok(parseJson(data)->get_object()));
        frames(1);
    }
    /// Writes a file below the resource folder.
    void writeResource(const std::string& path, const std::string& content) {
        const auto file = dir / "res" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << content;
    }
    void writeTable(const std::string& name, const std::string& json) {
        writeResource("tables/" + name + ".json", json);
    }
    /// Loads the dictionaries after writing the design texts of `code`.
    void writeTcTexts(const std::string& code, const std::string& json) {
        writeResource("lang/tc/" + code + ".json", json);
        texts.load(dir / "res", code);
    }
};

}  // namespace ost::session::test
