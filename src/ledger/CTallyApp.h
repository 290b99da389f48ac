// The application object: the open ledger, the settings in memory, cached row counts, and the
// record, arithmetic, balance and maintenance services every screen uses.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ledger/DuePrompt.h"
#include "ledger/LedgerTables.h"
#include "ledger/LedgerTerms.h"
#include "ledger/PasswordAttempts.h"
#include "ledger/Records.h"
#include "platform/Platform.h"
#include "storage/CLedgerFile.h"

namespace tb {

// Where a new ledger is built before it is renamed into place: beside it, this appended.
inline constexpr const char* kNewLedgerSuffix = ".new";

// Row counts of the tables the screens size their lists by.
struct RowCounts {
    unsigned accounts = 0;     // A
    unsigned operations = 0;   // J
    unsigned bankFees = 0;     // G
    unsigned modes = 0;        // B
    unsigned expenseTypes = 0; // C
    unsigned incomeTypes = 0;  // D
    unsigned currencies = 0;   // F
};

// One run of the program: the open ledger and its lock, the settings in memory, the clock and
// regional settings, and the lock of private screens. Computations live in plain functions over
// the tables (Balances, Maintenance, Budget, ...); the members below with the names the screens
// know them by hand those functions what they need.
class CTallyApp {
  public:
    explicit CTallyApp(Platform& platform);
    ~CTallyApp();
    CTallyApp(const CTallyApp&) = delete;
    CTallyApp& operator=(const CTallyApp&) = delete;

    Platform& platform() { return platform_; }
    const RegionalSettings& regional() const { return platform_.regional; }
    LedgerDate Now() { return platform_.clock.Now(); }

    // --- The ledger file -------------------------------------------------------------------

    // Creates a new ledger with its default rows at path and leaves it open with the settings
    // loaded. The ledger is built whole beside path (path + kNewLedgerSuffix) and renamed into
    // place, replacing any file there, so an interrupted creation leaves path as it was. False
    // (with LastFileError) when the file cannot be created or opened.
    [[nodiscard]] bool CreateLedger(const std::string& path);
    // Opens an existing ledger, runs the ledger checks and reads the settings row. A ledger that
    // fails the checks is closed again without a write: FileCause::InvalidFile, the problems in
    // LastCheckProblems().
    [[nodiscard]] bool OpenLedger(const std::string& path);
    // Opens a ledger for reports that write nothing: one that fails the ledger checks is still
    // opened. False (with LastFileError) when it cannot be opened or has no settings row.
    [[nodiscard]] bool OpenLedgerForReading(const std::string& path);
    void CloseLedger();
    // Hands over the open ledger object (still open, so its lock stays held); the application
    // is left without a ledger.
    std::unique_ptr<CLedgerFile> ReleaseLedger();
    // Takes over an open ledger (the settings row is read from it); false when it has none.
    [[nodiscard]] bool AdoptLedger(std::unique_ptr<CLedgerFile> ledger);
    bool HasLedger() const { return ledger_ != nullptr && ledger_->IsOpen(); }
    // The file itself, for the ledger's own whole-file work (start-up, roll-over, tbk dump).
    CLedgerFile& ledger() { return *ledger_; }
    // The typed tables of the open ledger; every record read and write goes through them.
    LedgerTables& tables() { return *tables_; }
    const LedgerTables& tables() const { return *tables_; }
    const FileError& LastFileError() const { return lastFileError_; }
    // What the ledger checks found in the ledger the last OpenLedger refused; empty otherwise.
    const std::vector<std::string>& LastCheckProblems() const { return lastCheckProblems_; }
    // Writes the settings in memory back to row 1 of table I.
    [[nodiscard]] WriteResult SaveSettings();
    SettingsRecord& settings() { return settings_; }
    RowCounts counts() const;
    // The currency rates and deferred-debit terms as the ledger holds them now.
    LedgerTerms Terms() const;

    // Shows a fatal file error and ends the program with status 1 (through the platform).
    // The message goes to the handler set by the program (a message box); default: stderr.
    void FatalFileError(const FileError& error, bool creating);
    void SetFatalMessageHandler(std::function<void(const std::string&)> handler) {
        fatalMessage_ = std::move(handler);
    }

    // The lock of private screens: set when the main screen opens with the lock on, cleared by
    // the right device password (see EnsureUnlocked).
    bool locked() const { return locked_; }
    void SetLocked(bool locked) { locked_ = locked; }
    // The wrong device passwords of this run, which make the next check wait.
    PasswordAttempts& passwordAttempts() { return passwordAttempts_; }

    // --- Record services -------------------------------------------------------------------

    bool GetAccount(std::uint32_t key, AccountRecord& account) const;
    bool GetMode(std::uint32_t key, ModeRecord& mode) const;
    bool GetType(std::uint32_t key, bool isIncome, TypeRecord& type) const;
    // The mode's name (UTF-8); key 0 gives the "Transfer" text.
    std::string ModeName(std::uint32_t key) const;
    // Index of the first record of A, B, C or D whose name equals name ignoring case; 0 if none.
    unsigned FindByName(TableId table, std::string_view utf8Name) const;
    // Every row of each table asked for, in index order.
    void LoadRows(std::vector<CurrencyRecord>* currencies, std::vector<ModeRecord>* modes,
                  std::vector<TypeRecord>* incomeTypes,
                  std::vector<TypeRecord>* expenseTypes) const;
    // Insert into a name-sorted table and sort it, as one change; the result's key is the new
    // record's, its index the one before sorting.
    WriteResult AddAccount(const AccountRecord& account);
    WriteResult AddMode(const ModeRecord& mode);
    WriteResult AddType(bool isIncome, const TypeRecord& type);
    WriteResult AddBankFee(const BankFeeRecord& fee);
    WriteResult AddOperation(const OperationRecord& operation);
    // Deletes the operation and, for a transfer half, its twin, as one change.
    WriteResult DeleteOperation(unsigned index);
    WriteResult DeleteMode(std::uint32_t key);
    WriteResult DeleteType(std::uint32_t key, bool isIncome);

    // --- Amounts, currencies and dates --------------------------------------------------------

    bool IsAmountText(std::string_view text) const;
    std::optional<Amount> ParseAmount(std::string_view text) const;
    std::string FormatAmount(Amount amount) const;
    Amount ConversionFactor(std::uint32_t fromIndex, std::uint32_t toIndex) const;
    std::string FormatDate(LedgerDate date, bool fullYear) const;
    int DaysInMonth(LedgerDate date) const;
    LedgerDate HistoryStart();
    bool NextOccurrence(const OperationRecord& operation, LedgerDate& next) const;
    LedgerDate EffectiveDate(const OperationRecord& operation) const;
    std::int32_t RepeatAnchor(LedgerDate date, std::uint32_t periodCode) const;
    std::string RepeatText(int count, std::uint32_t repeatRule) const;

    // --- Balances and period sums -----------------------------------------------------------

    Amount Balance(std::uint32_t accountKey, LedgerDate instant);
    Amount OperationPeriodAmount(const OperationRecord& operation, std::uint32_t currencyIndex,
                                 LedgerDate from, LedgerDate to) const;

    // --- Start-of-run maintenance -----------------------------------------------------------

    // accountKey 0: every account. With a prompt, due operations of accounts with the operation
    // alert are confirmed or dropped through it. One all-or-nothing change.
    WriteResult RunMaintenance(std::uint32_t accountKey, DuePrompt* prompt);
    bool BankFeeFor(const OperationRecord& operation, OperationRecord& fee) const;
    [[nodiscard]] bool MonthRollOver();

  private:
    // Opens the ledger at path; forWriting runs the ledger checks first and refuses a damaged one.
    bool Open(const std::string& path, bool forWriting);
    bool LoadSettings();

    Platform& platform_;
    std::unique_ptr<CLedgerFile> ledger_;
    std::unique_ptr<LedgerTables> tables_;
    SettingsRecord settings_{};
    FileError lastFileError_;
    std::vector<std::string> lastCheckProblems_;
    std::function<void(const std::string&)> fatalMessage_;
    bool locked_ = false;
    PasswordAttempts passwordAttempts_;
};

} // namespace tb
