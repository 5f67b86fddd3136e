#pragma once

#include "core/codec/EnumIds.hpp"
#include "ui/home/HomeTile.hpp"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kobble::content {
struct HelperCatalog;
}

namespace kobble::ui {

// The sections of the panel's home grid, in their order there.
enum class HomeSection { zida, friends, fun, productivity, school, work, gaming, coding, creating, watch, helpers };

inline constexpr std::array allHomeSections{HomeSection::zida,     HomeSection::friends, HomeSection::fun,
                                            HomeSection::productivity, HomeSection::school, HomeSection::work,
                                            HomeSection::gaming,   HomeSection::coding,  HomeSection::creating,
                                            HomeSection::watch,    HomeSection::helpers};

// The five sections named after a helper group take the catalogue's group name; the others have
// a fixed title in the application's language.
std::string sectionTitle(HomeSection section, const content::HelperCatalog& catalog);
std::string_view sectionSymbol(HomeSection section);
std::string_view sectionTint(HomeSection section);
// A group id as a title when the catalogue has no name for it: "gaming" is "Gaming".
std::string capitalisedId(std::string_view id);
// Every tile the section can show, before the catalogue hides any: its own, then the catalogue's
// helpers whose entry names the section, in catalogue order.
std::vector<HomeTile> sectionTiles(HomeSection section, const content::HelperCatalog& catalog);

} // namespace kobble::ui

template <>
struct kobble::core::EnumIds<kobble::ui::HomeSection> {
    static constexpr std::array<std::string_view, 11> ids{"zida",   "friends", "fun",      "productivity",
                                                          "school", "work",    "gaming",   "coding",
                                                          "creating", "watch", "helpers"};
};
