#include "content/validator/ShowPieceKeys.hpp"

#include <gtest/gtest.h>

namespace kobble::content {
namespace KOBBLE_TEST_UNIT {

using Object = JSONValue::Object;
using Array = JSONValue::Array;
using Problems = std::vector<std::pair<std::string, std::string>>;

ShowDefinition showOf(std::string piece, ShowTable text, std::optional<ShowTable> params = std::nullopt) {
    return {.id = "a.show", .name = "A Show", .blurb = "a show", .category = "tv", .piece = std::move(piece),
            .text = std::move(text), .params = std::move(params)};
}

TEST(ShowPieceKeys, EachKeyAPieceReadsHasTheShapeItIsReadAs) {
    const Object segment{{"title", "Snacks"}, {"body", "Down by three"}};
    struct Case {
        const char* what;
        ShowDefinition show;
        Problems problems;
    };
    const Case cases[] = {
        {"well formed", showOf("news", {{"intro", "Hello"}, {"deskTitle", 7}, {"anchorSays", Array{"hi", "hello"}},
                                        {"finally", "one story"}, {"segments", Array{segment}}}),
         {}},
        {"a list where one text is read", showOf("calm", {{"intro", Array{"a", "b"}}, {"endCaption", Object{}}}),
         {{"endCaption", "must be a text"}, {"intro", "must be a text"}}},
        {"a line list holding something other than texts",
         showOf("awards", {{"hostSays", Array{"hi", 3}}, {"stories", Object{}}, {"strokes", Array{Array{"x"}}}}),
         {{"hostSays", "must be a text or a list of texts"},
          {"stories", "must be a text or a list of texts"},
          {"strokes", "must be a text or a list of texts"}}},
        {"segments without their texts",
         showOf("news", {{"segments", Array{segment, Object{{"title", "only"}}, "loose", Object{{"title", 1}, {"body", "b"}}}}}),
         {{"segments[1]", "needs a text title and body"}, {"segments[2]", "needs a text title and body"},
          {"segments[3]", "needs a text title and body"}}},
        {"segments that are no list", showOf("news", {{"segments", "all of them"}}), {{"segments", "must be a list of segments"}}},
        {"catch ids that are no list of texts", showOf("calm", {}, ShowTable{{"catches", Array{"fish", 2}}}),
         {{"params.catches", "must be a list of catch ids"}}},
        {"another piece reads its keys its own way", showOf("quiz", {{"intro", Array{"a"}}, {"hostSays", Object{}}}), {}},
    };
    for (const Case& c : cases) EXPECT_EQ(pieceKeyProblems(c.show), c.problems) << c.what;
}

} // namespace KOBBLE_TEST_UNIT
} // namespace kobble::content
