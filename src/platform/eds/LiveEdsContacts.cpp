/*
 * Reads names and anniversaries from the address books of Evolution Data Server. openContacts
 * starts an EdsLoop, builds the ContactsState on its thread and gives both to LiveEdsContacts,
 * which runs each reading there while the caller waits. ensureConnected keeps the enabled books
 * open between readings and opens them anew once the slot notes changed sources; readAnniversaries
 * then asks each open book for its contacts and copies out name, month and day.
 */
#include "platform/eds/EdsGlib.hpp"
#include "platform/eds/EdsHost.hpp"
#include "platform/eds/EdsLoop.hpp"
#include "platform/eds/EdsRegistry.hpp"
#include "platform/signals/calendar/EdsContacts.hpp"

#include <libebook/libebook.h>

#include <string_view>
#include <utility>

namespace kobble::platform {
namespace eds {

// The client answers the readings; the view only signals changes and is null if the book gave
// none. Such a book is still read.
struct OpenBook {
    GObjectPtr<EBookClient> client;
    GObjectPtr<EBookClientView> view;
};

} // namespace eds

namespace {

constexpr std::string_view kContactsLog = "signals.contacts";
constexpr int kMaxName = 100;
// Only contacts with an anniversary cross the bus.
constexpr const char* kWithAnniversary = "(exists \"anniversary\")";

std::optional<std::string> contactName(EContact* contact) {
    // The nickname comes first, then the given name; a field that is missing, or for which the
    // host answers none, passes on to the next. The text belongs to the contact and is not freed
    // here.
    for (EContactField field : {E_CONTACT_NICKNAME, E_CONTACT_GIVEN_NAME}) {
        const auto* text = static_cast<const char*>(e_contact_get_const(contact, field));
        if (auto name = text ? eds::host().shownText(std::string_view(text), kMaxName) : std::nullopt) return name;
    }
    return std::nullopt;
}

struct ContactsState {
    eds::GObjectPtr<ESourceRegistry> registry;
    std::vector<eds::OpenBook> books;
    bool connected = false;
    std::shared_ptr<eds::WatchSlot> slot = std::make_shared<eds::WatchSlot>();

    ~ContactsState() {
        // The watcher is taken off before the views close, so the closing cannot call it.
        slot->listen(nullptr);
        closeBooks();
        eds::disconnectChanges(registry.get());
    }

    void closeBooks() {
        for (eds::OpenBook& book : books) {
            if (!book.view) continue;
            eds::disconnectChanges(book.view.get());
            eds::GErrorSlot error;
            e_book_client_view_stop(book.view.get(), error.out());
        }
        books.clear();
        connected = false;
    }

    void ensureConnected() {
        // On a change of sources the flag is cleared first, so that another one coming while the
        // books open is kept for the next reading.
        if (connected && !slot->sourcesChanged.exchange(false)) return;
        closeBooks();
        GList* sources = e_source_registry_list_enabled(registry.get(), E_SOURCE_EXTENSION_ADDRESS_BOOK);
        for (GList* it = sources; it && books.size() < EdsContacts::maxBooks; it = it->next) {
            eds::GErrorSlot error;
            EClient* client =
                e_book_client_connect_sync(E_SOURCE(it->data), eds::kNoWaitSeconds, nullptr, error.out());
            // A book that fails does not count towards maxBooks and is not tried again until the
            // sources change.
            if (!client) {
                eds::host().log(kContactsLog, "an address book is not read: " + error.message());
                continue;
            }
            eds::OpenBook book{.client = eds::adopt(E_BOOK_CLIENT(client)), .view = nullptr};
            EBookClientView* view = nullptr;
            if (e_book_client_get_view_sync(book.client.get(), kWithAnniversary, &view, nullptr, error.out()) && view) {
                book.view = eds::adopt(view);
                for (const char* signal : eds::viewSignals) eds::connectChange(view, signal, slot, false);
                e_book_client_view_start(view, error.out());
            }
            books.push_back(std::move(book));
        }
        g_list_free_full(sources, g_object_unref);
        connected = true;
    }
};

// The address books of the registry, kept open between readings; made and read on the loop's
// thread, where their change signals come.
class LiveEdsContacts final : public EdsContacts {
public:
    LiveEdsContacts(std::unique_ptr<eds::EdsLoop> loop, std::unique_ptr<ContactsState> state)
        : loop_(std::move(loop)), impl_(std::move(state)) {}
    ~LiveEdsContacts() override {
        // Views and clients must be released on the loop's thread; `loop_` is declared first and
        // outlives this call.
        loop_->run([this] { impl_.reset(); });
    }

    std::vector<EdsAnniversary> anniversaries() override {
        return loop_->run([this] { return readAnniversaries(); });
    }
    void watch(std::function<void()> changed) override { impl_->slot->listen(std::move(changed)); }

private:
    std::vector<EdsAnniversary> readAnniversaries();

    std::unique_ptr<eds::EdsLoop> loop_;
    std::unique_ptr<ContactsState> impl_; // the loop's thread only
};

} // namespace

std::vector<EdsAnniversary> LiveEdsContacts::readAnniversaries() {
    impl_->ensureConnected();
    std::vector<EdsAnniversary> found;
    for (const eds::OpenBook& book : impl_->books) {
        GSList* contacts = nullptr;
        if (!e_book_client_get_contacts_sync(book.client.get(), kWithAnniversary, &contacts, nullptr, nullptr)) continue;
        // The limit counts over all books together, not for each.
        for (GSList* it = contacts; it && found.size() < EdsContacts::maxAnniversaries; it = it->next) {
            auto* contact = E_CONTACT(it->data);
            const auto name = contactName(contact);
            auto* date = static_cast<EContactDate*>(e_contact_get(contact, E_CONTACT_ANNIVERSARY));
            // A contact without a name to show is left out, as is a date with month 0 or 13. The
            // year is not passed on.
            if (name && date && date->month >= 1 && date->month <= 12 && date->day >= 1 && date->day <= 31) {
                found.push_back({*name, static_cast<int>(date->month), static_cast<int>(date->day)});
            }
            // e_contact_get gives a date of the caller's own, so it is freed also when the contact
            // was left out.
            if (date) e_contact_date_free(date);
        }
        g_slist_free_full(contacts, g_object_unref);
    }
    return found;
}

std::expected<std::unique_ptr<EdsContacts>, EdsContacts::Error> eds::openContacts(const Host& lent) {
    useHost(lent);
    auto loop = std::make_unique<EdsLoop>();
    auto state = loop->run([] { return eds::stateOverRegistry<ContactsState>(); });
    if (!state) return std::unexpected(EdsContacts::Error::unreachable); // said by the source, once
    return std::make_unique<LiveEdsContacts>(std::move(loop), std::move(state));
}

} // namespace kobble::platform
