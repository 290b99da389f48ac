// The application object's arithmetic, balance and maintenance services, over the ledger's
// plain functions.
#include "ledger/Amounts.h"
#include "ledger/Balances.h"
#include "ledger/BankFee.h"
#include "ledger/CTallyApp.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/LedgerTerms.h"
#include "ledger/Maintenance.h"
#include "ledger/RollOver.h"

namespace tb {

// --- Amounts, currencies and dates ---------------------------------------------------------------

bool CTallyApp::IsAmountText(std::string_view text) const {
    // The conversions below take the regional settings from the platform on each call, so text is
    // read and written by the same rules. The tb:: prefix matters in all these one-line members: a
    // bare name would find the member, not the plain function.
    return tb::IsAmountText(text, regional());
}

std::optional<Amount> CTallyApp::ParseAmount(std::string_view text) const {
    return tb::ParseAmount(text, regional());
}

std::string CTallyApp::FormatAmount(Amount amount) const {
    return tb::FormatAmount(amount, regional());
}

Amount CTallyApp::ConversionFactor(std::uint32_t fromIndex, std::uint32_t toIndex) const {
    // Equal indexes need no table read. An unreadable row also gives 1, which leaves the amount
    // unconverted instead of zeroing it.
    if (fromIndex == toIndex)
        return 1;
    CurrencyRecord from{};
    CurrencyRecord to{};
    // Currency indexes count from 0 and table rows from 1: index 0 is row 1.
    if (!tables_->currencies.Read(fromIndex + 1, from) ||
        !tables_->currencies.Read(toIndex + 1, to))
        return 1;
    return LedgerTerms::Factor(from.perEuro, to.perEuro);
}

std::string CTallyApp::FormatDate(LedgerDate date, bool fullYear) const {
    return tb::FormatDate(date, fullYear, regional());
}

int CTallyApp::DaysInMonth(LedgerDate date) const {
    // The argument lists match here, so without tb:: this would compile and call itself without
    // end.
    return tb::DaysInMonth(date);
}

LedgerDate CTallyApp::HistoryStart() {
    return tb::HistoryStart(Now(), settings_.historyMonths);
}

bool CTallyApp::NextOccurrence(const OperationRecord& operation, LedgerDate& next) const {
    return tb::NextOccurrence(operation, next);
}

LedgerDate CTallyApp::EffectiveDate(const OperationRecord& operation) const {
    DebitTerms terms;
    ModeRecord mode{};
    // A transfer's mode key is not looked up. For a transfer, or when the mode cannot be read, the
    // default-constructed terms stand.
    if (!(operation.flags & kOpTransfer) && GetMode(operation.modeKey, mode))
        terms = DebitTerms{mode.debitDay, mode.debitDelayDays};
    return tb::EffectiveDate(operation, terms);
}

std::int32_t CTallyApp::RepeatAnchor(LedgerDate date, std::uint32_t periodCode) const {
    return tb::RepeatAnchor(date, periodCode);
}

std::string CTallyApp::RepeatText(int count, std::uint32_t repeatRule) const {
    return tb::RepeatText(count, repeatRule);
}

// --- Balances and period sums ------------------------------------------------------------------

Amount CTallyApp::Balance(std::uint32_t accountKey, LedgerDate instant) {
    // Terms() is built anew for each call, so a changed rate or mode counts at once. The tables
    // are dereferenced unchecked: a ledger must be open.
    return tb::Balance(*tables_, Terms(), Now(), accountKey, instant);
}

Amount CTallyApp::OperationPeriodAmount(const OperationRecord& operation,
                                        std::uint32_t currencyIndex, LedgerDate from,
                                        LedgerDate to) const {
    // Only this operation's mode is put into the terms. They hold no currency rates, since the
    // conversion factor is worked out separately and passed beside them.
    LedgerTerms terms;
    ModeRecord mode{};
    if (!(operation.flags & kOpTransfer) && GetMode(operation.modeKey, mode))
        terms.SetDebit(operation.modeKey, DebitTerms{mode.debitDay, mode.debitDelayDays});
    const Amount factor = ConversionFactor(operation.currencyIndex, currencyIndex);
    return tb::OperationPeriodAmount(operation, factor, terms, from, to);
}

// --- Start-of-run maintenance ------------------------------------------------------------------

WriteResult CTallyApp::RunMaintenance(std::uint32_t accountKey, DuePrompt* prompt) {
    // Checked first because Terms() and the run itself both need the tables of an open ledger.
    if (!HasLedger())
        return WriteResult::Failed(FileError{FileCause::Generic, {}});
    // The clock is read once here, so the run is handed a single instant to judge what is due.
    const MaintenanceContext context{Terms(), Now(), regional()};
    return tb::RunMaintenance(*tables_, context, accountKey, prompt);
}

bool CTallyApp::BankFeeFor(const OperationRecord& operation, OperationRecord& fee) const {
    return tb::BankFeeFor(*tables_, operation, fee);
}

bool CTallyApp::MonthRollOver() {
    return tb::MonthRollOver(*this);
}

} // namespace tb
