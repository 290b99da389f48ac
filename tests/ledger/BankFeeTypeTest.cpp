// The bank-fee type is known by its name, whatever the letter case.
#include "ledger/BankFeeType.h"

#include <gtest/gtest.h>

#include "ledger/RecordText.h"

namespace tb::testing {
namespace {

TEST(BankFeeType, IsKnownByItsNameIgnoringLetterCase) {
    const struct {
        const char* name;
        bool bankFees;
    } cases[] = {
        {"Banking fees", true},
        {"BANKING FEES", true},
        {"Banking fee", false},
        {"Banking fees ", false},
        {"", false},
    };
    for (const auto& c : cases) {
        TypeRecord type{};
        StoreText(type.name, c.name);
        EXPECT_EQ(IsBankFeeType(type), c.bankFees) << c.name;
        EXPECT_EQ(IsBankFeeTypeName(c.name), c.bankFees) << c.name;
    }
}

} // namespace
} // namespace tb::testing
