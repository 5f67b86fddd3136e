#include "service/server/PokeChannel.hpp"

#include "core/Log.hpp"

#include <QSocketNotifier>
#include <algorithm>
#include <fmt/format.h>
#include <libpq-fe.h>
#include <utility>

namespace kobble::service::server {
namespace {

using namespace std::chrono_literals;

constexpr const char* kListen = "LISTEN kobble_poke";
constexpr const char* kNotify = "SELECT pg_notify('kobble_poke', p) FROM unnest($1::text[]) AS p";
constexpr std::chrono::milliseconds kFirstRetry = 1s;
constexpr std::chrono::milliseconds kLastRetry = 30s;

// The connection string as given, named by the processes' own application name, and kept alive
// so that a server gone without a word is noticed.
PGconn* startConnecting(const std::string& conninfo, bool wait) {
    const char* const keywords[] = {
        "dbname", "application_name", "keepalives_idle", "keepalives_interval", "keepalives_count", nullptr};
    const char* const values[] = {conninfo.c_str(), "kobble-service pokes", "30", "10", "3", nullptr};
    return wait ? PQconnectdbParams(keywords, values, 1) : PQconnectStartParams(keywords, values, 1);
}

// libpq's words on one line, its breaks and indents as single spaces.
std::string oneLine(std::string_view words) {
    std::string line;
    for (const char c : words) {
        if (c != '\n' && c != '\t' && c != ' ') {
            line += c;
        } else if (!line.empty() && line.back() != ' ') {
            line += ' ';
        }
    }
    if (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

std::string lastError(PGconn* connection) {
    return connection != nullptr ? oneLine(PQerrorMessage(connection)) : "out of memory";
}

// What the server says outside an answer (that it ends the session, say) goes to the log.
void logNotice(void*, const char* message) {
    core::log(core::LogLevel::info, "pokes", "PostgreSQL: " + oneLine(message));
}

bool isWord(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
}

// The payloads as one array value: each element quoted, its quotes and backslashes escaped.
std::string arrayOf(const std::set<std::pair<std::string, protocol::LivePoke>>& pokes) {
    std::string array = "{";
    for (const auto& [household, kind] : pokes) {
        if (array.size() > 1) array += ',';
        array += '"';
        for (const char c : std::string(core::enumId(kind)) + ' ' + household) {
            if (c == '"' || c == '\\') array += '\\';
            array += c;
        }
        array += '"';
    }
    return array + "}";
}

} // namespace

void PokeChannel::Finish::operator()(pg_conn* connection) const {
    PQfinish(connection);
}

std::expected<std::unique_ptr<PokeChannel>, std::string> PokeChannel::open(const std::string& conninfo,
                                                                           routes::HouseholdPokes& heard) {
    PGconn* connection = startConnecting(conninfo, true);
    if (connection == nullptr || PQstatus(connection) != CONNECTION_OK) {
        const std::string why = lastError(connection);
        PQfinish(connection);
        return std::unexpected("PostgreSQL cannot be reached for the live link's pokes: " + why);
    }
    PGresult* listened = PQexec(connection, kListen);
    const bool listening = PQresultStatus(listened) == PGRES_COMMAND_OK;
    PQclear(listened);
    if (!listening) {
        const std::string why = lastError(connection);
        PQfinish(connection);
        return std::unexpected("PostgreSQL does not take the live link's LISTEN: " + why);
    }
    PQsetNoticeProcessor(connection, logNotice, nullptr);
    std::unique_ptr<PokeChannel> channel(new PokeChannel(conninfo, heard, connection));
    PQsetnonblocking(connection, 1);
    channel->watch(false);
    return channel;
}

PokeChannel::PokeChannel(std::string conninfo, routes::HouseholdPokes& heard, pg_conn* connection)
    : conninfo_(std::move(conninfo)), heard_(heard), connection_(connection),
      retryAfter_(kFirstRetry) {
    sendSoon_.setSingleShot(true);
    sendSoon_.setInterval(0);
    connect(&sendSoon_, &QTimer::timeout, this, &PokeChannel::sendWaiting);
    retry_.setSingleShot(true);
    connect(&retry_, &QTimer::timeout, this, &PokeChannel::connectAgain);
}

PokeChannel::~PokeChannel() = default;

void PokeChannel::send(const std::string& household, protocol::LivePoke kind) {
    if (!connection_ || connecting_) return;
    waiting_.emplace(household, kind);
    sendSoon_.start();
}

// While connecting, the one notifier libpq asks for; once listening, reads always and writes while
// a statement has bytes left to go.
void PokeChannel::watch(bool forWriting) {
    const int socket = PQsocket(connection_.get());
    auto notifier = std::make_unique<QSocketNotifier>(socket, forWriting ? QSocketNotifier::Write
                                                                         : QSocketNotifier::Read);
    connect(notifier.get(), &QSocketNotifier::activated, this, [this, forWriting] {
        if (connecting_) return pollConnecting();
        forWriting ? writable() : readable();
    });
    (forWriting ? writes_ : reads_) = std::move(notifier);
}

// A notifier may be the one whose signal runs now: it goes once the event loop has it back.
void PokeChannel::unwatch() {
    for (auto* notifier : {&reads_, &writes_}) {
        if (!*notifier) continue;
        (*notifier)->setEnabled(false);
        notifier->release()->deleteLater();
    }
}

void PokeChannel::readable() {
    PGconn* connection = connection_.get();
    if (PQconsumeInput(connection) == 0) return dropped(lastError(connection));
    while (PQisBusy(connection) == 0) {
        PGresult* result = PQgetResult(connection);
        if (result == nullptr) {
            statementUnderWay_ = false;
            if (std::exchange(listenUnderWay_, false))
                core::log(core::LogLevel::info, "pokes", "connected to PostgreSQL again and listening");
            break;
        }
        const ExecStatusType status = PQresultStatus(result);
        if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) {
            const char* primary = PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY);
            core::log(
                core::LogLevel::warning, "pokes",
                fmt::format("PostgreSQL refused to pass pokes on: {}", primary != nullptr ? primary : "?"));
        }
        PQclear(result);
    }
    // A server that ends the session says why before it closes: the session is over already.
    if (PQstatus(connection) == CONNECTION_BAD) return dropped(lastError(connection));
    const int self = PQbackendPID(connection);
    while (PGnotify* notified = PQnotifies(connection)) {
        // Its own pokes this process told its links already.
        const std::string_view payload = notified->extra;
        const auto space = payload.find(' ');
        if (notified->be_pid != self && space != std::string_view::npos) {
            const std::string household(payload.substr(space + 1));
            const auto kind = core::enumFromId<protocol::LivePoke>(payload.substr(0, space));
            if (kind && isWord(household)) heard_.poke(household, *kind);
        }
        PQfreemem(notified);
    }
    if (writes_) flush();
    sendWaiting();
}

void PokeChannel::writable() {
    flush();
}

void PokeChannel::sendWaiting() {
    if (!connection_ || connecting_ || statementUnderWay_ || waiting_.empty()) return;
    const std::string array = arrayOf(waiting_);
    waiting_.clear();
    const char* values[] = {array.c_str()};
    if (PQsendQueryParams(connection_.get(), kNotify, 1, nullptr, values, nullptr, nullptr, 0) == 0) {
        return dropped(lastError(connection_.get()));
    }
    statementUnderWay_ = true;
    flush();
}

void PokeChannel::flush() {
    const int left = PQflush(connection_.get());
    if (left < 0) return dropped(lastError(connection_.get()));
    if (left == 0 && writes_) {
        writes_->setEnabled(false);
        writes_.release()->deleteLater();
    } else if (left == 1 && !writes_) {
        watch(true);
    }
}

void PokeChannel::dropped(std::string_view why) {
    core::log(core::LogLevel::warning, "pokes",
              fmt::format("the connection to PostgreSQL was lost ({}); connecting again", why));
    unwatch();
    connection_.reset();
    waiting_.clear();
    statementUnderWay_ = false;
    listenUnderWay_ = false;
    connectAgain();
}

void PokeChannel::connectAgain() {
    connection_.reset(startConnecting(conninfo_, false));
    if (connection_) PQsetNoticeProcessor(connection_.get(), logNotice, nullptr);
    connecting_ = true;
    if (connection_ && PQstatus(connection_.get()) != CONNECTION_BAD) {
        // libpq's first step is a write, as if its poll had asked for one.
        watch(true);
        return;
    }
    pollConnecting();
}

void PokeChannel::pollConnecting() {
    unwatch();
    const PostgresPollingStatusType step =
        connection_ ? PQconnectPoll(connection_.get()) : PGRES_POLLING_FAILED;
    switch (step) {
    case PGRES_POLLING_READING:
        return watch(false);
    case PGRES_POLLING_WRITING:
        return watch(true);
    case PGRES_POLLING_OK:
        return listening();
    default:
        break;
    }
    core::log(core::LogLevel::warning, "pokes",
              fmt::format("PostgreSQL cannot be reached ({}); trying again in {} s",
                          lastError(connection_.get()),
                          std::chrono::duration_cast<std::chrono::seconds>(retryAfter_).count()));
    connection_.reset();
    connecting_ = false;
    retry_.start(retryAfter_);
    retryAfter_ = std::min(retryAfter_ * 2, kLastRetry);
}

void PokeChannel::listening() {
    connecting_ = false;
    PQsetnonblocking(connection_.get(), 1);
    watch(false);
    if (PQsendQuery(connection_.get(), kListen) == 0) return dropped(lastError(connection_.get()));
    statementUnderWay_ = true;
    listenUnderWay_ = true;
    retryAfter_ = kFirstRetry;
    flush();
}

} // namespace kobble::service::server
