// A news or followed feed's document, read as the feed sources read it.

#include "FuzzCheck.hpp"
#include "core/text/Utf8.hpp"
#include "platform/signals/web/feeds/FeedParser.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble;
    const QByteArrayView document(data, static_cast<qsizetype>(size));
    const auto headlines = platform::FeedParser::parse(document, QStringLiteral("feed.example.org"));
    if (!headlines) return 0;
    // What the sources pass on holds the bounds the rules and the screen rely on.
    for (const auto& headline : *headlines) {
        fuzz::require(!headline.title.empty(), "a headline has a title");
        fuzz::require(headline.link.starts_with("https://"), "a headline links to an https page");
        fuzz::require(core::isUtf8(headline.title) && core::isUtf8(headline.source),
                      "headline text is UTF-8");
        fuzz::require(!headline.title.starts_with(' ') && !headline.title.ends_with(' ') &&
                          headline.title.find("  ") == std::string::npos,
                      "a title is single-spaced");
        fuzz::require(!headline.source.empty() && !headline.source.starts_with(' ') &&
                          !headline.source.ends_with(' '),
                      "a headline names its source, trimmed");
    }
    return 0;
}
