// Period entries and the settings word of the repetition screen.
#include "entry/RepeatChoice.h"

#include <charconv>
#include <string>

#include "platform/Control.h"

namespace tb {

namespace {

// Holds the period choices of the repetition screen and folds its input into a settings word and a
// count. RepeatPeriodEntryOf turns a period code into a position in this table and ChooseRepeat
// turns a position back into a code, so the order here is the order of the entries.
constexpr RepeatPeriodEntry kEntries[] = {
    {"day", kPeriodDay},
    {"week", kPeriodWeek},
    {"month", kPeriodMonth},
    {"2 months", kPeriodTwoMonths},
    {"3 months", kPeriodThreeMonths},
    {"4 months", kPeriodFourMonths},
    {"6 months", kPeriodSixMonths},
    {"year", kPeriodYear},
};

} // namespace

std::span<const RepeatPeriodEntry> RepeatPeriodEntries() {
    return kEntries;
}

int RepeatPeriodEntryOf(std::uint32_t repeatSettings) {
    const std::uint32_t code = repeatSettings & kPeriodMask;
    for (std::size_t i = 0; i < std::size(kEntries); ++i) {
        if (kEntries[i].periodCode == code)
            return static_cast<int>(i);
    }
    return kNoSelection;
}

RepeatChoice ChooseRepeat(RepeatChoice before, int entry, bool indefinitely,
                          std::optional<std::int32_t> typedCount) {
    RepeatChoice after = before;
    // An entry outside the table, such as no selection, keeps the former period.
    if (entry >= 0 && entry < static_cast<int>(std::size(kEntries)))
        after.repeatSettings = (after.repeatSettings & ~kPeriodMask) | kEntries[entry].periodCode;
    if (indefinitely) {
        after.repeatCount = 0;
        after.repeatSettings |= kRepeatIndefinitely;
    } else {
        // Without a readable count the former one stays.
        after.repeatCount = typedCount.value_or(before.repeatCount);
        after.repeatSettings &= ~kRepeatIndefinitely;
    }
    return after;
}

std::optional<std::int32_t> ReadRepeatCount(const std::string& text) {
    std::int32_t count = 0;
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, count);
    // The whole text must be a number: "12" gives 12, while "12a", an empty text, a negative or an
    // overflowing value gives none.
    if (error != std::errc() || stop != end || count < 0)
        return std::nullopt;
    return count;
}

} // namespace tb
