// Bank fees: the rule's three thresholds and the fee operation built from an expense.
#include "ledger/BankFee.h"

#include "ledger/BankFeeType.h"


namespace tb {

namespace {


// A fee copies its expense, but must not carry the expense's series: it would repeat on its
// own while each later occurrence gets its own fee as well.
void ClearRepetition(OperationRecord& fee) {
    fee.flags &= static_cast<std::uint8_t>(~kOpRepetitive);
    fee.seriesKey = 0;
    fee.repeatsLeft = 0;
    fee.repeatRule = 0;
    fee.repeatAnchor = 0;
    fee.firstDate = 0;
}

} // namespace

Amount FeeAmount(const BankFeeRecord& rule, Amount expense) {
    Amount amount = rule.fixedFee;
    if (rule.fee1 == 0 || rule.limit1 == 0)
        return amount;
    if (expense < rule.limit1)
        amount = rule.fee1 + rule.fixedFee;
    if (rule.fee2 != 0 && rule.limit2 != 0 && rule.limit1 <= expense && expense < rule.limit2)
        amount = amount + rule.fee2;
    return amount;
}

std::uint32_t BankFeeTypeKey(const LedgerTables& tables) {
    std::uint32_t found = 0;
    tables.expenseTypes.ForEach([&](unsigned, std::uint32_t key, const TypeRecord& type) {
        if (IsBankFeeType(type))
            found = key;
        return found == 0;
    });
    return found;
}

bool BankFeeFor(const LedgerTables& tables, const OperationRecord& operation,
                OperationRecord& fee) {
    if (operation.flags & kOpIncome)
        return false;
    const unsigned rules = tables.bankFees.Count();
    for (unsigned i = 1; i <= rules; ++i) {
        BankFeeRecord rule{};
        if (!tables.bankFees.Read(i, rule) || rule.accountKey != operation.accountKey ||
            rule.modeKey != operation.modeKey)
            continue;
        const Amount amount = FeeAmount(rule, operation.amount);
        if (amount == 0)
            return false;
        fee = operation;
        fee.amount = amount;
        ClearRepetition(fee);
        if (const std::uint32_t feeType = BankFeeTypeKey(tables))
            fee.typeKey = feeType;
        return true;
    }
    return false;
}

} // namespace tb
