// The user manual: the text embedded at build time, its installed path and URL, its installation.
#include "resources/HelpFile.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "resources/ids/AccountDlgIds.h"
#include "resources/ids/BankFeesDlgIds.h"
#include "resources/ids/ChartDlgIds.h"
#include "resources/ids/CurrencyRatesDlgIds.h"
#include "resources/ids/DelayedPaymentDlgIds.h"
#include "resources/ids/DuePromptDlgIds.h"
#include "resources/ids/EditListDlgIds.h"
#include "resources/ids/ExportDlgIds.h"
#include "resources/ids/FirstInstallDlgIds.h"
#include "resources/ids/HistoryDlgIds.h"
#include "resources/ids/HistoryLengthDlgIds.h"
#include "resources/ids/ListEditDlgIds.h"
#include "resources/ids/MainDlgIds.h"
#include "resources/ids/ModeDlgIds.h"
#include "resources/ids/ModifyOpDlgIds.h"
#include "resources/ids/PasswordDlgIds.h"
#include "resources/ids/PersonalizeDlgIds.h"
#include "resources/ids/QuickPopupDlgIds.h"
#include "resources/ids/RecapDlgIds.h"
#include "resources/ids/RepeatDlgIds.h"
#include "resources/ids/RepeatListDlgIds.h"
#include "resources/ids/SecurityDlgIds.h"
#include "resources/ids/TotalsDlgIds.h"
#include "resources/ids/TypeDlgIds.h"
#include "resources/ids/TypeKindDlgIds.h"
#include "resources/ids/VariationDlgIds.h"

namespace tb {

// Defined in the source that the build generates from Tallybook.htm.
extern const unsigned char kHelpFileBytes[];
// The array is declared without a bound, so sizeof cannot measure it here; its length has to come
// from this second symbol, which must describe the same data.
extern const std::size_t kHelpFileSize;

namespace {

// Tests fixed ASCII ranges instead of calling isalnum, so the answer does not depend on the locale
// and bytes from 0x80 up are refused.
bool IsUnreservedInUrlPath(unsigned char c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
        return true;
    // The slash is let through because it separates folders. A percent sign is not, so one in a
    // folder name becomes %25 and cannot be mistaken for the start of an escape.
    return c == '-' || c == '.' || c == '_' || c == '~' || c == '/';
}

// Works byte by byte, so a character that takes several bytes in UTF-8 yields several escapes: the
// bytes C3 A9 become %C3%A9.
std::string PercentEncodePath(std::string_view path) {
    static constexpr char kHexDigits[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(path.size());
    for (char ch : path) {
        // Plain char may be signed; without the cast a byte above 0x7F could give a negative index
        // into kHexDigits.
        const auto c = static_cast<unsigned char>(ch);
        if (IsUnreservedInUrlPath(c)) {
            encoded += ch;
            continue;
        }
        encoded += '%';
        // High half first, then low: a blank, 0x20, gives the digits 2 and 0, hence %20.
        encoded += kHexDigits[c >> 4];
        encoded += kHexDigits[c & 0x0F];
    }
    return encoded;
}

// The section each screen's help opens; the chart (dialog 195) is listed by its number ahead of
// its id header, so that help finds its section the day it comes.
constexpr std::pair<int, const char*> kTopicsByDialog[] = {
    {MainDlg::kDialog, kHelpTopicMainScreen},
    {FirstInstallDlg::kDialog, kHelpTopicFirstStart},
    {RepeatDlg::kDialog, kHelpTopicRepeat},
    {RepeatListDlg::kDialog, kHelpTopicRepeatList},
    {ModifyOpDlg::kDialog, kHelpTopicModify},
    {ListEditDlg::kDialog, kHelpTopicLists},
    {AccountDlg::kDialog, kHelpTopicAccount},
    {ModeDlg::kDialog, kHelpTopicMode},
    {TypeDlg::kDialog, kHelpTopicType},
    {TypeKindDlg::kDialog, kHelpTopicType},
    {VariationDlg::kDialog, kHelpTopicBudget},
    {DuePromptDlg::kDialog, kHelpTopicPrompts},
    {QuickPopupDlg::kDialog, kHelpTopicPrompts},
    {EditListDlg::kDialog, kHelpTopicEditList},
    {SymbolSelectDlg::kDialog, kHelpTopicEditList},
    {HistoryDlg::kDialog, kHelpTopicHistory},
    {TotalsDlg::kDialog, kHelpTopicTotals},
    {RecapDlg::kDialog, kHelpTopicRecap},
    {ChartDlg::kDialog, kHelpTopicChart},
    {ExportDlg::kDialog, kHelpTopicExport},
    {PersonalizeDlg::kDialog, kHelpTopicPersonalize},
    {DelayedPaymentDlg::kDialog, kHelpTopicDelayedPayment},
    {BankFeesDlg::kDialog, kHelpTopicBankingFees},
    {HistoryLengthDlg::kDialog, kHelpTopicHistoryLength},
    {CurrencyRatesDlg::kDialog, kHelpTopicCurrencyConversion},
    {SecurityDlg::kDialog, kHelpTopicSecurity},
    {PasswordDlg::kDialog, kHelpTopicSecurity},
};

// True when the file at path holds exactly text; a missing or unreadable file does not.
bool HoldsExactly(FileSystem& files, const std::string& path, const std::string& text) {
    auto file = files.Open(path, OpenMode::ReadOnly, nullptr);
    // Comparing lengths first keeps a longer file that merely begins with the text from passing,
    // and lets the read below use a buffer of the text's size.
    if (!file || file->Length() != text.size())
        return false;
    std::vector<std::uint8_t> bytes(text.size());
    // A short read counts as a difference, so InstallHelpFile goes on to rewrite the file.
    if (file->ReadAt(0, bytes.data(), bytes.size()) != bytes.size())
        return false;
    return std::memcmp(bytes.data(), text.data(), text.size()) == 0;
}

} // namespace

// The bytes are copied into a string once, on the first call, with the length given explicitly, so
// no terminating zero is needed and zero bytes would not cut the text short. Later calls return
// the same string.
const std::string& HelpFileText() {
    static const std::string text(reinterpret_cast<const char*>(kHelpFileBytes), kHelpFileSize);
    return text;
}

std::string HelpFilePath(const std::string& programFolder) {
    return programFolder + "/" + kHelpFileName;
}

std::string HelpTopicUrl(const std::string& programFolder, std::string_view topic) {
    std::string url = "file://" + PercentEncodePath(HelpFilePath(programFolder));
    if (!topic.empty()) {
        // Added after the path is encoded, since the encoder would turn it into %23. The topic
        // itself is appended unescaped, so it must already be valid in a URL, as the kHelpTopic
        // names are.
        url += '#';
        url += topic;
    }
    return url;
}

bool InstallHelpFile(FileSystem& files, const std::string& programFolder) {
    const std::string path = HelpFilePath(programFolder);
    const std::string& text = HelpFileText();
    // An up-to-date copy ends the work here, before anything is created or written.
    if (HoldsExactly(files, path, text))
        return true;
    // Must come before the replacement, which needs the folder. It also runs when the folder
    // exists, so it has to report success then for an outdated manual to be replaced.
    if (!files.CreateFolder(programFolder))
        return false;
    return ReplaceFileAtomically(files, path, text.data(), text.size());
}

// Searches the table in order and takes the first match, so a dialog listed twice would use its
// earlier row. The returned view refers to a string literal and stays valid for the whole run.
std::string_view HelpTopicOfDialog(int dialogId) {
    for (const auto& [dialog, topic] : kTopicsByDialog) {
        if (dialog == dialogId)
            return topic;
    }
    return kHelpTopicMainContents;
}

} // namespace tb
