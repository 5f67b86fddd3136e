/*
 * Decides which pins merge into one marker at the current zoom. `groups` sorts the entries,
 * projects them to the screen and grows clusters from neighbour to neighbour; each cluster sits at
 * the average of its members' screen points.
 */
#include "ui/atlas/map/AtlasCluster.hpp"

#include <algorithm>
#include <cmath>

namespace kobble::ui::atlas {
namespace {

constexpr double kWholeMapBelow = 1.35;
constexpr content::atlas::MapPoint kWholeMapPoint{0.5, 0.665};
constexpr double kNearAcross = 104;
constexpr double kNearDown = 56;

// A cottage crowds only the cottages of its own slot; places and the home crowd each other.
int neighbourhood(const AtlasEntry& entry) {
    if (entry.pin.kind != AtlasPin::Kind::friendHome) return -1;
    // The slot is worked out from this id alone, so the other friends on the map do not affect it.
    return content::atlas::AtlasLayout::assign({entry.pin.id}).at(entry.pin.id);
}

void sortByKey(std::vector<AtlasEntry>& entries) {
    std::ranges::stable_sort(entries, {}, [](const AtlasEntry& e) { return e.pin.key(); });
}

} // namespace

std::string AtlasCluster::id() const {
    std::vector<std::string> keys;
    for (const AtlasEntry& member : members) keys.push_back(member.pin.key());
    // Members stand in the order the search reached them, which need not be key order, so the keys
    // are sorted again here.
    std::ranges::sort(keys);
    std::string joined;
    for (const std::string& key : keys) joined += (joined.empty() ? "" : "|") + key;
    return joined;
}

std::vector<AtlasCluster> AtlasCluster::groups(std::vector<AtlasEntry> entries, const AtlasViewport& viewport,
                                               QSizeF size) {
    // Sorting first makes the seeds, and with them the order of clusters and members, independent
    // of the order the entries came in.
    sortByKey(entries);
    // A single entry skips this shortcut and keeps its own point on the map.
    if (viewport.scale < kWholeMapBelow && entries.size() >= 2)
        return {{std::move(entries), viewport.project(kWholeMapPoint, size)}};

    std::vector<QPointF> points;
    std::vector<int> hoods;
    for (const AtlasEntry& entry : entries) {
        points.push_back(viewport.project(entry.point, size));
        hoods.push_back(neighbourhood(entry));
    }
    std::vector<bool> assigned(entries.size(), false);
    std::vector<AtlasCluster> clusters;
    for (std::size_t seed = 0; seed < entries.size(); ++seed) {
        if (assigned[seed]) continue;
        assigned[seed] = true;
        std::vector<std::size_t> queue{seed};
        // The queue grows while it is walked, hence the index. Pins of one neighbourhood at x 0,
        // 90 and 180 on one height become one cluster: 180 is too far from 0 but near 90.
        for (std::size_t at = 0; at < queue.size(); ++at) {
            const std::size_t m = queue[at];
            for (std::size_t j = 0; j < entries.size(); ++j) {
                if (assigned[j] || hoods[j] != hoods[m]) continue;
                // Both distances must be under their limits; pins exactly 104 apart across do not
                // join.
                if (std::abs(points[j].x() - points[m].x()) < kNearAcross &&
                    std::abs(points[j].y() - points[m].y()) < kNearDown) {
                    assigned[j] = true;
                    queue.push_back(j);
                }
            }
        }
        AtlasCluster cluster;
        QPointF sum;
        for (const std::size_t i : queue) {
            cluster.members.push_back(entries[i]);
            sum += points[i];
        }
        // The queue holds at least the seed, so this never divides by zero.
        cluster.screenPoint = sum / static_cast<double>(queue.size());
        clusters.push_back(std::move(cluster));
    }
    return clusters;
}

} // namespace kobble::ui::atlas
