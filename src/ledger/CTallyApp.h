// The application object: the open ledger, the settings in memory, cached row counts, and the
// record, arithmetic, balance and maintenance services every screen uses.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ledger/DuePrompt.h"
#include "ledger/Records.h"
#include "platform/Platform.h"
#include "storage/CLedgerFile.h"

namespace tb {

// Cached row counts, kept in step by the record services.
struct RowCounts {
    unsigned accounts = 0;     // A
    unsigned operations = 0;   // J
    unsigned bankFees = 0;     // G
    unsigned modes = 0;        // B
    unsigned expenseTypes = 0; // C
    unsigned incomeTypes = 0;  // D
    unsigned currencies = 0;   // F
};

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
    // loaded. False (with LastFileError) when the file cannot be created or opened.
    [[nodiscard]] bool CreateLedger(const std::string& path);
    // Opens an existing ledger, reads the settings row and the counts.
    [[nodiscard]] bool OpenLedger(const std::string& path);
    void CloseLedger();
    // Hands over the open ledger object (still open, so its lock stays held); the application
    // is left without a ledger.
    std::unique_ptr<CLedgerFile> ReleaseLedger();
    bool HasLedger() const { return ledger_ != nullptr && ledger_->IsOpen(); }
    CLedgerFile& ledger() { return *ledger_; }
    const FileError& LastFileError() const { return lastFileError_; }
    // Writes the settings in memory back to row 1 of table I.
    [[nodiscard]] bool SaveSettings();
    SettingsRecord& settings() { return settings_; }
    const RowCounts& counts() const { return counts_; }
    // Re-reads the counts from the file (after work done on the file directly).
    void ReloadCounts();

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

    // --- Record services -------------------------------------------------------------------

    bool GetAccount(std::uint32_t key, AccountRecord& account);
    bool GetMode(std::uint32_t key, ModeRecord& mode);
    bool GetType(std::uint32_t key, bool isIncome, TypeRecord& type);
    // The mode's name (UTF-8); key 0 gives the "Transfer" text.
    std::string ModeName(std::uint32_t key);
    // Index of the first record of A, B, C or D whose name equals name ignoring case; 0 if none.
    unsigned FindByName(const char* table, std::string_view utf8Name);
    // Every row of each table asked for, in index order.
    void LoadRows(std::vector<CurrencyRecord>* currencies, std::vector<ModeRecord>* modes,
                  std::vector<TypeRecord>* incomeTypes, std::vector<TypeRecord>* expenseTypes);
    // Inserts, counts and sorts A; the new key goes to *key when asked.
    bool AddAccount(const AccountRecord& account, std::uint32_t* key = nullptr);
    // Inserts, counts and sorts; returns the new record's index before sorting (0: failed).
    unsigned AddMode(const ModeRecord& mode, std::uint32_t* key = nullptr);
    unsigned AddType(bool isIncome, const TypeRecord& type, std::uint32_t* key = nullptr);
    bool AddBankFee(const BankFeeRecord& fee);
    // Inserts into J; returns the new index (0: failed).
    unsigned AddOperation(const OperationRecord& operation, std::uint32_t* key = nullptr);
    // Deletes the operation and, for a transfer half, its twin.
    bool DeleteOperation(unsigned index);
    bool DeleteMode(std::uint32_t key);
    bool DeleteType(std::uint32_t key, bool isIncome);

    // --- Amounts, currencies and dates --------------------------------------------------------

    bool IsAmountText(std::string_view text) const;
    Amount ParseAmount(std::string_view text) const;
    std::string FormatAmount(Amount amount) const;
    Amount ConversionFactor(std::uint32_t fromIndex, std::uint32_t toIndex);
    std::string FormatDate(LedgerDate date, bool fullYear) const;
    int DaysInMonth(LedgerDate date) const;
    LedgerDate HistoryStart();
    bool NextOccurrence(const OperationRecord& operation, LedgerDate& next) const;
    LedgerDate EffectiveDate(const OperationRecord& operation);
    std::int32_t RepeatAnchor(LedgerDate date, std::uint32_t periodCode) const;
    std::string RepeatText(int count, std::uint32_t repeatRule) const;

    // --- Balances and period sums -----------------------------------------------------------

    Amount Balance(std::uint32_t accountKey, LedgerDate instant);
    Amount OperationPeriodAmount(const OperationRecord& operation, std::uint32_t currencyIndex,
                                 LedgerDate from, LedgerDate to);

    // --- Start-of-run maintenance -----------------------------------------------------------

    // accountKey 0: every account. With a prompt, due operations of accounts with the operation
    // alert are confirmed or dropped through it.
    void RunMaintenance(std::uint32_t accountKey, DuePrompt* prompt);
    bool BankFeeFor(const OperationRecord& operation, OperationRecord& fee);
    void MonthRollOver();

  private:
    bool LoadSettingsAndCounts();

    Platform& platform_;
    std::unique_ptr<CLedgerFile> ledger_;
    SettingsRecord settings_{};
    RowCounts counts_;
    FileError lastFileError_;
    std::function<void(const std::string&)> fatalMessage_;
    bool locked_ = false;
};

} // namespace tb
