// The one walk over an operation's occurrences: its own date, then each projected repetition.
#pragma once

#include <type_traits>
#include <utility>

#include "ledger/LedgerCalendar.h"
#include "ledger/LedgerTerms.h"
#include "ledger/Records.h"

namespace tb {

// Calls visit(occurrence, effectiveDate) for the operation itself and each projected repetition
// whose effective date lies in [from, to], in date order. An occurrence is the operation with its
// date moved on and repeatsLeft counted down (the repetitions left after it). The walk ends past
// `to`, when the series has no repetition left or no next date; a visit returning false (when it
// returns bool) ends it too. Effective dates never go back as dates move on, so every occurrence
// after the first one past `to` is later still.
//
// This form is given the operation's own effective date (terms.EffectiveDateOf(operation)), for a
// walk that asks for it anyway or walks the same operation twice.
template <typename Visit>
void ForEachOccurrence(const OperationRecord& operation, LedgerDate ownEffective,
                       const LedgerTerms& terms, LedgerDate from, LedgerDate to, Visit&& visit) {
    // Whether the walk goes on past this occurrence.
    auto step = [&](const OperationRecord& current, LedgerDate effective) {
        if (effective > to)
            return false;
        if (effective >= from) {
            if constexpr (std::is_same_v<
                              std::invoke_result_t<Visit&, const OperationRecord&, LedgerDate>,
                              bool>) {
                if (!visit(current, effective))
                    return false;
            } else {
                visit(current, effective);
            }
        }
        return (current.flags & kOpRepetitive) != 0;
    };
    // Most operations do not repeat: they are visited as they are, without a copy.
    if (!step(operation, ownEffective))
        return;
    OperationRecord occurrence = operation;
    for (;;) {
        LedgerDate next = 0;
        if (!NextOccurrence(occurrence, next))
            return;
        occurrence.date = next;
        if (!RepeatsIndefinitely(occurrence))
            --occurrence.repeatsLeft;
        if (!step(occurrence, terms.EffectiveDateOf(occurrence)))
            return;
    }
}

template <typename Visit>
void ForEachOccurrence(const OperationRecord& operation, const LedgerTerms& terms, LedgerDate from,
                       LedgerDate to, Visit&& visit) {
    ForEachOccurrence(operation, terms.EffectiveDateOf(operation), terms, from, to,
                      std::forward<Visit>(visit));
}

} // namespace tb
