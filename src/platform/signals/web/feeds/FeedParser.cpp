#include "platform/signals/web/feeds/FeedParser.hpp"

#include "core/text/Graphemes.hpp"

#include <QStringDecoder>
#include <QUrl>
#include <algorithm>
#include <cstring>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>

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

// The last node a broken document's tree was reading: the deepest node of its last branch.
pugi::xml_node lastRead(pugi::xml_node node) {
    while (node.last_child())
        node = node.last_child();
    return node;
}

// Where the start tag, text or CDATA section that `node` was read from ends in `document`.
std::size_t endOfNode(std::string_view document, const pugi::xml_node& node, bool& closed) {
    const auto at = static_cast<std::size_t>(node.offset_debug());
    closed = node.type() != pugi::node_element;
    if (node.type() == pugi::node_pcdata) return document.find('<', at);
    if (node.type() == pugi::node_cdata) {
        const std::size_t end = document.find("]]>", at);
        return end == std::string_view::npos ? end : end + 3;
    }
    // A start tag: ">" outside quoted attribute values.
    char quote = 0;
    for (std::size_t i = at; i < document.size(); ++i) {
        const char c = document[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            closed = i > at && document[i - 1] == '/';
            return i + 1;
        }
    }
    return std::string_view::npos;
}

// A broken document's tree holds the elements still open where the error came, on its last
// branch; their ends were never read. Follows the end tags after the last node read to the
// innermost element left open, none when every element closed.
pugi::xml_node innermostOpen(std::string_view document, const pugi::xml_node& root) {
    pugi::xml_node node = lastRead(root);
    if (node == root) return {};
    bool closed = false;
    std::size_t at = endOfNode(document, node, closed);
    if (!closed) return node;
    for (node = node.parent(); node != root; node = node.parent()) {
        // Skipped as the reader skips them: whitespace, comments and processing instructions.
        while (at < document.size()) {
            at = document.find_first_not_of(" \t\r\n", at);
            if (at >= document.size()) break;
            const auto skipTo = [&](std::string_view end) {
                const std::size_t found = document.find(end, at);
                at = found == std::string_view::npos ? found : found + end.size();
            };
            if (document.substr(at).starts_with("<!--"))
                skipTo("-->");
            else if (document.substr(at).starts_with("<?"))
                skipTo("?>");
            else
                break;
        }
        if (at >= document.size() || !document.substr(at).starts_with("</")) return node;
        const std::string_view name(node.name());
        const std::size_t after = at + 2 + name.size();
        if (document.substr(at + 2, name.size()) != name) return node;
        const std::size_t close = document.find_first_not_of(" \t\r\n", after);
        if (close >= document.size() || document[close] != '>') return node;
        at = close + 1;
    }
    return {};
}

// The encoding the XML declaration names, empty when it names none.
QByteArrayView declaredEncoding(QByteArrayView document) {
    if (!document.startsWith("<?xml")) return {};
    const QByteArrayView declaration = document.first(std::max<qsizetype>(document.indexOf("?>"), 0));
    const qsizetype name = declaration.indexOf("encoding");
    if (name < 0) return {};
    const qsizetype open = declaration.indexOf('=', name) + 1;
    const auto rest = declaration.sliced(open).trimmed();
    if (rest.isEmpty() || (rest[0] != '"' && rest[0] != '\'')) return {};
    const qsizetype close = rest.indexOf(rest[0], 1);
    return close < 0 ? QByteArrayView() : rest.sliced(1, close - 1);
}

// pugixml reads UTF-8, UTF-16, UTF-32 and Latin-1 itself; a feed in another encoding Qt knows
// (windows-1252) is read as UTF-8 Qt converted it to.
std::optional<QByteArray> convertedToUtf8(QByteArrayView document) {
    const QByteArray encoding = declaredEncoding(document).toByteArray().toLower();
    if (encoding.isEmpty() || encoding.startsWith("utf") || encoding == "iso-8859-1" || encoding == "latin1")
        return std::nullopt;
    QStringDecoder decoder(encoding.constData());
    if (!decoder.isValid()) return std::nullopt;
    return QString(decoder.decode(document)).toUtf8();
}

// Reads to the end, the first error, a DTD or the nesting bound; none when a DTD came.
std::optional<FeedReading> readFeed(QByteArrayView original) {
    const std::optional<QByteArray> converted = convertedToUtf8(original);
    const QByteArrayView document = converted ? QByteArrayView(*converted) : original;
    // Parsed in place in one copy: names and texts stay in it, no node holds its own string.
    std::unique_ptr<char[]> buffer(new char[std::size_t(document.size())]);
    std::memcpy(buffer.get(), document.data(), std::size_t(document.size()));
    pugi::xml_document xml;
    // Whitespace is text as any other; entities beyond XML's own are left for `clean`.
    const auto options = pugi::parse_default | pugi::parse_doctype | pugi::parse_ws_pcdata;
    const pugi::xml_parse_result result =
        xml.load_buffer_inplace(buffer.get(), std::size_t(document.size()), options,
                                converted ? pugi::encoding_utf8 : pugi::encoding_auto);
    // A DTD anywhere, even one the parser stopped at, refuses the document.
    if (result.status == pugi::status_bad_doctype) return std::nullopt;
    for (const pugi::xml_node& node : xml.children())
        if (node.type() == pugi::node_doctype) return std::nullopt;
    const std::string_view source(document.data(), std::size_t(document.size()));
    // Past the innermost element left open nothing more was read.
    const pugi::xml_node stop = result ? pugi::xml_node() : innermostOpen(source, xml);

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

} // namespace kobble::platform
