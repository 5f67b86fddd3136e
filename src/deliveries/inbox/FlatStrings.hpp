#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kobble::deliveries {

namespace detail {

// Two sorted ranges hold the same elements; `same` compares one pair of elements.
template <class A, class B, class Same>
bool sameSorted(const A& a, const B& b, Same same) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

} // namespace detail

// A map from text kept as one vector sorted by key. An inbox at its bounds holds thousands of
// short keys; a tree spends a node and an allocation on each. Read-only iteration keeps the
// order; operator[] inserts in place, which is linear but rare (one delivery at a time).
template <class V>
class FlatStringMap {
public:
    using key_type = std::string;
    using mapped_type = V;
    using value_type = std::pair<std::string, V>;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using iterator = const_iterator;

    FlatStringMap() = default;
    FlatStringMap(std::initializer_list<value_type> entries) {
        for (const auto& entry : entries)
            emplace(entry.first, entry.second);
    }

    // The map of `entries` in any order; none when a key repeats.
    static std::optional<FlatStringMap> ofUnique(std::vector<value_type> entries) {
        // A file we wrote holds its keys in order already: one pass finds that and any repeat.
        const auto notAfter = [](const value_type& a, const value_type& b) { return !(a.first < b.first); };
        if (std::ranges::adjacent_find(entries, notAfter) != entries.end()) {
            std::ranges::sort(entries, {}, &value_type::first);
            if (std::ranges::adjacent_find(entries, {}, &value_type::first) != entries.end())
                return std::nullopt;
        }
        entries.shrink_to_fit();
        FlatStringMap map;
        map.entries_ = std::move(entries);
        return map;
    }

    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    const_iterator find(std::string_view key) const {
        const auto at = lowerBound(key);
        return at != entries_.end() && at->first == key ? at : entries_.end();
    }
    bool contains(std::string_view key) const { return find(key) != entries_.end(); }
    // The value under `key`; throws std::out_of_range when there is none, as std::map does.
    const V& at(std::string_view key) const {
        const auto found = find(key);
        if (found == entries_.end()) throw std::out_of_range("no such key");
        return found->second;
    }

    V& operator[](std::string_view key) {
        return slot(key, [] { return V{}; })->second;
    }
    // Inserts when `key` is absent; an existing value stays, as with std::map.
    std::pair<const_iterator, bool> emplace(std::string key, V value) {
        bool inserted = false;
        const auto at = slot(key, [&] {
            inserted = true;
            return std::move(value);
        });
        return {at, inserted};
    }

    template <class Pred>
    friend std::size_t erase_if(FlatStringMap& map, Pred pred) {
        return std::erase_if(map.entries_, pred);
    }

    bool operator==(const FlatStringMap&) const = default;
    // Equal to another map from text sorted the same way (std::map<std::string, V>).
    template <class Other>
    requires(!std::same_as<Other, FlatStringMap>) && requires(const Other& other) {
        { other.begin()->first == std::string_view() } -> std::convertible_to<bool>;
        { other.begin()->second == std::declval<const V&>() } -> std::convertible_to<bool>;
    }
    friend bool operator==(const FlatStringMap& map, const Other& other) {
        return detail::sameSorted(map, other, [](const auto& a, const auto& b) {
            return a.first == b.first && a.second == b.second;
        });
    }

private:
    typename std::vector<value_type>::iterator lowerBound(std::string_view key) {
        return std::ranges::lower_bound(entries_, key, {},
                                        [](const value_type& e) { return std::string_view(e.first); });
    }
    const_iterator lowerBound(std::string_view key) const {
        return std::ranges::lower_bound(entries_, key, {},
                                        [](const value_type& e) { return std::string_view(e.first); });
    }
    // The entry under `key`, made with `make()` when there is none.
    template <class Make>
    typename std::vector<value_type>::iterator slot(std::string_view key, Make make) {
        // Keys that arrive in order (a decoder walking a sorted object) append without a search.
        if (entries_.empty() || std::string_view(entries_.back().first) < key) {
            entries_.emplace_back(std::string(key), make());
            return entries_.end() - 1;
        }
        const auto at = lowerBound(key);
        if (at != entries_.end() && at->first == key) return at;
        return entries_.emplace(at, std::string(key), make());
    }

    std::vector<value_type> entries_;
};

// A set of texts kept as one sorted vector without repeats, for the same reason.
class FlatStringSet {
public:
    using key_type = std::string;
    using value_type = std::string;
    using const_iterator = std::vector<std::string>::const_iterator;
    using iterator = const_iterator;

    FlatStringSet() = default;
    FlatStringSet(std::initializer_list<std::string> texts)
        : FlatStringSet(of(std::vector<std::string>(texts))) {}

    // The set of `texts` in any order, repeats taken once.
    static FlatStringSet of(std::vector<std::string> texts) {
        if (std::ranges::adjacent_find(texts, std::greater_equal<>()) != texts.end()) {
            std::ranges::sort(texts);
            const auto repeats = std::ranges::unique(texts);
            texts.erase(repeats.begin(), repeats.end());
        }
        texts.shrink_to_fit();
        FlatStringSet set;
        set.texts_ = std::move(texts);
        return set;
    }

    const_iterator begin() const { return texts_.begin(); }
    const_iterator end() const { return texts_.end(); }
    std::size_t size() const { return texts_.size(); }
    bool empty() const { return texts_.empty(); }

    bool contains(std::string_view text) const {
        return std::ranges::binary_search(texts_, text, {}, asView);
    }
    std::pair<const_iterator, bool> insert(std::string text) {
        const auto at = std::ranges::lower_bound(texts_, std::string_view(text), {}, asView);
        if (at != texts_.end() && *at == text) return {at, false};
        return {texts_.insert(at, std::move(text)), true};
    }
    // The position is only a hint, as with std::set.
    const_iterator insert(const_iterator, std::string text) { return insert(std::move(text)).first; }

    bool operator==(const FlatStringSet&) const = default;
    // Equal to another set of texts sorted the same way (std::set<std::string>).
    template <class Other>
    requires(!std::same_as<Other, FlatStringSet>) && requires(const Other& other) {
        { *other.begin() == std::string_view() } -> std::convertible_to<bool>;
    }
    friend bool operator==(const FlatStringSet& set, const Other& other) {
        return detail::sameSorted(set, other, [](const auto& a, const auto& b) { return a == b; });
    }

private:
    static std::string_view asView(const std::string& text) { return text; }

    std::vector<std::string> texts_;
};

} // namespace kobble::deliveries
