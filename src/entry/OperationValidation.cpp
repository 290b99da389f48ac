// What the main screen's OK button does with the form: build, check and store the operation.
#include "entry/OperationValidation.h"

#include <algorithm>

#include "entry/ChequeMemo.h"
#include "ledger/LedgerCalendar.h"
#include "ledger/LedgerTerms.h"
#include "ledger/RecordText.h"

namespace tb {

namespace {

constexpr int kFormerDateText = 32793;
constexpr int kInvalidAmountText = 32810;
constexpr int kUnholdableAmountText = 33091;
constexpr int kNoTypeText = 32809;
// A numbered mode takes over the cheque number the expense's memo starts with. The
// counter is only a proposal for the next cheque: a failed write loses nothing entered.
void TakeChequeNumber(CTallyApp& app, std::uint32_t modeKey, const std::string& memo) {
    Table<ModeRecord>& modes = app.tables().modes;
    const unsigned index = modes.IndexOf(modeKey);
    ModeRecord mode{};
    if (index == 0 || !modes.Read(index, mode) || mode.chequeCounter < 0)
        return;
    const std::optional<std::int32_t> number = LeadingChequeNumber(memo);
    if (!number)
        return;
    mode.chequeCounter = *number;
    if (!modes.Rewrite(index, mode))
        return;
}

bool IsRepetitive(std::uint32_t repeatSettings, std::int32_t repeatCount) {
    return repeatCount != 0 || (repeatSettings & kRepeatIndefinitely) != 0;
}

// The mode of an expense or income shown without one: the account's default mode when it still
// exists, else the first mode. Never 0, which reads as a transfer.
std::uint32_t FallbackModeKey(CTallyApp& app, std::uint32_t accountKey) {
    AccountRecord account{};
    if (app.GetAccount(accountKey, account) && app.tables().modes.IndexOf(account.defaultModeKey))
        return account.defaultModeKey;
    return app.tables().modes.KeyAt(1);
}

} // namespace

std::uint32_t DestinationAccountKey(const EntryForm& form) {
    return form.kind == OperationKind::Transfer ? form.destinationKey : 0;
}

BuiltOperation BuildOperation(CTallyApp& app, const EntryForm& form) {
    BuiltOperation built;
    OperationRecord& operation = built.record;
    operation.accountKey = form.accountKey;
    StoreText(operation.memo, form.memo);
    operation.currencyIndex = static_cast<std::uint32_t>(std::max(form.currencyPosition, 0));

    const bool income = form.kind == OperationKind::Income;
    if (income)
        operation.flags |= kOpIncome;
    if (form.kind == OperationKind::Transfer) {
        operation.flags |= kOpTransfer;
        operation.modeKey = 0;
    } else {
        operation.modeKey = form.modeKey;
        if (app.tables().modes.IndexOf(operation.modeKey) == 0)
            operation.modeKey = FallbackModeKey(app, operation.accountKey);
        if (form.kind == OperationKind::Expense)
            TakeChequeNumber(app, operation.modeKey, form.memo);
    }

    const bool typeChosen = form.typeKey != 0 && app.tables().types(income).IndexOf(form.typeKey);
    if (typeChosen)
        operation.typeKey = form.typeKey;

    operation.date = StartOfDay(form.date);
    const std::optional<Amount> amount =
        form.amountText.empty() ? std::nullopt : app.ParseAmount(form.amountText);
    // An operation of 0 (or a lone decimal symbol) stores nothing: it is refused as no amount.
    const bool amountGiven = amount.has_value() && *amount != 0;
    if (amountGiven)
        operation.amount = *amount;
    const bool dateAllowed =
        operation.date >= EarliestEntryDate(app, operation.accountKey, DestinationAccountKey(form));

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
    else if (!amount)
        built.fault = form.amountText.empty() ? EntryFault::Amount : EntryFault::UnholdableAmount;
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
    case EntryFault::UnholdableAmount:
        return kUnholdableAmountText;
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

WriteResult StoreOperation(CTallyApp& app, OperationRecord& operation, std::uint32_t& key) {
    key = 0;
    LedgerTables& tables = app.tables();
    // The operation, its series key and its fee go in together.
    const WriteResult stored = tables.Apply([&] {
        WriteResult inserted = tables.operations.Insert(operation);
        if (!inserted)
            return inserted;
        if (operation.flags & kOpRepetitive) {
            operation.seriesKey = inserted.key();
            if (WriteResult rewritten = tables.operations.Rewrite(inserted.index(), operation);
                !rewritten)
                return rewritten;
        }
        OperationRecord fee{};
        if (app.BankFeeFor(operation, fee)) {
            if (WriteResult feeStored = tables.operations.Insert(fee); !feeStored)
                return feeStored;
        }
        return inserted;
    });
    if (!stored)
        return stored;
    key = stored.key();
    // The operation is stored whatever the maintenance pass can do; a pass that cannot be
    // written leaves the ledger as it was and runs again at the next start.
    const WriteResult maintained = app.RunMaintenance(operation.accountKey, nullptr);
    return maintained ? stored : maintained;
}

namespace {

// Inserts the operation; a repetitive one becomes its own series. Inside a change.
WriteResult InsertWithSeries(Table<OperationRecord>& operations, OperationRecord& operation) {
    WriteResult inserted = operations.Insert(operation);
    if (!inserted || !(operation.flags & kOpRepetitive))
        return inserted;
    operation.seriesKey = inserted.key();
    WriteResult rewritten = operations.Rewrite(inserted.index(), operation);
    return rewritten ? inserted : rewritten;
}

} // namespace

WriteResult StoreTransfer(CTallyApp& app, OperationRecord& source, std::uint32_t incomeTypeKey,
                          std::uint32_t destinationAccountKey, OperationRecord& destination,
                          std::uint32_t& sourceKey) {
    sourceKey = 0;
    LedgerTables& tables = app.tables();
    Table<OperationRecord>& operations = tables.operations;
    const WriteResult stored = tables.Apply([&] {
        WriteResult inserted = InsertWithSeries(operations, source);
        if (!inserted)
            return inserted;
        OperationRecord fee{};
        if (app.BankFeeFor(source, fee)) {
            if (WriteResult feeStored = operations.Insert(fee); !feeStored)
                return feeStored;
        }
        destination = source;
        destination.typeKey = incomeTypeKey;
        destination.flags |= kOpIncome;
        destination.twinKey = inserted.key();
        destination.accountKey = destinationAccountKey;
        WriteResult other = operations.Insert(destination);
        if (!other)
            return other;
        source.twinKey = other.key();
        WriteResult linked = operations.RewriteKey(inserted.key(), source);
        return linked ? inserted : linked;
    });
    if (!stored)
        return stored;
    sourceKey = stored.key();
    // Both halves are stored before either account's pass, so both series generate their
    // occurrences and the generated halves pair up.
    WriteResult maintained = app.RunMaintenance(source.accountKey, nullptr);
    if (maintained)
        maintained = app.RunMaintenance(destinationAccountKey, nullptr);
    return maintained ? stored : maintained;
}

} // namespace tb
