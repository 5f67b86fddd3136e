/*
 * Checks how held items survive a restart: the list goes as JSON under the "heldItems" key of an
 * in-memory database, while a secret item's text goes to a secret store found by the item's id
 * through a keyring. Several tests write through one HeldItemsStore and read through another that
 * restart() makes over the same database and keyring, so the result cannot come from the first
 * store's memory. Others put JSON or a marker string under the key themselves, to see what loading
 * accepts and when storing writes nothing.
 */
#include "app/held/HeldItemsStore.hpp"

#include "app/fixtures/LogCapture.hpp"
#include "app/secrets/FallbackSecretStore.hpp"
#include "app/secrets/MemorySecretStore.hpp"
#include "core/codec/Json.hpp"
#include "persistence/database/AppDatabase.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace kobble::app {
namespace KOBBLE_TEST_UNIT {

// The database and the keyring are what outlives a restart. At first keyring and vault are the
// same object, so vault shows what a store saved; a test that puts in another keyring must do so
// before restart(), and vault then sees nothing of it.
struct Rig {
    std::shared_ptr<persistence::AppDatabase> db = *persistence::AppDatabase::inMemory();
    std::shared_ptr<MemorySecretVault> vault = std::make_shared<MemorySecretVault>();
    std::shared_ptr<Keyring> keyring = vault;

    // A store as a fresh start of the program makes it.
    HeldItemsStore restart() { return HeldItemsStore(db, keyring); }
    core::Json stored() { return core::parseJson(db->values().get("heldItems").value().value()).value(); }
};

HeldItem text(std::string body, bool secret) {
    HeldItem made;
    made.id = core::Uuid::random();
    made.pet = core::Uuid::random();
    made.kind = HeldItem::Kind::text;
    made.title = body.substr(0, 40);
    made.detail = "Characters: " + std::to_string(body.size());
    made.size = static_cast<std::int64_t>(body.size());
    // The move comes last because title, detail and size read body. For "hello there" they give
    // the whole text, "Characters: 11" and 11.
    made.text = std::move(body);
    made.secret = secret;
    made.since = core::Date::fromSeconds(1'700'000'000.25);
    return made;
}

TEST(HeldItemsStore, KeepsEveryFieldThroughARestart) {
    Rig rig;
    auto full = text("hello there", false);
    full.carry = stage::CarryStyle::pole;
    full.imageData = HeldBytes{{0x89, 'P', 'N', 'G'}};
    full.preview = HeldPreview{.look = stage::HeldProp::Look::thumbnail, .image = HeldBytes{{1, 2}}, .duration = 2.5};
    full.lentBy = core::Uuid::random();
    full.ownerHeldSeconds = 12.5;
    full.source = HeldSource::screenshot;
    full.returnOnFocusEnd = true;
    const auto second = text("second", false);
    rig.restart().store({full, second});

    const auto json = rig.stored();
    ASSERT_EQ(json.size(), 2u);
    // Base64 of the bytes 89 50 4E 47: the first three make "iVBO", the one left over makes "Rw"
    // and two padding signs.
    EXPECT_EQ(json[0]["imageData"], "iVBORw==");
    EXPECT_EQ(json[0]["carry"], "pole");
    EXPECT_EQ(json[0]["preview"]["look"], "thumbnail");
    EXPECT_FALSE(json[1].contains("carry")) << "an absent value is left out, never null";
    const auto loaded = rig.restart().load();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0], full);
    EXPECT_EQ(loaded[1], second);
}

TEST(HeldItemsStore, KeepsASecretsTextOutOfTheDatabase) {
    Rig rig;
    const auto secret = text("s3cretPassw0rd", true);
    auto store = rig.restart();
    store.store({secret, text("plain words", false)});

    const std::string written = rig.db->values().get("heldItems").value().value();
    // The search covers the whole entry, not just a text field. The title made by text() is the
    // full password here, as 14 characters fit in 40, so the title too has to be replaced before
    // it is written.
    EXPECT_EQ(written.find("s3cretPassw0rd"), std::string::npos);
    EXPECT_FALSE(rig.stored()[0].contains("text"));
    EXPECT_EQ(rig.vault->store(secret.id)->load(), "s3cretPassw0rd");

    // After a restart the secret has its text again, from its own store, and is named only as
    // a private thing.
    auto named = secret;
    named.title = "A private thing";
    EXPECT_EQ(rig.restart().load().at(0), named);

    // Without its secret it is still held, without text.
    rig.vault->store(secret.id)->clear();
    const auto loaded = rig.restart().load();
    EXPECT_EQ(loaded.at(0).text, std::nullopt);
    EXPECT_EQ(loaded.at(1).text, "plain words");
}

TEST(HeldItemsStore, ClearsTheSecretOfAnItemTakenBack) {
    Rig rig;
    const auto secret = text("s3cretPassw0rd", true);
    rig.restart().store({secret});

    // This store never saved the secret itself; it knows the item from load(). Storing an empty
    // list must still clear the secret of the id that dropped out.
    auto store = rig.restart();
    ASSERT_EQ(store.load().size(), 1u);
    store.store({});
    EXPECT_EQ(rig.vault->store(secret.id)->load(), std::nullopt);
}

TEST(HeldItemsStore, MovesAnOldSecretsTextIntoItsStore) {
    Rig rig;
    // encodeText keeps the text in the JSON even for a secret item, so writing its result directly
    // gives an entry with the private text in the database.
    auto entry = core::parseJson(*core::encodeText(text("0ldSecretText", true))).value();
    ASSERT_TRUE(entry.contains("text"));
    ASSERT_TRUE(rig.db->values().set(core::dumpJson(core::Json::array({entry})).value(), "heldItems"));

    auto store = rig.restart();
    const auto loaded = store.load();
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0].text, "0ldSecretText");
    // The list is unchanged since load(), yet it has to be written, because the text must leave
    // the database. A shortcut for unchanged lists must not skip this case.
    store.store(loaded);
    EXPECT_FALSE(rig.stored()[0].contains("text"));
    EXPECT_EQ(rig.vault->store(loaded[0].id)->load(), "0ldSecretText");
}

// A keyring that counts what it is asked to save.
class Counting final : public SecretStore {
public:
    // The counter belongs to the test and must outlive this object. Stores for several ids can
    // share it and add up their saves; clear() is not counted.
    explicit Counting(int& saves) : saves_(saves) {}
    SecretLoad load() const override { return text_; }
    bool save(std::string_view text) override {
        ++saves_;
        text_ = std::string(text);
        return true;
    }
    void clear() override { text_.reset(); }

private:
    int& saves_;
    std::optional<std::string> text_;
};

// A keyring whose store for each id `make` makes the first time the id is asked for.
struct MadeKeyring final : Keyring {
    explicit MadeKeyring(std::function<std::shared_ptr<SecretStore>()> make) : make(std::move(make)) {}
    std::shared_ptr<SecretStore> store(const core::Uuid& id) override {
        // The first request for an id inserts a null pointer, which is then filled in place. Later
        // requests get the same store, so a text saved before a restart is found after it.
        auto& store = stores[id];
        if (!store) store = make();
        return store;
    }

    std::function<std::shared_ptr<SecretStore>()> make;
    std::map<core::Uuid, std::shared_ptr<SecretStore>> stores;
};

TEST(HeldItemsStore, WritesNothingForTheListItHolds) {
    auto carried = text("plain words", false);
    carried.carry = stage::CarryStyle::pole;
    const std::vector<std::pair<const char*, std::vector<HeldItem>>> cases{
        {"no entry", {}},
        {"a plain and a private item", {carried, text("s3cretPassw0rd", true)}},
    };
    for (const auto& [name, items] : cases) {
        SCOPED_TRACE(name);
        Rig rig;
        int saves = 0;
        rig.keyring = std::make_shared<MadeKeyring>([&] { return std::make_shared<Counting>(saves); });
        if (!items.empty()) rig.restart().store(items);
        saves = 0;

        auto store = rig.restart();
        const auto loaded = store.load();
        // Whatever the store wrote would replace this.
        ASSERT_TRUE(rig.db->values().set(std::string("untouched"), "heldItems"));
        store.store(loaded);
        EXPECT_EQ(rig.db->values().get("heldItems").value(), "untouched");
        EXPECT_EQ(saves, 0) << "a private text is saved again though its store holds it";

        // A change is written, and once written is not written again.
        auto changed = loaded;
        changed.push_back(text("one more", false));
        store.store(changed);
        EXPECT_EQ(rig.stored().size(), changed.size());
        ASSERT_TRUE(rig.db->values().set(std::string("untouched"), "heldItems"));
        // The database holds the marker now, so the store can tell that the list is unchanged only
        // from what it remembers of its last write.
        store.store(changed);
        EXPECT_EQ(rig.db->values().get("heldItems").value(), "untouched");
    }
}

TEST(HeldItemsStore, SavesAPrivateTextThatChanged) {
    Rig rig;
    int saves = 0;
    auto keyring = std::make_shared<Counting>(saves);
    rig.keyring = std::make_shared<MadeKeyring>([&] { return keyring; });
    auto secret = text("first", true);
    auto store = rig.restart();
    store.store({secret});
    // Title, detail and size still describe "first", so the text alone must make the store see a
    // change.
    secret.text = "second";
    store.store({secret});
    EXPECT_EQ(saves, 2);
    EXPECT_EQ(keyring->load(), "second");
    // Taken back and held again: its store was cleared, so the text goes back in.
    store.store({});
    store.store({secret});
    EXPECT_EQ(keyring->load(), "second");
}

// A keyring that refuses every save, as when no Secret Service runs.
class Refusing final : public SecretStore {
public:
    SecretLoad load() const override { return std::unexpected(SecretUnavailable{"no keyring"}); }
    bool save(std::string_view) override { return false; }
    void clear() override {}
};

TEST(HeldItemsStore, HoldsASecretInMemoryWithoutAKeyring) {
    Rig rig;
    // The fallback stores live in the keyring, and the keyring in the rig, so the second restart()
    // reaches the same object that took the text.
    rig.keyring = std::make_shared<MadeKeyring>(
        [] { return std::make_shared<FallbackSecretStore>(std::make_unique<Refusing>()); });
    const auto secret = text("s3cretPassw0rd", true);
    test::LogCapture log;
    rig.restart().store({secret});
    EXPECT_EQ(rig.stored()[0].contains("text"), false);
    EXPECT_EQ(rig.restart().load().at(0).text, "s3cretPassw0rd") << "kept for this run";
    for (const auto& line : log.lines) EXPECT_EQ(line.find("s3cretPassw0rd"), std::string::npos) << line;
}

TEST(HeldItemsStore, DropsOnlyTheEntryThatCannotBeRead) {
    Rig rig;
    const auto good = text("good", false);
    auto goodJson = core::parseJson(*core::encodeText(good)).value();
    auto extra = goodJson;
    // An id of its own keeps this entry from being a repeat of the good one. The unknown key below
    // must not cost it its place.
    extra["id"] = core::Uuid::random().text();
    extra["somethingNew"] = 3;
    auto missing = goodJson;
    missing.erase("complained");
    auto badKind = goodJson;
    badKind["kind"] = "parcel";
    ASSERT_TRUE(rig.db->values().set(
        core::dumpJson(core::Json::array({missing, goodJson, badKind, extra})).value(), "heldItems"));

    test::LogCapture log;
    const auto loaded = rig.restart().load();
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0], good);
    EXPECT_EQ(loaded[1].title, "good");
    // One line for each of the two dropped entries, in entry order: the first lacks a field, the
    // third has an unknown kind. Each line names the field at fault.
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("complained"), std::string::npos) << log.lines[0];
    EXPECT_NE(log.lines[1].find("kind"), std::string::npos) << log.lines[1];
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::app
