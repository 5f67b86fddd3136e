#pragma once

#include "core/time/Date.hpp"
#include "service/web/SourceRegistry.hpp"
#include "service/web/status/StatusConfig.hpp"

#include <functional>
#include <memory>
#include <vector>

namespace kobble::service::web {

// `v1/status`: the state of every service the config lists, each read from its own feed, in the
// client's status feed form. `now` dates the answer: the feed says when it was read, not when
// each provider last wrote.
std::unique_ptr<WebSource> statusSource(StatusConfig config,
                                        std::function<core::Date()> now = &core::Date::now);

// The status family for the registry of web sources, set by the config's "web" -> "status".
[[nodiscard]] FamilySources statusSources(const FamilySettings& settings);

} // namespace kobble::service::web
