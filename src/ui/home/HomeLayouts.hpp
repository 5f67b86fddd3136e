#pragma once

#include "app/settings/HomeLayout.hpp"
#include "core/codec/EnumIds.hpp"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kobble::ui {

enum class HomeSection;

inline constexpr std::array allHomeLayouts{app::HomeLayout::rail, app::HomeLayout::tabs, app::HomeLayout::folders,
                                           app::HomeLayout::all};

std::string layoutTitle(app::HomeLayout layout);
// One sentence on how the layout arranges the tiles.
std::string layoutSummary(app::HomeLayout layout);

// The tabs of the tabbed layout, in the order of the tab bar; every section is in exactly one.
enum class HomeTab { zidaFriends, doThings, school, makePlay, track, helpers };

inline constexpr std::array allHomeTabs{HomeTab::zidaFriends, HomeTab::doThings, HomeTab::school,
                                        HomeTab::makePlay,    HomeTab::track,    HomeTab::helpers};

std::string tabTitle(HomeTab tab);
std::span<const HomeSection> tabSections(HomeTab tab);
// The tab a stored text names; "zidaFun", the old name of the first tab, still names it.
std::optional<HomeTab> storedTab(std::string_view text);

} // namespace kobble::ui

template <>
struct kobble::core::EnumIds<kobble::ui::HomeTab> {
    static constexpr std::array<std::string_view, 6> ids{"zidaFriends", "doThings", "school",
                                                         "makePlay",    "track",    "helpers"};
};
