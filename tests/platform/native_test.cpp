// The native side: what the desktop offers, its key exchange, packing, cipher and device id, and the simulated bridge.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "base/codings.hpp"
#include "platform/crypto/crypto.hpp"
#include "platform/native/desktop_bridge.hpp"
#include "platform/native/simulated_bridge.hpp"
#include "support/temp_dir.hpp"

namespace ost::platform {
namespace {

namespace fs = std::filesystem;

// Two calls with different names give installations that share a temporary directory but not a
// documents folder, which is how the tests below stand in for a second machine.
Folders::Roots rootsIn(const ost::test::TempDir& dir, const std::string& name = "docs") {
    return {.resource = dir / "res", .documents = dir / name, .temporary = dir / "tmp"};
}

// GoogleTest builds a new fixture for each test, so the tests start with empty documents and see
// no key or device id from one another.
class NativeTest : public testing::Test {
protected:
    // The order of these three matters: the folders are built from the directory and the bridge
    // from the folders, and destruction runs the other way round.
    ost::test::TempDir dir_;
    Folders folders_{rootsIn(dir_)};
    DesktopBridge desktop_{folders_};
};

TEST_F(NativeTest, TheDesktopOffersItsOwnOperationsAndNoServices) {
    for (const char* offered : {"getAppId", "getRetailId", "hideBar", "pubKey", "shareKey", "gzipCompress",
                                "gzipDecompress", "aesSecurity", "aesDecrypt", "getDeviceId", "setDeviceId"})
        EXPECT_TRUE(desktop_.has(offered)) << offered;
    for (const char* absent : {"isiPhoneX", "FBLogin", "googleLogin", "twitterLogin", "login", "googleLogout",
                               "FBShare", "upadsshow", "checkStorage", "ADactivate", "getChannelId", "noSuchThing"})
        EXPECT_FALSE(desktop_.has(absent)) << absent;
    // Every name that a bridge answers to is one that callers can ask about.
    const auto names = NativeBridge::operationNames();
    const SimulatedBridge sim(folders_);
    // The simulation is asked, not the desktop, because it answers to the whole list; a name added
    // to the list without a simulated operation fails here.
    for (std::string_view name : names) EXPECT_TRUE(sim.has(name)) << name;
    for (const char* offered : {"getAppId", "pubKey", "aesDecrypt", "online", "isiphoneX"})
        EXPECT_NE(std::find(names.begin(), names.end(), offered), names.end()) << offered;
    EXPECT_EQ(desktop_.getAppId(), 1020);
    EXPECT_EQ(desktop_.getRetailId(), 9);
}

// An operation the desktop lacks must still answer its caller, or a sign-in screen would wait for
// ever. The answer is queued and comes out of pump(), carrying a status other than "0", the code
// for success.
TEST_F(NativeTest, AnAbsentSignInFailsLaterAndAnAbsentLogoutDoesNothing) {
    std::vector<std::string> codes;
    auto record = [&](const NativeLoginResult& r) { codes.push_back(r.statusCode); };
    desktop_.googleLogin({record, Owner::forever()});
    desktop_.twitterLogin({record, Owner::forever()});
    desktop_.login({record, Owner::forever()});
    desktop_.FBLogin({record, Owner::forever()});
    desktop_.googleLogout();
    EXPECT_TRUE(codes.empty()) << "no answer inside the call";
    desktop_.pump();
    // Five calls were made but four answers are due, because googleLogout() takes no callback.
    ASSERT_EQ(codes.size(), 4u);
    for (const auto& code : codes) EXPECT_NE(code, "0");

    // The owner ends after the request and before the pump, so the answer is already waiting when
    // it has to be dropped.
    Lifetime view;
    desktop_.googleLogin(Callback<const NativeLoginResult&>(record, view.owner()));
    view.end();
    desktop_.pump();
    EXPECT_EQ(codes.size(), 4u) << "an answer for an ended owner is dropped";
}

// The exception leaves through pump(), yet the throwing answer must be off the queue by then. With
// two queued, one remains after the throw; were the faulty one kept, the next pump would throw
// again and never reach the second.
TEST_F(NativeTest, AnAnswerThatThrowsDoesNotLoseTheNext) {
    int answered = 0;
    desktop_.googleLogin(
        {[](const NativeLoginResult&) { throw std::runtime_error("faulty caller"); }, Owner::forever()});
    desktop_.twitterLogin({[&](const NativeLoginResult&) { ++answered; }, Owner::forever()});
    EXPECT_THROW(desktop_.pump(), std::runtime_error);
    EXPECT_EQ(desktop_.queued(), 1u);
    desktop_.pump();
    EXPECT_EQ(answered, 1);
}

TEST_F(NativeTest, KeyExchangeAgreesWithTheServerSide) {
    const std::string clientPublic = desktop_.pubKey();
    const auto clientRaw = crypto::base64Decode(clientPublic);
    ASSERT_TRUE(clientRaw);
    EXPECT_EQ(clientRaw->size(), 32u);

    // The server's half, as the stand-in computes it.
    const auto server = crypto::x25519Generate();
    // Each side combines its own private key with the other's public key and reaches the same
    // secret, so the test can work out the expected value without seeing the bridge's private key.
    const auto serverSecret = crypto::x25519Shared(server.privateKey, *clientRaw);
    ASSERT_TRUE(serverSecret);
    // The agreed key is the SHA-256 of the raw secret in lower-case hex: 32 bytes of digest give
    // the 64 characters checked below.
    const std::string expected = crypto::digestHex(crypto::Digest::Sha256, *serverSecret);

    // shareKey() relies on the pair that pubKey() made earlier on the same bridge, so the order of
    // the two calls is part of the contract.
    const std::string shared = desktop_.shareKey(crypto::base64Encode(server.publicKey));
    EXPECT_EQ(shared, expected);
    EXPECT_EQ(shared.size(), 64u);
    EXPECT_EQ(shared.find_first_not_of("0123456789abcdef"), std::string::npos);

    EXPECT_NE(desktop_.pubKey(), clientPublic) << "every exchange uses a fresh pair";
    // "AAAA" passes as base64 but four characters hold only 3 bytes, not the 32 that a public key
    // needs, so the length has to be checked apart from the encoding.
    for (const char* bad : {"", "not base64!", "AAAA"}) EXPECT_EQ(desktop_.shareKey(bad), "") << bad;
    EXPECT_EQ(DesktopBridge(folders_).shareKey(crypto::base64Encode(server.publicKey)), "") << "no pair yet";
}

TEST_F(NativeTest, GzipTakesAndGivesBase64Text) {
    const std::string text = R"({"Code":0,"Data":"宫廷 court"})";
    // Each direction is checked against the crypto functions instead of the bridge's own opposite,
    // so a mistake made the same way in both bridge calls can't cancel out.
    EXPECT_EQ(desktop_.gzipDecompress(crypto::base64Encode(crypto::gzipCompress(text))), text);
    const std::string packed = desktop_.gzipCompress(text);
    ASSERT_TRUE(crypto::base64Decode(packed));
    EXPECT_EQ(crypto::gzipDecompress(*crypto::base64Decode(packed)), text);
    // The two inputs fail at different stages, the first at the base64 step and the second at
    // unpacking; both end in an empty string, not an exception.
    for (const char* bad : {"%%%", "aGVsbG8="}) EXPECT_EQ(desktop_.gzipDecompress(bad), "") << bad;
}

TEST_F(NativeTest, TheAtRestCipherIsAuthenticatedUnderTheInstallationsKey) {
    const std::string secret = R"({"accounts":[{"password":"hunter2"}]})";
    const std::string sealed = desktop_.aesSecurity(secret);
    EXPECT_EQ(sealed.find("hunter2"), std::string::npos);
    EXPECT_NE(desktop_.aesSecurity(secret), sealed) << "a fresh nonce each time";
    EXPECT_EQ(desktop_.aesDecrypt(sealed), secret);

    struct stat info {};
    ASSERT_EQ(::stat(folders_.resolve("native/install.key", BaseDir::Documents)->c_str(), &info), 0);
    // The mask drops the file type bits and leaves the permissions: the owner may read and write
    // the key, nobody else may do either.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    // A new bridge has nothing in memory, so it can open the text only with the key stored in the
    // documents folder.
    EXPECT_EQ(DesktopBridge(folders_).aesDecrypt(sealed), secret) << "the key lasts across starts";

    std::string tampered = *crypto::base64Decode(sealed);
    // XOR with 1 is certain to change the byte, and one flipped bit must make the whole text fail
    // to open instead of giving slightly wrong plaintext.
    tampered[tampered.size() / 2] ^= 1;
    EXPECT_EQ(desktop_.aesDecrypt(crypto::base64Encode(tampered)), "");
    EXPECT_EQ(desktop_.aesDecrypt("short"), "");
    Folders elsewhere(rootsIn(dir_, "other"));
    EXPECT_EQ(DesktopBridge(elsewhere).aesDecrypt(sealed), "") << "another installation has another key";
}

// An unreadable key is not the same as a missing one. Making a new key in its place would leave
// everything sealed under the old one impossible to open, so sealing gives an empty string and
// what is at the path stays.
TEST_F(NativeTest, AKeyThatCannotBeReadIsNeverReplaced) {
    ASSERT_TRUE(folders_.mkdir("native/install.key"));  // there, but not readable as a file
    EXPECT_EQ(desktop_.aesSecurity("secret"), "") << "nothing is sealed under a key that would not last";
    EXPECT_TRUE(folders_.isFolder("native/install.key", BaseDir::Documents));
}

TEST_F(NativeTest, TheDeviceIdLasts) {
    const std::string id = desktop_.getDeviceId();
    EXPECT_EQ(id.size(), 32u);
    // Every check from here on uses a newly made bridge, so the id has to come from storage and
    // not from a member of the first bridge.
    EXPECT_EQ(DesktopBridge(folders_).getDeviceId(), id);
    DesktopBridge(folders_).setDeviceId("device-7");
    EXPECT_EQ(DesktopBridge(folders_).getDeviceId(), "device-7");
    Folders elsewhere(rootsIn(dir_, "other"));
    EXPECT_NE(DesktopBridge(elsewhere).getDeviceId(), id);
}

TEST_F(NativeTest, TheSimulatedBridgeAnswersAsScriptedAndRecordsCalls) {
    SimulatedBridge sim(folders_);
    // Only googleLogin gets a scripted answer. FBLogin is left out on purpose, to show the
    // default, a success whose uid is "sim-" plus the operation's name.
    sim.logins["googleLogin"] = {.statusCode = "0", .uid = "g-1", .email = "a@b.c"};
    std::vector<NativeLoginResult> logins;
    sim.googleLogin({[&](const NativeLoginResult& r) { logins.push_back(r); }, Owner::forever()});
    sim.FBLogin({[&](const NativeLoginResult& r) { logins.push_back(r); }, Owner::forever()});
    std::optional<NativeAdvertResult> advert;
    sim.upadsshow("video_diamond", {[&](const NativeAdvertResult& r) { advert = r; }, Owner::forever()});
    EXPECT_TRUE(logins.empty());
    sim.pump();
    ASSERT_EQ(logins.size(), 2u);
    EXPECT_EQ(logins[0].uid, "g-1");
    EXPECT_TRUE(logins[0].succeeded());
    EXPECT_EQ(logins[1].uid, "sim-FBLogin");
    ASSERT_TRUE(advert);
    EXPECT_EQ(advert->Reward, 0);
    // Calls are recorded in order, with an argument in brackets after the name where there is one
    // to show.
    EXPECT_EQ(sim.calls(), (std::vector<std::string>{"googleLogin", "FBLogin", "upadsshow(video_diamond)"}));

    sim.withdraw("googleLogin");
    EXPECT_FALSE(sim.has("googleLogin"));
    // The call is still answered through pump() after the withdrawal, but with a failure, as on a
    // platform that lacks the service; the scripted answer is no longer used.
    sim.googleLogin({[&](const NativeLoginResult& r) { logins.push_back(r); }, Owner::forever()});
    sim.pump();
    ASSERT_EQ(logins.size(), 3u);
    EXPECT_FALSE(logins[2].succeeded()) << "withdrawn means absent";
    EXPECT_EQ(sim.calls().size(), 3u) << "a withdrawn operation records nothing";
    // called() compares the operation's name without its argument: "upadsshow" matches the entry
    // "upadsshow(video_diamond)", while the mere prefix "upads" does not.
    EXPECT_TRUE(sim.called("upadsshow"));
    EXPECT_FALSE(sim.called("upads"));

    // The desktop's own operations work for real in the simulation too.
    EXPECT_EQ(sim.aesDecrypt(sim.aesSecurity("x")), "x");
}

}  // namespace
}  // namespace ost::platform
