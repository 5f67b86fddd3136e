#include "platform/signals/web/FeedParser.hpp"

#include <QTextBoundaryFinder>
#include <QUrl>
#include <QXmlStreamReader>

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

bool isEntry(QStringView name) {
    return name == u"item" || name == u"entry";
}

bool isDate(QStringView name) {
    return name == u"pubDate" || name == u"published" || name == u"updated" || name == u"dc:date";
}

// The elements whose text is read; the text of any other (a long description) is never kept.
bool isRead(QStringView name) {
    return name == u"title" || name == u"link" || name == u"guid" || name == u"id" || isDate(name);
}

// An Atom link: its "href" when it is the entry's page ("rel" absent or "alternate").
void takeLinkAttribute(const QXmlStreamAttributes& attributes, FeedEntry& entry) {
    const QLatin1StringView rel("rel");
    const QLatin1StringView href("href");
    if (!entry.link.isEmpty() || !attributes.hasAttribute(href)) return;
    if (attributes.hasAttribute(rel) && attributes.value(rel) != u"alternate") return;
    entry.link = attributes.value(href).toString();
}

void endElement(QStringView name, const QString& text, std::optional<FeedEntry>& current,
                FeedReading& reading) {
    if (!current) {
        if (name == u"title" && !reading.feedTitle) reading.feedTitle = text;
        return;
    }
    if (name == u"title" && current->title.isEmpty())
        current->title = text;
    else if (name == u"link" && current->link.isEmpty())
        current->link = text;
    else if (name == u"guid" || name == u"id")
        current->id = text.trimmed();
    else if (isDate(name) && current->date.isEmpty())
        current->date = text;
    else if (isEntry(name)) {
        reading.entries.push_back(std::move(*current));
        current.reset();
    }
}

// Reads to the end, the first error, a DTD or the nesting bound; none when a DTD came.
std::optional<FeedReading> readFeed(QByteArrayView document) {
    // The reader only reads the bytes: no copy of a document of up to three megabytes.
    QXmlStreamReader xml(QByteArray::fromRawData(document.data(), document.size()));
    // Element names arrive as written, prefix included ("dc:date").
    xml.setNamespaceProcessing(false);
    FeedReading reading;
    std::optional<FeedEntry> current;
    QString text;
    int depth = 0;
    int readOpen = 0; // elements open whose text is read

    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::DTD:
            return std::nullopt;
        case QXmlStreamReader::StartElement:
            if (++depth > FeedParser::maxDepth) return reading;
            text.resize(0); // keeps its room for the next element's text
            if (isRead(xml.qualifiedName())) ++readOpen;
            if (isEntry(xml.qualifiedName()))
                current = FeedEntry{};
            else if (current && xml.qualifiedName() == u"link")
                takeLinkAttribute(xml.attributes(), *current);
            break;
        case QXmlStreamReader::Characters:
            if (readOpen > 0) text += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            if (isRead(xml.qualifiedName())) --readOpen;
            endElement(xml.qualifiedName(), text, current, reading);
            break;
        default:
            break;
        }
    }
    return reading;
}

// The first `limit` characters as a reader sees them: a combined emoji counts once.
std::string firstCharacters(const QString& text, qsizetype limit) {
    if (text.size() <= limit) return text.toStdString(); // never more characters than code units
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype counted = 0;
    while (counted < limit && graphemes.toNextBoundary() != -1)
        ++counted;
    const qsizetype end = counted < limit ? text.size() : graphemes.position();
    return text.first(end).toStdString();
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
                             .title = firstCharacters(title, titleLimit),
                             .link = linkText,
                             .source = source,
                             .published = FeedParser::date(entry.date)};
}

} // namespace

std::expected<std::vector<signals::Headline>, FeedRefusal> FeedParser::parse(QByteArrayView document,
                                                                             const QString& fallbackSource) {
    if (document.size() > maxBytes) return std::unexpected(FeedRefusal::tooLarge);
    const auto reading = readFeed(document);
    if (!reading) return std::unexpected(FeedRefusal::declaresDoctype);
    const QString title = reading->feedTitle ? clean(*reading->feedTitle) : QString();
    const std::string source = firstCharacters(title.isEmpty() ? fallbackSource : title, sourceLimit);
    std::vector<signals::Headline> headlines;
    for (const auto& entry : reading->entries)
        if (auto headline = headlineOf(entry, source)) headlines.push_back(std::move(*headline));
    return headlines;
}

} // namespace kobble::platform
