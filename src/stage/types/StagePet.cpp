#include "stage/types/StagePet.hpp"

#include "content/text/Localization.hpp"
#include "stage/types/PetSize.hpp"

#include <cctype>

namespace kobble::stage {

namespace {

std::string_view moodWord(core::Mood mood) {
    switch (mood) {
    case core::Mood::neutral: return "calm";
    case core::Mood::happy: return "happy";
    case core::Mood::angry: return "annoyed";
    case core::Mood::sad: return "sad";
    case core::Mood::love: return "in love";
    case core::Mood::sus: return "suspicious";
    }
    return "calm";
}

} // namespace

std::string StagePet::accessibilityLabel() const {
    std::string text = name + ", " + content::L(core::enumId(kind)) + ", " + content::L(moodWord(mood));
    if (isComfort) text += ", " + content::L("your comfort pet");
    return text;
}

std::string label(PetSize size) {
    std::string word(core::enumId(size));
    word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
    return content::L(word);
}

} // namespace kobble::stage
