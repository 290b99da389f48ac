// The records a bank file reader fills: the staged operation and one gathered OFX transaction.
#pragma once

#include <cstddef>
#include <cstdint>

#include "ledger/ImportStaging.h"
#include "ledger/Records.h"

namespace tb {

inline constexpr std::size_t kHintSize = 84;
inline constexpr std::size_t kModeHintSize = 32;
inline constexpr std::size_t kHintInputLimit = 21;

// One row of table J of an import staging file; every byte 0 before a reader fills it.
struct ImportedOperationRecord {
    OperationRecord operation;    // amount (a magnitude), income flag, date at 12:00, memo
    char typeHint[kHintSize];     // text naming a type, at most 21 characters
    char modeHint[kModeHintSize]; // text naming a payment mode, at most 21 characters
};

// One <STMTTRN> block of an OFX statement; every field is NUL-terminated 8-bit text.
struct OfxTransaction {
    char postedDate[22];
    char name[40];
    char transactionType[34];
    char amount[45];
    char identifier[40];
    char chequeNumber[34];
    char currency[4];
    char memo[60];
};

// The layouts are the staging file's format.
static_assert(sizeof(ImportedOperationRecord) == kImportedOperationSize &&
              offsetof(ImportedOperationRecord, typeHint) == 112 &&
              offsetof(ImportedOperationRecord, modeHint) == 196);
static_assert(sizeof(OfxTransaction) == 279 && offsetof(OfxTransaction, name) == 22 &&
              offsetof(OfxTransaction, transactionType) == 62 &&
              offsetof(OfxTransaction, amount) == 96 &&
              offsetof(OfxTransaction, identifier) == 141 &&
              offsetof(OfxTransaction, chequeNumber) == 181 &&
              offsetof(OfxTransaction, currency) == 215 && offsetof(OfxTransaction, memo) == 219);

} // namespace tb
