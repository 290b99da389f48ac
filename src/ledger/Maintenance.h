// The maintenance pass that keeps the ledger current: due operations, repetitions and their fees.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ledger/DuePrompt.h"
#include "ledger/LedgerTables.h"
#include "ledger/LedgerTerms.h"
#include "ledger/Records.h"
#include "platform/RegionalSettings.h"

namespace tb {

class CTallyApp;

// The occurrences of a repetitive operation due up to cutoff, each a full record image; only the
// last one carries the series on (repetitive flag) while repetitions remain.
std::vector<OperationRecord> DueOccurrences(const OperationRecord& series, LedgerDate cutoff);

// What a maintenance pass works with: the ledger's rates and debit terms, the time, and the
// regional settings of the due prompt's text.
struct MaintenanceContext {
    LedgerTerms terms;
    LedgerDate now = 0;
    const RegionalSettings& regional;
};

// The due prompt's text: account, mode and type, amount and effective date, memo.
std::string DuePromptText(const LedgerTables& tables, const MaintenanceContext& context,
                          const OperationRecord& operation);

// Marks operations whose effective date has come, stores the due occurrences of repetitive ones
// (each with its bank fee) and, with a prompt, lets the user drop operations of accounts with the
// operation alert. accountKey 0: every account. One change: a pass that cannot write all of it
// (a full table, a failed write) leaves the ledger as it was.
WriteResult RunMaintenance(LedgerTables& tables, const MaintenanceContext& context,
                           std::uint32_t accountKey, DuePrompt* prompt);

// What the start-up does before the main screen: the maintenance pass over every account, the
// month roll-over at the first start in a new month, then lastStartTime := now, saved at once so
// a run that ends abnormally does not roll the same months over again. Each step is one change or
// an atomic replacement: a failed step leaves the ledger as the previous one left it. The result
// is the failed step's.
WriteResult StartOfRunMaintenance(CTallyApp& app, DuePrompt* prompt);

// What the user is told when StartOfRunMaintenance failed on the ledger at path: for a full table
// of operations, that the ledger is full and how to make room; otherwise the file error.
std::string MaintenanceFailureMessage(const std::string& path, const WriteResult& failed);

} // namespace tb
