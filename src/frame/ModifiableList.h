// A drop-down list of a table's names that ends with the "-Modify-" entry: choosing that entry
// opens the table's editor behind the lock, then the list is filled again and shows the record the
// editor returned.
#pragma once

#include <cstdint>
#include <functional>

#include "frame/TableNames.h"
#include "ledger/CTallyApp.h"
#include "platform/Dialog.h"

namespace tb {

class ModifiableList {
  public:
    // Runs the table's editor (a list screen); the key selected there, 0 for none.
    using Editor = std::function<std::uint32_t()>;

    // List `listId` of `dialog`. After an edit the list shows the editor's key, or the entry at
    // `whenKeyMissing` (kNoSelection: none) when that key is not in the table.
    ModifiableList(Dialog& dialog, CTallyApp& app, int listId, int whenKeyMissing = 0);

    // Fills the list with the names of `table` and "-Modify-" last; nothing is selected.
    void Fill(TableId table);
    // Fills the list again and selects the record with this key (see whenKeyMissing).
    void Refill(std::uint32_t key);
    // True when the selection is the "-Modify-" entry.
    bool IsModifyChosen() const;
    // Opens the lock (asking the password when needed), runs the editor and refills with the key
    // it returned. False, with the list left as it was, when the lock stays shut (or there is no
    // editor).
    bool Edit(const Editor& editor);
    // The "-Modify-" entry was chosen: Edit, and when the lock stays shut the list goes back to
    // its first entry. True when the editor ran.
    bool Modify(const Editor& editor);

    // The key of the row at a list position; 0 for "-Modify-" or no selection.
    std::uint32_t KeyAt(int position) const;
    std::uint32_t SelectedKey() const { return KeyAt(dialog_.Selection(listId_)); }
    TableId table() const { return table_; }
    // The rows as last filled (without "-Modify-").
    const TableRows& rows() const { return rows_; }

  private:
    Dialog& dialog_;
    CTallyApp& app_;
    int listId_;
    int whenKeyMissing_;
    TableId table_ = kAccountTable;
    TableRows rows_;
};

} // namespace tb
