/*
 * Builds responses and turns them into HTTP/1.1 bytes. The factories fill in status, headers and
 * body, with `problem` going through `json`; `wire` then adds what depends on the connection or
 * the body's size, so neither Content-Length nor "Connection: close" belongs among a response's
 * own headers.
 */
#include "service/http/HttpResponse.hpp"

#include "core/codec/Json.hpp"
#include "protocol/records/Problem.hpp"

#include <fmt/format.h>

namespace kobble::service::http {

HttpResponse HttpResponse::json(std::string body, int status) {
    return {status, {{"Content-Type", "application/json"}}, std::move(body)};
}

HttpResponse HttpResponse::empty() {
    return {204, {}, {}};
}

// Should encoding fail all the same, "{}" keeps the body valid JSON and the status still tells the
// client of the refusal.
HttpResponse HttpResponse::problem(const Problem& problem) {
    // The record's members are texts, which always encode.
    return json(core::encodeText(protocol::records::Problem{problem.error, problem.code}).value_or("{}"),
                problem.status);
}

std::string HttpResponse::wire(bool keepAlive) const {
    std::string out = fmt::format("HTTP/1.1 {} {}\r\n", status, reasonPhrase(status));
    // Names and values are written as they stand, without escaping, so they must hold no line
    // breaks.
    for (const auto& [name, value] : headers)
        out += fmt::format("{}: {}\r\n", name, value);
    // A 204 or 304 carries no body and no length.
    if (status != 204 && status != 304) out += fmt::format("Content-Length: {}\r\n", body.size());
    // HTTP/1.1 connections stay open by default, so only the closing needs a header.
    if (!keepAlive) out += "Connection: close\r\n";
    // The blank line ends the headers even when no body follows, as after `empty`.
    out += "\r\n";
    out += body;
    return out;
}

std::string_view reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 201:
        return "Created";
    case 204:
        return "No Content";
    case 304:
        return "Not Modified";
    case 400:
        return "Bad Request";
    case 401:
        return "Unauthorized";
    case 403:
        return "Forbidden";
    case 404:
        return "Not Found";
    case 405:
        return "Method Not Allowed";
    case 408:
        return "Request Timeout";
    case 409:
        return "Conflict";
    case 411:
        return "Length Required";
    case 413:
        return "Content Too Large";
    case 414:
        return "URI Too Long";
    case 426:
        return "Upgrade Required";
    case 429:
        return "Too Many Requests";
    case 431:
        return "Request Header Fields Too Large";
    case 500:
        return "Internal Server Error";
    case 503:
        return "Service Unavailable";
    case 505:
        return "HTTP Version Not Supported";
    default:
        // The client goes by the number; a status not listed still gets a well-formed line, such
        // as "HTTP/1.1 418 Status".
        return "Status";
    }
}

} // namespace kobble::service::http
