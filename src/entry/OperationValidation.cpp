// What the main screen's OK button does with the form: build, check and store the operation.
#include "entry/OperationValidation.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "entry/ChequeMemo.h"
#include "ledger/Balances.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/LedgerTerms.h"
#include "ledger/RecordText.h"

namespace tb {

namespace {

constexpr int kFormerDateText = 32793;
constexpr int kInvalidAmountText = 32810;
constexpr int kNoTypeText = 32809;
constexpr std::uint32_t kReferenceCurrency = 0;
constexpr double kPercent = 100.0;
constexpr float kSmallestBudget = 0.001f;

const char* TypeTable(bool income) {
    return income ? kIncomeTypeTable : kExpenseTypeTable;
}

// Step 4: a numbered mode takes over the cheque number the expense's memo starts with.
void TakeChequeNumber(CTallyApp& app, std::uint32_t modeKey, const std::string& memo) {
    CLedgerFile& ledger = app.ledger();
    const unsigned index = ledger.IndexOfKey(modeKey, kModeTable);
    ModeRecord mode{};
    if (index == 0 || !ledger.Read(index, kModeTable, &mode, sizeof mode) || mode.chequeCounter < 0)
        return;
    const std::optional<std::int32_t> number = LeadingChequeNumber(memo);
    if (!number)
        return;
    mode.chequeCounter = *number;
    (void)ledger.Rewrite(index, kModeTable, &mode, sizeof mode);
}

bool IsRepetitive(std::uint32_t repeatSettings, std::int32_t repeatCount) {
    return repeatCount != 0 || (repeatSettings & kRepeatIndefinitely) != 0;
}

} // namespace

std::uint32_t SourceAccountKey(CTallyApp& app, const EntryForm& form) {
    return KeyAtPosition(app, kAccountTable, form.accountPosition);
}

std::uint32_t DestinationAccountKey(CTallyApp& app, const EntryForm& form) {
    if (form.kind != OperationKind::Transfer || form.destinationPosition < 0)
        return 0;
    return KeyAtPosition(
        app, kAccountTable,
        DestinationAccountPosition(form.accountPosition, form.destinationPosition));
}

BuiltOperation BuildOperation(CTallyApp& app, const EntryForm& form) {
    BuiltOperation built;
    OperationRecord& operation = built.record;
    operation.accountKey = SourceAccountKey(app, form);
    StoreText(operation.memo, form.memo);
    operation.currencyIndex = static_cast<std::uint32_t>(std::max(form.currencyPosition, 0));

    const bool income = form.kind == OperationKind::Income;
    if (income)
        operation.flags |= kOpIncome;
    if (form.kind == OperationKind::Transfer) {
        operation.flags |= kOpTransfer;
        operation.modeKey = 0;
    } else {
        operation.modeKey = KeyAtPosition(app, kModeTable, form.modePosition);
        if (form.kind == OperationKind::Expense)
            TakeChequeNumber(app, operation.modeKey, form.memo);
    }

    const unsigned types = app.ledger().Count(TypeTable(income));
    const bool typeChosen =
        form.typePosition >= 0 && static_cast<unsigned>(form.typePosition) < types;
    if (typeChosen)
        operation.typeKey = KeyAtPosition(app, TypeTable(income), form.typePosition);

    operation.date = StartOfDay(form.date);
    const bool amountGiven = !form.amountText.empty();
    if (amountGiven)
        operation.amount = app.ParseAmount(form.amountText);
    const bool dateAllowed = operation.date >= EarliestEntryDate(app, operation.accountKey,
                                                                 DestinationAccountKey(app, form));

    if (IsRepetitive(form.repeatSettings, form.repeatCount)) {
        operation.flags |= kOpRepetitive;
        operation.repeatsLeft = (form.repeatSettings & kRepeatIndefinitely) ? 0 : form.repeatCount;
        operation.firstDate = operation.date;
        operation.repeatAnchor =
            app.RepeatAnchor(operation.date, form.repeatSettings & kPeriodMask);
        operation.repeatRule = form.repeatSettings;
    }
    if (form.reconciled)
        operation.flags |= kOpReconciled;
    operation.flags &= static_cast<std::uint8_t>(~(kOpBeamed | kOpSent));

    if (!dateAllowed)
        built.fault = EntryFault::Date;
    else if (!amountGiven)
        built.fault = EntryFault::Amount;
    else if (!typeChosen)
        built.fault = EntryFault::Type;
    return built;
}

int EntryFaultMessage(EntryFault fault) {
    switch (fault) {
    case EntryFault::Date:
        return kFormerDateText;
    case EntryFault::Amount:
        return kInvalidAmountText;
    case EntryFault::Type:
        return kNoTypeText;
    case EntryFault::None:
        break;
    }
    return 0;
}

LedgerDate EarliestEntryDate(CTallyApp& app, std::uint32_t sourceKey,
                             std::uint32_t destinationKey) {
    LedgerDate earliest = app.HistoryStart();
    for (std::uint32_t key : {sourceKey, destinationKey}) {
        AccountRecord account{};
        if (key != 0 && app.GetAccount(key, account))
            earliest = std::max(earliest, account.creationDate);
    }
    return StartOfDay(earliest);
}

Amount SumTypeOperations(CTallyApp& app, std::uint32_t accountKey, std::uint32_t typeKey,
                         LedgerDate from, LedgerDate to, bool isIncome) {
    const CLedgerFile& ledger = app.ledger();
    const LedgerTerms terms = LedgerTerms::Load(ledger);
    const LedgerDate start = StartOfDay(from);
    const LedgerDate end = EndOfDay(to);
    Amount sum = 0;
    const unsigned count = ledger.Count(kOperationTable);
    for (unsigned i = 1; i <= count; ++i) {
        OperationRecord operation{};
        if (!ledger.Read(i, kOperationTable, &operation, sizeof operation))
            continue;
        const bool income = (operation.flags & kOpIncome) != 0;
        if ((accountKey != 0 && operation.accountKey != accountKey) ||
            operation.typeKey != typeKey || income != isIncome)
            continue;
        const Amount factor = terms.ConversionFactor(operation.currencyIndex, kReferenceCurrency);
        const Amount value = OperationPeriodAmount(operation, factor, terms, start, end);
        sum = income ? sum + value : sum - value;
    }
    return sum;
}

LedgerDate BudgetPeriodStart(LedgerDate now, std::uint32_t budgetPeriodDays) {
    const LedgerDate today = StartOfDay(now);
    if (budgetPeriodDays == kBudgetDay)
        return today;
    if (budgetPeriodDays == kBudgetWeek) {
        // Days since Monday; the calendar counts weekdays from Sunday 0.
        const LedgerDate daysBack = static_cast<LedgerDate>((ToCalendar(now).weekday + 6) % 7);
        return today >= daysBack * kSecondsPerDay ? today - daysBack * kSecondsPerDay : 0;
    }
    const CivilDate civil = CivilDateOf(now);
    int months = 1;
    switch (budgetPeriodDays) {
    case kBudgetTwoMonths:
        months = 2;
        break;
    case kBudgetThreeMonths:
        months = 3;
        break;
    case kBudgetFourMonths:
        months = 4;
        break;
    case kBudgetSixMonths:
        months = 6;
        break;
    case kBudgetYear:
        months = kMonthsPerYear;
        break;
    default:
        break;
    }
    const int firstMonth = (civil.month - 1) / months * months + 1;
    LedgerDate start = today;
    (void)MidnightOf(civil.year, firstMonth, 1, start);
    return start;
}

Amount TypePeriodTotal(CTallyApp& app, std::uint32_t typeKey, bool isIncome) {
    TypeRecord type{};
    if (!app.GetType(typeKey, isIncome, type))
        return 0;
    const LedgerDate now = app.Now();
    const LedgerDate start = BudgetPeriodStart(now, type.budgetPeriodDays);
    return std::fabs(SumTypeOperations(app, 0, typeKey, start, now, isIncome));
}

std::optional<int> BudgetGaugePercent(CTallyApp& app, std::uint32_t typeKey, bool isIncome) {
    TypeRecord type{};
    if (!app.GetType(typeKey, isIncome, type))
        return std::nullopt;
    if (type.budgetPeriodDays == kBudgetNone || type.budget == 0)
        return std::nullopt;
    Amount budget = type.budget;
    if (type.budgetPeriodDays == kBudgetMonth)
        budget *= type.monthFactor[CivilDateOf(app.Now()).month - 1];
    if (!(budget > kSmallestBudget))
        return std::nullopt;
    const double percent =
        static_cast<double>(TypePeriodTotal(app, typeKey, isIncome)) * kPercent / budget + 0.5;
    // A tiny budget against a large total must not overflow the integer.
    return static_cast<int>(std::min(percent, static_cast<double>(INT_MAX)));
}

bool BalanceAlertDue(CTallyApp& app, std::uint32_t accountKey) {
    AccountRecord account{};
    if (!app.GetAccount(accountKey, account) || !(account.optionFlags & kAccountBalanceAlert))
        return false;
    const Amount limit =
        (account.optionFlags & kAccountLimitPositive) ? account.alertLimit : -account.alertLimit;
    const Amount balance = app.Balance(accountKey, EndOfDay(app.Now()));
    if (account.optionFlags & kAccountAlertWhenAbove)
        return balance > limit;
    return balance < limit;
}

bool StoreOperation(CTallyApp& app, OperationRecord& operation, std::uint32_t& key) {
    key = 0;
    const unsigned index = app.AddOperation(operation, &key);
    if (index == 0)
        return false;
    if (operation.flags & kOpRepetitive) {
        operation.seriesKey = key;
        (void)app.ledger().Rewrite(index, kOperationTable, &operation, sizeof operation);
    }
    OperationRecord fee{};
    if (app.BankFeeFor(operation, fee))
        (void)app.AddOperation(fee);
    app.RunMaintenance(operation.accountKey, nullptr);
    return true;
}

bool StoreDestinationHalf(CTallyApp& app, std::uint32_t sourceKey, std::uint32_t incomeTypeKey,
                          std::uint32_t destinationAccountKey, OperationRecord& destination) {
    CLedgerFile& ledger = app.ledger();
    unsigned sourceIndex = ledger.IndexOfKey(sourceKey, kOperationTable);
    OperationRecord source{};
    if (sourceIndex == 0 || !ledger.Read(sourceIndex, kOperationTable, &source, sizeof source))
        return false;
    destination = source;
    destination.typeKey = incomeTypeKey;
    destination.flags |= kOpIncome;
    destination.twinKey = sourceKey;
    destination.accountKey = destinationAccountKey;
    std::uint32_t destinationKey = 0;
    if (app.AddOperation(destination, &destinationKey) == 0)
        return false;
    sourceIndex = ledger.IndexOfKey(sourceKey, kOperationTable);
    source.twinKey = destinationKey;
    (void)ledger.Rewrite(sourceIndex, kOperationTable, &source, sizeof source);
    app.RunMaintenance(destinationAccountKey, nullptr);
    return true;
}

} // namespace tb
