#include "service/web/sources/EcbRates.hpp"

#include "core/codec/Json.hpp"
#include "service/web/SourceRegistry.hpp"
#include "service/web/sources/SourceBase.hpp"

#include <QDate>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <map>

namespace kobble::service::web {
namespace {

// The source's name in the config, and its public address.
constexpr std::string_view kEcbName = "ecb";
constexpr std::string_view kEcbBase = "https://www.ecb.europa.eu/stats/eurofxref/eurofxref-daily.xml";

using core::Json;

// The bank publishes once a working day; an hourly look takes each day's rates within the hour.
constexpr std::chrono::seconds kRatesFreshFor{60 * 60};
constexpr std::string_view kEuro = "EUR";
constexpr std::size_t kMostSymbols = 64;

SourceProblem ratesBroke(std::string detail) {
    return {SourceFault::upstreamBroke, "rates: " + std::move(detail)};
}

bool isCurrency(std::string_view code) {
    return code.size() == 3 && std::ranges::all_of(code, [](char c) { return c >= 'A' && c <= 'Z'; });
}

// The asked codes, none repeated; none when one is not a currency code.
std::optional<std::vector<std::string>> symbolsOf(std::string_view list) {
    std::vector<std::string> codes;
    while (!list.empty()) {
        const std::size_t comma = std::min(list.find(','), list.size());
        const std::string_view code = list.substr(0, comma);
        if (!isCurrency(code)) return std::nullopt;
        codes.emplace_back(code);
        list.remove_prefix(std::min(comma + 1, list.size()));
    }
    std::ranges::sort(codes);
    codes.erase(std::ranges::unique(codes).begin(), codes.end());
    if (codes.empty() || codes.size() > kMostSymbols) return std::nullopt;
    return codes;
}

struct Reference {
    QDate day;
    // The value of one euro in each currency, the euro itself among them.
    std::map<std::string, double, std::less<>> rates{{std::string(kEuro), 1.0}};
};

std::expected<Reference, SourceProblem> referenceOf(const std::string& body) {
    Reference reference;
    QXmlStreamReader xml(QByteArray::fromStdString(body));
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Cube")) continue;
        const auto attributes = xml.attributes();
        if (attributes.hasAttribute(QLatin1String("time"))) {
            // The first day the answer holds is the latest.
            if (reference.day.isValid()) break;
            reference.day = QDate::fromString(attributes.value(QLatin1String("time")).toString(), Qt::ISODate);
        } else if (attributes.hasAttribute(QLatin1String("currency")) && reference.day.isValid()) {
            const std::string code = attributes.value(QLatin1String("currency")).toString().toStdString();
            bool isNumber = false;
            const double rate = attributes.value(QLatin1String("rate")).toDouble(&isNumber);
            if (isCurrency(code) && isNumber && std::isfinite(rate) && rate > 0) reference.rates[code] = rate;
        }
    }
    if (xml.hasError()) return std::unexpected(ratesBroke("the answer is not XML: " + xml.errorString().toStdString()));
    if (!reference.day.isValid() || reference.rates.size() < 2) return std::unexpected(ratesBroke("no day's rates"));
    return reference;
}

class EcbRates final : public WebSource {
public:
    explicit EcbRates(std::string base) : base_(std::move(base)) {}

    [[nodiscard]] std::string_view route() const override { return "rates"; }
    [[nodiscard]] std::expected<std::vector<UpstreamRequest>, SourceProblem>
    requests(const WebQuery& query) const override;
    [[nodiscard]] std::expected<SourceAnswer, SourceProblem>
    read(const WebQuery& query, std::span<const std::string> bodies) const override;
    // The base and the set of symbols, in any order and however often each is named.
    [[nodiscard]] std::string answerShape(const WebQuery& query) const override {
        const auto symbols = symbolsOf(query.param("symbols")).value_or(std::vector<std::string>{});
        return fmt::format("{} {}", query.param("base"), fmt::join(symbols, ","));
    }
    // One document a day, kept an hour: a few calls go far.
    [[nodiscard]] UpstreamBudget budget() const override { return {.burst = 40, .everyMs = 3'000}; }

private:
    std::string base_;
};

std::expected<std::vector<UpstreamRequest>, SourceProblem> EcbRates::requests(const WebQuery& query) const {
    if (!isCurrency(query.param("base")) || !symbolsOf(query.param("symbols")))
        return std::unexpected(SourceProblem{SourceFault::badQuery, "rates: no base or symbols"});
    return std::vector{UpstreamRequest{base_, {}}};
}

std::expected<SourceAnswer, SourceProblem> EcbRates::read(const WebQuery& query, std::span<const std::string> bodies) const {
    auto reference = referenceOf(bodies.front());
    if (!reference) return std::unexpected(reference.error());
    const std::string_view base = query.param("base");
    const auto perBase = reference->rates.find(base);
    if (perBase == reference->rates.end())
        return std::unexpected(SourceProblem{SourceFault::badQuery, "rates: the bank quotes no " + std::string(base)});
    Json rates = Json::object();
    // Codes the bank does not quote are left out.
    for (const std::string& code : symbolsOf(query.param("symbols")).value_or(std::vector<std::string>{}))
        if (const auto rate = reference->rates.find(code); rate != reference->rates.end())
            rates[code] = rate->second / perBase->second;
    const Json answer{
        {"base", base},
        {"rates", std::move(rates)},
        {"updated", static_cast<double>(reference->day.startOfDay(QTimeZone::utc()).toSecsSinceEpoch())},
    };
    auto body = core::dumpJson(answer);
    if (!body) return std::unexpected(ratesBroke("the rates could not be written"));
    return SourceAnswer{std::move(*body), kRatesFreshFor};
}

} // namespace

FamilySources ecbRatesSources(const FamilySettings& settings) {
    auto base = sourceBase(settings, kEcbName, kEcbBase);
    if (!base) return std::unexpected(std::move(base.error()));
    return oneSource(std::make_unique<EcbRates>(*std::move(base)));
}

} // namespace kobble::service::web
