/*
 * Parses one HTTP request from the front of a connection's receive buffer. `readRequest` keeps no
 * state between calls: while bytes are missing it returns none, and the next call starts over from
 * the first byte. It goes through the request line, the headers, the body's length and the body in
 * that order, checking each limit as early as it can, so that an oversized request is refused
 * before it has all arrived. The helpers fill the same `HttpRequest`, and the later steps look up
 * the headers the earlier ones stored.
 */
#include "service/http/RequestReader.hpp"

#include "core/text/Ascii.hpp"
#include "protocol/signing/RequestSignature.hpp"

#include <algorithm>
#include <charconv>

namespace kobble::service::http {
namespace {

using Outcome = std::expected<std::optional<ReadRequest>, Problem>;

std::unexpected<Problem> refuse(int status, std::string error) {
    return std::unexpected(Problem{status, std::move(error), std::nullopt});
}

bool isTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

bool isToken(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, isTokenChar);
}

// The next line without its CR LF (a bare LF is taken too), or none when it has not all come.
std::optional<std::string_view> nextLine(std::string_view bytes, std::size_t& at) {
    // `at` moves only when a whole line is there; the header limit in `readRequest` relies on
    // that.
    const std::size_t end = bytes.find('\n', at);
    if (end == std::string_view::npos) return std::nullopt;
    std::string_view line = bytes.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    at = end + 1;
    return line;
}

std::expected<void, Problem> readRequestLine(std::string_view line, HttpRequest& request, bool& http10) {
    const std::size_t first = line.find(' ');
    const std::size_t last = line.rfind(' ');
    // Two separate spaces are needed: "GET /" has one and is refused. Further spaces fall into the
    // target, which is then refused for holding one.
    if (first == std::string_view::npos || first == last)
        return refuse(400, "The request line is not readable.");
    const std::string_view method = line.substr(0, first);
    const std::string_view target = line.substr(first + 1, last - first - 1);
    const std::string_view version = line.substr(last + 1);
    if (!isToken(method)) return refuse(400, "The request line is not readable.");
    if (version == "HTTP/1.0") {
        http10 = true;
    } else if (version != "HTTP/1.1") {
        return refuse(505, "Only HTTP/1.1 is spoken here.");
    }
    if (target.empty() || target.front() != '/' || target.find(' ') != std::string_view::npos) {
        return refuse(400, "The request target is not a path.");
    }
    const std::size_t question = target.find('?');
    auto path = protocol::decodedPath(target.substr(0, question));
    if (!path) return refuse(400, "The request path is not readable.");
    request.method = std::string(method);
    request.path = std::move(*path);
    request.rawPath = std::string(target.substr(0, question));
    // "/a?" gives an empty query, "/a" none; `signedPath` is handed that difference.
    if (question != std::string_view::npos) request.query = std::string(target.substr(question + 1));
    return {};
}

std::expected<void, Problem> readHeader(std::string_view line, HttpRequest& request) {
    const std::size_t colon = line.find(':');
    // An empty name fails `isToken`, and so does a blank before the colon, as in "Host : x".
    if (colon == std::string_view::npos || !isToken(line.substr(0, colon))) {
        return refuse(400, "A header is not readable.");
    }
    const std::string_view value = core::trimmedAscii(line.substr(colon + 1));
    // Control characters other than tab are refused, among them a CR left inside the line.
    if (std::ranges::any_of(value,
                            [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; })) {
        return refuse(400, "A header is not readable.");
    }
    request.headers.emplace_back(core::asciiLower(line.substr(0, colon)), std::string(value));
    return {};
}

std::expected<std::size_t, Problem> contentLength(const HttpRequest& request) {
    // Refused whatever its value and even beside a Content-Length, so there is never a choice
    // between two ways of finding the body's end.
    if (request.header("transfer-encoding")) return refuse(411, "A body needs a Content-Length.");
    std::optional<std::size_t> length;
    for (const auto& [name, value] : request.headers) {
        if (name != "content-length") continue;
        std::size_t parsed = 0;
        const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), parsed);
        // The number must take up the whole value: "12x", "-1", "5, 5" and one too large for
        // `size_t` all fail.
        if (value.empty() || error != std::errc{} || end != value.data() + value.size()) {
            return refuse(400, "The Content-Length is not a number.");
        }
        // A repeated header with the same number is accepted; 5 and then 6 is refused, as the
        // body's end would be ambiguous.
        if (length && *length != parsed) return refuse(400, "The Content-Length is given twice.");
        length = parsed;
    }
    return length.value_or(0);
}

bool keepsAlive(const HttpRequest& request, bool http10) {
    const auto connection = request.header("connection");
    if (!connection) return !http10;
    const std::string value = core::asciiLower(*connection);
    // "close" wins when both words are there. Without either, HTTP/1.1 stays open and HTTP/1.0
    // closes.
    if (value.find("close") != std::string::npos) return false;
    return !http10 || value.find("keep-alive") != std::string::npos;
}

} // namespace

Outcome readRequest(std::string_view bytes, const BodyLimit& bodyLimit, const ReadLimits& limits) {
    std::size_t at = 0;
    // Blank lines before a request are allowed between kept-alive requests.
    while (bytes.substr(at).starts_with("\r\n"))
        at += 2;
    const std::size_t lineStart = at;
    const auto line = nextLine(bytes, at);
    if (!line) {
        // A line still without its end is measured as well, or a client could grow the buffer for
        // ever by never sending one. Skipped blank lines do not count.
        if (bytes.size() - lineStart > limits.requestLine)
            return refuse(414, "The request line is too long.");
        return std::nullopt;
    }
    if (line->size() > limits.requestLine) return refuse(414, "The request line is too long.");

    HttpRequest request;
    bool http10 = false;
    if (auto read = readRequestLine(*line, request, http10); !read) return std::unexpected(read.error());

    const std::size_t headersStart = at;
    for (;;) {
        const auto header = nextLine(bytes, at);
        // After a whole line, `at` gives the bytes used so far, line ends included; for an
        // unfinished one it has not moved, so everything received after the request line is
        // counted.
        if (at - headersStart > limits.headerBytes ||
            (!header && bytes.size() - headersStart > limits.headerBytes)) {
            return refuse(431, "The headers are too large.");
        }
        if (!header) return std::nullopt;
        if (header->empty()) break;
        // A leading blank would continue the previous header's value, the old folded form, which
        // is not taken.
        if (header->front() == ' ' || header->front() == '\t')
            return refuse(400, "A header is not readable.");
        if (request.headers.size() == limits.headerCount) return refuse(431, "There are too many headers.");
        if (auto read = readHeader(*header, request); !read) return std::unexpected(read.error());
    }

    const auto length = contentLength(request);
    if (!length) return std::unexpected(length.error());
    // The limit is applied to the announced length, before waiting for any of the body.
    if (*length > bodyLimit(request.method, request.rawPath)) return refuse(413, "The body is too large.");
    // `at` never passes the end of the bytes, so the subtraction cannot wrap, while adding a huge
    // length to `at` could.
    if (bytes.size() - at < *length) return std::nullopt;
    request.body = std::string(bytes.substr(at, *length));
    request.keepAlive = keepsAlive(request, http10);
    // The count starts at the first byte given, skipped blank lines included, so the next request
    // begins right after it.
    return ReadRequest{std::move(request), at + *length};
}

} // namespace kobble::service::http
