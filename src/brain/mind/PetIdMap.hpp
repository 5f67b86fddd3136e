#pragma once

#include "core/codec/Codec.hpp"
#include "core/Uuid.hpp"

#include <charconv>
#include <map>
#include <string>
#include <utility>

// Maps keyed by pet ids or by small numbers are JSON objects keyed by the key's text. The bodies
// are templates on the JSON type so that this header does not need nlohmann; they are compiled
// where a record's codec is defined.
namespace kobble::core {

template <class T>
struct JsonCodec;

template <class V>
struct JsonCodec<std::map<Uuid, V>> {
    template <class J = Json>
    static J encode(const std::map<Uuid, V>& map) {
        J out = J::object();
        for (const auto& [key, value] : map) out[key.text()] = encodeValue<V, J>(value);
        return out;
    }

    template <class J = Json>
    static std::map<Uuid, V> decode(const J& j) {
        std::map<Uuid, V> out;
        for (auto& [key, value] : decodeValue<std::map<std::string, V>>(j))
            out.emplace(decodeValue<Uuid>(J(key)), std::move(value));
        return out;
    }
};

template <class V>
struct JsonCodec<std::map<int, V>> {
    template <class J = Json>
    static J encode(const std::map<int, V>& map) {
        J out = J::object();
        for (const auto& [key, value] : map) out[std::to_string(key)] = encodeValue<V, J>(value);
        return out;
    }

    template <class J = Json>
    static std::map<int, V> decode(const J& j) {
        std::map<int, V> out;
        for (auto& [key, value] : decodeValue<std::map<std::string, V>>(j)) {
            int number = 0;
            const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
            // Not a whole number: let the integer reader report it.
            if (error != std::errc{} || end != key.data() + key.size()) number = decodeValue<int>(J(key));
            out.emplace(number, std::move(value));
        }
        return out;
    }
};

} // namespace kobble::core
