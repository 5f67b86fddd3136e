#include "ui/home/HomeTile.hpp"

#include "content/text/Localization.hpp"

namespace kobble::ui {

namespace {

template <class... F>
struct Cases : F... {
    using F::operator()...;
};

constexpr std::string_view appPrefix = "app-", planPrefix = "plan-", helperPrefix = "helper-", groupPrefix = "helpers-";

} // namespace

std::string HomeTile::id() const {
    return std::visit(Cases{
                          [](PanelApp app) { return std::string(appPrefix) + std::string(core::enumId(app)); },
                          [](PlanTab tab) { return std::string(planPrefix) + std::string(core::enumId(tab)); },
                          [](const Helper& helper) { return std::string(helperPrefix) + helper.id; },
                          [](HelperTile tile) { return std::string(groupPrefix) + std::string(core::enumId(tile)); },
                      },
                      what);
}

std::optional<HomeTile> HomeTile::fromId(std::string_view id) {
    // "helpers-" before "helper-": the one starts with the other.
    if (id.starts_with(groupPrefix)) {
        if (const auto tile = core::enumFromId<HelperTile>(id.substr(groupPrefix.size()))) return group(*tile);
        return std::nullopt;
    }
    if (id.starts_with(helperPrefix)) {
        if (id.size() == helperPrefix.size()) return std::nullopt;
        return helper(std::string(id.substr(helperPrefix.size())));
    }
    if (id.starts_with(appPrefix)) {
        if (const auto found = core::enumFromId<PanelApp>(id.substr(appPrefix.size()))) return app(*found);
        return std::nullopt;
    }
    if (id.starts_with(planPrefix)) {
        if (const auto tab = core::enumFromId<PlanTab>(id.substr(planPrefix.size()))) return plan(*tab);
    }
    return std::nullopt;
}

std::optional<std::string> countBadge(int count) {
    if (count <= 0) return std::nullopt;
    if (count > 9) return content::LN(9) + "+";
    return content::LN(count);
}

std::string tileAccessibleName(const HomeTileInfo& info) {
    const std::string name = info.caption ? info.title + ", " + *info.caption : info.title;
    if (info.soon) return content::L("{name}, coming soon", {{"name", name}});
    if (info.live) return content::L("{name}, on now", {{"name", name}});
    if (info.newCount > 0) return content::L("{name}, {count} new", {{"name", name}, {"count", content::LN(info.newCount)}});
    if (info.badge) return content::L("{name}, something new", {{"name", name}});
    if (info.off) return content::L("{name}, off", {{"name", name}});
    return name;
}

std::optional<std::string> tilePill(const HomeTileInfo& info) {
    if (info.paused) return content::L("Paused");
    if (info.soon) return content::L("Soon");
    if (info.live) return content::L("On");
    return std::nullopt;
}

} // namespace kobble::ui
