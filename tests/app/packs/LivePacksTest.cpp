#include "app/fixtures/FakeDoors.hpp"
#include "app/fixtures/LogCapture.hpp"
#include "app/packs/LivePacks.hpp"
#include "content/fixtures/SignedPacks.hpp"
#include "content/text/Translations.hpp"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <deque>
#include <map>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

using nlohmann::json;

const std::string base = "https://api.kobble.test/";

const content::ContentBundle& shipped() {
    static const content::ContentBundle bundle =
        content::ContentBundle::load(content::ContentBundle::repoContentDirectory(__FILE__), content::Translations::english(),
                                     nullptr)
            .value();
    return bundle;
}

// The service as the sync meets it: answers by path (404 for any other), given at once or held
// until the test lets them go; every path asked for, in order.
struct Service {
    std::map<std::string, LivePacks::Reply> answers;
    bool holding = false;
    std::deque<std::pair<std::string, std::function<void(std::optional<LivePacks::Reply>)>>> held;
    std::vector<std::string> asked;

    void get(const std::string& url, std::function<void(std::optional<LivePacks::Reply>)> done) {
        const std::string path = url.substr(base.size());
        asked.push_back(path);
        if (holding) {
            held.emplace_back(path, std::move(done));
            return;
        }
        answer(path, done);
    }
    void answer(const std::string& path, const std::function<void(std::optional<LivePacks::Reply>)>& done) {
        const auto found = answers.find(path);
        done(found != answers.end() ? found->second : LivePacks::Reply{404, ""});
    }
    void releaseOne() {
        auto [path, done] = std::move(held.front());
        held.pop_front();
        answer(path, done);
    }
    void index(const json& packs) { answers["v1/packs"] = {200, json{{"packs", packs}}.dump()}; }
};

// The sync's downloads, asked of the test's service.
struct Line final : PackDownloads {
    explicit Line(Service& service) : service(service) {}
    Service& service;
    void get(const std::string& url, std::function<void(std::optional<PackReply>)> done) override {
        service.get(url, std::move(done));
    }
};

struct Syncing {
    QTemporaryDir folder;
    content::test::PackSigner signer;
    std::shared_ptr<content::PackStore> store =
        std::make_shared<content::PackStore>(folder.path().toStdString() + "/Packs", signer.keys.publicKey);
    Service service;
    test::FakeDoors doors;
    bool& online = doors.online;
    LivePacks packs{doors.doors().online,
                    {.key = signer.keys.publicKey,
                     .domain = "kobble.test",
                     .serviceBase = base,
                     .store = store,
                     .trial = [] { return shipped(); }},
                    std::make_unique<Line>(service),
                    {}};

    void offer(const std::string& id, std::int64_t version, const std::string& innerId = "") {
        service.answers["v1/packs/" + id] = {200, signer.signedText(innerId.empty() ? id : innerId, version)};
    }
    void install(const std::string& id, std::int64_t version) { ASSERT_TRUE(store->save(signer.sign(id, version), id)); }
    std::map<std::string, std::int64_t> installed() const {
        std::map<std::string, std::int64_t> versions;
        for (const auto& [pack, file] : store->installed()) versions[pack.id] = pack.version;
        return versions;
    }
    std::vector<std::string> fetched() const {
        std::vector<std::string> paths;
        for (const auto& path : service.asked) {
            if (path != "v1/packs") paths.push_back(path);
        }
        return paths;
    }
};

TEST(LivePacks, APackIsFetchedOnlyWhenMissingOrOlderThanTheList) {
    struct Case {
        const char* what;
        std::optional<std::int64_t> installed;
        bool fetched;
    };
    for (const auto& [what, installed, fetched] : {Case{"the same version", 3, false}, Case{"a later one", 4, false},
                                                   Case{"an older one", 2, true}, Case{"none", std::nullopt, true}}) {
        Syncing s;
        if (installed) s.install("spring", *installed);
        s.service.index({{{"id", "spring"}, {"version", 3}}});
        s.offer("spring", 3);
        s.packs.syncPacks();
        EXPECT_EQ(s.fetched(), fetched ? std::vector<std::string>{"v1/packs/spring"} : std::vector<std::string>{}) << what;
        EXPECT_EQ(s.installed().at("spring"), fetched ? 3 : *installed) << what;
        EXPECT_EQ(s.packs.changedSinceStart(), fetched) << what;
        EXPECT_EQ(s.packs.lastSync(), fetched ? "Checked: 1 packs, 1 new." : "Checked: 1 packs, 0 new.") << what;
    }
}

TEST(LivePacks, APackThatDoesNotComeOrDoesNotVerifyIsSkippedAlone) {
    Syncing s;
    s.service.index({{{"id", "a"}, {"version", 1}}, {{"id", "missing"}, {"version", 1}}, {{"id", "forged"}, {"version", 1}},
                     {{"id", "rules"}, {"version", 1}}, {{"id", "../up"}, {"version", 1}}, {{"id", "b"}, {"version", 1}}});
    s.offer("a", 1);
    s.offer("b", 1);
    s.service.answers["v1/packs/forged"] = {200, content::test::PackSigner().signedText("forged", 1)};
    s.service.answers["v1/packs/rules"] = {
        200, s.signer.signedText("rules", 1, {{"coats", {{{"kind", "cat"}, {"id", "x"}, {"name", "X"}, {"fur", "green"}}}}})};
    test::LogCapture log;
    s.packs.syncPacks();
    EXPECT_EQ(s.fetched(), (std::vector<std::string>{"v1/packs/a", "v1/packs/missing", "v1/packs/forged", "v1/packs/rules",
                                                     "v1/packs/b"}))
        << "an id that could name another path is never asked for";
    EXPECT_EQ(s.installed(), (std::map<std::string, std::int64_t>{{"a", 1}, {"b", 1}}));
    EXPECT_EQ(s.packs.lastSync(), "Checked: 6 packs, 2 new.");
    // The forged one is named, in the log and to the user, until a pass finds none.
    EXPECT_EQ(s.packs.forged(), std::vector<std::string>{"forged"});
    EXPECT_NE(std::ranges::find(log.lines, "pack forged refused: The signature doesn't match our key."), log.lines.end());
    s.offer("forged", 1);
    s.packs.syncPacks();
    EXPECT_EQ(s.packs.forged(), std::vector<std::string>{});
}

TEST(LivePacks, WhatTheListNoLongerNamesGoesAndAPackIsKeptUnderItsOwnId) {
    Syncing s;
    s.install("old", 1);
    s.install("older", 1);
    s.service.index(json::array());
    s.packs.syncPacks();
    EXPECT_TRUE(s.installed().empty()) << "an empty list removes every pack";
    EXPECT_TRUE(s.packs.changedSinceStart());
    EXPECT_EQ(s.packs.lastSync(), "Checked: 0 packs, 0 new.");

    s.service.index({{{"id", "listed"}, {"version", 1}}});
    s.offer("listed", 1, "inner");
    s.packs.syncPacks();
    EXPECT_EQ(s.installed(), (std::map<std::string, std::int64_t>{{"inner", 1}}));
    s.packs.syncPacks();
    EXPECT_EQ(s.installed(), (std::map<std::string, std::int64_t>{{"inner", 1}})) << "deleted as unlisted, fetched again";
    EXPECT_EQ(s.fetched().size(), 2u);
}

TEST(LivePacks, PassesFollowOneAnotherAndGoingOfflineStopsTheOneUnderWay) {
    Syncing s;
    s.service.index({{{"id", "a"}, {"version", 1}}, {{"id", "b"}, {"version", 1}}});
    s.offer("a", 1);
    s.offer("b", 1);
    s.service.holding = true;
    s.packs.syncPacks();
    s.packs.syncPacks();
    EXPECT_EQ(s.service.asked, std::vector<std::string>{"v1/packs"}) << "the second waits for the first";
    s.service.releaseOne(); // the index
    s.service.releaseOne(); // a
    EXPECT_EQ(s.installed(), (std::map<std::string, std::int64_t>{{"a", 1}}));

    s.online = false;
    s.packs.cancelSync();
    s.service.releaseOne(); // b, answered after the cancel
    EXPECT_EQ(s.installed(), (std::map<std::string, std::int64_t>{{"a", 1}})) << "the pass stopped before storing b";
    EXPECT_EQ(s.packs.lastSync(), std::nullopt) << "no summary for a pass that stopped";
    EXPECT_TRUE(s.service.held.empty()) << "the waiting pass met the offline mode and asked for nothing";

    s.packs.syncPacks();
    EXPECT_TRUE(s.service.held.empty()) << "offline: nothing starts";
    s.online = true;
    s.service.holding = false;
    s.packs.syncPacks();
    EXPECT_EQ(s.installed(), (std::map<std::string, std::int64_t>{{"a", 1}, {"b", 1}}));
    EXPECT_EQ(s.packs.lastSync(), "Checked: 2 packs, 1 new.");
}

TEST(LivePacks, AnIndexThatCannotBeReadChangesNothing) {
    struct Case {
        const char* what;
        std::optional<LivePacks::Reply> index;
    };
    for (const auto& [what, index] : std::vector<Case>{
             {"no answer", std::nullopt},
             {"a server error", LivePacks::Reply{500, R"({"packs": []})"}},
             {"a fractional version", LivePacks::Reply{200, R"({"packs": [{"id": "kept", "version": 1.5}]})"}},
             {"no index at all", LivePacks::Reply{200, "<html>"}},
         }) {
        Syncing s;
        s.install("kept", 1);
        // Answered by hand: the held request gets exactly this reply.
        s.service.holding = true;
        s.packs.syncPacks();
        auto [path, done] = std::move(s.service.held.front());
        done(index);
        EXPECT_EQ(s.installed(), (std::map<std::string, std::int64_t>{{"kept", 1}})) << what;
        EXPECT_EQ(s.packs.lastSync(), std::nullopt) << what;
    }
}

TEST(LivePacks, NothingRunsWithoutAKeyAServiceOrARealDomain) {
    Syncing s;
    s.service.index(json::array());
    for (auto setup : {LivePacks::Setup{.key = std::nullopt, .domain = "kobble.test", .serviceBase = base},
                       LivePacks::Setup{.key = s.signer.keys.publicKey, .domain = "kobble.test"},
                       LivePacks::Setup{.key = s.signer.keys.publicKey, .domain = "example.com", .serviceBase = base}}) {
        LivePacks packs(s.doors.doors().online, std::move(setup), std::make_unique<Line>(s.service), {});
        EXPECT_FALSE(packs.configured());
        packs.syncPacks();
    }
    EXPECT_TRUE(s.service.asked.empty());
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
