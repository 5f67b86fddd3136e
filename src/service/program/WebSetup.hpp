#pragma once

#include "service/web/WebConfig.hpp"
#include "service/web/WebDesk.hpp"
#include "service/web/SourceRegistry.hpp"

#include <cstdint>
#include <expected>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kobble::service::program {

// What answers the web routes, made from the config's "web" section: its sources (each family
// set by its own member of the section in `sources`), its fetcher and its cache, kept in the PostgreSQL
// database `sharedStore` names for every process on it, in this process's memory without one. A
// clear sentence when the authorities file cannot be read, two sources answer one route or the
// database cannot be reached. Its calls keep to `budgets`.
[[nodiscard]] std::expected<std::unique_ptr<web::WebDesk>, std::string>
webDesk(const web::WebConfig& config, const web::WebSection& sources, const std::optional<std::string>& sharedStore,
        std::function<std::int64_t()> nowMs, web::UpstreamBudgets* budgets);

} // namespace kobble::service::program
