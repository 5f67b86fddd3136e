/*
 * Checks one party piece against the word lists and ranges of its type, and holds the codec
 * definitions for the piece and its parts. Each check appends its own message and lets the next
 * one run, so one call reports everything found. Absent optional parts are skipped, whereas a part
 * that is present has its required values checked.
 */
#include "content/catalogs/story/PartyPiece.hpp"

#include "content/text/ContentRules.hpp"
#include "content/text/TextMeasure.hpp"

#include "core/codec/Json.hpp"

#include <string_view>

namespace kobble::content {
namespace {

constexpr int kSignLength = 16;

// The sign as the stage shows it with a three-letter team name and a score line.
std::string filledSign(std::string text) {
    replaceAll(text, "{tla}", "ABC");
    replaceAll(text, "{score}", "3\u20130");
    return text;
}

} // namespace

std::vector<std::string> PartyPiece::issues() const {
    std::vector<std::string> out;
    // Both ends are allowed. Writing the range as a negated test also reports NaN, for which every
    // comparison is false.
    if (!(seconds >= 8 && seconds <= 40)) out.push_back("seconds must be 8\u202640");
    if (!formations.contains(formation)) out.push_back("unknown formation " + formation);
    if (beat && !beats.contains(*beat)) out.push_back("unknown beat " + *beat);
    if (bpm && !(*bpm >= 60 && *bpm <= 180)) out.push_back("bpm must be 60\u2026180");
    if (leader && leader->prop && !leaderProps.contains(*leader->prop)) {
        out.push_back("unknown leader prop " + *leader->prop);
    }
    if (leader && leader->wear && !wears.contains(*leader->wear))
        out.push_back("unknown wear " + *leader->wear);
    if (followers && !moves.contains(followers->move)) out.push_back("unknown move " + followers->move);
    if (followers && followers->prop && !followerProps.contains(*followers->prop)) {
        out.push_back("unknown follower prop " + *followers->prop);
    }
    if (effects) {
        for (const auto& effect : *effects) {
            if (!effectKinds.contains(effect.does)) out.push_back("unknown effect " + effect.does);
            // 0 is the start of the piece and 1 its very end; both pass.
            if (!(effect.at >= 0 && effect.at <= 1)) out.push_back("effect at must be 0\u20261");
        }
    }
    if (finale && !finales.contains(*finale)) out.push_back("unknown finale " + *finale);
    if (sign) {
        // The limit applies to the filled text: "GO {tla} {score}!" is 17 characters as written
        // but becomes "GO ABC 3–0!", which is 11 and passes.
        if (graphemeCount(filledSign(sign->text)) > kSignLength) {
            // The 16 in this message is separate text from kSignLength, so the two have to change
            // together.
            out.push_back("sign \"" + sign->text + "\" is longer than 16 characters");
        }
        for (const auto& violation : ContentRules::bannedWords(sign->text)) {
            out.push_back("sign: " + violation.rule + ": " + violation.detail);
        }
    }
    return out;
}

} // namespace kobble::content

KOBBLE_CODEC_DEFINE(kobble::content::PartyPiece::Leader);
KOBBLE_CODEC_DEFINE(kobble::content::PartyPiece::Followers);
KOBBLE_CODEC_DEFINE(kobble::content::PartyPiece::Effect);
KOBBLE_CODEC_DEFINE(kobble::content::PartyPiece::Sign);
KOBBLE_CODEC_DEFINE(kobble::content::PartyPiece);
