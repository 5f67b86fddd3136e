/*
 * Checks a decoded celebration catalog for values that loaded but refer to nothing, and returns
 * the findings as text. One pass walks the teams, one the defaults and one the party pieces, each
 * appending to the same list, so message order follows file order within each group except that
 * party maps go by sorted moment key. Nothing stops at the first finding, and an empty result
 * means no check failed.
 */
#include "content/catalogs/story/CelebrationCatalog.hpp"
#include "content/catalogs/pets/MotionCatalog.hpp"

#include <set>

namespace kobble::content {
namespace {

constexpr std::string_view kFile = "celebrations.json: ";
constexpr std::string_view kMotionPrefix = "motion:";

std::string message(std::string_view about, std::string_view what) {
    return std::string(kFile) + std::string(about) + std::string(what);
}

} // namespace

std::vector<std::string> CelebrationCatalog::issues(const MotionCatalog& motions) const {
    std::vector<std::string> out;

    std::set<std::string, std::less<>> seenTeams;
    for (const auto& t : teams) {
        const auto about = "team " + t.team;
        // insert() reports false for an identifier already seen, so a team listed three times
        // gives two messages. The repeated entry still goes through the checks below.
        if (!seenTeams.insert(t.team).second) out.push_back(message(about, " is listed twice"));
        // The prefix picks the lookup: "motion:wave" is searched as "wave" among the motions,
        // while "robot" has to be one of routines.
        if (t.does.starts_with(kMotionPrefix)) {
            const auto motionID = std::string_view(t.does).substr(kMotionPrefix.size());
            if (motions.motion(motionID) == nullptr) {
                out.push_back(message(about, " names missing motion " + std::string(motionID)));
            }
        } else if (!routines.contains(t.does)) {
            out.push_back(message(about, " has unknown routine " + t.does));
        }
        if (t.party) {
            for (const auto& [moment, pieceID] : *t.party) {
                if (!moments.contains(moment)) out.push_back(message(about, " has unknown moment " + moment));
                // This is the lookup by id alone, without moment fallback. When the file has no
                // parties, it finds nothing, so every mapped id is reported.
                if (party(pieceID) == nullptr)
                    out.push_back(message(about, " names missing party piece " + pieceID));
            }
        }
    }

    if (defaults) {
        for (const auto& [moment, pieceID] : *defaults) {
            if (!moments.contains(moment))
                out.push_back(message("defaults", " has unknown moment " + moment));
            if (party(pieceID) == nullptr)
                out.push_back(message("defaults", " names missing party piece " + pieceID));
        }
    }

    if (parties) {
        std::set<std::string, std::less<>> seenPieces;
        for (const auto& piece : *parties) {
            const auto about = "party piece " + piece.id;
            if (!seenPieces.insert(piece.id).second) out.push_back(message(about, " is listed twice"));
            for (const auto& issue : piece.issues())
                out.push_back(message(about, ": " + issue));
        }
    }
    return out;
}

} // namespace kobble::content
