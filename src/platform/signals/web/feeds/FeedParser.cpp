#include "platform/signals/web/feeds/FeedParser.hpp"

#include "core/text/Graphemes.hpp"
#include "core/text/Url.hpp"

#include <QStringDecoder>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <memory>
#include <pugixml.hpp>
#include <string>

namespace kobble::platform {
namespace {

constexpr qsizetype titleLimit = 140;
constexpr qsizetype sourceLimit = 40;

// One entry as read; each field keeps its first value, only the id its last.
struct FeedEntry {
    QString title;
    QString link;
    QString id;
    QString date;
};

struct FeedReading {
    std::vector<FeedEntry> entries;
    std::optional<QString> feedTitle;
};

bool is(const char* name, const char* wanted) {
    return std::strcmp(name, wanted) == 0;
}

bool isEntry(const char* name) {
    return is(name, "item") || is(name, "entry");
}

bool isDate(const char* name) {
    return is(name, "pubDate") || is(name, "published") || is(name, "updated") || is(name, "dc:date");
}

// The elements whose text is read; the text of any other (a long description) is never kept.
bool isRead(const char* name) {
    return is(name, "title") || is(name, "link") || is(name, "guid") || is(name, "id") || isDate(name);
}

// An Atom link: its "href" when it is the entry's page ("rel" absent or "alternate").
void takeLinkAttribute(const pugi::xml_node& link, FeedEntry& entry) {
    const pugi::xml_attribute href = link.attribute("href");
    const pugi::xml_attribute rel = link.attribute("rel");
    if (!entry.link.isEmpty() || !href) return;
    if (rel && !is(rel.value(), "alternate")) return;
    entry.link = QString::fromUtf8(href.value());
}

void endElement(const char* name, const std::string& text, std::optional<FeedEntry>& current,
                FeedReading& reading) {
    const auto value = [&] { return QString::fromUtf8(text); };
    if (!current) {
        if (is(name, "title") && !reading.feedTitle) reading.feedTitle = value();
        return;
    }
    if (is(name, "title") && current->title.isEmpty())
        current->title = value();
    else if (is(name, "link") && current->link.isEmpty())
        current->link = value();
    else if (is(name, "guid") || is(name, "id"))
        current->id = value().trimmed();
    else if (isDate(name) && current->date.isEmpty())
        current->date = value();
    else if (isEntry(name)) {
        reading.entries.push_back(std::move(*current));
        current.reset();
    }
}

// A broken document's tree ends in the branch it was reading when the error came, and the
// elements on that branch may have been left open, their ends never read. The reading stops at the
// deepest of them, so an entry counts only when the document went on past its end: comments and
// processing instructions are kept as nodes, so whatever was read after an end tag leaves a node
// behind it. None when the document holds no element.
pugi::xml_node deepestOfLastBranch(const pugi::xml_document& xml) {
    pugi::xml_node node = xml;
    while (node.last_child())
        node = node.last_child();
    while (node != xml && node.type() != pugi::node_element)
        node = node.parent();
    return node == xml ? pugi::xml_node() : node;
}

// pugixml reads UTF-8, UTF-16, UTF-32 and Latin-1 itself; a feed whose declaration names another
// encoding Qt knows (windows-1252) is read again from the UTF-8 Qt converts it to.
std::optional<QByteArray> convertedToUtf8(const pugi::xml_document& xml, QByteArrayView document) {
    const pugi::xml_node declaration = xml.first_child();
    if (declaration.type() != pugi::node_declaration) return std::nullopt;
    const QByteArray encoding = QByteArray(declaration.attribute("encoding").value()).toLower();
    if (encoding.isEmpty() || encoding.startsWith("utf") || encoding == "iso-8859-1" || encoding == "latin1")
        return std::nullopt;
    QStringDecoder decoder(encoding.constData());
    if (!decoder.isValid()) return std::nullopt;
    return QString(decoder.decode(document)).toUtf8();
}

// The document parsed in place in a copy of its own: names and texts stay in the buffer, no node
// holds its own string.
struct ParsedFeed {
    std::unique_ptr<char[]> buffer;
    pugi::xml_document xml;
    pugi::xml_parse_result result;

    void parse(QByteArrayView document, pugi::xml_encoding encoding) {
        buffer.reset(new char[std::size_t(document.size())]);
        std::memcpy(buffer.get(), document.data(), std::size_t(document.size()));
        // Whitespace is text as any other; entities beyond XML's own are left for `clean`.
        const auto options = pugi::parse_default | pugi::parse_doctype | pugi::parse_ws_pcdata |
                             pugi::parse_declaration | pugi::parse_comments | pugi::parse_pi;
        result = xml.load_buffer_inplace(buffer.get(), std::size_t(document.size()), options, encoding);
    }
};

// Reads to the end, the first error, a DTD or the nesting bound; none when a DTD came.
std::optional<FeedReading> readFeed(QByteArrayView document) {
    ParsedFeed parsed;
    parsed.parse(document, pugi::encoding_auto);
    if (const auto converted = convertedToUtf8(parsed.xml, document))
        parsed.parse(*converted, pugi::encoding_utf8);
    const pugi::xml_document& xml = parsed.xml;
    // A DTD anywhere, even one the parser stopped at, refuses the document.
    if (parsed.result.status == pugi::status_bad_doctype) return std::nullopt;
    for (const pugi::xml_node& node : xml.children())
        if (node.type() == pugi::node_doctype) return std::nullopt;
    const pugi::xml_node stop = parsed.result ? pugi::xml_node() : deepestOfLastBranch(xml);

    FeedReading reading;
    std::optional<FeedEntry> current;
    std::string text;
    int depth = 0;
    int readOpen = 0; // elements open whose text is read
    // A walk without recursion: down to the first child, else to the next sibling, else up.
    pugi::xml_node node = xml.first_child();
    while (node) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            if (readOpen > 0) text += node.value();
        } else if (node.type() == pugi::node_element) {
            if (++depth > FeedParser::maxDepth) return reading;
            text.clear(); // keeps its room for the next element's text
            if (isRead(node.name())) ++readOpen;
            if (isEntry(node.name()))
                current = FeedEntry{};
            else if (current && is(node.name(), "link"))
                takeLinkAttribute(node, *current);
            if (node.first_child()) {
                node = node.first_child();
                continue;
            }
        }
        // Leaves this node and every parent it was the last child of.
        for (;;) {
            if (node.type() == pugi::node_element) {
                if (node == stop) return reading;
                --depth;
                if (isRead(node.name())) --readOpen;
                endElement(node.name(), text, current, reading);
                // What follows the root element is no part of the feed.
                if (depth == 0) return reading;
            }
            if (node.next_sibling()) {
                node = node.next_sibling();
                break;
            }
            node = node.parent();
            if (node == xml) return reading;
        }
    }
    return reading;
}

// The first `limit` characters as a reader sees them (a combined emoji counts once), trimmed
// after the cut: a cut inside single-spaced text can end on its space.
std::string cutToCharacters(const QString& text, qsizetype limit) {
    return QString::fromStdString(core::firstGraphemes(text.toStdString(), limit)).trimmed().toStdString();
}

std::optional<signals::Headline> headlineOf(const FeedEntry& entry, const std::string& source) {
    const QString title = FeedParser::clean(entry.title);
    if (title.isEmpty()) return std::nullopt;
    const QString address = entry.link.trimmed();
    // The scheme exactly as written: an upper-case "HTTPS" is not taken.
    if (!address.startsWith(u"https://")) return std::nullopt;
    const QUrl link(address, QUrl::StrictMode);
    if (!link.isValid() || link.host().isEmpty()) return std::nullopt;
    const std::string linkText = link.toString(QUrl::FullyEncoded).toStdString();
    return signals::Headline{.id = entry.id.isEmpty() ? linkText : entry.id.toStdString(),
                             .title = cutToCharacters(title, titleLimit),
                             .link = linkText,
                             .source = source,
                             .published = FeedParser::date(entry.date)};
}

} // namespace

std::expected<std::vector<signals::Headline>, FeedRefusal> FeedParser::parse(QByteArrayView document,
                                                                             const QString& fallbackSource) {
    if (document.size() > maxBytes) return std::unexpected(FeedRefusal::tooLarge);
    if (std::count(document.begin(), document.end(), '<') > maxElements)
        return std::unexpected(FeedRefusal::tooManyElements);
    const auto reading = readFeed(document);
    if (!reading) return std::unexpected(FeedRefusal::declaresDoctype);
    const QString title = reading->feedTitle ? clean(*reading->feedTitle) : QString();
    const std::string source = cutToCharacters(title.isEmpty() ? fallbackSource : title, sourceLimit);
    std::vector<signals::Headline> headlines;
    for (const auto& entry : reading->entries)
        if (auto headline = headlineOf(entry, source)) headlines.push_back(std::move(*headline));
    return headlines;
}

QString FeedParser::sourceNamed(std::string_view address, const QString& otherwise) {
    const auto url = core::Url::read(address, core::Url::Reading::loose);
    return url && !url->host.empty() ? QString::fromStdString(url->host) : otherwise;
}

} // namespace kobble::platform
