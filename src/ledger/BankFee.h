// The bank fee an expense bears under its account's and mode's fee rule.
#pragma once

#include "ledger/LedgerTables.h"
#include "ledger/Records.h"

namespace tb {

// The fee the rule charges on an expense of that amount: fixedFee, plus fee1 below limit1, plus
// fee2 from limit1 up to below limit2 (each step only when its fee and limit are set).
Amount FeeAmount(const BankFeeRecord& rule, Amount expense);

// The fee operation of an expense: a copy of it dated and filed like it, with the fee as amount
// and the "Banking fees" type when that type exists. A fee never repeats, even when the expense
// does. False for an income, without a matching rule, or for a zero fee.
bool BankFeeFor(const LedgerTables& tables, const OperationRecord& operation, OperationRecord& fee);
// The key of the "Banking fees" expense type that fees are filed under; 0 when there is none.
// The type is known by its name, which its screen never lets the user change.
std::uint32_t BankFeeTypeKey(const LedgerTables& tables);

} // namespace tb
