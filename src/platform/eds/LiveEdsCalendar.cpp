/*
 * Reads events and open tasks from Evolution Data Server and writes new tasks to it. openCalendar
 * starts an EdsLoop, builds the CalendarState on its thread and hands both to LiveEdsCalendar,
 * whose readings and addTask run as work on that thread while the caller waits. A reading first
 * calls ensureConnected, which keeps one Connected per open calendar or task list and connects
 * them anew once the slot notes that the sources changed. Events arrive through the callback
 * takeInstance, tasks as an object list; both become plain structs with copied text, so callers
 * hold no EDS objects.
 */
#include "core/text/Ascii.hpp"
#include "platform/eds/EdsGlib.hpp"
#include "platform/eds/EdsHost.hpp"
#include "platform/eds/EdsLoop.hpp"
#include "platform/eds/EdsRegistry.hpp"
#include "platform/signals/calendar/EdsCalendar.hpp"

#include <libecal/libecal.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <string_view>
#include <utility>

namespace kobble::platform {
namespace eds {

// One calendar or task list that is open. `client` does the reading; `view` is there only for its
// change signals and stays null when the backend gave none, in which case the list is still read.
struct Connected {
    GObjectPtr<ECalClient> client;
    std::string id;
    std::string title;
    std::set<std::string> ownAddresses; // the backend's own address for the user, lower case
    GObjectPtr<ECalClientView> view;
};

} // namespace eds

namespace {

using eds::adopt;
using eds::GErrorSlot;
using eds::GObjectPtr;
using eds::Connected;

constexpr std::string_view kLogCategory = "signals.calendar";
// Titles and places are shown in a line or two; notes are only searched for a meeting link.
constexpr int kMaxTitle = 200;
constexpr std::size_t kMaxNotesBytes = 16 * 1024;
constexpr std::size_t kMaxUrlBytes = 2048;
// Another program's UID names an item in ids and nothing more.
constexpr std::size_t kMaxUidBytes = 256;

std::optional<std::string> shownText(const char* text) {
    if (!text) return std::nullopt;
    return eds::host().shownText(std::string_view(text), kMaxTitle);
}

// Notes and links are only searched for a meeting link, and UIDs only compared: they keep their
// line breaks (a link sits on a line of its own), and only their size is bounded, never inside a
// UTF-8 sequence.
std::optional<std::string> searchedText(const char* text, std::size_t maxBytes) {
    if (!text || !*text) return std::nullopt;
    std::string_view kept(text);
    if (kept.size() > maxBytes) {
        // `kept` is longer than `maxBytes` here, so kept[cut] exists. It is the first byte
        // dropped: while it continues a character, the cut moves back to that character's first
        // byte. With a limit of 2048 and a two-byte character at 2047 and 2048, the cut moves to
        // 2047 and the whole character goes.
        std::size_t cut = maxBytes;
        while (cut > 0 && (static_cast<unsigned char>(kept[cut]) & 0xC0) == 0x80) --cut;
        kept = kept.substr(0, cut);
    }
    return std::string(kept);
}

// Attendee values and the user's own addresses both go through here, so they are compared in one
// form: "MAILTO:ME" and "me" both become "me".
std::string lowerAddress(std::string_view value) {
    constexpr std::string_view mailto = "mailto:";
    if (core::startsIgnoringAsciiCase(value, mailto)) value.remove_prefix(mailto.size());
    return core::asciiLower(value);
}

std::optional<std::string> urlOf(ICalComponent* component) {
    auto property = adopt(i_cal_component_get_first_property(component, I_CAL_URL_PROPERTY));
    return property ? searchedText(i_cal_property_get_url(property.get()), kMaxUrlBytes) : std::nullopt;
}

struct Reply {
    bool declined = false;
    bool notAnswered = false;
};

// What the user's own attendee entry says; both false when the user is not among the attendees.
Reply ownReply(ICalComponent* component, const std::set<std::string>& ownAddresses) {
    // Both calls move the component's one property cursor, so nothing inside the loop may start
    // another walk over the same component's properties.
    for (auto property = adopt(i_cal_component_get_first_property(component, I_CAL_ATTENDEE_PROPERTY)); property;
         property = adopt(i_cal_component_get_next_property(component, I_CAL_ATTENDEE_PROPERTY))) {
        const char* value = i_cal_property_get_attendee(property.get());
        if (!value || !ownAddresses.contains(lowerAddress(value))) continue;
        auto parameter = adopt(i_cal_property_get_first_parameter(property.get(), I_CAL_PARTSTAT_PARAMETER));
        const ICalParameterPartstat status = parameter ? i_cal_parameter_get_partstat(parameter.get())
                                                       : I_CAL_PARTSTAT_NEEDSACTION; // no answer given
        // The first matching entry decides. Accepted, tentative and delegated leave both flags
        // false; an unknown X value counts as not answered.
        return {.declined = status == I_CAL_PARTSTAT_DECLINED,
                .notAnswered = status == I_CAL_PARTSTAT_NEEDSACTION || status == I_CAL_PARTSTAT_NONE ||
                               status == I_CAL_PARTSTAT_X};
    }
    return {};
}

bool isTransparent(ICalComponent* component) {
    auto property = adopt(i_cal_component_get_first_property(component, I_CAL_TRANSP_PROPERTY));
    if (!property) return false;
    const ICalPropertyTransp transp = i_cal_property_get_transp(property.get());
    return transp == I_CAL_TRANSP_TRANSPARENT || transp == I_CAL_TRANSP_TRANSPARENTNOCONFLICT;
}

// Seconds since 1970 of a time in its own zone, else (floating times, dates) in the user's zone.
std::int64_t secondsOf(const ICalTime* time, ICalTimezone* fallback) {
    // A date has no zone of its own, so an all-day event starts at the user's midnight: 1 May in a
    // zone two hours ahead of UTC is 30 April 22:00 UTC.
    ICalTimezone* zone = i_cal_time_is_date(time) ? nullptr : i_cal_time_get_timezone(time);
    return static_cast<std::int64_t>(i_cal_time_as_timet_with_zone(time, zone ? zone : fallback));
}

// What the loop's thread keeps between readings. `localZone` is set by openCalendar before the
// first reading and is not null from then on.
struct CalendarState {
    GObjectPtr<ESourceRegistry> registry;
    ICalTimezone* localZone = nullptr; // owned by libecal
    std::vector<Connected> eventClients;
    std::vector<Connected> taskClients;
    bool connected = false;
    std::shared_ptr<eds::WatchSlot> slot = std::make_shared<eds::WatchSlot>();
    std::set<std::string> identityAddresses;

    ~CalendarState() {
        // The watcher goes first, so closing the views cannot call a listener whose owner is going
        // away. The registry's handlers go last, while `registry` still holds the object.
        slot->listen(nullptr);
        disconnect();
        eds::disconnectChanges(registry.get());
    }

    void disconnect() {
        for (auto* clients : {&eventClients, &taskClients}) {
            for (Connected& c : *clients) {
                if (!c.view) continue;
                // Handlers come off before the view is stopped and released, so no signal of a
                // closing view reaches the slot. A failure to stop is passed over: the view is
                // dropped either way.
                eds::disconnectChanges(c.view.get());
                GErrorSlot error;
                e_cal_client_view_stop(c.view.get(), error.out());
            }
            clients->clear();
        }
        connected = false;
    }

    void readIdentities() {
        // Started afresh, so the address of a mail account since removed or disabled no longer
        // counts as the user's.
        identityAddresses.clear();
        GList* sources = e_source_registry_list_enabled(registry.get(), E_SOURCE_EXTENSION_MAIL_IDENTITY);
        for (GList* it = sources; it; it = it->next) {
            auto* identity = static_cast<ESourceMailIdentity*>(
                e_source_get_extension(E_SOURCE(it->data), E_SOURCE_EXTENSION_MAIL_IDENTITY));
            if (const char* address = e_source_mail_identity_get_address(identity)) {
                identityAddresses.insert(lowerAddress(address));
            }
        }
        g_list_free_full(sources, g_object_unref);
    }

    // Opens the enabled sources that have `extension`, up to maxLists. One that fails is logged,
    // does not count, and is tried again only when the lists are next rebuilt.
    std::vector<Connected> connectAll(const char* extension, ECalClientSourceType type) {
        std::vector<Connected> result;
        GList* sources = e_source_registry_list_enabled(registry.get(), extension);
        for (GList* it = sources; it && result.size() < EdsCalendar::maxLists; it = it->next) {
            ESource* source = E_SOURCE(it->data);
            GErrorSlot error;
            EClient* client = e_cal_client_connect_sync(source, type, eds::kNoWaitSeconds, nullptr, error.out());
            if (!client) {
                eds::host().log(kLogCategory,
                                std::string("calendar ") + e_source_get_uid(source) + " is not read: " + error.message());
                continue;
            }
            Connected c{.client = adopt(E_CAL_CLIENT(client)),
                        .id = e_source_get_uid(source),
                        .title = shownText(e_source_get_display_name(source)).value_or("")};
            // Floating times are expanded in this zone; a client's own default is UTC.
            e_cal_client_set_default_timezone(c.client.get(), localZone);
            gchar* address = nullptr;
            if (e_client_get_backend_property_sync(client, E_CAL_BACKEND_PROPERTY_CAL_EMAIL_ADDRESS, &address, nullptr,
                                                   nullptr) &&
                address && *address) {
                c.ownAddresses.insert(lowerAddress(address));
            }
            g_free(address);
            ECalClientView* view = nullptr;
            if (e_cal_client_get_view_sync(c.client.get(), "#t", &view, nullptr, error.out()) && view) {
                c.view = adopt(view);
                // Handlers are connected before the start, so the view's first signals find them.
                for (const char* signal : eds::viewSignals) eds::connectChange(view, signal, slot, false);
                e_cal_client_view_start(view, error.out());
            }
            result.push_back(std::move(c));
        }
        g_list_free_full(sources, g_object_unref);
        return result;
    }

    void ensureConnected() {
        // The flag is cleared before the sources are read, so a change noted during the connecting
        // sets it again and the next call rebuilds. On the first call `connected` is false and the
        // flag is left as it is.
        if (connected && !slot->sourcesChanged.exchange(false)) return;
        disconnect();
        readIdentities();
        eventClients = connectAll(E_SOURCE_EXTENSION_CALENDAR, E_CAL_CLIENT_SOURCE_TYPE_EVENTS);
        taskClients = connectAll(E_SOURCE_EXTENSION_TASK_LIST, E_CAL_CLIENT_SOURCE_TYPE_TASKS);
        connected = true;
    }

    std::set<std::string> ownAddresses(const Connected& c) const {
        std::set<std::string> all = identityAddresses;
        all.insert(c.ownAddresses.begin(), c.ownAddresses.end());
        return all;
    }
};

// Carried through the C callback as its data pointer. It borrows the calendar and the output,
// which live until the generate call in readEvents returns.
struct InstanceWalk {
    const Connected* calendar;
    std::set<std::string> ownAddresses;
    ICalTimezone* localZone;
    std::vector<EdsEvent>* out;
};

// Called once per occurrence, with repeats already expanded: a weekly event over four weeks gives
// four events that share an itemId and differ in start and end.
gboolean takeInstance(ICalComponent* component, ICalTime* start, ICalTime* end, gpointer data, GCancellable*,
                      GError**) {
    auto* walk = static_cast<InstanceWalk*>(data);
    // The limit covers all calendars together, since they fill one vector. FALSE ends the walk of
    // this calendar, and the next calendar's walk ends at its first occurrence.
    if (walk->out->size() >= EdsCalendar::maxEvents) return FALSE;
    const char* uid = i_cal_component_get_uid(component);
    const Reply reply = ownReply(component, walk->ownAddresses);
    walk->out->push_back(EdsEvent{
        .itemId = walk->calendar->id + ":" + searchedText(uid, kMaxUidBytes).value_or(""),
        .title = shownText(i_cal_component_get_summary(component)),
        .start = secondsOf(start, walk->localZone),
        .end = secondsOf(end, walk->localZone),
        .allDay = i_cal_time_is_date(start) != 0,
        .free = isTransparent(component),
        .declined = reply.declined,
        .notAnswered = reply.notAnswered,
        .calendarId = walk->calendar->id,
        .calendarTitle = walk->calendar->title,
        .location = shownText(i_cal_component_get_location(component)),
        .url = urlOf(component),
        .notes = searchedText(i_cal_component_get_description(component), kMaxNotesBytes),
    });
    return TRUE;
}

// The due time of a task, its zone looked up in the task's own list.
std::optional<std::int64_t> dueOf(ECalClient* client, ICalComponent* component, ICalTimezone* localZone) {
    auto property = adopt(i_cal_component_get_first_property(component, I_CAL_DUE_PROPERTY));
    if (!property) return std::nullopt;
    auto due = adopt(i_cal_property_get_due(property.get()));
    if (!due || i_cal_time_is_null_time(due.get()) || !i_cal_time_is_valid_time(due.get())) return std::nullopt;
    // UTC is used as such, then a TZID the list can resolve; a floating time, a date or an unknown
    // TZID falls to the user's zone. 09:00 with an unknown TZID is thus 09:00 where the user is.
    ICalTimezone* zone = localZone;
    if (i_cal_time_is_utc(due.get())) {
        zone = i_cal_timezone_get_utc_timezone();
    } else if (gchar* tzid = i_cal_property_get_parameter_as_string(property.get(), "TZID")) {
        ICalTimezone* found = nullptr;
        if (e_cal_client_get_timezone_sync(client, tzid, &found, nullptr, nullptr) && found) zone = found;
        g_free(tzid);
    }
    return static_cast<std::int64_t>(i_cal_time_as_timet_with_zone(due.get(), zone));
}

std::vector<EdsList> listsOf(const std::vector<Connected>& clients) {
    std::vector<EdsList> lists;
    for (const Connected& c : clients) lists.push_back({c.id, c.title});
    return lists;
}

// The calendars of the registry, kept connected between readings. Every EDS object is made and
// used on the loop's thread, where their change signals come.
class LiveEdsCalendar final : public EdsCalendar {
public:
    LiveEdsCalendar(std::unique_ptr<eds::EdsLoop> loop, std::unique_ptr<CalendarState> state)
        : loop_(std::move(loop)), impl_(std::move(state)) {}
    ~LiveEdsCalendar() override {
        // The state's EDS objects and handlers must go on the thread that made them; left to the
        // member's own destruction they would go on the caller's.
        loop_->run([this] { impl_.reset(); });
    }

    // Work may capture `from` and `to` by reference, because run returns only once it is done.
    // Calls from several threads queue up on the loop.
    std::vector<EdsEvent> events(std::int64_t from, std::int64_t to) override {
        return loop_->run([&] { return readEvents(from, to); });
    }
    std::vector<EdsTask> tasks(std::int64_t from, std::int64_t to) override {
        return loop_->run([&] { return readTasks(from, to); });
    }
    std::vector<EdsList> calendars() override {
        return loop_->run([this] {
            impl_->ensureConnected();
            return listsOf(impl_->eventClients);
        });
    }
    std::vector<EdsList> taskLists() override {
        return loop_->run([this] {
            impl_->ensureConnected();
            return listsOf(impl_->taskClients);
        });
    }
    std::expected<void, Error> addTask(const std::string& title, std::int64_t due) override {
        return loop_->run([&] { return writeTask(title, due); });
    }
    void watch(std::function<void()> changed) override { impl_->slot->listen(std::move(changed)); }

private:
    std::vector<EdsEvent> readEvents(std::int64_t from, std::int64_t to);
    std::vector<EdsTask> readTasks(std::int64_t from, std::int64_t to);
    std::expected<void, Error> writeTask(const std::string& title, std::int64_t due);

    // Declared before `impl_` and so destroyed after it; the destructor still needs its thread.
    std::unique_ptr<eds::EdsLoop> loop_;
    std::unique_ptr<CalendarState> impl_; // the loop's thread only
};

} // namespace

std::vector<EdsEvent> LiveEdsCalendar::readEvents(std::int64_t from, std::int64_t to) {
    impl_->ensureConnected();
    std::vector<EdsEvent> events;
    for (const Connected& calendar : impl_->eventClients) {
        InstanceWalk walk{&calendar, impl_->ownAddresses(calendar), impl_->localZone, &events};
        e_cal_client_generate_instances_sync(calendar.client.get(), static_cast<time_t>(from), static_cast<time_t>(to),
                                             nullptr, &takeInstance, &walk);
    }
    return events;
}

std::vector<EdsTask> LiveEdsCalendar::readTasks(std::int64_t from, std::int64_t to) {
    impl_->ensureConnected();
    std::vector<EdsTask> tasks;
    for (const Connected& list : impl_->taskClients) {
        GSList* components = nullptr;
        GErrorSlot error;
        if (!e_cal_client_get_object_list_sync(list.client.get(), "(not (is-completed?))", &components, nullptr,
                                               error.out()))
            continue;
        for (GSList* it = components; it && tasks.size() < EdsCalendar::maxTasks; it = it->next) {
            auto* component = static_cast<ICalComponent*>(it->data);
            const auto due = dueOf(list.client.get(), component, impl_->localZone);
            // Both ends are included: with a range of 100 to 200, tasks due at 100 and at 200 are
            // kept. A task without a usable due time is left out.
            if (!due || *due < from || *due > to) continue;
            const char* uid = i_cal_component_get_uid(component);
            tasks.push_back({.itemId = list.id + ":" + searchedText(uid, kMaxUidBytes).value_or(""),
                             .title = shownText(i_cal_component_get_summary(component)),
                             .due = *due,
                             .listId = list.id,
                             .listTitle = list.title});
        }
        g_slist_free_full(components, g_object_unref);
    }
    return tasks;
}

std::expected<void, EdsCalendar::Error> LiveEdsCalendar::writeTask(const std::string& title, std::int64_t due) {
    // The user's default list is opened for this one task, apart from `taskClients`, so no
    // ensureConnected is needed first. `unreachable` means that no list could be opened, `refused`
    // that the open list did not take the task.
    auto source = adopt(e_source_registry_ref_default_task_list(impl_->registry.get()));
    if (!source) return std::unexpected(Error::unreachable);
    GErrorSlot error;
    EClient* opened =
        e_cal_client_connect_sync(source.get(), E_CAL_CLIENT_SOURCE_TYPE_TASKS, eds::kNoWaitSeconds, nullptr, error.out());
    if (!opened) return std::unexpected(Error::unreachable);
    auto client = adopt(E_CAL_CLIENT(opened));

    // Due to the minute, in the user's zone; the alarm at the exact time.
    const std::int64_t dueMinute = due - ((due % 60) + 60) % 60;
    auto task = adopt(i_cal_component_new_vtodo());
    i_cal_component_set_summary(task.get(), title.c_str());
    // `dueMinute` rounds down, also before 1970: 125 becomes 120 and -10 becomes -60. A plain
    // remainder would be negative there and round up to 0.
    auto dueTime = adopt(i_cal_time_new_from_timet_with_zone(static_cast<time_t>(dueMinute), 0, impl_->localZone));
    i_cal_component_take_property(task.get(), i_cal_property_new_due(dueTime.get()));
    auto alarm = adopt(i_cal_component_new_valarm());
    auto trigger = adopt(i_cal_trigger_new_from_int(0));
    auto at = adopt(i_cal_time_new_from_timet_with_zone(static_cast<time_t>(due), 0, i_cal_timezone_get_utc_timezone()));
    // Setting a time makes the trigger absolute, which iCalendar wants in UTC. With `due` 125 the
    // task is due at 120 and the alarm is set for 125.
    i_cal_trigger_set_time(trigger.get(), at.get());
    i_cal_component_take_property(alarm.get(), i_cal_property_new_trigger(trigger.get()));
    i_cal_component_take_property(alarm.get(), i_cal_property_new_action(I_CAL_ACTION_DISPLAY));
    i_cal_component_add_component(task.get(), alarm.get());
    if (!e_cal_client_create_object_sync(client.get(), task.get(), E_CAL_OPERATION_FLAG_NONE, nullptr, nullptr,
                                         error.out())) {
        eds::host().log(kLogCategory, "a task was not saved: " + error.message());
        return std::unexpected(Error::refused);
    }
    return {};
}

std::expected<std::unique_ptr<EdsCalendar>, EdsCalendar::Error> eds::openCalendar(const Host& lent) {
    useHost(lent);
    auto loop = std::make_unique<EdsLoop>();
    // With no registry the state is null; `loop` then ends its thread as it goes out of scope.
    auto state = loop->run([] {
        auto made = eds::stateOverRegistry<CalendarState>();
        if (!made) return made;
        made->localZone = e_cal_util_get_system_timezone();
        // Keeps `localZone` from being null, which secondsOf, dueOf and writeTask rely on.
        if (!made->localZone) made->localZone = i_cal_timezone_get_utc_timezone();
        return made;
    });
    // Said by the source, once: a desktop without EDS asks again at every start.
    if (!state) return std::unexpected(EdsCalendar::Error::unreachable);
    return std::make_unique<LiveEdsCalendar>(std::move(loop), std::move(state));
}

} // namespace kobble::platform
