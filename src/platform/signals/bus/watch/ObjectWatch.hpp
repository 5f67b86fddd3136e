#pragma once

#include "platform/signals/bus/watch/ObjectTable.hpp"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QObject>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class QDBusServiceWatcher;

namespace kobble::platform {

// Follows the objects of one desktop service on the bus and tells `onChange` the whole table after
// every change the service announces, so nothing is polled. How the objects are found first is the
// subclass's part; the properties' changes are followed here for every kind of service. A service
// that is not on the bus is said once in the log; the watch then waits quietly for it to appear.
class ObjectWatch : public QObject {
    Q_OBJECT

public:
    using OnChange = std::function<void(const ObjectTable&)>;

    ObjectWatch(QDBusConnection bus, QString service, OnChange onChange);
    ~ObjectWatch() override;

    const ObjectTable& table() const { return table_; }
    // Whether the table is whole: told at least once and no read of its objects awaited, so a
    // reader that combines it with other news never sees it half filled.
    bool settled() const { return told_ && unanswered_ == 0; }

protected:
    // Starts following; the subclass calls it last in its constructor, once its signals are wired.
    void begin();
    // Reads every object afresh. Answers must pass `current(reading)` before they are used.
    virtual void readAll(unsigned reading) = 0;

    bool current(unsigned reading) const { return reading == reading_; }
    unsigned readingNow() const { return reading_; }
    // Reads one object's interface with Properties.GetAll and puts it in the table; the change is
    // told once no other such read is awaited.
    void readObject(const QString& path, const QString& interface, unsigned reading);
    // Takes an answer that failed; says once that the service is missing when that is why.
    void noteFailure(const QDBusMessage& answer);
    void changed();
    // A change the service announced, made to the table. While a reading of the whole table is
    // awaited it is kept too, and made again over that reading's answer, which the service may
    // have given before the change. Answers whether it changed anything.
    using Change = std::function<bool(ObjectTable&)>;
    bool apply(Change change);
    // A reading of the whole table is sent: the changes heard until its answer are kept for it.
    void awaitWhole();
    // Its answer: the table becomes `objects`, and the changes heard meanwhile are made over it,
    // in the order they came. None: it failed, and the table stays as the changes left it.
    void takeWhole(std::optional<ObjectTable> objects);

    QDBusConnection bus_;
    const QString service_;
    ObjectTable table_;

private Q_SLOTS:
    void propertiesChanged(const QDBusMessage& message);
    void ownerChanged(const QString& name, const QString& oldOwner, const QString& newOwner);

private:
    OnChange onChange_;
    QDBusServiceWatcher* ownerWatcher_;
    // Counts the full readings, so an answer to an earlier one never lands in a newer table.
    unsigned reading_ = 0;
    // GetAll calls of the current reading still unanswered.
    int unanswered_ = 0;
    bool readSome_ = false;
    // The changes heard since a reading of the whole table was sent; none awaited: empty.
    bool awaitingWhole_ = false;
    std::vector<Change> heardSinceAsked_;
    bool told_ = false;
    bool saidMissing_ = false;
};

} // namespace kobble::platform
