#include "platform/signals/bus/watch/ObjectWatch.hpp"

#include "core/Log.hpp"
#include "platform/dbus/WhenAnswered.hpp"
#include "platform/signals/bus/watch/BusArguments.hpp"

#include <QDBusServiceWatcher>

namespace kobble::platform {

namespace {

const QString propertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

} // namespace

ObjectWatch::ObjectWatch(QDBusConnection bus, QString service, OnChange onChange)
    : bus_(std::move(bus)),
      service_(std::move(service)),
      onChange_(std::move(onChange)),
      ownerWatcher_(new QDBusServiceWatcher(service_, bus_, QDBusServiceWatcher::WatchForOwnerChange, this)) {
    connect(ownerWatcher_, &QDBusServiceWatcher::serviceOwnerChanged, this, &ObjectWatch::ownerChanged);
    // Any path: every object of the service announces its own changes. Naming the service makes the
    // bus deliver only what its owner sends.
    bus_.connect(service_, QString(), propertiesInterface, QStringLiteral("PropertiesChanged"), this,
                 SLOT(propertiesChanged(QDBusMessage)));
}

ObjectWatch::~ObjectWatch() = default;

void ObjectWatch::begin() { readAll(++reading_); }

void ObjectWatch::readObject(const QString& path, const QString& interface, unsigned reading) {
    QDBusMessage call = QDBusMessage::createMethodCall(service_, path, propertiesInterface, QStringLiteral("GetAll"));
    call << interface;
    ++unanswered_;
    whenAnswered(this, bus_.asyncCall(call), [this, path, interface, reading](const QDBusMessage& answer) {
        if (!current(reading)) return;
        --unanswered_;
        if (repliedWithValue(answer)) {
            table_.put(path, {{interface, propertiesOf(answer.arguments().front())}});
            readSome_ = true;
        } else {
            noteFailure(answer);
        }
        // Objects read together are told together, so no reader sees half a machine; a service
        // that answered nothing has told nothing.
        if (unanswered_ > 0 || !readSome_) return;
        readSome_ = false;
        changed();
    });
}

void ObjectWatch::noteFailure(const QDBusMessage& answer) {
    const QString error = answer.errorName();
    const bool missing = error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
                         error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
    if (!missing || saidMissing_) return;
    saidMissing_ = true;
    core::log(core::LogLevel::info, "signals",
              service_.toStdString() + " is not on the bus; what it tells stays unknown until it starts");
}

void ObjectWatch::changed() {
    told_ = true;
    if (onChange_) onChange_(table_);
}

void ObjectWatch::propertiesChanged(const QDBusMessage& message) {
    const QVariantList arguments = message.arguments();
    if (arguments.size() != 3) return;
    const QString interface = arguments.at(0).toString();
    const QVariantMap values = propertiesOf(arguments.at(1));
    const QStringList invalidated = arguments.at(2).toStringList();
    const bool applied = apply([path = message.path(), interface, values, invalidated](ObjectTable& table) {
        return table.change(path, interface, values, invalidated);
    });
    if (!applied) return;
    // A service that only says a value changed is asked for it, and the answer tells the change.
    if (!invalidated.isEmpty()) return readObject(message.path(), interface, reading_);
    changed();
}

bool ObjectWatch::apply(Change change) {
    const bool applied = change(table_);
    if (awaitingWhole_) heardSinceAsked_.push_back(std::move(change));
    return applied;
}

void ObjectWatch::awaitWhole() {
    awaitingWhole_ = true;
    heardSinceAsked_.clear();
}

void ObjectWatch::takeWhole(std::optional<ObjectTable> objects) {
    if (objects) {
        table_ = std::move(*objects);
        for (const Change& change : heardSinceAsked_) change(table_);
    }
    awaitingWhole_ = false;
    heardSinceAsked_.clear();
}

void ObjectWatch::ownerChanged(const QString&, const QString&, const QString& newOwner) {
    // A service that went away, or started again, knows nothing of what we read from the old one.
    // What was last told stands until the new owner says otherwise.
    takeWhole(std::nullopt);
    table_.clear();
    unanswered_ = 0;
    readSome_ = false;
    told_ = false;
    const unsigned reading = ++reading_;
    if (!newOwner.isEmpty()) readAll(reading);
}

} // namespace kobble::platform
