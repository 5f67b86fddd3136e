#include "service/web/scores/ScoresForms.hpp"

#include "core/codec/Json.hpp"
#include "core/text/Folding.hpp"
#include "signals/scores/ScoreGame.hpp"
#include "signals/scores/ScoresFeed.hpp"

KOBBLE_CODEC_DEFINE(kobble::service::web::scores::TeamForm);
KOBBLE_CODEC_DEFINE(kobble::service::web::scores::ScoreForm);
KOBBLE_CODEC_DEFINE(kobble::service::web::scores::EventForm);
KOBBLE_CODEC_DEFINE(kobble::service::web::scores::GameForm);
KOBBLE_CODEC_DEFINE(kobble::service::web::scores::TableRowForm);
KOBBLE_CODEC_DEFINE(kobble::service::web::scores::LeagueForm);
KOBBLE_CODEC_DEFINE(kobble::service::web::scores::FeaturedForm);

namespace kobble::service::web::scores {

namespace {

// `{"<key>": [items]}`.
template <class Item>
std::optional<std::string> listUnder(std::string_view key, const std::vector<Item>& items) {
    core::Json document = core::Json::object();
    core::Json& list = document[std::string(key)] = core::Json::array();
    for (const Item& item : items) list.push_back(core::encodeValue<Item, core::Json>(item));
    auto text = core::dumpJson(document);
    if (!text) return std::nullopt;
    return *std::move(text);
}

// The games every household takes, as its own reader reads them: one game outside its bounds (a
// score of 10,001, a name of 201 bytes) would make each refuse the whole answer, so it is left
// out, as are games past what one document holds.
std::optional<std::string> boundedGames(const std::vector<GameForm>& games) {
    using signals::ScoreBounds;
    core::Json document = core::Json::object();
    core::Json& list = document["games"] = core::Json::array();
    std::size_t bytes = 16;
    for (const GameForm& game : games) {
        if (list.size() == ScoreBounds::maxGames) break;
        core::Json item = core::encodeValue<GameForm, core::Json>(game);
        const auto read = core::decode<signals::ScoreGame>(item);
        if (!read || ScoreBounds::check({*read})) continue;
        const std::size_t itemBytes = item.dump().size() + 1;
        if (bytes + itemBytes > ScoreBounds::maxBytes) continue;
        bytes += itemBytes;
        list.push_back(std::move(item));
    }
    auto text = core::dumpJson(document);
    if (!text) return std::nullopt;
    return *std::move(text);
}

} // namespace

std::string threeLetters(std::string_view name) {
    std::string letters;
    for (const char c : core::foldText(name)) {
        if (c >= 'a' && c <= 'z') letters += static_cast<char>(c - 'a' + 'A');
        if (letters.size() == 3) break;
    }
    return letters;
}

std::optional<std::string> ScoresBodies::games(const std::vector<GameForm>& games) { return boundedGames(games); }
std::optional<std::string> ScoresBodies::teams(const std::vector<TeamForm>& teams) { return listUnder("teams", teams); }
std::optional<std::string> ScoresBodies::table(const std::vector<TableRowForm>& rows) { return listUnder("table", rows); }
std::optional<std::string> ScoresBodies::leagues(const std::vector<LeagueForm>& leagues) {
    return listUnder("leagues", leagues);
}
std::optional<std::string> ScoresBodies::featured(const std::vector<FeaturedForm>& games) {
    return listUnder("games", games);
}

} // namespace kobble::service::web::scores
