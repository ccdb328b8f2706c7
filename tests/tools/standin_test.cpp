// The stand-in server over real loopback HTTP: the publisher's envelope, the user centre's accounts and tokens, the
// route, the reports, the captcha, and what tests may do to the server (scripted answers and faults).

#include "standin/standin.hpp"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <sstream>

#include "base/codings.hpp"
#include "platform/crypto/crypto.hpp"
#include "support/temp_dir.hpp"

namespace ost::test {
namespace {

using standin::Fault;
using standin::FaultKind;
using standin::StandIn;

// The path envelope() posts to; a suffix such as "/captcha" or "/v1/custom_event" is appended for
// services reached on a sub-path.
constexpr std::string_view kFrontend = "/frontend/distribute";

// The row type for the typed read at the end of the file; its field names are also the JSON keys
// of the table file.
struct TableRow {
    std::int64_t Id = 0;
    std::string Name;
};
JSON_FIELDS(TableRow, Id, Name)

struct Answer {
    int status = 0;  ///< HTTP status; 0 when the request failed on the network
    std::string body;
    // The parsed response body; stays empty when the body is not a JSON object, which the fault
    // tests use to recognise garbage.
    json::object outer;
    // The object parsed out of the text in outer's "data"; stays empty when that text is not a
    // JSON object, so stat() then gives -1 rather than a false 0.
    json::object inner;
};

// Runs one server per test on its own data folder, with a clock that moves only when a test
// changes now_. Requests go through real HTTP, while server_ is also used directly to look at
// state that no answer shows.
class StandInTest : public testing::Test {
protected:
    // options() reads dir_ and captures this, so server_ must stay declared after the members it
    // depends on: members are initialised in the order of declaration.
    StandInTest() : server_(std::make_unique<StandIn>(options())) {}

    // Called for the first start and again by restart(), so both servers share the folder and the
    // clock. The lambda reads now_ at each call, which lets a test move time while the server
    // runs.
    standin::StandInOptions options() {
        return {.dataDir = dir_.path(), .clock = [this] { return now_.load(); }};
    }

    // Sends one request and unpacks both layers of the answer. A new client per call reads the
    // current port, so requests still arrive after restart().
    Answer post(const std::string& path, const std::string& body) {
        httplib::Client client("127.0.0.1", server_->port());
        // Bounds a hung request at five seconds; an injected delay must stay below this to count
        // as an answer.
        client.set_read_timeout(5, 0);
        Answer answer;
        auto res = client.Post(path.c_str(), body, "application/json");
        // A failed transfer leaves the default status 0, the value the "drop" fault case expects.
        if (!res) return answer;
        answer.status = res->status;
        answer.body = res->body;
        if (auto outer = parseJson(res->body); outer && outer->is_object()) {
            answer.outer = outer->get_object();
            std::string data;
            if (const auto* v = answer.outer.if_contains("data")) jsondetail::readString(*v, data);
            if (auto inner = parseJson(data); inner && inner->is_object()) answer.inner = inner->get_object();
        }
        return answer;
    }

    // Wraps data the way the client does: the inner object is dumped to text first, then placed as
    // a string in the outer object beside the act name.
    Answer envelope(const std::string& act, json::object data, std::string_view suffix = "") {
        // emplace leaves a key that is already there, so a test can send its own "SdkDeviceId" in
        // place of device_.
        data.emplace("lang", "en");
        data.emplace("SdkDeviceId", device_);
        const json::object body{{"version", "1.8"}, {"app_id", 1020}, {"data", dumpJson(data)}, {"act_id", act}};
        return post(std::string(kFrontend) + std::string(suffix), dumpJson(body));
    }

    /// A user-centre request; its inner answer.
    json::object centre(int actionId, json::object data = {}) {
        // Assignment, unlike emplace, overwrites, so the parameter decides the action even if data
        // already has an "ActionId".
        data["ActionId"] = actionId;
        return envelope("user_center_json", std::move(data)).inner;
    }

    // Sends an operation to the server's control path. An answer that is not a JSON object becomes
    // an empty one, on which at("ok") throws and so fails the test.
    json::object control(json::object op) {
        auto parsed = parseJson(post(std::string(standin::kControlPath), dumpJson(op)).body);
        return parsed && parsed->is_object() ? parsed->get_object() : json::object{};
    }

    // The password travels as a digest salted with the account name, so the same password gives
    // different digests for two names. Status 1 goes with a chosen name; the quick registration
    // below sends 2 with both fields empty.
    json::object registerNamed(const std::string& name, const std::string& password) {
        return centre(1101, {{"Account", name}, {"Password", crypto::md5WithSalt(password, name)}, {"Status", 1}});
    }

    // Must build the digest exactly as registerNamed() does, or a correct password would be
    // refused.
    json::object loginNamed(const std::string& name, const std::string& password) {
        return centre(1002, {{"Account", name}, {"Password", crypto::md5WithSalt(password, name)}});
    }

    // The old server is destroyed before the new one is built. Assigning directly would construct
    // the second while the first still had the same data folder open.
    void restart() {
        server_.reset();
        server_ = std::make_unique<StandIn>(options());
    }

    // Gives -1 for a missing key, so that absence is not mistaken for 0, which means success in
    // the user centre's "Stat". Other layers and services spell the key "stat" or "status", hence
    // the parameter.
    static std::int64_t stat(const json::object& inner, std::string_view key = "Stat") {
        const auto* v = inner.if_contains(key);
        std::int64_t n = -1;
        if (v) jsondetail::readInteger(*v, n);
        return n;
    }
    // Gives an empty string for a missing key, so comparing with "" also checks that the field is
    // present.
    static std::string text(const json::object& inner, std::string_view key) {
        std::string out;
        if (const auto* v = inner.if_contains(key)) jsondetail::readString(*v, out);
        return out;
    }

    // Declared before server_ and therefore destroyed after it: the server closes its files before
    // the folder goes away.
    TempDir dir_;
    // Atomic because the server reads it through the clock from its own threads while the test
    // thread may change it. The value is in seconds and falls in January 2027, which the
    // birth-date cases rely on.
    std::atomic<std::int64_t> now_{1'800'000'000};
    // Sent with each envelope that does not bring its own id; tests change it to act as another
    // device.
    std::string device_ = "device-a";
    std::unique_ptr<StandIn> server_;
};

// Success is spelled differently in the two layers: the outer "stat" is 1 when the envelope was
// accepted, while the user centre's inner "Stat" is 0.
TEST_F(StandInTest, EnvelopeRoundTripAndUnknownActNamesAndActions) {
    const Answer good = envelope("user_center_json_pc", {{"ActionId", 1115}});
    EXPECT_EQ(good.status, 200);
    EXPECT_EQ(stat(good.outer, "stat"), 1);
    EXPECT_TRUE(good.outer.at("data").is_string()) << "the service's answer travels as JSON text";
    EXPECT_EQ(stat(good.inner), 0);

    // An unknown act name is refused in the outer layer, whereas the unknown action below reaches
    // the user centre and is refused in the inner one.
    const Answer unknownAct = envelope("no_such_act", {{"ActionId", 1115}});
    EXPECT_EQ(stat(unknownAct.outer, "stat"), 0);

    const json::object unknownAction = centre(4242);
    EXPECT_EQ(stat(unknownAction), 1);
    EXPECT_NE(text(unknownAction, "Info"), "");
    EXPECT_EQ(stat(envelope("ad_trace_new", {}, "/v1/no_such_event").inner, "status"), 0);

    // These two fail before any service is chosen, so the HTTP status itself carries the error.
    EXPECT_EQ(post(std::string(kFrontend), "not json").status, 400);
    EXPECT_EQ(post("/elsewhere", "{}").status, 404);
}

TEST_F(StandInTest, DeviceLoginKeepsOneAccountPerDeviceAcrossRestarts) {
    const json::object first = centre(1115);
    const json::object second = centre(1115);
    EXPECT_EQ(stat(first), 0);
    // at() throws when the key is missing, so two answers without a "Uid" cannot pass as equal.
    EXPECT_EQ(first.at("Uid"), second.at("Uid"));
    EXPECT_EQ(stat(first, "Status"), 2);
    EXPECT_NE(text(first, "Token"), text(second, "Token"));

    restart();
    EXPECT_EQ(centre(1115).at("Uid"), first.at("Uid")) << "accounts persist in the data folder";

    device_ = "device-b";
    EXPECT_NE(centre(1115).at("Uid"), first.at("Uid"));
    device_ = "";
    // The empty id is given explicitly and envelope() keeps it; a login without a device id is
    // refused, not given a shared account.
    EXPECT_EQ(stat(envelope("user_center_json", {{"ActionId", 1115}, {"SdkDeviceId", ""}}).inner), 1);
}

TEST_F(StandInTest, TokensCheckOnlyWhileCurrent) {
    const json::object first = centre(1115);
    const std::string token = text(first, "Token");
    // The made-up token below has the same 32 characters, so it is refused because it is unknown
    // and not because of its length.
    EXPECT_EQ(token.size(), 32u);
    EXPECT_EQ(server_->uidOfToken(token), stat(first, "Uid"));
    EXPECT_EQ(server_->uidOfToken("0123456789abcdef0123456789abcdef"), std::nullopt);
    EXPECT_EQ(server_->uidOfToken(""), std::nullopt);

    const std::string next = text(centre(1115), "Token");
    EXPECT_EQ(server_->uidOfToken(token), std::nullopt) << "a new login replaces the token";
    EXPECT_EQ(server_->uidOfToken(next), stat(first, "Uid"));
}

TEST_F(StandInTest, NamedRegistrationAndPasswordLogin) {
    const json::object registered = registerNamed("alice01", "secret7");
    ASSERT_EQ(stat(registered), 0) << text(registered, "Info");
    EXPECT_EQ(text(registered, "Account"), "alice01");

    const json::object login = loginNamed("alice01", "secret7");
    EXPECT_EQ(stat(login), 0);
    EXPECT_EQ(login.at("Uid"), registered.at("Uid"));
    EXPECT_EQ(server_->uidOfToken(text(login, "Token")), stat(registered, "Uid"));

    const json::object wrong = loginNamed("alice01", "secret8");
    EXPECT_EQ(stat(wrong), 1);
    EXPECT_EQ(text(wrong, "Info"), "The password is wrong.");
    EXPECT_EQ(stat(loginNamed("nobody1", "secret7")), 1);
    // Action 1200 asks whether a name is free: 1 for a taken name, 0 for a free one. Later tests
    // use it to see whether an account exists.
    EXPECT_EQ(stat(centre(1200, {{"account", "alice01"}})), 1) << "the name is taken";
    EXPECT_EQ(stat(centre(1200, {{"account", "bob0001"}})), 0);

    // Each row breaks one rule and keeps the others. For example, bob0001 was just shown to be
    // free, so only its undigested password can cause the refusal.
    struct Case {
        const char* name;
        std::string password;
    } refusedCases[] = {
        {"alice01", crypto::md5WithSalt("other", "alice01")},  // taken
        {"1alice", crypto::md5WithSalt("secret7", "1alice")},  // does not begin with a letter
        {"al", crypto::md5WithSalt("secret7", "al")},          // too short
        {"bob0001", "secret7"},                                // a plain password, not the salted digest
    };
    for (const auto& c : refusedCases) {
        EXPECT_EQ(stat(centre(1101, {{"Account", c.name}, {"Password", c.password}, {"Status", 1}})), 1) << c.name;
    }
}

TEST_F(StandInTest, QuickRegistrationGivesAWorkingNameAndPasswordThatNoFileHoldsInClear) {
    // With Status 2 and both fields empty the server picks the name and the password and returns
    // them.
    const json::object quick = centre(1101, {{"Account", ""}, {"Password", ""}, {"Status", 2}});
    ASSERT_EQ(stat(quick), 0);
    // The password comes back in clear because loginNamed() has to salt and digest it like one
    // typed by a user.
    const std::string name = text(quick, "Account"), password = text(quick, "Password");
    EXPECT_EQ(stat(quick, "Status"), 2);
    ASSERT_FALSE(password.empty());
    EXPECT_EQ(stat(loginNamed(name, password)), 0);

    server_.reset();  // the store is written out and closed
    std::ifstream file(dir_ / "standin.db", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    // Finding the name proves that this account was written to the file in readable form; without
    // that, the three absence checks below would also pass on an empty file.
    ASSERT_NE(bytes.str().find(name), std::string::npos);
    EXPECT_EQ(bytes.str().find(password), std::string::npos);
    // The client's digest must not be stored either, since sending it is all a login takes.
    EXPECT_EQ(bytes.str().find(crypto::md5WithSalt(password, name)), std::string::npos);
    EXPECT_EQ(bytes.str().find(text(quick, "Token")), std::string::npos);
}

TEST_F(StandInTest, BindingAChangeOfPasswordAndTheDeviceAccountList) {
    const json::object device = centre(1115);
    const std::string quickName = text(device, "Account");
    // A device account has no password: only its own device may bind it.
    device_ = "device-b";
    // The same fields are accepted below once device_ is changed back, so the device alone causes
    // this refusal.
    EXPECT_EQ(stat(centre(1004, {{"OldAccount", quickName},
                                 {"OldPassword", crypto::md5WithSalt("", quickName)},
                                 {"NewAccount", "carol01"},
                                 {"NewPassword", crypto::md5WithSalt("pw1234", "carol01")}})),
              1);
    device_ = "device-a";
    const json::object bound = centre(1004, {{"OldAccount", quickName},
                                             {"OldPassword", crypto::md5WithSalt("", quickName)},
                                             {"NewAccount", "carol01"},
                                             {"NewPassword", crypto::md5WithSalt("pw1234", "carol01")}});
    ASSERT_EQ(stat(bound), 0) << text(bound, "Info");
    // Binding gives the existing account a new name and password; it does not make a second
    // account, so the Uid stays.
    EXPECT_EQ(bound.at("Uid"), device.at("Uid"));
    EXPECT_EQ(stat(loginNamed("carol01", "pw1234")), 0);
    EXPECT_EQ(centre(1115).at("Uid"), device.at("Uid")) << "the device still logs in to the bound account";

    // Now it has a password, which any further binding or change must give.
    EXPECT_EQ(stat(centre(1003, {{"Account", "carol01"},
                                 {"OldPassword", crypto::md5WithSalt("wrong1", "carol01")},
                                 {"NewPassword", crypto::md5WithSalt("pw5678", "carol01")}})),
              1);
    // The old password proves the right to change, and both digests are salted with the account's
    // present name, carol01, not the quick name it began with.
    EXPECT_EQ(stat(centre(1003, {{"Account", "carol01"},
                                 {"OldPassword", crypto::md5WithSalt("pw1234", "carol01")},
                                 {"NewPassword", crypto::md5WithSalt("pw5678", "carol01")}})),
              0);
    EXPECT_EQ(stat(loginNamed("carol01", "pw1234")), 1);
    EXPECT_EQ(stat(loginNamed("carol01", "pw5678")), 0);

    // Registered while device_ is device-a, so this account joins carol01 in that device's list.
    registerNamed("dave001", "pw1234");
    const json::object list = centre(1006, {{"isGetAllAccount", 0}});
    ASSERT_EQ(list.at("UserList").as_array().size(), 2u);
    EXPECT_EQ(text(list.at("UserList").as_array()[0].as_object(), "Account"), "dave001") << "newest first";
    // A device account reports Status 2 at its first login; after binding the list shows 3.
    EXPECT_EQ(stat(list.at("UserList").as_array()[1].as_object(), "Status"), 3);
    EXPECT_EQ(stat(centre(1010, {{"Account", "dave001"}})), 0);
    EXPECT_EQ(centre(1006).at("UserList").as_array().size(), 1u) << "a disabled account leaves the device's list";
}

TEST_F(StandInTest, CodesBindAnAddressAndResetAPassword) {
    const json::object account = registerNamed("erin001", "pw1234");
    const auto uid = stat(account, "Uid");
    // Asks for a code to be sent to the number; the answer is checked only for success, because
    // the code is not read from it.
    EXPECT_EQ(stat(centre(1108, {{"Phone", "13800000000"}, {"Scene", 3}, {"Uid", uid}})), 0);
    // The test cannot receive a message, so it has the store issue a code for the same number and
    // uses the returned text.
    const std::string code = server_->withStore([&](standin::Store& s) { return s.issueCode("13800000000", now_); });
    // A wrong code does not spend the right one: the next request succeeds with the code issued
    // above.
    EXPECT_EQ(stat(centre(1107, {{"uid", uid}, {"Status", 6}, {"captcha", "000000x"}, {"phone", "13800000000"}})), 1);
    EXPECT_EQ(stat(centre(1107, {{"uid", uid}, {"Status", 6}, {"captcha", code}, {"phone", "13800000000"}})), 0);
    EXPECT_EQ(stat(centre(1111, {{"Account", "erin001"}}), "IsBind"), 1);

    // Varies only the number and the code, so each result below depends on those two alone.
    const auto reset = [&](const std::string& phone, const std::string& captcha) {
        return stat(centre(1109, {{"account", "erin001"},
                                  {"captcha", captcha},
                                  {"newPassword", crypto::md5WithSalt("fresh9", "erin001")},
                                  {"phone", phone}}));
    };
    // Binding has used up the earlier code, so the reset needs a new one.
    const std::string resetCode =
        server_->withStore([&](standin::Store& s) { return s.issueCode("13800000000", now_); });
    // The refusal also leaves the code usable, as the next line shows.
    EXPECT_EQ(reset("13900000000", resetCode), 1) << "a code for another number proves nothing";
    EXPECT_EQ(reset("13800000000", resetCode), 0);
    EXPECT_EQ(reset("13800000000", resetCode), 1) << "a code is used once";
    EXPECT_EQ(stat(loginNamed("erin001", "fresh9")), 0);
}

TEST_F(StandInTest, RealNameCheckDecidesAdulthoodByBirthDate) {
    const auto uid = stat(centre(1115), "Uid");
    const json::object unverified = centre(4002, {{"Uid", uid}});
    EXPECT_EQ(stat(unverified), 0) << "the check answers for every known account";
    EXPECT_EQ(stat(unverified, "IsExtraBonus"), 0);

    // An adult of -1 means that the answer has no "IsAdult", which is how refused numbers come
    // back; 1 is an adult and 2 a minor.
    struct Case {
        const char* nric;
        std::int64_t stat, adult;
    } cases[] = {
        {"11010119900101123X", 0, 1},   // born 1990
        {"110101201501011234", 0, 2},   // born 2015: a minor in 2027
        {"1101011990010112", 1, -1},    // too short
        {"11010119901301123X", 1, -1},  // month 13
    };
    // The birth date is the eight digits after the first six: 19900101 makes the holder 37 on the
    // test clock, 20150101 makes them 12.
    for (const auto& c : cases) {
        const json::object answer = centre(4001, {{"Uid", uid}, {"Name", "Li Si"}, {"Nric", c.nric}});
        EXPECT_EQ(stat(answer), c.stat) << c.nric;
        EXPECT_EQ(stat(answer, "IsAdult"), c.adult) << c.nric;
    }
    // The two refused numbers came last, so this also shows that a failed check does not undo an
    // accepted one.
    EXPECT_EQ(stat(centre(4002, {{"Uid", uid}}), "IsExtraBonus"), 1);
    EXPECT_EQ(stat(centre(4002, {{"Uid", 99}})), 1);

    // Registration with real-name data, which must be valid for the account to be made.
    const auto withIdentity = [&](const char* name, const char* nric) {
        return centre(1201, {{"Account", name},
                             {"Password", crypto::md5WithSalt("pw1234", name)},
                             {"Name", "Li Si"},
                             {"Nric", nric},
                             {"Status", 1}});
    };
    EXPECT_EQ(stat(withIdentity("ivan001", "1101011990"), "Stat"), 1);
    // The name being free shows that the identity is checked before anything is stored.
    EXPECT_EQ(stat(centre(1200, {{"account", "ivan001"}})), 0) << "no account was made";
    const json::object made = withIdentity("ivan001", "11010119900101123X");
    EXPECT_EQ(stat(made), 0);
    EXPECT_EQ(stat(made, "IsExtraBonus"), 1);
    EXPECT_EQ(stat(made, "IsAdult"), 1);
}

TEST_F(StandInTest, DeletionNeedsTheAccountsTokenAndWaitsOutItsProtection) {
    const json::object account = registerNamed("fred001", "pw1234");
    // A token of the right form that does not belong to the account is refused.
    EXPECT_EQ(stat(centre(1206, {{"account", "fred001"}, {"Token", "0123456789abcdef0123456789abcdef"}})), 1);
    ASSERT_EQ(stat(centre(1206, {{"account", "fred001"}, {"Token", text(account, "Token")}})), 0);

    const json::object protection = centre(1208, {{"account", "fred001"}});
    EXPECT_EQ(stat(protection, "isprotect"), 1);
    // The whole week of 604800 seconds is left because the test clock has not moved since the
    // request; with a running clock this equality could fail.
    EXPECT_EQ(stat(protection, "cdtime"), 7 * 24 * 3600);
    // During the wait a login reports AccStatus 10, so the client can tell a pending deletion from
    // an ordinary login.
    EXPECT_EQ(stat(loginNamed("fred001", "pw1234"), "AccStatus"), 10);
    EXPECT_EQ(stat(centre(1207, {{"account", "fred001"}})), 0);
    EXPECT_EQ(stat(loginNamed("fred001", "pw1234")), 0) << "a cancelled deletion restores the account";

    // Takes the token from a login just made, since a newer login replaces the earlier token.
    const std::string token = text(loginNamed("fred001", "pw1234"), "Token");
    centre(1206, {{"account", "fred001"}, {"Token", token}});
    // Moves exactly to the end of the protection, so the checks below also fix the boundary: at
    // 604800 seconds the account is already gone.
    now_ += 7 * 24 * 3600;
    EXPECT_EQ(stat(loginNamed("fred001", "pw1234")), 1);
    EXPECT_EQ(stat(centre(1200, {{"account", "fred001"}})), 0) << "the name is free again";
}

TEST_F(StandInTest, SocialLoginsAndBinding) {
    const json::object first = centre(1203, {{"ThirdUid", "fb-1"}, {"UidType", "facebook"}});
    ASSERT_EQ(stat(first), 0);
    EXPECT_EQ(stat(first, "Status"), 4);
    EXPECT_EQ(centre(1203, {{"ThirdUid", "fb-1"}, {"UidType", "facebook"}}).at("Uid"), first.at("Uid"));
    // An account is found by ThirdUid and UidType together; the same id under another type is
    // another person.
    EXPECT_NE(centre(1203, {{"ThirdUid", "fb-1"}, {"UidType", "google"}}).at("Uid"), first.at("Uid"));

    const json::object own = registerNamed("gina001", "pw1234");
    // This action takes the password as typed, not the salted digest that registration and login
    // send.
    const json::object bindGoogle = {
        {"ThirdUid", "g-7"}, {"UidType", "google"}, {"Account", "gina001"}, {"Password", "pw1234"}};
    // A copy with one field changed, so the refusal can come only from the password.
    json::object wrongPassword = bindGoogle;
    wrongPassword["Password"] = "pw9999";
    EXPECT_EQ(stat(centre(1114, wrongPassword)), 1);
    ASSERT_EQ(stat(centre(1114, bindGoogle)), 0);
    EXPECT_EQ(centre(1203, {{"ThirdUid", "g-7"}, {"UidType", "google"}}).at("Uid"), own.at("Uid"));
    EXPECT_EQ(stat(centre(1204, {{"ThirdUid", "g-7"}, {"UidType", "google"}}), "IsEqual"), 1);
    EXPECT_EQ(stat(centre(1204, {{"ThirdUid", "g-8"}, {"UidType", "google"}})), 1);
    // Exactly one entry: the attempt with the wrong password left no binding behind.
    EXPECT_EQ(centre(1205, {{"Uid", own.at("Uid")}}).at("Thirdlist").as_array().size(), 1u);

    // fb-1 already belongs to the account made by the first social login, and the refusal is
    // marked in its own "social" field.
    json::object taken = bindGoogle;
    taken["ThirdUid"] = "fb-1";
    taken["UidType"] = "facebook";
    EXPECT_EQ(stat(centre(1114, taken), "social"), 1) << "bound to another account already";
}

TEST_F(StandInTest, RouteNamesThisServerAndServerStatesFollowControl) {
    const json::object route = centre(1011, {{"RetailId", 9}, {"Ver", "10086"}});
    ASSERT_EQ(stat(route), 0);
    const auto& root = route.at("Root").as_object();
    // The client goes on to the address named here, so it must be this server's own, including the
    // port it is running on.
    EXPECT_EQ(text(root, "serhttp"), server_->url("/"));
    EXPECT_EQ(text(root, "switch").size(), 7u);
    const auto& servers = root.at("servers").as_array();
    ASSERT_GE(servers.size(), 2u);
    // Servers come with the higher priority first; equal priorities are allowed.
    EXPECT_GE(stat(servers[0].as_object(), "priority"), stat(servers[1].as_object(), "priority"));
    // Read from the route, so the test does not depend on particular server ids.
    const auto firstId = stat(servers[0].as_object(), "id");

    EXPECT_EQ(control({{"op", "serverState"}, {"id", firstId}, {"state", 3}}).at("ok"), true);
    const json::object one = centre(1113, {{"ServerId", firstId}});
    // A ServerId narrows the answer to that server; the request without one below returns as many
    // states as the route has servers.
    ASSERT_EQ(one.at("StateInfo").as_array().size(), 1u);
    EXPECT_EQ(stat(one.at("StateInfo").as_array()[0].as_object(), "state"), 3);
    EXPECT_EQ(centre(1113).at("StateInfo").as_array().size(), servers.size());
}

TEST_F(StandInTest, ReportsAreAnsweredAsTheClientExpectsAndKept) {
    // Action 1402 is answered with its own number, while the error report 1400 below is answered
    // with 1.
    EXPECT_EQ(stat(envelope("sdk_err_agent", {{"act_id", 1402}}).inner, "stat"), 1402);
    EXPECT_EQ(stat(envelope("sdk_err_agent", {{"act_id", 1400}, {"stack_info", "boom"}}).inner, "stat"), 1);
    EXPECT_EQ(stat(envelope("ad_trace_new", {{"event_id", "event_17"}}, "/v1/custom_event").inner, "status"), 1);
    EXPECT_EQ(stat(envelope("ad_trace_new", {{"cp_app_id", 1020}}, "/v1/active_event").inner, "status"), 1);
    EXPECT_EQ(stat(envelope("sdk_device_push", {{"act_id", 1432}, {"token", "tok"}}).inner, "stat"), 1);
    // An empty push token is refused, and the single "pushToken" record below shows that it is not
    // kept.
    EXPECT_NE(stat(envelope("sdk_device_push", {{"act_id", 1432}, {"token", ""}}).inner, "stat"), 1);

    server_->withStore([](standin::Store& store) {
        // One record, although two requests went to sdk_err_agent: only the 1400 report is logged.
        // ASSERT leaves just this lambda, which must return void, and protects the index on the
        // next line.
        ASSERT_EQ(store.records("errorLog").size(), 1u);
        EXPECT_EQ(store.records("errorLog")[0].at("stack_info"), "boom");
        EXPECT_EQ(store.records("event").size(), 1u);
        EXPECT_EQ(store.records("activation").size(), 1u);
        EXPECT_EQ(store.records("pushToken").size(), 1u);
    });
}

TEST_F(StandInTest, CaptchaImagesAllowOneTry) {
    const json::object fetched = envelope("verify_code", {{"act_id", 1920}}, "/captcha").inner;
    ASSERT_EQ(stat(fetched, "stat"), 1);
    const auto png = crypto::base64Decode(text(fetched, "code"));
    ASSERT_TRUE(png);
    // A PNG file starts with the byte 0x89 and the letters PNG. The hex escape ends before P
    // because P is not a hex digit.
    EXPECT_EQ(png->substr(0, 4), "\x89PNG");
    const std::string codeId = text(fetched, "code_id");
    ASSERT_FALSE(codeId.empty());

    const auto verify = [&](const std::string& id, const std::string& answer) {
        return stat(envelope("verify_code", {{"act_id", 1921}, {"verify", answer}, {"code_id", id}}, "/captcha").inner,
                    "stat");
    };
    // The wrong answer also spends the image's own code, so another has to be issued for the rest
    // of the test.
    EXPECT_EQ(verify(codeId, "x"), 1900);
    // The text is only visible in the picture, so the test issues a known code under the key the
    // service looks up, "captcha:" followed by the image's id.
    const std::string known =
        server_->withStore([&](standin::Store& s) { return s.issueCode("captcha:" + codeId, now_, 4); });
    EXPECT_EQ(verify(codeId, known), 1);
    EXPECT_EQ(verify(codeId, known), 1900) << "the image was used up";
}

TEST_F(StandInTest, ServicePagesAndAgreementVersions) {
    httplib::Client client("127.0.0.1", server_->port());
    auto terms = client.Get("/site/notice/terms_of_service.html");
    ASSERT_TRUE(terms);
    EXPECT_EQ(terms->status, 200);
    EXPECT_NE(terms->body.find("Terms of Service"), std::string::npos);
    EXPECT_EQ(client.Get("/site/notice/privacy_policy.html")->status, 200);

    const json::object versions =
        envelope("zvk_operation", {{"area", "domestic"}}, "/api/interface/user_message").inner;
    EXPECT_EQ(stat(versions), 0);
    EXPECT_TRUE(versions.at("VersionInfo").is_object());
}

TEST_F(StandInTest, InjectedFaults) {
    struct Case {
        const char* kind;
        int status;  // what the client sees: 0 for a failed transfer
        bool json;
    } cases[] = {
        {"drop", 0, false},
        {"status", 503, false},
        {"garbage", 200, false},
        {"delay", 200, true},
    };
    for (const auto& c : cases) {
        // The action is given as text but matches the numeric ActionId 1115. The status field goes
        // with each kind, though only the "status" case shows 503.
        control({{"op", "fault"}, {"service", "userCentre"}, {"action", "1115"}, {"kind", c.kind}, {"status", 503}});
        const Answer faulty = envelope("user_center_json", {{"ActionId", 1115}});
        EXPECT_EQ(faulty.status, c.status) << c.kind;
        // Separates garbage from delay: both answer 200, but only the delayed answer still parses
        // as JSON.
        EXPECT_EQ(!faulty.outer.empty(), c.json) << c.kind;
        EXPECT_EQ(stat(centre(1115)), 0) << c.kind << ": a fault is used once";
    }

    // Added directly in the process, the typed form of what the "fault" operation does over HTTP.
    server_->control().add(Fault{.service = "userCentre", .action = "1002", .kind = FaultKind::Delay, .delayMs = 300});
    // Another action leaves the fault in place (a fault is used once), so the next login is still delayed. Only a
    // lower bound is timed: a busy machine makes requests slower, never faster.
    EXPECT_EQ(stat(centre(1115)), 0) << "another action is not delayed";
    // The steady clock cannot be set back, so the measured time is not disturbed by changes to the
    // system time.
    const auto start = std::chrono::steady_clock::now();
    // The delay changes only the timing; the unknown name is still refused as usual.
    EXPECT_EQ(stat(loginNamed("nobody1", "pw")), 1);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(300));

    EXPECT_EQ(control({{"op", "fault"}, {"kind", "meltdown"}}).at("ok"), false);
    // Without a service or an action, and with two uses, this fault hits the next two requests
    // whatever they ask for: the report and then the route.
    control({{"op", "fault"}, {"kind", "status"}, {"status", 502}, {"times", 2}});
    EXPECT_EQ(envelope("sdk_err_agent", {{"act_id", 1402}}).status, 502) << "an empty service matches every request";
    EXPECT_EQ(envelope("user_center_json", {{"ActionId", 1011}}).status, 502);
    control({{"op", "clear"}});
    EXPECT_EQ(envelope("user_center_json", {{"ActionId", 1011}}).status, 200);
}

TEST_F(StandInTest, ScriptedAnswersReplaceTheNextAnswersOfAnAction) {
    control({{"op", "script"},
             {"service", "userCentre"},
             {"action", "1002"},
             {"answer", {{"Stat", 5}, {"Info", "locked"}, {"AccStatus", 5}}},
             {"times", 2}});
    // Registration is another action, so it takes neither of the two scripted logins.
    registerNamed("hana001", "pw1234");
    EXPECT_EQ(stat(loginNamed("hana001", "pw1234")), 5);
    EXPECT_EQ(text(loginNamed("hana001", "pw1234"), "Info"), "locked");
    // Both scripted answers are spent, so the third login reaches the real accounts and succeeds.
    EXPECT_EQ(stat(loginNamed("hana001", "pw1234")), 0);
    // A scripted answer must be a JSON object; plain text is refused when the script is added.
    EXPECT_EQ(control({{"op", "script"}, {"service", "userCentre"}, {"answer", "text"}}).at("ok"), false);
}

TEST_F(StandInTest, SeededRolesKeepTheirFeatureState) {
    const auto uid = stat(centre(1115), "Uid");
    // "state" maps a feature's name to its stored object, so one operation creates the role and
    // fills its bag.
    const json::object seeded = control(
        {{"op", "seedRole"}, {"uid", uid}, {"serverId", 2}, {"name", "Wu"}, {"state", {{"bag", {{"gold", 500}}}}}});
    ASSERT_EQ(seeded.at("ok"), true);
    server_->withStore([&](standin::Store& store) {
        // A role is looked up by account and server together, so the 2 must match the seeded
        // serverId.
        const auto role = store.roleOf(uid, 2);
        ASSERT_TRUE(role);
        EXPECT_EQ(role->roleId, stat(seeded, "roleId"));
        EXPECT_EQ(role->name, "Wu");
        const auto bag = store.featureState(role->roleId, "bag");
        ASSERT_TRUE(bag);
        EXPECT_EQ(bag->at("gold"), 500);
        // A feature that was never seeded comes back as no value, not as an empty object.
        EXPECT_FALSE(store.featureState(role->roleId, "mail"));
    });
}

// Uses a registry alone, without a server. The shorter prefix is registered before the longer one,
// so the order of registration cannot explain the results.
TEST(StandInRegistry, ActNamesReachServicesExactlyFirstThenByTheLongestPrefix) {
    standin::Registry registry;
    registry.service({.name = "exact", .actNames = {"game_route_1020"}});
    registry.service({.name = "short", .actNames = {"game_*"}});
    registry.service({.name = "long", .actNames = {"game_route_*"}});
    const auto reached = [&](const std::string& act) {
        const auto* service = registry.serviceOfAct(act);
        return service ? service->name : std::string("none");
    };
    EXPECT_EQ(reached("game_route_1020"), "exact");
    // Matches both "game_*" and "game_route_*"; the longer prefix wins.
    EXPECT_EQ(reached("game_route_1021"), "long");
    EXPECT_EQ(reached("game_other"), "short");
    // Shorter than the prefix "game_", so no service matches and the lookup returns null.
    EXPECT_EQ(reached("gam"), "none");

    registry.action("exact", "1", [](standin::Call&) { return json::object{{"n", 1}}; });
    // Registering the same key again is accepted without an error, and the action can still be
    // found.
    registry.action("exact", "1", [](standin::Call&) { return json::object{{"n", 2}}; });
    EXPECT_NE(registry.findAction("exact", "1"), nullptr);
    EXPECT_EQ(registry.findAction("exact", "2"), nullptr);
    // Actions belong to one service: "1" exists under "exact" but is not found under "long".
    EXPECT_EQ(registry.findAction("long", "1"), nullptr);
}

TEST(StandInTables, RowsOfATableFileAndEmptyTablesForTheRest) {
    TempDir dir;
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // tables are read. The second Id is text on purpose.
    std::ofstream(dir / "Role.json")
        << "[\n{\"Id\": 1, \"Name\": \"first\"},\n{\"Id\": \"2\", \"Name\": \"second\"}\n]\n";
    // Valid JSON, but an object where a table needs an array, so it counts as an empty table and
    // does not throw.
    std::ofstream(dir / "Broken.json") << "{\"Id\": 1}";
    const standin::Tables tables(dir.path());
    ASSERT_EQ(tables.rows("Role").size(), 2u);
    // Compares addresses: both calls must return a reference to the same stored rows.
    EXPECT_EQ(&tables.rows("Role"), &tables.rows("Role")) << "read once and kept";
    EXPECT_TRUE(tables.rows("Broken").empty());
    EXPECT_TRUE(tables.rows("Missing").empty());
    const auto typed = tables.read<TableRow>("Role");
    ASSERT_EQ(typed.size(), 2u);
    // The text "2" in the file becomes the integer 2 in the typed row.
    EXPECT_EQ(typed[1].Id, 2);
    EXPECT_EQ(typed[1].Name, "second");
}

}  // namespace
}  // namespace ost::test
