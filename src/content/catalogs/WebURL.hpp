#pragma once

#include <cstddef>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace kobble::content {

// A web address from content: text that parsed as a URL, kept exactly as written.
class WebURL {
public:
    WebURL() = default; // no address; reading never produces one

    // None when the text is empty or not a well-formed URL (spaces, stray characters, bad escapes).
    static std::optional<WebURL> parse(std::string_view text);

    const std::string& text() const { return text_; }
    // As written, without the colon; empty when the address has none.
    const std::string& scheme() const { return scheme_; }
    // Empty when the address has none.
    const std::string& host() const { return host_; }

    // Scheme and host follow from the text.
    bool operator==(const WebURL& other) const { return text_ == other.text_; }

private:
    std::string text_;
    std::string scheme_;
    std::string host_;
};

} // namespace kobble::content

namespace kobble::core {

template <class T>
struct JsonCodec;

// Written as its text; reading fails on a string that is not a URL.
template <>
struct JsonCodec<content::WebURL> {
    static nlohmann::json encode(const content::WebURL& url);
    static content::WebURL decode(const nlohmann::json& j);
};

} // namespace kobble::core

template <>
struct std::hash<kobble::content::WebURL> {
    std::size_t operator()(const kobble::content::WebURL& url) const noexcept {
        return std::hash<std::string>{}(url.text());
    }
};
