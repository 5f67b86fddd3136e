#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The atlas: the one hand-made world map pets travel on. Points lie in the unit square, x growing
// east and y growing south; whoever draws the map scales them. Trips, postcards and petitions store
// a place's id only, so the tables here are the same at every start.
namespace kobble::content::atlas {

struct MapPoint {
    double x = 0;
    double y = 0;
    bool operator==(const MapPoint&) const = default;
};

struct Place {
    std::string_view id;
    double x = 0;
    double y = 0;
    // The place's icon among the atlas views' icons.
    std::string_view symbol;
    std::string_view tint; // "#RRGGBB"
    // In English; shown through the user's language.
    std::string_view englishName;
    std::string_view englishBlurb;

    bool operator==(const Place&) const = default;

    // Every place, in the order of lists and of draws over them.
    static std::span<const Place> all();
    // The place with exactly this id.
    static std::optional<Place> withID(std::string_view id);
    // Shown names and lines, in the user's language.
    std::string name() const;
    std::string blurb() const;
};

class Landmass {
public:
    const std::string& id() const { return id_; }
    bool operator==(const Landmass& other) const { return id_ == other.id_; }
    // The smoothed outline every question is answered on: eight points for each hand-placed corner.
    const std::vector<MapPoint>& coast() const { return coast_; }

    // How far the point lies inside the coast: positive inside, negative at sea, 0 on it.
    double clearance(MapPoint point) const;
    // Inside by at least `margin` (a negative margin reaches that far out to sea).
    bool contains(MapPoint point, double margin = 0) const { return clearance(point) >= margin; }

    static const Landmass& mainland();
    // The mainland, the north isle and the south isle.
    static std::span<const Landmass> all();
    // The first landmass the point lies on; none at sea.
    static const Landmass* at(MapPoint point);
    // The depth inside whichever land the point is on, or minus its distance to the nearest coast.
    static double deepestClearance(MapPoint point);

private:
    Landmass(std::string id, std::span<const MapPoint> corners);
    friend struct LandmassTable;

    std::string id_;
    std::vector<MapPoint> coast_;
};

struct Region {
    std::string_view id;
    MapPoint centre;
    std::string_view land; // "#RRGGBB"
    MapPoint label;
    std::string_view englishName;

    bool operator==(const Region&) const = default;

    static std::span<const Region> all();
    // The region whose centre is nearest; of two as near, the earlier.
    static const Region& at(MapPoint point);
    std::string name() const;
};

// Where the online friends' cottages stand: eight spots around the map's middle, each friend's
// household id hashed to one of them and nudged to a spot of its own, the same on every computer.
struct AtlasLayout {
    static constexpr int slots = 8;
    static constexpr int tints = 6;

    // FNV-1a, 64 bits, over the text's bytes.
    static std::uint64_t hash(std::string_view text);
    static int slot(std::string_view friendID) { return static_cast<int>(hash(friendID) & 7U); }
    // Each id's slot; two ids may share one.
    static std::map<std::string, int> assign(const std::vector<std::string>& friendIDs);
    // The index of the cottage's colour in the view's palette of six.
    static int tint(std::string_view friendID) { return static_cast<int>((hash(friendID) >> 16) % tints); }
    static MapPoint point(int slot);
    static MapPoint point(std::string_view friendID);
};

} // namespace kobble::content::atlas
