/*
 * Checks that anniversaries in the Evolution address book reach EdsContacts and, one layer up, the
 * hub's snapshot through ContactsSource. Contacts are written with libebook directly, so the code
 * under test sees them as another program's changes. Both live tests follow one path: store
 * contacts, open the reader, check the first reading, add another contact and wait for the change
 * to arrive. The last test covers a bus without the server.
 */
#include "platform/fixtures/CoreApplication.hpp"
#include "platform/fixtures/RunUntil.hpp"
#include "platform/signals/calendar/ContactsSource.hpp"
#include "platform/signals/calendar/EdsContacts.hpp"
#include "platform/signals/fixtures/ManualTimerClock.hpp"
#include "signals/SignalSnapshot.hpp"
#include "signals/SourceConfig.hpp"
#include "signals/fixtures/ManualScheduler.hpp"
#include "signals/hub/SignalHub.hpp"

#include <gtest/gtest.h>
#include <libebook/libebook.h>

#include <atomic>
#include <cstdlib>
#include <optional>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

// The Personal address book of a fresh home, filled through libebook.
struct AddressBook {
    // An owned reference, released in the destructor. It stays null if any step of connecting
    // fails, so a test must check it before calling add.
    EBookClient* client = nullptr;

    AddressBook() {
        ESourceRegistry* registry = e_source_registry_new_sync(nullptr, nullptr);
        if (!registry) return;
        if (ESource* source = e_source_registry_ref_builtin_address_book(registry)) {
            // The -1 tells libebook not to wait for the backend to reach its connected state.
            if (EClient* opened = e_book_client_connect_sync(source, static_cast<guint32>(-1), nullptr, nullptr))
                client = E_BOOK_CLIENT(opened);
            g_object_unref(source);
        }
        g_object_unref(registry);
    }
    ~AddressBook() {
        if (client) g_object_unref(client);
    }

    // A field left empty is not written to the contact at all, which lets a test leave out the
    // name or the date.
    struct Person {
        std::optional<const char*> nickname, givenName;
        std::optional<EContactDate> anniversary, birthday;
    };

    // Needs a non-null client. The call blocks until the server has answered, so a contact
    // reported as saved is there for the next reading. The local contact is released whether or
    // not saving worked.
    bool add(const Person& person) {
        EContact* contact = e_contact_new();
        if (person.nickname) e_contact_set(contact, E_CONTACT_NICKNAME, *person.nickname);
        if (person.givenName) e_contact_set(contact, E_CONTACT_GIVEN_NAME, *person.givenName);
        if (person.anniversary) e_contact_set(contact, E_CONTACT_ANNIVERSARY, &*person.anniversary);
        if (person.birthday) e_contact_set(contact, E_CONTACT_BIRTH_DATE, &*person.birthday);
        const bool saved = e_book_client_add_contact_sync(client, contact, E_BOOK_OPERATION_FLAG_NONE, nullptr,
                                                          nullptr, nullptr);
        g_object_unref(contact);
        return saved;
    }
};

TEST(EdsContactsEdsLive, ReadsAnniversariesNotBirthdaysAndHearsOfNewOnes) {
    if (std::getenv("KOBBLE_TEST_EDS") == nullptr) GTEST_SKIP() << "needs Evolution Data Server on a private bus";
    test::ensureCoreApplication();
    AddressBook book;
    ASSERT_TRUE(book.client) << "Evolution Data Server did not start";
    ASSERT_TRUE(book.add({.nickname = "Bea", .givenName = "Beatrice", .anniversary = EContactDate{2001, 6, 12}}));
    ASSERT_TRUE(book.add({.givenName = "Tom", .birthday = EContactDate{1980, 3, 4}}));
    ASSERT_TRUE(book.add({.anniversary = EContactDate{1999, 1, 1}})); // no name

    auto opened = EdsContacts::open();
    ASSERT_TRUE(opened);
    EdsContacts& contacts = **opened;
    // One entry from three contacts: Tom has just a birthday and the third has no name. Bea shows
    // that the nickname is preferred to the given name, and the year 2001 is dropped, leaving
    // month 6 and day 12.
    EXPECT_EQ(contacts.anniversaries(), (std::vector<EdsAnniversary>{{"Bea", 6, 12}}));

    std::atomic<int> changes = 0;
    // Watching has to begin before the next contact is added, or its notice could be missed.
    contacts.watch([&] { ++changes; });
    ASSERT_TRUE(book.add({.givenName = "Ana", .anniversary = EContactDate{2010, 9, 30}}));
    ASSERT_TRUE(test::runUntil([&] { return changes > 0; }));
    const auto after = contacts.anniversaries();
    EXPECT_EQ(after.size(), 2u);
    // Ana has no nickname, so the given name is used. Searching the list leaves the order of
    // entries open.
    EXPECT_NE(std::ranges::find(after, EdsAnniversary{"Ana", 9, 30}), after.end());
}

TEST(ContactsSourceEdsLive, PublishesAnniversariesAndFollowsChangesWithoutPolling) {
    if (std::getenv("KOBBLE_TEST_EDS") == nullptr) GTEST_SKIP() << "needs Evolution Data Server on a private bus";
    test::ensureCoreApplication();
    AddressBook book;
    ASSERT_TRUE(book.client) << "Evolution Data Server did not start";
    ASSERT_TRUE(book.add({.nickname = "Lu", .anniversary = EContactDate{2015, 2, 28}}));

    test::ManualTimerClock clock; // never moved: the source re-reads only when EDS tells
    signals::test::ManualScheduler scheduler;
    signals::SignalHub hub({std::make_shared<ContactsSource>(clock)}, scheduler);
    hub.setNeeded({signals::SignalKind::contacts}, {});
    // The list is copied into a local first, so that the search and the end it is compared with
    // belong to the same vector.
    const auto has = [&](const signals::Anniversary& a) {
        const auto all = hub.snapshot().anniversaries;
        return std::ranges::find(all, a) != all.end();
    };
    ASSERT_TRUE(test::runUntil([&] { return has({"Lu", 2, 28}); }));
    EXPECT_EQ(hub.snapshot().contactsAccess, signals::PermissionStatus::granted);
    EXPECT_EQ(clock.waiting(), 0u); // once read, no retry is booked

    ASSERT_TRUE(book.add({.givenName = "Noor", .anniversary = EContactDate{2020, 11, 5}}));
    // With the clock standing still, a timed re-read cannot bring Noor in; it has to be the change
    // notice.
    EXPECT_TRUE(test::runUntil([&] { return has({"Noor", 11, 5}); }));
    hub.stopAll();
}

TEST(EdsContactsEdsMissing, NoRegistryOnTheBusIsUnreachable) {
    if (std::getenv("KOBBLE_TEST_NO_EDS") == nullptr) GTEST_SKIP() << "needs a private bus without Evolution Data Server";
    const auto opened = EdsContacts::open();
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.error(), EdsContacts::Error::unreachable);
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
