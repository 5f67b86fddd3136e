#pragma once

#include "brain/household/ChatNote.hpp"
#include "brain/household/Memory.hpp"
#include "brain/life/group/Post.hpp"
#include "brain/life/group/Rumor.hpp"
#include "brain/life/justice/TaxRecord.hpp"

#include <optional>
#include <string>

// The sentences the phones show for their records. Records keep ids, cases and English templates;
// the words are made here at every call, in the current languages, so a change of language shows at
// once. A pet that can't be named reads "a friend".
namespace kobble::brain {

struct DisplayLocale;

// The post's text: its template in the pets' language with the pet it is about, its item and topic.
std::string postText(const Post& post, const PetNames& names);
// Whether `viewer` (none: the household looking on) sees who wrote the post.
bool showsAuthor(const Post& post, const std::optional<core::Uuid>& viewer);
// The line of a reply by the pet called `name`.
std::string replyLine(ReplyKind kind, const std::string& name);
std::string noteText(const ChatNote& note, const PetNames& names);
std::string taxLine(const TaxRecord& record, const PetNames& names);

// What a listener remembers of a rumour of the topic at its spin (held within 0 to 2): an English
// template with "{teller}", "{about}" and "{other}".
std::string_view rumorClaim(RumorTopic topic, int spin);
// The rumour as the user reads it, in the pets' language.
std::string rumorSentence(const Rumor& rumor, const PetNames& names, const DisplayLocale& locale);

} // namespace kobble::brain
