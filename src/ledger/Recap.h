// The analysis of a period's income or expenses: by type, by payment mode, or the single
// occurrences of one type, with each row's share of the total.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ledger/LedgerTables.h"
#include "ledger/LedgerTerms.h"
#include "ledger/Records.h"
#include "platform/RegionalSettings.h"

namespace tb {

// The longest row text, in characters; a longer one is cut at a character's boundary.
inline constexpr std::size_t kRecapTextLimit = 59;

struct RecapQuery {
    LedgerDate start = 0; // its day counts from 00:00:00
    LedgerDate end = 0;   // its day counts up to 23:59:59
    bool reconciledOnly = false;
    bool byMode = false;
    bool income = false;
    std::uint32_t accountKey = 0; // 0: all accounts
    std::uint32_t typeFilter = 0; // a type key: the occurrences of that type
    std::uint32_t displayCurrency = 0;

    bool DrillDown() const { return typeFilter != 0; }
};

struct RecapRow {
    // A type or mode key (0 for the transfers' row), or in the drill-down the operation's key for
    // its stored occurrence and 0 for a projected one.
    std::uint32_t key = 0;
    std::string text;         // UTF-8
    Amount sum = 0;           // positive, display currency
    std::optional<int> share; // percent of the total; nothing when the total is 0
};

struct Recap {
    std::vector<RecapRow> rows; // in table order, or the occurrences in record and date order
    Amount total = 0;
    // The balance at the period's end of the account, or of all accounts; not in the drill-down.
    std::optional<Amount> balance;
};

// The analysis the query asks for. Each operation counts its own occurrence and its projected
// repetitions whose effective dates lie in the period; the drill-down lists exactly the
// occurrences the type's row counted, so its rows add up to that row. transferText names the
// transfers' row of the analysis by mode.
Recap ComputeRecap(const LedgerTables& tables, const LedgerTerms& terms, LedgerDate now,
                   const RecapQuery& query, const RegionalSettings& regional,
                   const std::string& transferText);

// True when the operation belongs to the query's account (or any), passes its reconciled-only
// choice and goes the query's way (income or expense).
bool RecapCounts(const RecapQuery& query, const OperationRecord& operation);

// " 33%", "100%", or "N/A" for no share.
std::string RecapShareText(const std::optional<int>& share);

// text cut to at most limit characters of UTF-8, never inside a character.
std::string CutText(const std::string& text, std::size_t limit);

} // namespace tb
