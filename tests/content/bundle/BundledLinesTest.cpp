#include "content/bundle/ContentBundle.hpp"
#include "content/text/Translations.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

std::filesystem::path contentFolder() { return std::filesystem::path(KOBBLE_SOURCE_DIR) / "content"; }

// A pet speaks of its own body only where it has one: a dog that purrs or a frog with a tail is a
// line that went to every pet. Such lines carry the kinds they fit, and only those.
TEST(BundledLines, SpeakOfABodyOnlyForTheKindsThatHaveIt) {
    struct Body {
        const char* part;
        std::regex pattern;
        std::vector<std::string> kinds;
    };
    const std::vector<std::string> furred{"cat",      "dog",   "fox",   "raccoon", "hamster", "bunny",
                                          "capybara", "panda", "mouse", "otter",   "goat"};
    const Body bodies[] = {
        {"purr", std::regex(R"(\bpurr(s|ing)?\b)"), {"cat"}},
        {"tail", std::regex(R"(\bmy tail\b)"), {"cat", "dog", "fox", "raccoon", "mouse", "otter"}},
        {"fur", std::regex(R"(\bmy fur\b)"), furred},
        {"feathers", std::regex(R"(\bmy (feathers|wings?)\b)"), {"duck", "owl", "parrot", "penguin"}},
        {"shell", std::regex(R"(\bmy shell\b)"), {"turtle"}},
        {"cheeks", std::regex(R"(\bmy cheeks\b|\bcheek pouch\b)"), {"hamster"}},
        {"ribbit", std::regex(R"(\bribbit\b)"), {"frog"}},
        {"quack", std::regex(R"(\bquack\b)"), {"duck"}},
    };
    const auto bundle = ContentBundle::load(contentFolder(), Translations::english(), nullptr);
    ASSERT_TRUE(bundle) << bundle.error().description();
    for (const auto& [key, entry] : bundle->lines.allEntries()) {
        for (const Body& body : bodies) {
            if (!std::regex_search(entry.text, body.pattern)) continue;
            if (!entry.kinds || entry.kinds->empty()) {
                ADD_FAILURE() << body.part << " for every kind in " << key << ": " << entry.text;
                continue;
            }
            for (const auto& kind : *entry.kinds)
                EXPECT_NE(std::ranges::find(body.kinds, kind), body.kinds.end())
                    << body.part << " for a " << kind << " in " << key << ": " << entry.text;
        }
    }
}

// Linux desktops differ: many have no taskbar, some no top panel, few a trash can on the desktop.
// The English texts speak of the screen's edges instead (translations follow them). Some values
// are long drawing paths, so the words are found by plain search.
TEST(BundledLines, NameNoPanelThatSomeDesktopsLack) {
    const std::string panels[] = {"taskbar", "task bar", "top panel", "trash can"};
    for (const auto& entry : std::filesystem::recursive_directory_iterator(contentFolder())) {
        if (entry.path().extension() != ".json" || entry.path().parent_path().filename() == "l10n") continue;
        std::ifstream file(entry.path());
        const auto leaves = nlohmann::json::parse(file).flatten();
        for (const auto& [path, value] : leaves.items()) {
            if (!value.is_string()) continue;
            std::string text = value.get<std::string>();
            std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
            for (const auto& panel : panels)
                EXPECT_EQ(text.find(panel), std::string::npos)
                    << panel << " in " << entry.path().lexically_relative(contentFolder()).string() << path << ": "
                    << value.get_ref<const std::string&>();
        }
    }
}

// The pets write "I" as a capital, the one capital of their lower-case speech, in every line
// they say: the pools, the starting pets' and strays' own lines and the shows' lines.
TEST(BundledLines, WriteIAsACapital) {
    const std::set<std::string> lowered{"i", "i'm", "i'll", "i'd", "i've"};
    std::vector<std::filesystem::path> files{contentFolder() / "zida.json", contentFolder() / "strays.json",
                                             contentFolder() / "shows.json"};
    for (const auto& entry : std::filesystem::directory_iterator(contentFolder() / "lines"))
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    for (const auto& path : files) {
        std::ifstream file(path);
        const auto leaves = nlohmann::json::parse(file).flatten();
        for (const auto& [at, value] : leaves.items()) {
            if (!value.is_string()) continue;
            const std::string& text = value.get_ref<const std::string&>();
            std::string word;
            for (std::size_t i = 0; i <= text.size(); ++i) {
                const char c = i < text.size() ? text[i] : ' ';
                if (std::isalpha(static_cast<unsigned char>(c)) || c == '\'') {
                    word.push_back(c);
                    continue;
                }
                EXPECT_FALSE(lowered.contains(word)) << path.filename().string() << at << ": " << text;
                word.clear();
            }
        }
    }
}

// A show's line that names one of its items reads right with each of them: "a solid {item}" with
// a cake that brings its own article said "a solid a carrot cake", and "the {item}" with a song's
// title "the The Nap Song". The table says which of a show's lists fills which placeholder; a
// show whose lines take an item must be in it.
TEST(BundledLines, GiveEachItemOfAShowOneArticle) {
    struct Filled {
        const char* show;
        const char* placeholder;
        const char* items;
    };
    const Filled table[] = {
        {"contest.bake", "item", "cakes"},      {"contest.sing", "item", "songs"},
        {"contest.band", "band", "bands"},      {"journey.ship", "thing", "finds"},
        {"journey.sub", "thing", "finds"},      {"journey.climb", "thing", "finds"},
        {"journey.treasure", "thing", "finds"}, {"mystery.cookie", "treat", "treats"},
    };
    const std::regex doubled(R"(\b(a|an|the|this|your|my)\s+(a|an|the)\b)", std::regex::icase);
    std::ifstream file(contentFolder() / "shows.json");
    const auto shows = nlohmann::json::parse(file).at("shows");
    std::set<std::string> tabled;
    for (const Filled& row : table) {
        tabled.insert(row.show);
        const auto show =
            std::ranges::find_if(shows, [&](const auto& s) { return s.value("id", "") == row.show; });
        ASSERT_NE(show, shows.end()) << row.show;
        const auto& text = show->at("text");
        ASSERT_TRUE(text.contains(row.items) && !text.at(row.items).empty())
            << row.show << " has no " << row.items;
        const std::string placeholder = "{" + std::string(row.placeholder) + "}";
        bool named = false;
        for (const auto& [list, lines] : text.items()) {
            if (!lines.is_array()) continue;
            for (const auto& line : lines) {
                if (!line.is_string() || line.get<std::string>().find(placeholder) == std::string::npos)
                    continue;
                named = true;
                for (const auto& item : text.at(row.items)) {
                    const std::string& name = item.get_ref<const std::string&>();
                    std::string said = line.get<std::string>();
                    for (auto at = said.find(placeholder); at != std::string::npos;
                         at = said.find(placeholder, at + name.size()))
                        said.replace(at, placeholder.size(), name);
                    EXPECT_FALSE(std::regex_search(said, doubled)) << row.show << " " << list << ": " << said;
                }
            }
        }
        EXPECT_TRUE(named) << row.show << " has no line with " << placeholder;
    }
    for (const auto& show : shows) {
        const std::string text = show.value("text", nlohmann::json::object()).dump();
        if (text.find("{item}") != std::string::npos) {
            EXPECT_TRUE(tabled.contains(show.value("id", "")))
                << show.value("id", "") << " fills {item} from no list";
        }
    }
}

} // namespace
} // namespace kobble::content
