// Plain logic of the main screen's form: list fills from the tables, list positions and keys,
// the repetition choice and the transfer's destination account.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ledger/CTallyApp.h"

namespace tb {

// The kinds of list 1000, in list order.
enum class OperationKind { Expense = 0, Income = 1, Transfer = 2 };

// The names of a table's records in table order (accounts, modes, expense or income types, or
// currencies), as UTF-8.
std::vector<std::string> RecordNames(CTallyApp& app, TableId table);

// A list position p is record index p + 1: the key there, 0 for no record.
std::uint32_t KeyAtPosition(CTallyApp& app, TableId table, int position);
// The list position of the record with this key; -1 when it is not in the table.
int PositionOfKey(CTallyApp& app, TableId table, std::uint32_t key);

// The account position a destination list position stands for: the destination list lacks the
// source, so positions from the source's on are one further in the account table.
int DestinationAccountPosition(int sourcePosition, int destinationPosition);

// List 1009 shows the repetitions it holds: none, 1 to 11 monthly, and monthly indefinitely.
bool RepeatFitsList(std::uint32_t repeatSettings, std::int32_t repeatCount);
// The entry of list 1009 that shows a repetition that fits it.
int RepeatListEntry(std::uint32_t repeatSettings, std::int32_t repeatCount);

// Entries of list 1009.
inline constexpr int kRepeatEntryNone = 0;
inline constexpr int kRepeatEntryLastCount = 11;
inline constexpr int kRepeatEntryIndefinitely = 12;
inline constexpr int kRepeatEntryOther = 13;
// Bits 0-4 of repeatSettings: the period code and the indefinitely bit.
inline constexpr std::uint32_t kRepeatChoiceBits = kPeriodMask | kRepeatIndefinitely;

} // namespace tb
