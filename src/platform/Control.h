// The state of one control of a dialog: the model every backend shows and every action changes.
#pragma once

#include <string>
#include <vector>

#include "platform/Calendar.h"
#include "platform/DialogTemplate.h"
#include "platform/ListItems.h"
#include "platform/ScrollRule.h"
#include "platform/Surface.h"

namespace tb {

inline constexpr int kNoSelection = -1;
// What logs and dumps show instead of the text of a secret field that holds one.
inline constexpr const char* kHiddenText = "(hidden)";

struct Control {
    int id = 0;
    ControlKind kind = ControlKind::Static;
    UnitRect units; // place in dialog units, as in the template
    Rect rect;      // the same in pixels of the dialog
    unsigned style = 0;
    std::string text; // UTF-8; the placeholder of a drop-down list with no selection
    bool visible = true;
    bool enabled = true;
    ListItems items; // drop-down lists and list boxes
    int selection = kNoSelection;
    int topIndex = 0; // list boxes: the first line shown
    bool checked = false;
    LedgerDate date = 0;
    ScrollState scroll;
    Rgb textColor = kBlack;
    int textLimit = 0; // edit fields: most characters, 0 = no limit
    int caret = 0;     // edit fields: caret position in characters
    int bitmap = 0;

    explicit Control(const ControlTemplate& entry);

    bool IsList() const { return kind == ControlKind::DropDown || kind == ControlKind::ListBox; }
    bool IsCheckable() const { return kind == ControlKind::CheckBox || kind == ControlKind::Radio; }
    // A field whose text is secret (a password): logs and dumps never show it.
    bool IsSecret() const { return kind == ControlKind::Edit && (style & kStylePassword) != 0; }
    // Drop-down lists show their text (the placeholder) only while nothing is selected.
    std::string ShownText() const;
};

// Length of UTF-8 text in characters, and its first n characters.
int CharacterCount(const std::string& text);
std::string FirstCharacters(const std::string& text, int count);

} // namespace tb
