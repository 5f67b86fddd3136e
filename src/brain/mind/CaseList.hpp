#pragma once

#include "core/codec/Record.hpp"

// The brain's two large variants list their cases by concern: each concern's header names its own
// cases as a CaseList, and BrainInput and BrainEvent join the lists. The joined variant is flat,
// so a case's index, and with it the record hash, is its place in the joined order.
namespace kobble::brain {

template <class... Cases>
struct CaseList {};

template <class... Lists>
struct JoinCases;

template <class... Cases>
struct JoinCases<CaseList<Cases...>> {
    using type = CaseList<Cases...>;
};

template <class... A, class... B, class... Rest>
struct JoinCases<CaseList<A...>, CaseList<B...>, Rest...> : JoinCases<CaseList<A..., B...>, Rest...> {};

template <class List>
struct TaggedCases;

template <class... Cases>
struct TaggedCases<CaseList<Cases...>> {
    using type = core::Tagged<Cases...>;
};

// The tagged variant over the cases of all `Lists`, in order.
template <class... Lists>
using TaggedOver = typename TaggedCases<typename JoinCases<Lists...>::type>::type;

} // namespace kobble::brain
