// The "-Modify-" list: fill, the entry that opens the editor behind the lock, refill.
#include "frame/ModifiableList.h"

#include "frame/EnsureUnlocked.h"
#include "frame/TableNames.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

// Ties a drop-down list to a table's names plus a last "-Modify-" entry. Fill remembers the table
// and its rows, so it comes before Refill and the edit calls, which reuse them. Modify calls Edit,
// which passes the lock, runs the editor and refills. "-Modify-" is recognised by its last
// position alone, so nothing may be added after it.
ModifiableList::ModifiableList(Dialog& dialog, CTallyApp& app, int listId, int whenKeyMissing)
    : dialog_(dialog), app_(app), listId_(listId), whenKeyMissing_(whenKeyMissing) {}

void ModifiableList::Fill(TableId table) {
    table_ = table;
    dialog_.ClearItems(listId_);
    rows_ = RecordRows(app_, table_);
    for (const std::string& name : rows_.names)
        dialog_.AddItem(listId_, name);
    dialog_.AddItem(listId_, LoadString(kModifyText));
}

void ModifiableList::Refill(std::uint32_t key) {
    Fill(table_);
    const int position = rows_.PositionOf(key);
    dialog_.Select(listId_, position >= 0 ? position : whenKeyMissing_);
}

bool ModifiableList::IsModifyChosen() const {
    return dialog_.Selection(listId_) == dialog_.ItemCount(listId_) - 1;
}

bool ModifiableList::Edit(const Editor& editor) {
    // The editor is tested first, so no password is asked when there is nothing to open.
    if (!editor || !EnsureUnlocked(app_, dialog_.backend()))
        return false;
    // The editor finishes before Refill starts, so the rows read include its changes.
    Refill(editor());
    return true;
}

bool ModifiableList::Modify(const Editor& editor) {
    if (Edit(editor))
        return true;
    // Moves the selection off "-Modify-", which would otherwise stay shown as if it were a record.
    dialog_.Select(listId_, 0);
    return false;
}

std::uint32_t ModifiableList::KeyAt(int position) const {
    return rows_.KeyAt(position);
}

} // namespace tb
