// The OFX pass: every account's statement is headed, each operation is appended to its own
// account's statement in table order, then each gets its footer and is written.
#include "export/OfxExport.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include "ledger/RecordText.h"

namespace tb {

namespace {

// Turns the book into OFX statements with a single pass over the operations. Accounts, statements
// and statement files share one slot number, and slotOf leads from an operation's account key to
// that slot. BuildOfxTransaction prepares what is appended, using SplitChequeNumber where the mode
// numbers cheques. Nothing goes to the report until the final loop closes the statement files.
template <std::size_t N> std::string_view FieldBytes(const char (&field)[N]) {
    return std::string_view(field, FieldLength(field, N));
}

} // namespace

// Takes the leading digits as the number and leaves the rest untouched: "0012 rent" gives "12" and
// " rent", without the zeros but with the space.
ChequeSplit SplitChequeNumber(std::string_view memo) {
    std::size_t length = 0;
    std::uint64_t value = 0;
    while (length < memo.size() && memo[length] >= '0' && memo[length] <= '9') {
        // Once the value passes the 32-bit maximum it stops growing, so a long run of digits
        // cannot overflow the 64-bit sum, and the check after the loop still sees it as too large.
        if (value <= std::numeric_limits<std::uint32_t>::max())
            value = value * 10 + static_cast<std::uint64_t>(memo[length] - '0');
        ++length;
    }
    // Zero also covers a memo with no leading digit. In each of these cases the memo stays whole:
    // "4294967296" is one too large and remains text.
    if (value == 0 || value > std::numeric_limits<std::uint32_t>::max())
        return {{}, memo};
    return {std::to_string(value), memo.substr(length)};
}

OfxExportTransaction BuildOfxTransaction(const ExportBook& book, const ExportOperation& operation,
                                         std::uint32_t accountCurrency) {
    const OperationRecord& op = operation.record;
    OfxExportTransaction transaction;
    transaction.credit = (op.flags & kOpIncome) != 0;
    transaction.posted = operation.effective;
    // The sign carries the direction: an expense recorded as 25 goes out as -25, an income of 25
    // as 25.
    transaction.amount = transaction.credit ? op.amount : -op.amount;
    transaction.identifier = operation.key;
    transaction.name = book.TypeName(op.typeKey, transaction.credit);
    const std::string_view memo = FieldBytes(op.memo);
    // For other modes a memo that happens to start with digits, such as "24 rolls", is kept whole.
    if (book.NumbersCheques(op.modeKey)) {
        const ChequeSplit split = SplitChequeNumber(memo);
        transaction.chequeNumber = split.number;
        transaction.memo = split.memo;
    } else {
        transaction.memo = memo;
    }
    // The amount stays in the operation's own currency; the code and rate beside it are set only
    // when that differs from the account's.
    if (op.currencyIndex != accountCurrency) {
        transaction.currencyCode = book.CurrencyCode(op.currencyIndex);
        transaction.currencyRate = book.terms().ConversionFactor(op.currencyIndex, accountCurrency);
        // A row without a usable rate converts nothing, as in balances.
        if (!std::isfinite(transaction.currencyRate) || transaction.currencyRate <= 0)
            transaction.currencyRate = 1;
    }
    return transaction;
}

ExportReport OfxExportWriter(FileSystem& files, const std::string& folder, const ExportBook& book,
                             const OfxExportContext& context, RandomSource& random) {
    const std::vector<ExportAccount>& accounts = book.accounts();
    std::vector<OfxStatement> statements(accounts.size());
    std::vector<OfxStatementFile> statementFiles(accounts.size());
    std::unordered_map<std::uint32_t, std::size_t> slotOf;
    for (std::size_t slot = 0; slot < accounts.size(); ++slot) {
        const ExportAccount& account = accounts[slot];
        OfxStatement& statement = statements[slot];
        statement.accountName = FieldBytes(account.record.name);
        statement.balance = book.BalanceAt(account, context.now, context.now);
        // The statement starts no earlier than the account's creation, even when the history goes
        // back further.
        statement.startDate = std::max(context.historyStart, account.record.creationDate);
        statement.endDate = context.now;
        statement.serverDate = context.now;
        statement.currencyCode = book.CurrencyCode(account.record.currencyIndex);
        statement.transactionId = random.Next();
        statementFiles[slot].WriteHeader(statement);
        slotOf.emplace(account.key, slot);
    }
    for (const ExportOperation& operation : book.operations()) {
        const auto slot = slotOf.find(operation.record.accountKey);
        // An operation whose account is not in the book belongs to no statement.
        if (slot == slotOf.end())
            continue;
        statementFiles[slot->second].Append(
            BuildOfxTransaction(book, operation, accounts[slot->second].record.currencyIndex));
    }
    ExportReport report;
    for (std::size_t slot = 0; slot < accounts.size(); ++slot) {
        // The footer takes the same statement as the header did, so statements must stay filled
        // until this loop.
        statementFiles[slot].WriteFooter(statements[slot]);
        const std::string name = OfxFileName(statements[slot].accountName);
        FileError error;
        const bool written = statementFiles[slot].Close(files, folder + "/" + name, error);
        report.Note(name, written, error);
    }
    return report;
}

} // namespace tb
