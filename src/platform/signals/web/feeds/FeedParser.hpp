#pragma once

#include "core/time/Date.hpp"
#include "signals/web/Headline.hpp"

#include <QByteArrayView>
#include <QString>
#include <QStringView>
#include <expected>
#include <optional>
#include <string_view>
#include <vector>

namespace kobble::platform {

// Why a feed document was not read at all.
enum class FeedRefusal {
    tooLarge,        // over `FeedParser::maxBytes`
    declaresDoctype, // a DTD could declare entities that expand without bound
    tooManyElements, // over `FeedParser::maxElements`: the document's tree would not stay small
};

// The one RSS 2.0 and Atom reader of the news and followed-feed sources. Everything that reaches a
// headline is cleaned to plain text and bounded here.
struct FeedParser {
    static constexpr qsizetype maxBytes = 3'000'000;
    // Markup starts ('<') a document may hold. Its whole tree is built before it is read, and tiny
    // elements cost far more than their bytes: 3 MB of `<a/>` would make a tree of about 90 MB. A
    // busy 3 MB feed holds some 30,000.
    static constexpr qsizetype maxElements = 200'000;
    // Feeds nest a handful of levels; a deeper document ends the reading where it goes deeper.
    static constexpr int maxDepth = 32;

    // The usable entries in document order. A document nested too deeply gives the entries before
    // that point; one broken part-way, those the document went on past (an entry whose end tag
    // the error came right after is not trusted to be whole).
    static std::expected<std::vector<signals::Headline>, FeedRefusal> parse(QByteArrayView document,
                                                                            const QString& fallbackSource);
    // What a feed's headlines name as their source when its document names none: the host of its
    // address, else `otherwise`.
    static QString sourceNamed(std::string_view address, const QString& otherwise);
    // An RFC 822 date (zone as an offset or a common abbreviation) or an ISO 8601 date-time with a
    // zone; none for anything else.
    static std::optional<core::Date> date(QStringView text);
    // Markup to plain single-spaced text: tags are removed first and entities decoded after, in
    // one pass, so a decoded "<" never starts a tag and "&amp;lt;" stays "&lt;".
    static QString clean(QStringView text);
};

} // namespace kobble::platform
