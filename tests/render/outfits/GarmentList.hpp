/*
 * Holds the garment ids that the drawing tests loop over, split by who draws them: JobClothes must
 * accept the second list and refuse ids from the first. An id added to the drawing code is not
 * covered by those loops until it is listed here.
 */
#pragma once

#include <array>
#include <string_view>

namespace kobble::render::test {

// Every body garment id the garment drawing knows: the named garments, then the job clothes.
inline constexpr std::array<std::string_view, 45> namedGarments{
    "kente", "dashiki", "ankara", "kimono", "hanbok", "qipao", "tangjacket", "kurta", "barong", "poncho",
    "huipil", "kilt", "officeruniform", "judgerobe", "hoodie", "sweater", "stripedtee", "raincoat", "overalls",
    "pajamas", "suit", "blazer", "cardigan", "gamertee", "codetee", "smock", "denim", "puffer", "varsity",
    "tracksuit", "floralshirt", "labcoat", "chefjacket", "sweatervest", "fugu", "guayabera", "sailortop",
    "polkadress", "heartsweater", "tutu", "berrydress", "pinafore", "bowblouse", "ruffledress", "pleatedskirt",
};

// The length is written out by hand. One id too many does not compile, but one too few leaves an
// empty view at the end, which the tests would then try to draw as an id.
inline constexpr std::array<std::string_view, 30> jobGarments{
    "scrubs", "vetscrubs", "doctorcoat", "firecoat", "hivis", "coveralls", "splatteroveralls", "bakerapron",
    "baristaapron", "carpenterapron", "welderapron", "plaidshirt", "oilskin", "tuxvest", "shopvest", "waistcoat",
    "pilotshirt", "cabincrew", "captaincoat", "conductor", "busdriver", "postalshirt", "rangershirt",
    "refereeshirt", "spacesuit", "tweed", "pinstripe", "fieldvest", "wetsuit", "lifeguardtee",
};

} // namespace kobble::render::test
