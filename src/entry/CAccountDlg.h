// The account screen (dialog 133): creates or edits a bank account, its currency, initial
// balance, creation date and bank fees; also the first-run account.
#pragma once

#include <cstdint>
#include <string>

#include "frame/ScreenFrame.h"
#include "ledger/CTallyApp.h"

namespace tb {

// What the account screen is opened for. The first-run account cannot be skipped: the screen
// says why and offers no Cancel.
enum class AccountPurpose { Ordinary, FirstRun };

class CAccountDlg final : public ScreenFrame {
  public:
    // accountKey 0 creates a new account (named initialName when given); after OK, accountKey()
    // is the key of the account written.
    CAccountDlg(DialogBackend& backend, CTallyApp& app, std::uint32_t accountKey,
                std::string initialName = {}, AccountPurpose purpose = AccountPurpose::Ordinary);

    std::uint32_t accountKey() const { return accountKey_; }

  protected:
    void OnInitDialog() override;
    void OnTap(int id) override;
    void OnSelChange(int id) override;
    bool OnEditChange(int id) override;
    void OnDateClosed(int id) override;
    void OnOK() override;
    void OnCancel() override;

  private:
    bool IsFirstRun() const;
    void ShowSign(bool credit);
    // Shows the stored initial balance in the chosen currency; remembered as the shown text.
    void ShowStoredBalance();
    bool BalanceEdited() const;

    CTallyApp& app_;
    std::uint32_t accountKey_ = 0;
    std::string initialName_;
    AccountPurpose purpose_;
    LedgerDate creationDate_ = 0;
    bool credit_ = true;
    AccountRecord stored_{}; // the account as read at opening; zeroed for a new one
    std::string shownBalance_;
    bool shownCredit_ = true;
};

} // namespace tb
