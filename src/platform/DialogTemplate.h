// Dialog templates as the resources describe them: controls by id, kind and place in dialog units,
// the menu bar layout, and the mapping of dialog units to the 240-pixel screen.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/Surface.h"

namespace tb {

enum class ControlKind {
    Static,    // a text
    Picture,   // a bitmap; reports taps
    Edit,      // a one-line edit field
    Button,    // a push button with its own text
    OwnerDraw, // a button or panel the dialog paints
    CheckBox,
    Radio,
    DropDown, // drop-down list
    ListBox,
    DatePicker,
    ScrollBar, // vertical
};

const char* ControlKindName(ControlKind kind);

// Style bits of a control template.
inline constexpr unsigned kStyleCenter = 0x1;   // text centred
inline constexpr unsigned kStyleRight = 0x2;    // text right-aligned
inline constexpr unsigned kStylePassword = 0x4; // edit shows bullets
inline constexpr unsigned kStyleReadOnly = 0x8; // edit cannot be typed into
inline constexpr unsigned kStyleHidden = 0x10;  // not visible at first
inline constexpr unsigned kStyleGroup = 0x20;   // a radio button starting a new group
inline constexpr unsigned kStyleBold = 0x40;    // text in bold
// The keyboard's Tab reaches edits, lists, dates, boxes and buttons (owner-drawn ones too), not
// texts, pictures or scroll bars; these two bits override that for one control.
inline constexpr unsigned kStyleTabStop = 0x80;    // a picture or text that acts when tapped
inline constexpr unsigned kStyleNoTabStop = 0x100; // an owner-drawn title bar or panel

// A place in dialog units as resource scripts give it: x, y, width, height.
struct UnitRect {
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
};

struct ControlTemplate {
    int id = 0;
    ControlKind kind = ControlKind::Static;
    UnitRect rect;
    const char* text = ""; // a text of its own; see textId
    int bitmap = 0;        // pictures and owner-drawn controls
    unsigned style = 0;
    // The string id of the text (labels, check boxes, radio buttons, drop-down placeholders), or
    // of the caption its screen paints on an owner-drawn control; 0: `text` as written.
    int textId = 0;
};

struct DialogTemplate {
    int id = 0;
    UnitRect rect;            // a full screen is 0, 0, 160, 156
    const char* caption = ""; // a caption of its own; see captionId
    std::span<const ControlTemplate> controls;
    int captionId = 0; // the string id of the caption; 0: `caption` as written
};

// The text of a string id. The dialog model knows no string table: whoever builds a dialog from
// a template hands it the table's lookup.
using StringLoader = const char* (*)(int id);

// A menu bar as the dialog shows it: top-level menus with a title and items; an item with
// command 0 and no text is a separator.
struct MenuEntry {
    int command = 0;
    std::string text;
    std::vector<MenuEntry> children;
    bool enabled = true; // a disabled item is shown greyed and reports nothing
};

using MenuBar = std::vector<MenuEntry>;

// The 8-point system font on the 240-pixel screen: 160 units span 240 pixels across, and a unit
// is 13/8 of a pixel down.
inline constexpr int kScreenWidthPixels = 240;
int UnitsToPixelsX(int units);
int UnitsToPixelsY(int units);
Rect UnitsToPixels(const UnitRect& rect);

} // namespace tb
