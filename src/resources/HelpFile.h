// The user manual Tallybook.htm: its text built into the program, its topics and its installation.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/FileSystem.h"

namespace tb {

inline constexpr const char* kHelpFileName = "Tallybook.htm";

// Section anchors of the manual; a screen opens its own section by one of these names.
inline constexpr const char* kHelpTopicMainContents = "Main_Contents";
inline constexpr const char* kHelpTopicGettingStarted = "Getting_Started";
inline constexpr const char* kHelpTopicFirstStart = "First_Start";
inline constexpr const char* kHelpTopicMainScreen = "Main_Screen";
inline constexpr const char* kHelpTopicValidation = "Validation";
inline constexpr const char* kHelpTopicExamples = "Examples";
inline constexpr const char* kHelpTopicRepeat = "Repeat";
inline constexpr const char* kHelpTopicRepeatList = "Repeat_List";
inline constexpr const char* kHelpTopicModify = "Modify";
inline constexpr const char* kHelpTopicLists = "Lists";
inline constexpr const char* kHelpTopicAccount = "Account";
inline constexpr const char* kHelpTopicMode = "Mode";
inline constexpr const char* kHelpTopicType = "Type";
inline constexpr const char* kHelpTopicBudget = "Budget";
inline constexpr const char* kHelpTopicPrompts = "Prompts";
inline constexpr const char* kHelpTopicMaintenance = "Maintenance";
inline constexpr const char* kHelpTopicEditList = "Edit_List";
inline constexpr const char* kHelpTopicHistory = "History";
inline constexpr const char* kHelpTopicTotals = "Totals";
inline constexpr const char* kHelpTopicRecap = "Recap";
inline constexpr const char* kHelpTopicChart = "Chart";
inline constexpr const char* kHelpTopicExport = "Export";
inline constexpr const char* kHelpTopicProfiles = "Profiles";
inline constexpr const char* kHelpTopicImport = "Import";
inline constexpr const char* kHelpTopicReconcile = "Reconcile";
inline constexpr const char* kHelpTopicSettings = "Settings";
inline constexpr const char* kHelpTopicPersonalize = "Personalize";
inline constexpr const char* kHelpTopicDelayedPayment = "Delayed_Payment";
inline constexpr const char* kHelpTopicBankingFees = "Banking_Fees";
inline constexpr const char* kHelpTopicHistoryLength = "History_Length";
inline constexpr const char* kHelpTopicCurrencyConversion = "Currency_Conversion";
inline constexpr const char* kHelpTopicSecurity = "Security";
inline constexpr const char* kHelpTopicIrSynchronisation = "IR_Synchronisation";
inline constexpr const char* kHelpTopicDataFiles = "Data_Files";
inline constexpr const char* kHelpTopicMessages = "Messages";

// Every anchor above, the contents first.
inline constexpr std::array kHelpTopics = {
    kHelpTopicMainContents,
    kHelpTopicGettingStarted,
    kHelpTopicFirstStart,
    kHelpTopicMainScreen,
    kHelpTopicValidation,
    kHelpTopicExamples,
    kHelpTopicRepeat,
    kHelpTopicRepeatList,
    kHelpTopicModify,
    kHelpTopicLists,
    kHelpTopicAccount,
    kHelpTopicMode,
    kHelpTopicType,
    kHelpTopicBudget,
    kHelpTopicPrompts,
    kHelpTopicMaintenance,
    kHelpTopicEditList,
    kHelpTopicHistory,
    kHelpTopicTotals,
    kHelpTopicRecap,
    kHelpTopicChart,
    kHelpTopicExport,
    kHelpTopicProfiles,
    kHelpTopicImport,
    kHelpTopicReconcile,
    kHelpTopicSettings,
    kHelpTopicPersonalize,
    kHelpTopicDelayedPayment,
    kHelpTopicBankingFees,
    kHelpTopicHistoryLength,
    kHelpTopicCurrencyConversion,
    kHelpTopicSecurity,
    kHelpTopicIrSynchronisation,
    kHelpTopicDataFiles,
    kHelpTopicMessages,
};

// The manual's section for the screen of dialog `dialogId`; the contents for a screen without one.
std::string_view HelpTopicOfDialog(int dialogId);

// The manual as built into the program (UTF-8 HTML).
const std::string& HelpFileText();

// programFolder/Tallybook.htm.
std::string HelpFilePath(const std::string& programFolder);

// A file: URL of the installed manual at topic, for the help viewer; the path is percent-encoded
// so that folders with blanks ("Program Files") survive.
std::string HelpTopicUrl(const std::string& programFolder, std::string_view topic);

// Writes the manual into programFolder (created when missing) unless an identical copy is
// already there; the file is replaced atomically. False when it could not be written.
[[nodiscard]] bool InstallHelpFile(FileSystem& files, const std::string& programFolder);

} // namespace tb
