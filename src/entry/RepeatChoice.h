// The repetition screen's choice: its period entries, and the settings and count it returns.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "ledger/Records.h"

namespace tb {

struct RepeatPeriodEntry {
    const char* text; // the program's own 8-bit text, not a string-table entry
    std::uint32_t periodCode;
};

// The period list, in list order.
std::span<const RepeatPeriodEntry> RepeatPeriodEntries();

// The list entry of the settings' period code; kNoSelection for a period without next date.
int RepeatPeriodEntryOf(std::uint32_t repeatSettings);

struct RepeatChoice {
    std::uint32_t repeatSettings = 0;
    std::int32_t repeatCount = 0;
};

// The choice made on the screen: the selected entry (kNoSelection keeps the period bits), the
// indefinitely box, and the count typed (nullopt: the field does not hold a number, the count
// stays).
RepeatChoice ChooseRepeat(RepeatChoice before, int entry, bool indefinitely,
                          std::optional<std::int32_t> typedCount);

// The number a digits-only field holds; nullopt when empty or too large for the count.
std::optional<std::int32_t> ReadRepeatCount(const std::string& text);

} // namespace tb
