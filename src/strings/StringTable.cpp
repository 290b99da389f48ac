// The string table: every string id of the program with its English text, and its lookup.
#include "strings/StringTable.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace tb {

namespace {

// Written by screen; a string that several screens show sits with the first screen that
// needs it. The table below is this list sorted by id at compile time.
constexpr StringEntry kEntriesByScreen[] = {
    // Shared vocabulary: periods, weekdays (Monday first), months, list entries
    {32851, "day(s)"},
    {32852, "week(s)"},
    {32853, "month(s)"},
    {32854, "year(s)"},
    {32855, "N/A"},
    {32849, "Indefinitely"},
    {32978, "Every"},
    {32971, "Monday"},
    {32972, "Tuesday"},
    {32973, "Wednesday"},
    {32974, "Thursday"},
    {32975, "Friday"},
    {32976, "Saturday"},
    {32977, "Sunday"},
    {32979, "January"},
    {32980, "February"},
    {32981, "March"},
    {32982, "April"},
    {32983, "May"},
    {32984, "June"},
    {32985, "July"},
    {32986, "August"},
    {32987, "September"},
    {32988, "October"},
    {32989, "November"},
    {32990, "December"},
    {32814, "Transfer"},
    {32817, "-Modify-"},
    {32850, "Other..."},
    {32969, "All"},
    {32848, "NO"},
    {32856, "YES"},
    // Screen frame: button captions, help topic, wait popup
    {32804, "OK"},
    {32824, "OK"},
    // The forward button of the wizard pages and of the import screen.
    {32835, "Next"},
    {32836, "Cancel"},
    {32894, "Back"},
    {32807, "Delete"},
    {33033, "Main_Contents"},
    {33029, "Tallybook is calculating"},
    // First-install screen
    // The product name, in the first-install title bar.
    {32783, "Tallybook"},
    {33080, "If you install TALLYBOOK for the first time, click here."},
    {33081, "If it is a re-installation of TALLYBOOK and:"},
    {33082, "You want your previous data back, click here."},
    {33083, "You don't want your previous data back, click here."},
    // Names of the first rows of a new ledger: modes, expense types, income types
    {33065, "Credit Card"},
    {33042, "Cheque"},
    {33066, "Cash"},
    {33067, "Transfer"},
    {33045, "Car"},
    {33046, "Gift"},
    {33047, "Cigarettes"},
    {33048, "Communication"},
    {33049, "Grocery"},
    {33050, "Taxes"},
    {33051, "Computer"},
    {33052, "Books"},
    {33053, "Leisure"},
    {33054, "House"},
    {33055, "Motorcycle"},
    {33056, "Restaurant"},
    {33057, "Outing"},
    {33058, "Transports"},
    {33070, "Clothes"},
    {32885, "Banking fees"},
    {33059, "Other"},
    {33060, "Authoring Rights"},
    {33061, "Bills"},
    {33062, "Rent"},
    {33063, "Salary"},
    {33064, "Stock Options"},
    // Main screen
    {32812, "Expense"},
    {32813, "Income"},
    {32815, "-To Account-"},
    {32816, "-Choose-"},
    {32845, "Amount"},
    {32844, "Mode"},
    {32847, "Reconciled"},
    {32820, "Repeat"},
    {32821, "Edit"},
    {32823, "Totals"},
    {32822, "History"},
    {32818, "You have to define a password first.\nSet the device password with: tallybook "
            "--set-device-password"},
    {33026, "To operate a transfer, you must have at least two accounts.\nDo you want to create a "
            "new account?"},
    {32793, "You cannot impose a former date to the history or creation of the account. However, "
            "to make your operation acceptable, you can create a new account on a former date, "
            "and/or increase history, in the options' menu."},
    // Settings: personalize my accounts
    {32859, "Personalize my accounts"},
    {32837, "Account"},
    {33074, "Enter amount in"},
    {33075, "Default mode"},
    {33076, "Overdraft Alert"},
    {33077, "Operation Alert"},
    {32959, "Synchronisation"},
    // Settings: delayed payment
    {32857, "Delayed payment"},
    {33071, "Delayed until"},
    {33072, "of month"},
    {33073, "With a delay of"},
    {32869, "Last day"},
    // Settings: banking fees
    {32889, "Taxes"},
    {32886, "Fixed amount"},
    {32887, "and/or"},
    {32888, "If less than"},
    {33032, "The form is not correctly completed. Please read the Help for more information."},
    // Settings: history length, currency conversion
    {32890, "I will keep in Tallybook"},
    {32891, "of detailed archives."},
    {32884, "Currency conversion"},
    // Settings: security and password popup
    {32960, "Security"},
    {33035, "Locking"},
    {33044, "TALLYBOOK behaviour is now different.\nYou still can enter operations (this way you "
            "don't lose time entering an operation).\nOn the other hand you will have to enter the "
            "device password to access your private data (Totals, Edit, ... buttons)."},
    {33034, "Please enter your password"},
    {32819, "Incorrect Password!"},
    // Repetition settings and repeat list
    {33068, "Repeat every"},
    {33069, "Number of repetitions"},
    {32970, "No repetitive operation for this account"},
    // Modify operation
    {32794, "Modify"},
    {32843, "Type"},
    {32846, "Effective on"},
    {33078, "More"},
    {33079, "Day"},
    {32991, "To avoid reconciliation errors, the lock is closed. Do you want to modify the "
            "reconciliation of this operation anyway?"},
    {33027, "You cannot choose the same account for the two operations of a transfer."},
    // Account, mode and type lists
    {32806, "New"},
    {32808, "Set"},
    {32805, "Select an item from the list."},
    {32860, "This element is necessary for the operation of Tallybook."},
    {32861, "This action will erase all the operations associated to this account\nDo you want to "
            "continue?"},
    {32862,
     "This action will erase all the operations associated to this mode\nDo you want to continue?"},
    {32863,
     "This action will erase all the operations associated to this type\nDo you want to continue?"},
    {32864, "New name"},
    {32870, "Type of expense"},
    {32871, "Type of income"},
    {33030, "Expenses budgets"},
    {33031, "Income budgets"},
    // Prompts: due operation, budget gauge, transfer type picker
    {33043, "Operation expired"},
    {32953, "Budget plan"},
    {32951, "Selection of a type for the transfer"},
    {32952, "Operation validated"},
    {33007, "Net"},
    {32954, "Excess"},
    // Operation validation
    {32810, "Please enter a valid amount."},
    {32809, "Select a type for your operation."},
    {32811, "You have exceeded the limit for this account."},
    // The desktop's own: an amount a ledger record cannot keep to the cent.
    {33091, "Tallybook cannot keep this amount to the cent. Please enter a smaller amount."},
    // Account and mode screens
    {32882, "Name"},
    {32880, "Most used mode on this account"},
    {32865, "Initial Balance"},
    {32866, "Initial Balance on"},
    {32881, "Creation date"},
    {32878, "Add"},
    {32868, "Current Account"},
    {32867, "Before using TALLYBOOK, you have to create an account."},
    {32842, "A new account has to start in the last 12 months."},
    {32883, "You have to assign a name for your account."},
    {32838, "This account already exists."},
    {32839, "This mode already exists."},
    // Type and budget screens
    {32873, "Budget"},
    {32876, "You can set a budget that you wish not to overpass."},
    {32874, "Frequency"},
    {32875, "Adjust the monthly payments"},
    {32877, "Variation"},
    {32840, "This type of expense already exists."},
    {32841, "This type of income already exists."},
    // Edit list and selection by symbol
    {32992, "Remained"},
    {33040, "No operation for this(these) account(s)"},
    {32795, "Selection by Symbol"},
    {32796, "Uncheck All"},
    {32797, "Check All"},
    {32798, "Effective"},
    {32799, "To come"},
    {32800, "Repetitive"},
    {32801, "Reconciled"},
    {32802, "Effective, to come"},
    {32803, "Effective, reconciled"},
    {33005, "It is impossible to modify a non effective operation except in the \"Repeat\" box."},
    {33041, "No operation corresponding to this choice. Tallybook cannot activate the automatic "
            "checking."},
    // Totals
    {32996, "All accounts"},
    {32993, "Month income"},
    {32994, "Thus"},
    {32995, "Spent"},
    {32998, "Balance"},
    {33000, "The analysis will ONLY include the reconciled operations."},
    // Recap by type
    {32999, "Analysis in %"},
    {33001, ": period from"},
    {33004, "No operation"},
    {33002, "Total income"},
    {33006, "You have to have at least one operation in order to use this function."},
    {33016, "The end of period date must be different from the starting date to follow up the "
            "evolution by type."},
    {33037, "The analysis period cannot exceed the History (You can modify the history by the "
            "\"Options\" menu)."},
    // Chart and budget view
    {33011, "Pile"},
    {33013, "Percentages"},
    {33012, "Budgets"},
    {33014, "Evolution"},
    {33009, "Create a budget"},
    {33015, "Click on the"},
    // Export
    {32957, "Export"},
    {32962, "In which format do you wish to export?"},
    {32964, "CSV (Excel spreadsheet, lotus 123, ...)"},
    {32965, "QIF (Money, Quicken, ...)"},
    {33028, "OFX (Money...)"},
    {32928, "Date format"},
    {32912, "DD/MM/YYYY"},
    {32913, "MM/DD/YYYY"},
    {32997, "Grand Total"},
    // Import profiles wizard
    {32893, "BRIGHTFOLD MANAGER"},
    {33084, "BANK DOWNLOADS"},
    {32966, "Create"},
    {32895, "TALLYBOOK can import your bank accounts downloaded via your web browser on the "
            "website of any Bank. TALLYBOOK reconciles your operations in three clicks. TALLYBOOK "
            "export and import MONEY and QUICKEN data."},
    {32896,
     "Thanks to BRIGHTFOLD MANAGER, you only have to set once for all imports/exports. This way, "
     "TALLYBOOK knows the type of files to import and its specifications. Let yourself be guided!"},
    {32897, "Select the account to import data."},
    {32898, "Already has an import profile."},
    {32899, "Doesn't have an import profile yet."},
    {32900, "What is the type of the file to import?\nTo know the type of the file of your bank, "
            "look at its extension: \".CSV\", \".QIF\", \".OFX\", ..."},
    {32901, "If your Bank offers another format than CSV or TSV, convert your data into CSV format "
            "using a spreadsheet."},
    {32902, "Select date format:"},
    {32903, "Select the separator used by your bank to separate the columns (or informations)."},
    {32911, "To know which separator to choose, open your banking file with a text editor, and look "
            "what the information is separated by."},
    {32967, "The date format is habitually the one which is used in your country. You can check "
            "this by opening your file with a text editor."},
    {32914, "DD-month"},
    {32915, "YYYYMMDD"},
    {32906, "What do you want to import every time?"},
    {32907, "New operations since last import"},
    {32908, "Complete file"},
    {32909, "Dates: from"},
    {32917, "to"},
    {32910, "Congratulations ! TALLYBOOK can now import your files on this account.\n\nDo you want "
            "to generalize this profile to all your accounts?"},
    {33085, "In order to download files to import from the website of your bank:"},
    {33086, "\n\n- launch your web browser, download your account statement from the website of "
            "your bank and save it in the folder \"files to import\" of your Tallybook documents "
            "folder (~/Documents/Tallybook/files to import). Then click \"Import\" in Tallybook."},
    {33087, "IMPORTANT: If the website of your bank offers no file to download, ask your bank "
            "which formats it offers: Tallybook reads CSV, TSV, QIF and OFX files."},
    {33088, "\n\n- if the statement was downloaded on another computer, copy it into the same "
            "folder, then click \"Import\" in Tallybook."},
    {32927, "Show in your spreadsheet your CSV bank account data edited by your bank. Use these "
            "menu to reproduce the columns order and close your spreadsheet."},
    // The CSV column roles, by role number 0..7: 32918, 32919, 32920, 32922, 32923, 32926,
    // 32925, 32924.
    {32918, "Nothing"},
    {32919, "Date"},
    {32920, "Debit/Credit Amount"},
    {32921, "D/C Amount"},
    {32922, "Debit Amount"},
    {32923, "Credit Amount"},
    {32924, "Various Information"},
    {32925, "Cheque number only"},
    {32926, "Mode only (CreditCard, Cheque, withdrawal)"},
    {32929, "You cannot select twice the same item."},
    // Import run
    {32934, "Import"},
    {32931, "Assign an account for each imported file."},
    {32933, "No profile was saved in Tallybook. Do you wish to create one immediately?"},
    {32932, "No file to import in the %s directory."},
    {32935, "The imported file %s is empty, or its profile in BRIGHTFOLD MANAGER is wrong, please "
            "verify!"},
    {32936, "You must select one account to one file at least."},
    {32937,
     "You have already imported a file named %s whose all operations haven't been reconciled yet."},
    {33038,
     "The file %s doesn't include a new operation in the range specified in BRIGHTFOLD MANAGER."},
    // Reconciliation of imported operations
    {32939, "%d operations to reconcile"},
    // Stands before the row picture; the closing quote and parenthesis follow it.
    {32940, "(Click on the \""},
    {32938, "Add all"},
    {32930, "Your operations will be imported in one step (\"type\" and \"mode\" will be applied "
            "using default parameters). Do you confirm this import?"},
    {32955,
     "Due to an incompatibility of date between the destination account or the duration of the "
     "History, some operations couldn't be imported. You can import them or delete them manually."},
    {32942, "To reconcile this import..."},
    {32943, "Choose an operation"},
    {32944, "Create the operation"},
    {32945, "Erase the operation"},
    {32946, "Or"},
    {32947, "Operation completed"},
    {32950, "Before reconciling"},
    {32949, "Verify"},
    {32948, "Reconcile"},
    // Infrared synchronisation
    {33017,
     "You have not chosen any account to be synchronized. Go to \"Personalize my accounts\"."},
    {33018, "Do you want to"},
    {33019, "Send"},
    {33020, "Receive?"},
    {33022, "Connect"},
    {33024, "Transmission finished."},
    {33025, "No server found."},
    {33023, "Tallybook couldn't set an account for all the operations."},
    // Desktop setup program
    {135, "Tallybook could not be installed. Run the installation again."},
};

// Orders entries by id alone and ignores the text, so entries with the same wording stay distinct:
// 32804 and 32824 both read "OK". The sort that builds the table and the binary search in Find
// both use this function, and they have to agree. If one of them changed its order, the search
// would step into the wrong half and miss ids that are present.
constexpr bool ById(const StringEntry& a, const StringEntry& b) {
    return a.id < b.id;
}
// Equality on the id only, for the duplicate check below. Two entries with one id count as the
// same even when their texts differ, because a lookup by id could return only one of them.
constexpr bool SameId(const StringEntry& a, const StringEntry& b) {
    return a.id == b.id;
}

// Built by a lambda that runs during compilation, so the sorted table is a constant: nothing is
// sorted at startup, and lookups work even from the initializers of other static objects. The list
// above can therefore stay grouped by screen, and a new string may go anywhere in it. In the
// result the setup program's 135, written last, comes first, and 33091 comes last.
constexpr auto kTable = [] {
    // The size is taken from the list itself, so adding or removing an entry needs no count to be
    // updated. The empty braces fill the array with zero ids and null texts, all of which the copy
    // below overwrites.
    std::array<StringEntry, std::size(kEntriesByScreen)> table{};
    std::copy(std::begin(kEntriesByScreen), std::end(kEntriesByScreen), table.begin());
    // std::sort may swap entries that compare equal, so the order of two entries sharing an id
    // would be unspecified. The uniqueness check after the table rules that case out.
    std::sort(table.begin(), table.end(), ById);
    return table;
}();

// Sorting puts equal ids next to each other, so comparing neighbours is enough to find a duplicate
// anywhere in the list; adjacent_find gives end() when there is none. Adding a second entry for
// 32851, for instance, would land beside "day(s)" and stop the build, however far apart the two
// stood in the source. The check covers uniqueness only: it does not notice a missing id, nor a
// gap in the runs of month and weekday names.
static_assert(std::adjacent_find(kTable.begin(), kTable.end(), SameId) == kTable.end(),
              "every string id appears once");

// Upper bounds for the two name lookups at the end. Each equals the length of a run of consecutive
// ids in the list: 32979 to 32990 for the months and 32971 to 32977 for the weekdays.
constexpr int kMonthCount = 12;
constexpr int kWeekdayCount = 7;

// Binary search by id; null when the id is absent. The pointer refers to an element of the
// constant table, so it stays valid for the whole run and the caller frees nothing. LoadString and
// HasString both go through here, so they always agree on which ids exist.
const StringEntry* Find(int id) {
    // The probe entry exists only because the comparison takes two entries; its null text is never
    // read. lower_bound stops at the first entry whose id is not less than the one asked for,
    // which is either the match or the place where it would stand.
    const auto* it = std::lower_bound(kTable.begin(), kTable.end(), StringEntry{id, nullptr}, ById);
    // Both tests are needed, in this order. An id above the last one, such as 33092, gives end(),
    // which must not be dereferenced. An id that falls in a gap gives the next higher entry: 32790
    // stops at 32793, and without the comparison the caller would get that entry's message about
    // former dates.
    if (it == kTable.end() || it->id != id)
        return nullptr;
    return it;
}

} // namespace

// Never returns null, so the result can go straight to code that expects a C string. The text is a
// literal with static lifetime: callers may keep the pointer and must not free it. Placeholders
// come back unfilled, as in 32939, "%d operations to reconcile", and it is up to the caller to
// fill them in with an argument of the matching kind. An unknown id raises no error; it just shows
// as blank text.
const char* LoadString(int id) {
    const StringEntry* entry = Find(id);
    return entry ? entry->text : "";
}

// Answers from the search itself rather than from the text, so it can tell an unknown id from
// LoadString's empty result. It costs a search of its own; calling it before LoadString looks the
// id up twice.
bool HasString(int id) {
    return Find(id) != nullptr;
}

// A view of the table itself, not a copy: it costs nothing to call, stays valid for the whole run
// and gives read-only access. Entries come in id order, so the screen grouping of the source list
// is not visible here.
std::span<const StringEntry> StringEntries() {
    return kTable;
}

// Gets the name by arithmetic on the id, which works only while the twelve month ids stay
// consecutive and in calendar order. Month 1 gives 32979, "January", and month 12 gives 32990,
// "December". Months count from 1, so a zero-based value such as tm_mon needs 1 added first.
const char* MonthName(int month) {
    // The range has to be tested here because the neighbouring ids belong to other strings and
    // would be found. Month 0 would compute 32978 and return "Every"; month 13 would compute 32991
    // and return the question about modifying a reconciliation.
    if (month < 1 || month > kMonthCount)
        return "";
    return LoadString(kFirstMonthNameId + month - 1);
}

// Works like MonthName, on the seven ids from 32971: weekday 1 gives "Monday" and weekday 7 gives
// 32977, "Sunday". A Sunday numbered 0, as in tm_wday, falls outside the range and gives an empty
// text.
const char* WeekdayName(int weekday) {
    // The ids on both sides are taken here too: weekday 0 would reach 32970, the message that an
    // account has no repetitive operation, and weekday 8 would reach 32978, "Every".
    if (weekday < 1 || weekday > kWeekdayCount)
        return "";
    return LoadString(kFirstWeekdayNameId + weekday - 1);
}

} // namespace tb
