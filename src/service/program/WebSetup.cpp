#include "service/program/WebSetup.hpp"

#include "service/web/SharedShelf.hpp"

#include <QSslCertificate>
#include <fmt/format.h>

namespace kobble::service::program {

std::expected<std::unique_ptr<web::WebDesk>, std::string> webDesk(const web::WebConfig& config,
                                                                   const web::WebSection& settings,
                                                                   const std::optional<std::string>& sharedStore,
                                                                   std::function<std::int64_t()> nowMs,
                                                                   web::UpstreamBudgets* budgets) {
    QList<QSslCertificate> authorities;
    if (config.authorities) {
        authorities = QSslCertificate::fromPath(QString::fromStdString(*config.authorities));
        if (authorities.isEmpty())
            return std::unexpected(fmt::format("The config's web.authorities {} holds no PEM certificate.",
                                               *config.authorities));
    }
    auto sources = web::sourcesFrom(settings);
    if (!sources) return std::unexpected(sources.error());
    auto fetcher = std::make_unique<web::WebFetcher>(
        config.userAgent, std::move(authorities),
        web::FetchLimits{.time = std::chrono::seconds(config.fetchSeconds),
                         .bytes = static_cast<std::size_t>(config.fetchKilobytes) * 1024});
    const web::CacheBounds bounds{.entries = static_cast<std::size_t>(config.cacheEntries),
                                  .bytes = static_cast<std::size_t>(config.cacheMegabytes) * 1024 * 1024};
    std::unique_ptr<web::AnswerShelf> shelf = std::make_unique<web::MemoryShelf>(bounds);
    if (sharedStore) {
        auto shared = web::SharedShelf::open(*sharedStore, bounds);
        if (!shared) return std::unexpected(shared.error());
        shelf = std::move(*shared);
    }
    return std::make_unique<web::WebDesk>(std::move(*sources), std::move(fetcher), std::move(shelf), std::move(nowMs),
                                          budgets);
}

} // namespace kobble::service::program
