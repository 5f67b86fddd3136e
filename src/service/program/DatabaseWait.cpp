#include "service/program/DatabaseWait.hpp"

#include "core/Log.hpp"

#include <QTimer>
#include <algorithm>
#include <fmt/format.h>
#include <libpq-fe.h>

namespace kobble::service::program {
namespace {

constexpr std::chrono::seconds kFirstPause{1};
constexpr std::chrono::seconds kLongestPause{30};
// How long one ask may take: a server across the network that does not answer at all.
constexpr const char* kAskSeconds = "5";

// Whether the server takes connections; only its answer is asked for, so a password that would
// be refused, or a database missing, still counts as the server being up.
bool answers(const std::string& conninfo) {
    const char* const keywords[] = {"dbname", "connect_timeout", nullptr};
    const char* const values[] = {conninfo.c_str(), kAskSeconds, nullptr};
    const PGPing ping = PQpingParams(keywords, values, 1);
    return ping != PQPING_REJECT && ping != PQPING_NO_RESPONSE;
}

} // namespace

bool DatabaseWait::wait(const std::string& conninfo) {
    for (std::chrono::seconds pause = kFirstPause; !stopped_; pause = std::min(pause * 2, kLongestPause)) {
        if (answers(conninfo)) return true;
        // The address is never repeated: it may hold the database's password.
        core::log(core::LogLevel::warning, "store",
                  fmt::format("PostgreSQL does not answer yet; asking again in {} s", pause.count()));
        QTimer::singleShot(pause, &loop_, [this] { loop_.quit(); });
        loop_.exec();
    }
    return false;
}

void DatabaseWait::stop() {
    stopped_ = true;
    loop_.quit();
}

} // namespace kobble::service::program
