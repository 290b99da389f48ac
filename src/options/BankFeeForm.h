// What the bank fee rules screen computes: the texts that show a rule, the validity of the form,
// and the write (insert, rewrite or delete) of the rule of one account and mode.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ledger/LedgerTables.h"
#include "platform/RegionalSettings.h"

namespace tb {

// The five fields as typed.
struct FeeTexts {
    std::string fixedFee;
    std::string fee1;
    std::string limit1;
    std::string fee2;
    std::string limit2;
};

// The five fields as amounts; an empty field is 0.
struct FeeForm {
    Amount fixedFee = 0;
    Amount fee1 = 0;
    Amount limit1 = 0;
    Amount fee2 = 0;
    Amount limit2 = 0;
};

// The texts that show a rule (none: no rule): the fixed fee when set, fee1 and limit1 when fee1 is
// set, fee2 and limit2 when fee1 and fee2 are both set, every other field empty. Without a rule
// the fixed fee shows 0.
FeeTexts ShownFeeTexts(const BankFeeRecord* rule, const RegionalSettings& regional);
// The amounts of the fields; nothing when a field holds no amount.
std::optional<FeeForm> ReadFeeForm(const FeeTexts& texts, const RegionalSettings& regional);
// Each fee comes with its limit (both zero or both set), and fee2 only after fee1.
bool IsValidFeeForm(const FeeForm& form);
// A form without fixed fee and fee1 charges nothing: it removes the rule.
bool RemovesFeeRule(const FeeForm& form);

// The key of the first rule of the account and mode; 0 when they have none.
std::uint32_t FindFeeRule(const LedgerTables& tables, std::uint32_t accountKey,
                          std::uint32_t modeKey);
// Stores a valid form as the rule `ruleKey` of the account and mode: deletes it when the form
// removes the rule, rewrites it, or inserts a new one when ruleKey is 0. On success ruleKey is the
// rule's key (0 after a delete).
WriteResult SaveFeeRule(LedgerTables& tables, std::uint32_t accountKey, std::uint32_t modeKey,
                        std::uint32_t& ruleKey, const FeeForm& form);

} // namespace tb
