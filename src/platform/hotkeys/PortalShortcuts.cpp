/*
 * Offers hot keys through the desktop's GlobalShortcuts portal over D-Bus. open asks for the
 * interface's version first, and only a reply leads to an object. bind and unbind just edit
 * `shortcuts_`; one deferred step then replaces the session. That takes two requests in a row,
 * CreateSession and BindShortcuts, and `step_` tells responded which of them a response belongs
 * to. Later the Activated and Deactivated signals are matched by session and id to the stored
 * handlers.
 */
#include "platform/hotkeys/PortalShortcuts.hpp"

#include "app/hotkeys/HotkeyTitles.hpp"
#include "platform/dbus/WhenAnswered.hpp"
#include "platform/hotkeys/X11Keys.hpp"
#include "platform/portal/PortalNames.hpp"
#include "platform/signals/bus/watch/BusArguments.hpp"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QTimer>
#include <xkbcommon/xkbcommon.h>

#include <algorithm>
#include <array>
#include <unistd.h>
#include <utility>

namespace kobble::platform::portal {

// A shortcut as the portal takes it, (sa{sv}): its id and its description and preferred trigger.
struct Shortcut {
    QString id;
    QVariantMap properties;
};

// The order of the fields is the wire format, and the reading operator below has to mirror it.
QDBusArgument& operator<<(QDBusArgument& out, const Shortcut& shortcut) {
    out.beginStructure();
    out << shortcut.id << shortcut.properties;
    out.endStructure();
    return out;
}
const QDBusArgument& operator>>(const QDBusArgument& in, Shortcut& shortcut) {
    in.beginStructure();
    in >> shortcut.id >> shortcut.properties;
    in.endStructure();
    return in;
}

} // namespace kobble::platform::portal

Q_DECLARE_METATYPE(kobble::platform::portal::Shortcut)

namespace kobble::platform {

namespace {

const QString shortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString sessionInterface = QStringLiteral("org.freedesktop.portal.Session");

// A session handle, which portals have sent both as a string and as an object path.
QString handleText(const QVariant& value) {
    if (value.canConvert<QDBusObjectPath>()) {
        const QString path = qvariant_cast<QDBusObjectPath>(value).path();
        if (!path.isEmpty()) return path;
    }
    // An empty text stands for no handle; responded takes it as a failed session.
    return value.toString();
}

// The action a hot-key id stands for: its position plus one.
std::optional<app::HotkeyAction> actionOf(std::uint32_t id) {
    // Id 1 is the enumerator with value 0, and the last valid id equals the number of actions.
    // This needs enumerators that count up from 0 without gaps.
    constexpr auto actions = core::EnumIds<app::HotkeyAction>::ids.size();
    if (id == 0 || id > actions) return std::nullopt;
    return static_cast<app::HotkeyAction>(id - 1);
}

// The portal keeps what the user chose by these ids, and shows the descriptions.
QString portalId(std::uint32_t id) {
    const auto action = actionOf(id);
    // An id outside the actions still gets a name: 0 becomes "0" here and "Kobble 0" in its
    // description.
    if (!action) return QString::number(id);
    const std::string_view name = core::enumId(*action);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

QString description(std::uint32_t id) {
    const auto action = actionOf(id);
    return QString::fromStdString(action ? app::title(*action) : "Kobble " + std::to_string(id));
}

// How many shortcuts a BindShortcuts answer's results (a{sv}) list as bound, in "shortcuts".
qsizetype boundShortcuts(const QVariant& results) {
    // The results may come already unpacked as a map or still as a raw D-Bus argument; both end up
    // in `map`.
    QVariantMap map;
    if (results.metaType() == QMetaType::fromType<QVariantMap>()) {
        map = results.toMap();
    } else if (results.metaType() == QMetaType::fromType<QDBusArgument>()) {
        qvariant_cast<QDBusArgument>(results) >> map;
    }
    const QVariant shortcuts = map.value(QStringLiteral("shortcuts"));
    // A missing entry is an invalid variant, whose type differs too, so it counts as 0.
    if (shortcuts.metaType() != QMetaType::fromType<QDBusArgument>()) return 0;
    const auto list = qvariant_cast<QDBusArgument>(shortcuts);
    // Checked before unpacking, because the reading operator above relies on exactly this layout.
    if (list.currentSignature() != QLatin1String("a(sa{sv})")) return 0;
    return qdbus_cast<QList<portal::Shortcut>>(list).size();
}

} // namespace

void PortalShortcuts::open(QObject* context, std::function<void(std::unique_ptr<PortalShortcuts>)> onAnswer,
                           QDBusConnection bus) {
    // Here the answer comes before open returns; otherwise it comes later, from the event loop.
    if (!bus.isConnected()) return onAnswer(nullptr);
    QDBusMessage get = QDBusMessage::createMethodCall(portal::service, portal::path,
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get.setArguments({shortcutsInterface, QStringLiteral("version")});
    // A portal that does not answer soon offers nothing to wait for.
    whenAnswered(context, bus.asyncCall(get, 2000), [bus, onAnswer = std::move(onAnswer)](const QDBusMessage& answer) {
        // An error stands for a missing interface as well as for a timeout. The version itself is
        // not looked at, any reply will do.
        if (answer.type() != QDBusMessage::ReplyMessage) return onAnswer(nullptr);
        onAnswer(std::unique_ptr<PortalShortcuts>(new PortalShortcuts(bus)));
    });
}

PortalShortcuts::PortalShortcuts(QDBusConnection bus) : bus_(std::move(bus)) {
    // D-Bus can marshal the shortcut list only once both the element and the list type are
    // registered, so this precedes every request.
    qDBusRegisterMetaType<portal::Shortcut>();
    qDBusRegisterMetaType<QList<portal::Shortcut>>();
    // These subscriptions last as long as the object and are not tied to a session;
    // sessionShortcut sorts out the signals of others.
    bus_.connect(portal::service, portal::path, shortcutsInterface, QStringLiteral("Activated"), this,
                 SLOT(activated(QDBusMessage)));
    bus_.connect(portal::service, portal::path, shortcutsInterface, QStringLiteral("Deactivated"), this,
                 SLOT(deactivated(QDBusMessage)));
}

PortalShortcuts::~PortalShortcuts() { closeSession(); }

std::optional<QString> PortalShortcuts::trigger(const app::KeyCombo& combo) {
    const auto keysym = x11Keysym(combo.keyCode);
    if (!keysym) return std::nullopt;
    std::array<char, 64> name{};
    // Zero or less means the keysym has no name, and then there is no trigger to offer.
    if (xkb_keysym_get_name(*keysym, name.data(), name.size()) <= 0) return std::nullopt;
    QString text;
    using app::KeyCombo;
    // The order of this list fixes the order in the text: shift and command with a keysym named
    // "a" give "SHIFT+LOGO+a".
    for (const auto& [bit, word] : {std::pair{KeyCombo::control, "CTRL+"}, std::pair{KeyCombo::option, "ALT+"},
                                    std::pair{KeyCombo::shift, "SHIFT+"}, std::pair{KeyCombo::command, "LOGO+"}})
        if (combo.modifiers & bit) text += QLatin1String(word);
    return text + QString::fromLatin1(name.data());
}

bool PortalShortcuts::bind(std::uint32_t id, const app::KeyCombo& combo, std::function<void()> onPress,
                           std::function<void()> onRelease) {
    const auto named = trigger(combo);
    if (!named) return false;
    shortcuts_[id] = {.trigger = *named, .onPress = std::move(onPress), .onRelease = std::move(onRelease)};
    changed();
    // True says only that the combination could be named and stored. Whether the portal accepts it
    // is known later and goes to `answered_`.
    return true;
}

void PortalShortcuts::unbind(std::uint32_t id) {
    if (shortcuts_.erase(id) > 0) changed();
}

// The bindings of one settings change arrive one by one: the portal hears of them together.
void PortalShortcuts::changed() {
    // exchange returns the old value, so the first change schedules the timer and the following
    // ones leave: five binds in a row make one new session.
    if (std::exchange(changePending_, true)) return;
    // The timer fires once control is back in the event loop, and not at all if this object is
    // destroyed before.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the session starts, so that a change made from then on schedules another
        // round.
        changePending_ = false;
        startSession();
    });
}

void PortalShortcuts::startSession() {
    // A session takes its shortcuts once, so any change replaces the whole session. With nothing
    // left to bind, closing the old one is all there is to do.
    closeSession();
    if (shortcuts_.empty()) return;
    // The counter serves session and request tokens alike: from 4, the session's token ends in _5
    // and the CreateSession request's in _6.
    const QString token = QStringLiteral("kobble_session_%1_%2").arg(getpid()).arg(++requests_);
    request(QStringLiteral("CreateSession"), {}, {{QStringLiteral("session_handle_token"), token}},
            Step::creatingSession);
}

void PortalShortcuts::bindAll() {
    QList<portal::Shortcut> list;
    for (const auto& [id, shortcut] : shortcuts_) {
        list.append({.id = portalId(id),
                     .properties = {{QStringLiteral("description"), description(id)},
                                    {QStringLiteral("preferred_trigger"), shortcut.trigger}}});
    }
    // The portal's order is session, shortcuts, parent window, options; request adds the options.
    request(QStringLiteral("BindShortcuts"),
            {QVariant::fromValue(QDBusObjectPath(session_)), QVariant::fromValue(list), QString()}, {}, Step::binding);
}

void PortalShortcuts::closeSession() {
    if (session_.isEmpty()) return;
    bus_.asyncCall(
        QDBusMessage::createMethodCall(portal::service, session_, sessionInterface, QStringLiteral("Close")));
    // Forgotten at once, without waiting for the reply: signals that still arrive for the old
    // session no longer match.
    session_.clear();
}

void PortalShortcuts::request(const QString& method, QList<QVariant> arguments, QVariantMap options, Step next) {
    const QString token = QStringLiteral("kobble_%1_%2").arg(getpid()).arg(++requests_);
    options.insert(QStringLiteral("handle_token"), token);
    // Only the newest request is listened to; a late response to an earlier one must not be taken
    // for its answer.
    if (!requestPath_.isEmpty())
        bus_.disconnect(portal::service, requestPath_, portal::requestInterface, portal::responseSignal, this,
                        SLOT(responded(QDBusMessage)));
    // Listened to before the call: the portal may answer before its reply arrives.
    requestPath_ = portal::requestPath(bus_, token);
    // Set before the call goes out, since responded reads it to tell the two responses apart.
    step_ = next;
    bus_.connect(portal::service, requestPath_, portal::requestInterface, portal::responseSignal, this,
                 SLOT(responded(QDBusMessage)));
    QDBusMessage call = QDBusMessage::createMethodCall(portal::service, portal::path, shortcutsInterface, method);
    // Options come last in both methods, so callers pass only the arguments before them.
    arguments.append(options);
    call.setArguments(arguments);
    // The reply matters only when it is an error. Success is reported by the Response signal, in
    // responded.
    whenAnswered(this, bus_.asyncCall(call), [this, method](const QDBusMessage& reply) {
        if (reply.type() == QDBusMessage::ErrorMessage) {
            answer(std::unexpected("the shortcuts portal refused " + method.toStdString() + ": " +
                                   reply.errorMessage().toStdString()));
        }
    });
}

void PortalShortcuts::answer(const Bound& bound) {
    if (answered_) answered_(bound);
}

void PortalShortcuts::responded(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    // A response carries a code and a map of results; any other shape, or another request's path,
    // is ignored.
    if (message.path() != requestPath_ || arguments.size() != 2) return;
    // 1: the user said no; 2: the desktop would not.
    if (const uint code = arguments.front().toUInt(); code != 0) {
        return answer(std::unexpected("the shortcuts portal answered " + std::to_string(code)));
    }
    if (step_ == Step::binding) {
        // A success that lists no shortcut bound none of them.
        if (boundShortcuts(arguments.back()) == 0)
            return answer(std::unexpected(std::string("the shortcuts portal bound none of them")));
        return answer({});
    }
    // This is the response to CreateSession. The handle has to be stored before bindAll, which
    // sends it along.
    const QVariantMap results = propertiesOf(arguments.back());
    session_ = handleText(results.value(QStringLiteral("session_handle")));
    if (session_.isEmpty()) return answer(std::unexpected(std::string("the shortcuts portal made no session")));
    bindAll();
}

const PortalShortcuts::Shortcut* PortalShortcuts::sessionShortcut(const QDBusMessage& message) const {
    const QVariantList arguments = message.arguments();
    // The signal names its session first and the shortcut second. The test for an empty `session_`
    // keeps a signal without a handle from matching while no session is open.
    if (arguments.size() < 2 || session_.isEmpty() || handleText(arguments[0]) != session_) return nullptr;
    const QString id = arguments[1].toString();
    // The portal knows shortcuts by name only, so each stored id is translated the way bindAll did
    // it and compared.
    const auto found =
        std::ranges::find_if(shortcuts_, [&id](const auto& entry) { return portalId(entry.first) == id; });
    return found != shortcuts_.end() ? &found->second : nullptr;
}

void PortalShortcuts::activated(const QDBusMessage& message) {
    if (const Shortcut* shortcut = sessionShortcut(message); shortcut && shortcut->onPress) shortcut->onPress();
}

void PortalShortcuts::deactivated(const QDBusMessage& message) {
    if (const Shortcut* shortcut = sessionShortcut(message); shortcut && shortcut->onRelease) shortcut->onRelease();
}

} // namespace kobble::platform
