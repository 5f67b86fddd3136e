// Outside text checked by the text rules (a line from the language model, a pack's lines) and
// filled as a translated template: the first line is the pets' names, one per tab, the rest the
// text.

#include "FuzzCheck.hpp"

#include "content/text/ContentRules.hpp"
#include "content/text/Translations.hpp"

#include <algorithm>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kobble::content;
    const auto [head, text] = kobble::fuzz::splitFirstLine(kobble::fuzz::textOf(data, size));
    ContentRules::Names names;
    TextValues values;
    for (std::size_t from = 0; from <= head.size();) {
        const std::size_t end = std::min(head.find('\t', from), head.size());
        const std::string name(head.substr(from, end - from));
        values.emplace(name, name);
        names.insert(name);
        from = end + 1;
    }
    values.emplace("n", "3");

    (void)ContentRules::checkLine(text, names, true);
    (void)ContentRules::checkLine(text, names, false, &Translations::english());
    (void)ContentRules::acceptGeneratedLine(text, names);
    (void)Translations::fill(text, values, "en");
    (void)Translations::fill(text, values, "ru");
    return 0;
}
