/*
 * Feeds RSS and Atom documents, written out or generated, to the parser and checks the headlines,
 * dates and plain text that come back. Most tests go through a helper that turns a refusal into an
 * empty list; the test of refusals calls the parser directly, because there the reason matters.
 * Two kinds of bad input are kept apart: a document that breaks off or nests too deep still yields
 * the entries completed before that point, while one with a doctype, too many bytes or too many
 * elements is refused as a whole. The last tests check the cleaning of markup and the reading of
 * dates on their own.
 */
#include "platform/signals/web/feeds/FeedParser.hpp"

#include <gtest/gtest.h>
#include <string>

namespace kobble::platform {
namespace KOBBLE_TEST_UNIT {

using signals::Headline;
using namespace Qt::StringLiterals;

// Of the four items two are usable. "Plain link" falls out for its http address, and the third
// because its title is empty once the markup is gone. The last has no guid and two different
// dates, to show what stands in for the id and which date counts. The spaces around the first link
// and guid have to be trimmed.
const char* const rssFeed = R"(<?xml version="1.0"?>
<rss version="2.0" xmlns:dc="http://purl.org/dc/elements/1.1/"><channel>
  <title>Village &amp; <![CDATA[<b>Town</b>]]> News</title>
  <item><title>First &lt;i&gt;story&lt;/i&gt;</title><link> https://news.example.org/1 </link>
    <guid> g-1 </guid><pubDate>Tue, 10 Jun 2003 04:00:00 GMT</pubDate></item>
  <item><title>Plain link</title><link>http://news.example.org/2</link></item>
  <item><title><![CDATA[<p></p>]]></title><link>https://news.example.org/3</link></item>
  <item><title>No guid</title><link>https://news.example.org/4</link><dc:date>2003-06-10T04:00:00Z</dc:date>
    <pubDate>Wed, 11 Jun 2003 04:00:00 GMT</pubDate></item>
</channel></rss>)";

// The first entry has a link to itself, one without a rel and a further one; the one without a rel
// is the page. It also has two ids, to show which of them is kept.
const char* const atomFeed = R"(<?xml version="1.0" encoding="utf-8"?>
<feed xmlns="http://www.w3.org/2005/Atom"><title>Releases</title>
  <entry><title>v1.0</title><link rel="self" href="https://code.example.org/self"/>
    <link href="https://code.example.org/v1"/><link href="https://code.example.org/other"/>
    <id>tag:1</id><id> tag:2 </id><updated>2024-05-01T10:00:00+02:00</updated></entry>
  <entry><title>v0.9</title><link rel="alternate" href="https://code.example.org/v09"/></entry>
</feed>)";

// Ten entities of ten each, nine deep: a billion "lol"s from a few hundred bytes.
std::string billionLaughs() {
    std::string document = "<?xml version=\"1.0\"?>\n<!DOCTYPE rss [<!ENTITY lol0 \"lol\">";
    for (int level = 1; level <= 9; ++level) {
        document += "<!ENTITY lol" + std::to_string(level) + " \"";
        // Level 1 holds ten references to lol0, level 2 ten to lol1, and so on, so the one &lol9;
        // in the title stands for ten to the ninth copies.
        for (int i = 0; i < 10; ++i)
            document += "&lol" + std::to_string(level - 1) + ";";
        document += "\">";
    }
    return document + "]>\n<rss><channel><item><title>&lol9;</title><link>https://x.example.org/</link></item></channel></rss>";
}

std::string brokenFeed() {
    // The second item is never closed: </oops> matches no open element. The document stops being
    // well formed there, and the first item is already complete.
    return "<rss><channel><item><title>Kept</title><link>https://x.example.org/1</link></item>"
           "<item><title>Lost</title><link>https://x.example.org/2</link></oops>";
}

// An entry, then elements nested far past any feed's depth, then an entry that is never reached.
std::string deepFeed() {
    std::string deep = "<rss><channel><item><title>Before</title><link>https://x.example.org/1</link></item>";
    for (int i = 0; i < 100000; ++i)
        deep += "<x>";
    return deep + "</rss>";
}

// A feed of `bytes` whose one entry comes first, the rest a comment.
std::string feedOfSize(std::size_t bytes) {
    std::string huge = "<rss><channel><item><title>Big</title><link>https://x.example.org/1</link></item><!--";
    const std::string end = "--></channel></rss>";
    // Fills the comment so that the whole document has exactly `bytes` bytes. `bytes` must be at
    // least the length of the opening and closing parts together, since the subtraction is
    // unsigned and would wrap around.
    huge.append(bytes - huge.size() - end.size(), 'x');
    return huge + end;
}

// A refusal comes back as an empty list, so a test using this cannot tell a refused document from
// one without usable entries. The view points into the caller's text, which has to live until the
// call returns.
std::vector<Headline> parsed(std::string_view document, const char* fallback = "news.example.org") {
    auto headlines = FeedParser::parse(QByteArrayView(document.data(), qsizetype(document.size())), fallback);
    return headlines.value_or(std::vector<Headline>{});
}

TEST(FeedParser, ReadsRssItemsKeepingOnlyUsableOnes) {
    const auto headlines = parsed(rssFeed);
    ASSERT_EQ(headlines.size(), 2u);
    // The title's escaped tags become <i> when the XML is read and are then removed as markup, and
    // the feed's title loses its <b> in the same way. 1055217600 is 10 June 2003, 04:00 UTC.
    EXPECT_EQ(headlines[0], (Headline{.id = "g-1",
                                      .title = "First story",
                                      .link = "https://news.example.org/1",
                                      .source = "Village & Town News",
                                      .published = core::Date::fromSeconds(1055217600)}));
    // No guid: the link is the id; the first date element of the entry wins.
    EXPECT_EQ(headlines[1].id, "https://news.example.org/4");
    // dc:date stands before pubDate in this entry and says 10 June, so the later 11 June is
    // ignored.
    EXPECT_EQ(headlines[1].published, core::Date::fromSeconds(1055217600));
}

TEST(FeedParser, ReadsAtomEntriesByTheirPageLink) {
    const auto headlines = parsed(atomFeed);
    ASSERT_EQ(headlines.size(), 2u);
    EXPECT_EQ(headlines[0].link, "https://code.example.org/v1");
    // With two ids the later one is kept, whereas with two dates it is the first.
    EXPECT_EQ(headlines[0].id, "tag:2");
    // 10:00 at an offset of +02:00 is 08:00 UTC, which is this number of seconds.
    EXPECT_EQ(headlines[0].published, core::Date::fromSeconds(1714550400));
    EXPECT_EQ(headlines[0].source, "Releases");
    EXPECT_EQ(headlines[1].link, "https://code.example.org/v09");
    EXPECT_EQ(headlines[1].published, std::nullopt);
}

TEST(FeedParser, ReadsAFeedInTheEncodingItDeclares) {
    struct Case {
        const char* encoding;
        std::string creme; // "Crème" and a right quote as the encoding writes them
    };
    // Byte E8 is "è" in both single-byte encodings, but 92 is a right quote only in windows-1252,
    // so the ISO-8859-1 case uses a plain apostrophe. A \x escape takes in every hex digit after
    // it; these end properly because "m" and "s" are not hex digits.
    const Case cases[] = {
        {"windows-1252", "Cr\xE8me\x92s"},
        {"ISO-8859-1", "Cr\xE8me's"},
        {"UTF-8", "Cr\xC3\xA8me\xE2\x80\x99s"},
    };
    for (const auto& c : cases) {
        const std::string feed = std::string("<?xml version=\"1.0\" encoding=\"") + c.encoding + "\"?><rss><item><title>" +
                                 c.creme + "</title><link>https://x.example.org/1</link></item></rss>";
        const auto headlines = parsed(feed);
        ASSERT_EQ(headlines.size(), 1u) << c.encoding;
        // Titles come out as UTF-8 whatever the feed declared, so two of the cases expect the same
        // bytes.
        EXPECT_EQ(headlines[0].title, std::string(c.encoding) == "ISO-8859-1" ? "Cr\xC3\xA8me's" : "Cr\xC3\xA8me\xE2\x80\x99s")
            << c.encoding;
    }
}

TEST(FeedParser, BoundsWhatItReads) {
    struct Case {
        const char* name;
        std::string document;
        std::vector<std::string> titles;
    };
    // An entry counts once its end tag is complete: "</item >" is enough, and "</item" without the
    // bracket is not. What follows a completed entry, be it a comment, a wrong end tag or a second
    // root, neither removes it nor adds to the result.
    const Case cases[] = {
        {"broken part-way keeps the entries before", brokenFeed(), {"Kept"}},
        {"too deep keeps the entries before", deepFeed(), {"Before"}},
        {"cut off after an entry keeps it",
         "<rss><channel><item><title>Kept</title><link>https://x.example.org/1</link></item > <!-- a </rss> --></channel>",
         {"Kept"}},
        {"broken after a comment that follows an entry keeps it",
         "<rss><channel><item><title>Kept</title><link>https://x.example.org/1</link></item><!-- x --></oops>",
         {"Kept"}},
        {"cut off inside an entry's end tag drops it",
         "<rss><channel><item><title>Lost</title><link>https://x.example.org/1</link></item", {}},
        {"a second root is no part of the feed",
         "<rss><item><title>A</title><link>https://x.example.org/1</link></item></rss>"
         "<rss><item><title>B</title><link>https://x.example.org/2</link></item></rss>",
         {"A"}},
        {"not a feed", "<html><body><p>Hello</p></body></html>", {}},
        {"not XML", "{\"title\": \"x\"}", {}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> titles;
        for (const auto& headline : parsed(c.document))
            titles.push_back(headline.title);
        EXPECT_EQ(titles, c.titles) << c.name;
    }
}

// A feed of `count` empty elements inside its root.
std::string tinyElements(qsizetype count) {
    // Each element takes four bytes, so the element limit is passed while the document is still
    // far below the byte limit. With the root there is one element more than `count`.
    std::string document = "<rss>";
    for (qsizetype i = 0; i < count; ++i) document += "<a/>";
    return document + "</rss>";
}

TEST(FeedParser, RefusesDoctypesAndDocumentsOverTheLimit) {
    struct Case {
        const char* name;
        std::string document;
        std::expected<std::size_t, FeedRefusal> read; // how many headlines
    };
    // A doctype is refused even when it declares nothing, and even after an entry has been read,
    // in which case that entry is lost too. The byte limit itself is still allowed: maxBytes
    // passes and maxBytes + 1 does not.
    const Case cases[] = {
        {"billion laughs", billionLaughs(), std::unexpected(FeedRefusal::declaresDoctype)},
        {"an outside entity", "<!DOCTYPE rss [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><rss><item><title>&x;"
                              "</title><link>https://x.example.org/</link></item></rss>",
         std::unexpected(FeedRefusal::declaresDoctype)},
        {"a bare doctype", "<!DOCTYPE rss><rss><item><title>A</title><link>https://x.example.org/</link></item></rss>",
         std::unexpected(FeedRefusal::declaresDoctype)},
        {"a doctype inside the feed", "<rss><item><title>A</title><link>https://x.example.org/1</link></item>"
                                      "<!DOCTYPE rss [<!ENTITY x \"y\">]></rss>",
         std::unexpected(FeedRefusal::declaresDoctype)},
        {"exactly the limit", feedOfSize(FeedParser::maxBytes), 1u},
        {"a byte over", feedOfSize(FeedParser::maxBytes + 1), std::unexpected(FeedRefusal::tooLarge)},
        {"4 MB", feedOfSize(4'000'000), std::unexpected(FeedRefusal::tooLarge)},
        {"under a megabyte of tiny elements", tinyElements(FeedParser::maxElements),
         std::unexpected(FeedRefusal::tooManyElements)},
    };
    for (const auto& c : cases) {
        const auto read = FeedParser::parse(QByteArrayView(c.document.data(), qsizetype(c.document.size())), "x");
        // Both sides must agree on success or refusal before either is opened below, since reading
        // the value or error that is not there would be undefined.
        ASSERT_EQ(read.has_value(), c.read.has_value()) << c.name;
        if (read)
            EXPECT_EQ(read->size(), *c.read) << c.name;
        else
            EXPECT_EQ(read.error(), c.read.error()) << c.name;
    }
}

TEST(FeedParser, BoundsTitlesAndSourcesInCharactersAReaderSees) {
    std::string longTitle;
    // Each is two emoji of 4 bytes around a 3-byte joiner: 11 bytes that a reader sees as one
    // character.
    for (int i = 0; i < 150; ++i)
        longTitle += "\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB"; // a joined emoji
    const std::string feed = "<rss><channel><title>" + std::string(60, 's') + "</title><item><title>" +
                             longTitle +
                             "</title><link>https://x.example.org/1</link></item></channel></rss>";
    const auto headlines = parsed(feed);
    ASSERT_EQ(headlines.size(), 1u);
    // 140 of the 150 emoji stay, 140 * 11 = 1540 bytes. Counting bytes or code points instead
    // would cut earlier, and perhaps through the middle of an emoji.
    EXPECT_EQ(headlines[0].title, longTitle.substr(0, 140 * 11));
    EXPECT_EQ(headlines[0].source, std::string(40, 's'));
}

TEST(FeedParser, TrimsTitlesAndSourcesAfterCuttingThem) {
    // The cut falls on the space of single-spaced text: the 140th character of a title, the 40th
    // of a source.
    struct Case {
        const char* name;
        std::string feedTitle;
        std::string entryTitle;
        std::string title;
        std::string source;
    };
    // The first title has 139 + 2 = 141 characters. Cutting it to 140 leaves a space at the end,
    // and trimming that leaves 139. In the last case the cut takes only the final letter, so the
    // space before it is inside the text and stays.
    const Case cases[] = {
        {"a title", "News", std::string(139, 'c') + " d", std::string(139, 'c'), "News"},
        {"a source", std::string(39, 'a') + " b", "x", "x", std::string(39, 'a')},
        {"a space before the cut stays", std::string(38, 'a') + " bc", std::string(138, 'c') + " de",
         std::string(138, 'c') + " d", std::string(38, 'a') + " b"},
    };
    for (const auto& c : cases) {
        const auto headlines = parsed("<rss><channel><title>" + c.feedTitle + "</title><item><title>" + c.entryTitle +
                                      "</title><link>https://x.example.org/1</link></item></channel></rss>");
        ASSERT_EQ(headlines.size(), 1u) << c.name;
        EXPECT_EQ(headlines[0].title, c.title) << c.name;
        EXPECT_EQ(headlines[0].source, c.source) << c.name;
    }
}

TEST(FeedParser, NamesAFeedWithoutTitleByItsFallback) {
    const auto headlines =
        parsed("<rss><item><title>A</title><link>https://x.example.org/</link></item></rss>", "News");
    ASSERT_EQ(headlines.size(), 1u);
    EXPECT_EQ(headlines[0].source, "News");
}

TEST(FeedParser, CleansMarkupToPlainText) {
    // A tag needs something between its brackets, so "<>" stays, and so does a "<" that is never
    // closed. In "<<a>b" the tag runs from the first "<" to the ">", which leaves "b". An entity
    // that is unknown or lacks its semicolon is left as written, and runs of white space, a
    // decoded &nbsp; included, become one space.
    const std::pair<QString, QString> cases[] = {
        {u"<b>Big</b>&nbsp;news\n\t  today "_s, u"Big news today"_s},
        {u"Fish &amp; chips &#8220;hot&#8221;"_s, u"Fish & chips \u201Chot\u201D"_s},
        // An escaped tag decodes to text after tags are gone: it stays as the reader sees it.
        {u"&lt;script&gt;x&lt;/script&gt;"_s, u"<script>x</script>"_s},
        // One pass: a decoded entity is not decoded again.
        {u"&amp;lt;b&amp;gt;"_s, u"&lt;b&gt;"_s},
        {u"a <> b < c"_s, u"a <> b < c"_s},
        {u"<<a>b"_s, u"b"_s},
        {u"&unknown; &amp"_s, u"&unknown; &amp"_s},
        {u"<p></p>"_s, QString()},
    };
    for (const auto& [markup, plain] : cases)
        EXPECT_EQ(FeedParser::clean(markup), plain) << markup.toStdString();
}

TEST(FeedParser, CutsMarkupBeforeCleaning) {
    // The cut at 2000 characters falls right after the "<" of <b>. Left without its end, that
    // bracket is no tag and stays as text. Cleaning first would have given the 1999 letters
    // followed by "tail".
    const QString text = QString(1999, u'a') + u"<b>tail</b>"_s;
    EXPECT_EQ(FeedParser::clean(text), QString(1999, u'a') + u'<');
}

TEST(FeedParser, ReadsFeedDates) {
    const auto june10 = core::Date::fromSeconds(1055217600);
    // The first six are the same moment: EDT is four hours behind UTC, so its midnight is 04:00,
    // and 06:00 at +02:00 is 04:00 as well. The weekday may be missing and outer spaces do not
    // matter. A time without a zone gives no date, because the moment it means is unknown.
    const std::pair<QString, std::optional<core::Date>> cases[] = {
        {u"Tue, 10 Jun 2003 04:00:00 GMT"_s, june10},
        {u" Tue, 10 Jun 2003 04:00:00 +0000 "_s, june10},
        {u"Tue, 10 Jun 2003 00:00:00 EDT"_s, june10},
        {u"10 Jun 2003 04:00:00 +0000"_s, june10},
        {u"2003-06-10T04:00:00Z"_s, june10},
        {u"2003-06-10T06:00:00.000+02:00"_s, june10},
        {u"2003-06-10T04:00:00"_s, std::nullopt}, // no zone
        {u"10 June 2003"_s, std::nullopt},
        {u"yesterday"_s, std::nullopt},
        {QString(), std::nullopt},
    };
    for (const auto& [text, date] : cases)
        EXPECT_EQ(FeedParser::date(text), date) << text.toStdString();
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::platform
