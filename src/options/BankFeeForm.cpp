// The bank fee rule form: shown texts, validity and the write of the rule.
#include "options/BankFeeForm.h"

#include "ledger/Amounts.h"

namespace tb {

namespace {

// Both zero or both set.
bool Paired(Amount fee, Amount limit) {
    // A fee of 2 with limit 0 fails, and so does a limit without a fee.
    return (fee == 0) == (limit == 0);
}

} // namespace

FeeTexts ShownFeeTexts(const BankFeeRecord* rule, const RegionalSettings& regional) {
    FeeTexts texts;
    if (!rule) {
        // Without a rule the fixed fee shows a formatted zero, whereas an existing rule with no
        // fixed fee leaves the text empty.
        texts.fixedFee = FormatAmount(0, regional);
        return texts;
    }
    if (rule->fixedFee != 0)
        texts.fixedFee = FormatAmount(rule->fixedFee, regional);
    // The tiers build on each other: without a first fee, the second is not shown either.
    if (rule->fee1 == 0)
        return texts;
    texts.fee1 = FormatAmount(rule->fee1, regional);
    texts.limit1 = FormatAmount(rule->limit1, regional);
    if (rule->fee2 == 0)
        return texts;
    texts.fee2 = FormatAmount(rule->fee2, regional);
    texts.limit2 = FormatAmount(rule->limit2, regional);
    return texts;
}

std::optional<FeeForm> ReadFeeForm(const FeeTexts& texts, const RegionalSettings& regional) {
    FeeForm form;
    const std::pair<const std::string*, Amount*> fields[] = {{&texts.fixedFee, &form.fixedFee},
                                                             {&texts.fee1, &form.fee1},
                                                             {&texts.limit1, &form.limit1},
                                                             {&texts.fee2, &form.fee2},
                                                             {&texts.limit2, &form.limit2}};
    for (const auto& [text, amount] : fields) {
        const std::optional<Amount> parsed = ParseAmount(*text, regional);
        // One unreadable field rejects the whole form, so the caller never gets a partly filled
        // one.
        if (!parsed)
            return std::nullopt;
        *amount = *parsed;
    }
    return form;
}

bool IsValidFeeForm(const FeeForm& form) {
    // The last condition refuses a second tier without a first: fee2 of 3 with fee1 of 0 is
    // invalid even when limit2 is set.
    return Paired(form.fee1, form.limit1) && Paired(form.fee2, form.limit2) &&
           (form.fee1 != 0 || form.fee2 == 0);
}

bool RemovesFeeRule(const FeeForm& form) {
    // Two fields are enough only for a form that passed IsValidFeeForm, where a zero fee1 forces
    // fee2 and both limits to zero.
    return form.fixedFee == 0 && form.fee1 == 0;
}

std::uint32_t FindFeeRule(const LedgerTables& tables, std::uint32_t accountKey,
                          std::uint32_t modeKey) {
    // Stays 0 when no rule matches, which SaveFeeRule takes as "no rule yet".
    std::uint32_t found = 0;
    tables.bankFees.ForEach([&](unsigned, std::uint32_t key, const BankFeeRecord& rule) {
        if (rule.accountKey != accountKey || rule.modeKey != modeKey)
            return true;
        found = key;
        // Stops the walk, so the first match in index order wins.
        return false;
    });
    return found;
}

// Deletes, rewrites or inserts, depending on the form and on ruleKey, which is updated to name the
// stored rule, or 0 after a deletion.
WriteResult SaveFeeRule(LedgerTables& tables, std::uint32_t accountKey, std::uint32_t modeKey,
                        std::uint32_t& ruleKey, const FeeForm& form) {
    if (RemovesFeeRule(form)) {
        if (ruleKey == 0)
            return WriteResult::Done();
        WriteResult deleted = tables.bankFees.DeleteKey(ruleKey);
        // Cleared only on success, so after a failed delete the key still names the rule.
        if (deleted)
            ruleKey = 0;
        return deleted;
    }
    // Both fees come before both limits here; as all are amounts, a swapped pair would still
    // compile.
    const BankFeeRecord rule{accountKey, modeKey,     form.fixedFee, form.fee1,
                             form.fee2,  form.limit1, form.limit2};
    if (ruleKey != 0)
        return tables.bankFees.RewriteKey(ruleKey, rule);
    WriteResult inserted = tables.bankFees.Insert(rule);
    // Keeping the new key makes the next save rewrite this rule instead of inserting a second one.
    if (inserted)
        ruleKey = inserted.key();
    return inserted;
}

} // namespace tb
