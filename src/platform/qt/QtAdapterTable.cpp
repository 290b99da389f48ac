// Control kinds to adapters: one row per kind.
#include "platform/qt/QtAdapterTable.h"

#include <algorithm>

#include "platform/DialogDriver.h"
#include "platform/qt/QtButtonAdapter.h"
#include "platform/qt/QtCheckAdapter.h"
#include "platform/qt/QtDateAdapter.h"
#include "platform/qt/QtDropDownAdapter.h"
#include "platform/qt/QtEditAdapter.h"
#include "platform/qt/QtListBoxAdapter.h"
#include "platform/qt/QtOwnerDrawAdapter.h"
#include "platform/qt/QtScrollBarAdapter.h"
#include "platform/qt/QtStaticAdapter.h"

namespace tb {

namespace {

// Keeps one adapter object for each row of a lookup table and finds it by control kind with a
// linear search. The objects and the table live as long as the program, so callers share the
// returned pointer and never delete it. Some kinds share a class and differ only in a constructor
// argument: the driver action for owner-drawn buttons and pictures, the look for check boxes and
// radio buttons.
const QtStaticAdapter kStatic;
const QtEditAdapter kEdit;
const QtButtonAdapter kButton;
// Owner-drawn buttons are clicked; pictures report taps.
const QtOwnerDrawAdapter kOwnerDraw(&DialogDriver::Click);
const QtOwnerDrawAdapter kPicture(&DialogDriver::Tap);
const QtCheckAdapter kCheckBox(QtCheckAdapter::Look::CheckBox);
const QtCheckAdapter kRadio(QtCheckAdapter::Look::Radio);
const QtDropDownAdapter kDropDown;
const QtListBoxAdapter kListBox;
const QtDateAdapter kDate;
const QtScrollBarAdapter kScrollBar;

struct AdapterRow {
    ControlKind kind;
    const QtControlAdapter* adapter;
};

// The rows hold addresses of the objects above, so a new kind needs both an object and a row.
// Their order is free as long as no kind appears twice, since the first match wins.
const AdapterRow kAdapters[] = {
    {ControlKind::Static, &kStatic},       {ControlKind::Picture, &kPicture},
    {ControlKind::Edit, &kEdit},           {ControlKind::Button, &kButton},
    {ControlKind::OwnerDraw, &kOwnerDraw}, {ControlKind::CheckBox, &kCheckBox},
    {ControlKind::Radio, &kRadio},         {ControlKind::DropDown, &kDropDown},
    {ControlKind::ListBox, &kListBox},     {ControlKind::DatePicker, &kDate},
    {ControlKind::ScrollBar, &kScrollBar},
};

} // namespace

const QtControlAdapter* AdapterFor(ControlKind kind) {
    const AdapterRow* row = std::find_if(std::begin(kAdapters), std::end(kAdapters),
                                         [kind](const AdapterRow& r) { return r.kind == kind; });
    return row == std::end(kAdapters) ? nullptr : row->adapter;
}

} // namespace tb
