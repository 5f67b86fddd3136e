/*
 * Offers a fixed table of news feeds and turns a user's choices into the addresses to fetch. The
 * usual path has two steps: starterSources picks feed names from a country and a set of groups,
 * and urls later turns names, plus any addresses typed by hand, into one sorted list without
 * repeats. Names are the link between the tables, so a pick must be spelled exactly as in the feed
 * table or it drops out without an error. All the tables are constant, so calls share no changing
 * state and can come in any order.
 */
#include "content/catalogs/helpers/FeedPresets.hpp"

#include "content/catalogs/WebURL.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <utility>

namespace kobble::content::FeedPresets {

namespace {

// These and the subjects below are the section values used in the feed table. Matching is by exact
// text, so a feed whose section is spelled differently would not turn up under its heading.
constexpr std::array<std::string_view, 8> kRegions{"Worldwide",     "Africa", "Europe",      "North America",
                                                   "Latin America", "Asia",   "Middle East", "Oceania"};
constexpr std::array<std::string_view, 6> kSubjects{"Tech", "Coding", "Creating", "Gaming", "Science", "Sports"};

// The order matters: a starter list follows it.
constexpr std::array<Feed, 56> kFeeds{{
    {"BBC News", "https://feeds.bbci.co.uk/news/rss.xml", "Worldwide"},
    {"BBC World", "https://feeds.bbci.co.uk/news/world/rss.xml", "Worldwide"},
    {"The Guardian World", "https://www.theguardian.com/world/rss", "Worldwide"},
    {"Al Jazeera English", "https://www.aljazeera.com/xml/rss/all.xml", "Worldwide"},
    {"DW", "https://rss.dw.com/rdf/rss-en-all", "Worldwide"},
    {"France 24", "https://www.france24.com/en/rss", "Worldwide"},
    {"BBC Africa", "https://feeds.bbci.co.uk/news/world/africa/rss.xml", "Africa"},
    {"MyJoyOnline", "https://www.myjoyonline.com/feed/", "Africa"},
    {"Premium Times", "https://www.premiumtimesng.com/feed", "Africa"},
    {"Punch", "https://punchng.com/feed/", "Africa"},
    {"Nation Africa", "https://nation.africa/kenya/rss.xml", "Africa"},
    {"AllAfrica", "https://allafrica.com/tools/headlines/rdf/latest/headlines.rdf", "Africa"},
    {"BBC Europe", "https://feeds.bbci.co.uk/news/world/europe/rss.xml", "Europe"},
    {"The Guardian UK", "https://www.theguardian.com/uk-news/rss", "Europe"},
    {"Euronews", "https://www.euronews.com/rss", "Europe"},
    {"NPR News", "https://feeds.npr.org/1001/rss.xml", "North America"},
    {"PBS NewsHour", "https://www.pbs.org/newshour/feeds/rss/headlines", "North America"},
    {"CBC News", "https://www.cbc.ca/webfeed/rss/rss-topstories", "North America"},
    {"BBC US and Canada", "https://feeds.bbci.co.uk/news/world/us_and_canada/rss.xml", "North America"},
    {"BBC Latin America", "https://feeds.bbci.co.uk/news/world/latin_america/rss.xml", "Latin America"},
    {"BBC Mundo", "https://feeds.bbci.co.uk/mundo/rss.xml", "Latin America"},
    {"BBC Asia", "https://feeds.bbci.co.uk/news/world/asia/rss.xml", "Asia"},
    {"The Hindu", "https://www.thehindu.com/news/feeder/default.rss", "Asia"},
    {"Times of India", "https://timesofindia.indiatimes.com/rssfeedstopstories.cms", "Asia"},
    {"South China Morning Post", "https://www.scmp.com/rss/91/feed", "Asia"},
    {"The Straits Times", "https://www.straitstimes.com/news/singapore/rss.xml", "Asia"},
    {"The Japan Times", "https://www.japantimes.co.jp/feed/", "Asia"},
    {"CNA", "https://www.channelnewsasia.com/rssfeeds/8395986", "Asia"},
    {"BBC Middle East", "https://feeds.bbci.co.uk/news/world/middle_east/rss.xml", "Middle East"},
    {"Arab News", "https://www.arabnews.com/rss.xml", "Middle East"},
    {"ABC News Australia", "https://www.abc.net.au/news/feed/51120/rss.xml", "Oceania"},
    {"RNZ", "https://www.rnz.co.nz/rss/national.xml", "Oceania"},
    {"The Guardian Australia", "https://www.theguardian.com/australia-news/rss", "Oceania"},
    {"The Verge", "https://www.theverge.com/rss/index.xml", "Tech"},
    {"Ars Technica", "https://feeds.arstechnica.com/arstechnica/index", "Tech"},
    {"TechCrunch", "https://techcrunch.com/feed/", "Tech"},
    {"MacRumors", "https://feeds.macrumors.com/MacRumors-All", "Tech"},
    {"9to5Mac", "https://9to5mac.com/feed/", "Tech"},
    {"Apple Newsroom", "https://www.apple.com/newsroom/rss-feed.rss", "Tech"},
    {"Hacker News", "https://hnrss.org/frontpage", "Coding"},
    {"GitHub Blog", "https://github.blog/feed/", "Coding"},
    {"DEV Community", "https://dev.to/feed", "Coding"},
    {"Lobsters", "https://lobste.rs/rss", "Coding"},
    {"Smashing Magazine", "https://www.smashingmagazine.com/feed/", "Creating"},
    {"Colossal", "https://www.thisiscolossal.com/feed/", "Creating"},
    {"PetaPixel", "https://petapixel.com/feed/", "Creating"},
    {"Creative Bloq", "https://www.creativebloq.com/feeds/all", "Creating"},
    {"Kotaku", "https://kotaku.com/rss", "Gaming"},
    {"Rock Paper Shotgun", "https://www.rockpapershotgun.com/feed", "Gaming"},
    {"PC Gamer", "https://www.pcgamer.com/rss/", "Gaming"},
    {"NASA", "https://www.nasa.gov/news-release/feed/", "Science"},
    {"ScienceDaily", "https://www.sciencedaily.com/rss/all.xml", "Science"},
    {"Quanta Magazine", "https://www.quantamagazine.org/feed/", "Science"},
    {"BBC Sport", "https://feeds.bbci.co.uk/sport/rss.xml", "Sports"},
    {"BBC Sport Football", "https://feeds.bbci.co.uk/sport/football/rss.xml", "Sports"},
    {"ESPN", "https://www.espn.com/espn/rss/news", "Sports"},
}};

// Searched in this order; no code stands in two regions.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kCountriesByRegion{{
    {"Africa", "DZ AO BJ BW BF BI CM CV CF TD KM CG CD CI DJ EG GQ ER SZ ET GA GM GH GN GW KE LS LR LY MG MW ML MR "
               "MU MA MZ NA NE NG RW ST SN SC SL SO ZA SS SD TZ TG TN UG ZM ZW"},
    {"Middle East", "AE BH IQ IR IL JO KW LB OM PS QA SA SY TR YE"},
    {"Europe", "AL AD AT BY BE BA BG HR CY CZ DK EE FI FR DE GR HU IS IE IT XK LV LI LT LU MT MD MC ME NL MK NO PL "
               "PT RO RU SM RS SK SI ES SE CH UA GB VA"},
    {"North America", "US CA"},
    {"Latin America", "MX GT BZ HN SV NI CR PA CU DO HT JM TT BS BB AR BO BR CL CO EC GY PY PE SR UY VE PR"},
    {"Asia", "AF AM AZ BD BT BN KH CN GE HK IN ID JP KZ KG LA MO MY MV MN MM NP KP PK PH SG KR LK TW TJ TH TL TM UZ "
             "VN"},
    {"Oceania", "AU NZ FJ PG WS TO VU SB KI"},
}};

// Takes precedence over the regional pick. Keys are upper case because the country is raised to
// upper case before the lookup, and two countries may share one feed.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kLocalPick{{
    {"GH", "MyJoyOnline"},
    {"NG", "Premium Times"},
    {"KE", "Nation Africa"},
    {"GB", "The Guardian UK"},
    {"US", "NPR News"},
    {"CA", "CBC News"},
    {"AU", "ABC News Australia"},
    {"NZ", "RNZ"},
    {"IN", "The Hindu"},
    {"JP", "The Japan Times"},
    {"SG", "The Straits Times"},
    {"HK", "South China Morning Post"},
    {"CN", "South China Morning Post"},
}};

// "Worldwide" has no entry on purpose of the lookup: a missing or unlisted country then gets no
// regional feed, just the general one that each list starts with.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kRegionPick{{
    {"Africa", "BBC Africa"},
    {"Europe", "Euronews"},
    {"North America", "NPR News"},
    {"Latin America", "BBC Latin America"},
    {"Asia", "BBC Asia"},
    {"Middle East", "Arab News"},
    {"Oceania", "ABC News Australia"},
}};

// Tested in this order.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kGroupPick{{
    {"work", "The Verge"},
    {"coding", "Hacker News"},
    {"creating", "Smashing Magazine"},
    {"gaming", "Rock Paper Shotgun"},
    {"school", "ScienceDaily"},
}};

// The template lets one search serve tables of different lengths. The first entry with an equal
// key wins, and an absent key gives nullopt, which callers use to fall through to the next choice.
template <std::size_t N>
std::optional<std::string_view> pick(const std::array<std::pair<std::string_view, std::string_view>, N>& table,
                                     std::string_view key) {
    const auto found = std::ranges::find(table, key, &std::pair<std::string_view, std::string_view>::first);
    if (found == table.end()) return std::nullopt;
    return found->second;
}

std::string upper(std::string_view text) {
    std::string upper(text);
    // The character is taken as unsigned because toupper is undefined for negative values, which
    // bytes above 127 would be where char is signed.
    std::ranges::transform(upper, upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

// Tells whether a line break starts at this byte and how many bytes to step over. The caller must
// keep at below the text's size, since the byte is read at once. A step of 1 is set even when
// there is no break, so the caller can always move on.
bool isLineBreak(std::string_view text, std::size_t at, std::size_t& length) {
    const auto c = static_cast<unsigned char>(text[at]);
    length = 1;
    if (c == '\n' || c == '\v' || c == '\f' || c == '\r') return true;
    // U+0085 next line, U+2028 line separator, U+2029 paragraph separator.
    if (text.substr(at, 2) == "\xC2\x85") return (length = 2), true;
    // Near the end of the text substr returns fewer bytes, so the comparison just fails instead of
    // reading past the end.
    if (text.substr(at, 3) == "\xE2\x80\xA8" || text.substr(at, 3) == "\xE2\x80\xA9") return (length = 3), true;
    return false;
}

// Cuts text into trimmed lines and leaves out the blank ones. The results are views into the
// argument, so they are valid only as long as that text is.
std::vector<std::string_view> lines(std::string_view text) {
    std::vector<std::string_view> found;
    std::size_t start = 0;
    // Runs one step past the last byte, so a final line without a break is stored too. For "a\r\n
    // b ", the line "a" ends at \r, an empty line between \r and \n is dropped, and the end of the
    // text yields "b".
    for (std::size_t at = 0, length = 0; at <= text.size(); at += length) {
        if (at < text.size() && !isLineBreak(text, at, length)) continue;
        // No break was measured at the end, so the step is set by hand. With empty text, length
        // would still be 0 and the loop would never finish.
        if (at == text.size()) length = 1;
        std::string_view line = text.substr(start, at - start);
        const auto first = line.find_first_not_of(" \t");
        // A line of nothing but spaces and tabs has no first character to cut from, so it becomes
        // empty and the next test drops it.
        line = first == std::string_view::npos ? std::string_view{} : line.substr(first, line.find_last_not_of(" \t") - first + 1);
        if (!line.empty()) found.push_back(line);
        start = at + length;
    }
    return found;
}

} // namespace

// These three return views of the constant tables, so nothing is copied and the results stay valid
// for the whole run.
std::span<const Feed> all() { return kFeeds; }
std::span<const std::string_view> regions() { return kRegions; }
std::span<const std::string_view> subjects() { return kSubjects; }

// The name must match exactly, case included. The pointer leads into the constant table, so
// callers never free it; null means there is no such feed.
const Feed* feed(std::string_view name) {
    const auto found = std::ranges::find(kFeeds, name, &Feed::name);
    return found == kFeeds.end() ? nullptr : &*found;
}

// Copies the matching feeds in table order. A section nobody uses gives an empty list.
std::vector<Feed> feeds(std::string_view section) {
    std::vector<Feed> found;
    std::ranges::copy_if(kFeeds, std::back_inserter(found), [section](const Feed& f) { return f.section == section; });
    return found;
}

// A missing code, one of the wrong length and one not listed all end up as "Worldwide", so callers
// always get a usable region.
std::string_view region(std::optional<std::string_view> country) {
    if (!country) return "Worldwide";
    const std::string code = upper(*country);
    for (const auto& [name, codes] : kCountriesByRegion) {
        // Each code takes two letters and one space, hence the step of 3. In "US CA" the codes
        // start at 0 and 3, and 3 + 2 equals the size of 5, so the last one is still read. A
        // double or missing space in the table would shift every code after it.
        for (std::size_t at = 0; at + 2 <= codes.size(); at += 3)
            if (code.size() == 2 && codes.substr(at, 2) == code) return name;
    }
    return "Worldwide";
}

std::vector<std::string> starterSources(std::optional<std::string_view> country, const std::set<std::string>& groups) {
    std::vector<std::string_view> names{"BBC News"};
    // A country's own pick comes first, then its region's. "gh" is raised to "GH" and has its own
    // entry; "FR" has none, so region gives "Europe" and that region's feed is used. With no
    // country, neither lookup finds anything.
    if (const auto local = country ? pick(kLocalPick, upper(*country)) : std::nullopt)
        names.push_back(*local);
    else if (const auto regional = pick(kRegionPick, region(country)))
        names.push_back(*regional);
    // Walks the table and not the user's set, so groups without an entry are ignored.
    for (const auto& [group, name] : kGroupPick)
        if (groups.contains(std::string(group))) names.push_back(name);
    std::vector<std::string> ordered;
    // Going through the feed table again gives the result that table's order and lists a name once
    // even if it was picked twice.
    for (const Feed& preset : kFeeds)
        if (std::ranges::find(names, preset.name) != names.end()) ordered.emplace_back(preset.name);
    return ordered;
}

std::vector<std::string> urls(const std::vector<std::string>& sources, std::string_view custom) {
    std::vector<std::string> found;
    // Names no longer in the table are skipped, so an outdated saved choice does no harm to the
    // others.
    for (const std::string& name : sources)
        if (const Feed* preset = feed(name)) found.emplace_back(preset->url);
    for (const std::string_view line : lines(custom)) {
        const auto address = WebURL::parse(line);
        // A typed line counts only if it parses, uses https and has a host. Other lines are left
        // out without a message, so an http address simply does not appear.
        if (address && address->scheme() == "https" && !address->host().empty()) found.push_back(address->text());
    }
    std::ranges::sort(found);
    // unique removes only neighbours that are equal, so the sort must come first. The result is
    // therefore in text order, not the order of sources, and two addresses merge only if their
    // text is identical.
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

} // namespace kobble::content::FeedPresets
