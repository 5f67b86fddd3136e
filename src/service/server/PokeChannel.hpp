#pragma once

#include "protocol/live/LivePoke.hpp"
#include "service/routes/HouseholdPokes.hpp"

#include <QObject>
#include <QTimer>
#include <chrono>
#include <expected>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>

class QSocketNotifier;
struct pg_conn;

namespace kobble::service::server {

// Carries pokes between the service's processes that share one PostgreSQL database: each poke this
// process makes goes out as a NOTIFY on `kobble_poke`, and those the other processes make come to
// `heard`, this process's live links. It keeps a connection of its own whose socket the event loop
// watches, so nothing here waits on the server; a connection that drops is made again, with a log
// line either way.
class PokeChannel final : public QObject {
public:
    // Connects and listens before it answers, so that a process that says it is up hears every
    // poke made from then on. The error never repeats `conninfo`, which may hold a password.
    [[nodiscard]] static std::expected<std::unique_ptr<PokeChannel>, std::string>
    open(const std::string& conninfo, routes::HouseholdPokes& heard);
    ~PokeChannel() override;

    // Tells the other processes; pokes made within one turn of the event loop go out in one
    // statement. While the connection is down they are lost: households sync now and then anyway.
    void send(const std::string& household, protocol::LivePoke kind);

private:
    PokeChannel(std::string conninfo, routes::HouseholdPokes& heard, pg_conn* connection);

    void watch(bool forWriting);
    void unwatch();
    void readable();
    void writable();
    // Sends the NOTIFY statement for the pokes waiting, when none is under way.
    void sendWaiting();
    void flush();
    void dropped(std::string_view why);
    void connectAgain();
    void pollConnecting();
    void listening();

    std::string conninfo_;
    routes::HouseholdPokes& heard_;
    struct Finish {
        void operator()(pg_conn* connection) const;
    };
    std::unique_ptr<pg_conn, Finish> connection_;
    std::unique_ptr<QSocketNotifier> reads_;
    std::unique_ptr<QSocketNotifier> writes_;
    // Household and kind of each poke not sent yet.
    std::set<std::pair<std::string, protocol::LivePoke>> waiting_;
    bool connecting_ = false;
    bool statementUnderWay_ = false;
    // The LISTEN of a connection made again, said in the log once the server took it.
    bool listenUnderWay_ = false;
    QTimer sendSoon_;
    QTimer retry_;
    std::chrono::milliseconds retryAfter_;
};

} // namespace kobble::service::server
