// The driver's game: its own stand-in takes every loopback address of the settings, and nothing else moves.

#include <gtest/gtest.h>

#include "tools/drive/game.hpp"

namespace ost::drive {
namespace {

TEST(DrivenGame, MovesEveryLoopbackAddressToTheStandInsPortAndNothingElse) {
    frame::Hosts hosts;
    hosts.userCentre = "http://127.0.0.1:8080/";
    hosts.log = "https://localhost:9/log/";
    hosts.gameServer = "http://127.0.0.1:8080/game?next=http://127.0.0.1:8081/";
    hosts.content = "https://content.ostravel.example:8080/";
    hosts.cdn = {"http://localhost:1/cdn/", "https://cdn.ostravel.example/"};
    DrivenGame::moveLoopbackHosts(hosts, 5555);
    EXPECT_EQ(hosts.userCentre, "http://127.0.0.1:5555/");
    EXPECT_EQ(hosts.log, "https://127.0.0.1:5555/log/");
    EXPECT_EQ(hosts.gameServer, "http://127.0.0.1:5555/game?next=http://127.0.0.1:5555/");
    EXPECT_EQ(hosts.content, "https://content.ostravel.example:8080/");
    EXPECT_EQ(hosts.cdn, (std::vector<std::string>{"http://127.0.0.1:5555/cdn/", "https://cdn.ostravel.example/"}));
}

}  // namespace
}  // namespace ost::drive
