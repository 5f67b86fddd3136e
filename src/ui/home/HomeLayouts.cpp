#include "ui/home/HomeLayouts.hpp"

#include "content/text/Localization.hpp"
#include "ui/home/HomeSection.hpp"

#include <vector>

namespace kobble::ui {

std::string layoutTitle(app::HomeLayout layout) {
    switch (layout) {
    case app::HomeLayout::rail: return content::L("Categories");
    case app::HomeLayout::tabs: return content::L("Tabs");
    case app::HomeLayout::folders: return content::L("Pinned folders");
    case app::HomeLayout::all: return content::L("All apps");
    }
    return {};
}

std::string layoutSummary(app::HomeLayout layout) {
    switch (layout) {
    case app::HomeLayout::rail:
        return content::L("A list of categories on the left, and the tiles of the one you pick on the right.");
    case app::HomeLayout::tabs: return content::L("Six tabs, one group at a time. The panel stays short.");
    case app::HomeLayout::folders: return content::L("Your pinned tiles on top, and each category as a folder.");
    case app::HomeLayout::all: return content::L("Every tile in one grid, with its name and no category headings.");
    }
    return {};
}

std::string tabTitle(HomeTab tab) {
    switch (tab) {
    case HomeTab::zidaFriends: return content::L("Pets & friends");
    case HomeTab::doThings: return content::L("Do");
    case HomeTab::school: return content::L("School");
    case HomeTab::makePlay: return content::L("Make & play");
    case HomeTab::track: return content::L("Track");
    case HomeTab::helpers: return content::L("Helpers");
    }
    return {};
}

std::span<const HomeSection> tabSections(HomeTab tab) {
    using S = HomeSection;
    static const std::array<std::vector<HomeSection>, 6> sections{{
        {S::zida, S::friends},
        {S::productivity, S::work},
        {S::school},
        {S::fun, S::gaming, S::coding, S::creating},
        {S::watch},
        {S::helpers},
    }};
    return sections[static_cast<std::size_t>(tab)];
}

std::optional<HomeTab> storedTab(std::string_view text) {
    if (text == "zidaFun") return HomeTab::zidaFriends;
    return core::enumFromId<HomeTab>(text);
}

} // namespace kobble::ui
