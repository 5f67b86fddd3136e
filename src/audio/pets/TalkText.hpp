#pragma once

#include <string>
#include <string_view>
#include <vector>

// What the babble reads from a line, in Unicode terms.
namespace kobble::audio::talktext {

// The words between runs of white space, each as its number of user-perceived characters.
std::vector<int> wordLengths(std::string_view utf8);
// The code points of the lower-cased line without any white space.
std::u32string lowerCodePointsWithoutSpace(std::string_view utf8);
// The last code point of the line once white space around it is trimmed; 0 when nothing is left.
char32_t lastAfterTrim(std::string_view utf8);

} // namespace kobble::audio::talktext
