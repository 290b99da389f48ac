// The shared look and behaviour of screens.
#include "frame/ScreenFrame.h"

#include <algorithm>

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"
#include "resources/HelpFile.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace tb {

namespace {

// How far above or below a field a keyboard picture may sit and still serve it, in pixels.
constexpr int kKeyboardReach = 8;

// Gives screens their shared look and input. The constructor registers a skin (bitmap, caption,
// weight) per button id, and OnDrawItem looks it up whenever a button is drawn. A tap on a
// keyboard picture goes through KeyboardFieldOf to find its edit field, which gets the focus
// before the input panel is toggled. The free functions for skin drawing, help, the input panel
// and menus need no screen object.
bool IsKeyboardBitmap(int bitmapId) {
    return bitmapId == kBitmapKeypad || bitmapId == kBitmapMainKeypad ||
           bitmapId == kBitmapKeyboard;
}

MenuEntry EntryFrom(const MenuItem& item) {
    MenuEntry entry;
    entry.command = item.commandId;
    // A std::string cannot be built from a null pointer, so an item without a caption gets an
    // empty text.
    entry.text = item.caption ? item.caption : "";
    for (const MenuItem& child : item.children)
        entry.children.push_back(EntryFrom(child));
    return entry;
}

} // namespace

void DrawSkinButton(DrawItem& item, int bitmapId, int textId, int dx, int dy, int weight) {
    DrawSkinButton(item, bitmapId, std::string(LoadString(textId)), dx, dy, weight);
}

void DrawSkinButton(DrawItem& item, int bitmapId, const std::string& text, int dx, int dy,
                    int weight) {
    item.surface.Bitmap(bitmapId, {item.rect.left, item.rect.top}, item.rect);
    // The caption is centred, so moving only the left edge by 2 * dx moves its centre by dx: for
    // an item from 0 to 100 and dx 5, the rectangle runs from 10 to 100 and its centre from 50 to
    // 55.
    Rect caption{item.rect.left + 2 * dx, item.rect.top + 2 * dy, item.rect.right,
                 item.rect.bottom};
    TextStyle style;
    style.font = item.font;
    style.font.weight = weight;
    style.color = item.textColor;
    style.align = TextAlign::Center;
    item.surface.Save();
    // Keeps a long caption inside the button. Restore lifts the clip again, or later drawing on
    // the same surface would be cut to this rectangle.
    item.surface.ClipTo(item.rect);
    item.surface.Text(caption, text, style);
    item.surface.Restore();
}

void ShowHelp(Platform& platform, std::string_view topic) {
    platform.process.Start(kHelpViewer, HelpTopicUrl(platform.folders.program, topic));
}

void ToggleInputPanel(InputPanel& panel) {
    std::optional<bool> shown = panel.IsShown();
    // Without a known state there is nothing to reverse, so the panel is left alone.
    if (!shown)
        return;
    panel.SetShown(!*shown);
}

bool IsInputPanelShown(InputPanel& panel) {
    return panel.IsShown().value_or(false);
}

Rgb AmountColor(bool negativeOrExpense) {
    return negativeOrExpense ? kRed : kBlack;
}

MenuBar MenuBarFrom(const std::vector<MenuItem>& menus) {
    MenuBar bar;
    for (const MenuItem& menu : menus)
        bar.push_back(EntryFrom(menu));
    return bar;
}

ScreenFrame::ScreenFrame(DialogBackend& backend, Platform& platform, const DialogTemplate& layout)
    : Dialog(backend, layout, &LoadString), platform_(platform) {
    // A bitmap named by the template wins over the standard one. The loop below runs later, so an
    // owner-drawn OK or Cancel with its own text replaces the skin set here.
    if (const Control* ok = FindControl(kControlOk))
        SetSkin(kControlOk, ok->bitmap ? ok->bitmap : kBitmapOkButton, kOkCaption);
    if (const Control* cancel = FindControl(kControlCancel))
        SetSkin(kControlCancel, cancel->bitmap ? cancel->bitmap : kBitmapCancelButton,
                kCancelCaption);
    // Owner-drawn buttons show the caption their template names, over their bitmap.
    for (const ControlTemplate& entry : layout.controls) {
        if (entry.kind == ControlKind::OwnerDraw && entry.textId != 0)
            SetSkin(entry.id, entry.bitmap, entry.textId);
    }
}

void ScreenFrame::SetSkin(int id, int bitmapId, int textId, int weight) {
    SetSkin(id, bitmapId, std::string(LoadString(textId)), weight);
}

void ScreenFrame::SetSkin(int id, int bitmapId, std::string text, int weight) {
    // Replaces an earlier skin of the same id. It does not redraw, so a button already on screen
    // shows the change at its next drawing.
    skins_[id] = Skin{bitmapId, std::move(text), weight};
}

void ScreenFrame::BindKeyboard(int pictureId, int fieldId) {
    keyboardFields_[pictureId] = fieldId;
}

void ScreenFrame::OnCommand(int id) {
    // Other ids are ignored. A screen that overrides this must still pass OK and Cancel on or
    // handle them itself.
    if (id == kControlOk)
        OnOK();
    else if (id == kControlCancel)
        OnCancel();
}

void ScreenFrame::OnTap(int id) {
    int field = KeyboardFieldOf(id);
    if (field == kNoFocus)
        return;
    // The focus moves first so that the panel types into this field. A second tap hides the panel
    // and leaves the focus there.
    SetFocus(field);
    ToggleInputPanel(platform_.inputPanel);
}

int ScreenFrame::KeyboardFieldOf(int pictureId) const {
    // A binding is taken before the bitmap is looked at, so any control can be bound, whatever its
    // picture.
    if (auto bound = keyboardFields_.find(pictureId); bound != keyboardFields_.end())
        return bound->second;
    const Control* picture = FindControl(pictureId);
    if (!picture || !IsKeyboardBitmap(picture->bitmap))
        return kNoFocus;
    // An unbound keyboard picture serves the nearest visible edit field on its rows.
    int nearest = kNoFocus;
    int nearestDistance = 0;
    int middle = (picture->rect.top + picture->rect.bottom) / 2;
    for (const Control& control : controls()) {
        if (control.kind != ControlKind::Edit || !control.visible)
            continue;
        // Only the picture's middle counts. With rows 40 to 60 the middle is 50: a field from 20
        // to 45 reaches down to 53 and qualifies, one from 20 to 40 ends at 48 and does not.
        if (middle < control.rect.top - kKeyboardReach ||
            middle > control.rect.bottom + kKeyboardReach)
            continue;
        // The horizontal gap, on whichever side the field lies: a field from 10 to 80 and a
        // picture from 90 to 110 give 0 + 10. Overlapping ones give 0.
        int distance = std::max(control.rect.left - picture->rect.right, 0) +
                       std::max(picture->rect.left - control.rect.right, 0);
        // The first candidate is taken whatever its distance; on a tie the earlier control stays.
        if (nearest == kNoFocus || distance < nearestDistance) {
            nearest = control.id;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void ScreenFrame::OnDrawItem(DrawItem& item) {
    // The title bar needs no skin entry: it takes the current caption each time it is drawn.
    if (item.id == kControlTitleBar) {
        DrawSkinButton(item, kBitmapTitleBar, caption(), 0, kTitleCaptionDy, kWeightBold);
        return;
    }
    auto skin = skins_.find(item.id);
    // An id without a skin draws nothing here, such as an owner-drawn control whose template has
    // no text and whose screen set no skin.
    if (skin == skins_.end())
        return;
    DrawSkinButton(item, skin->second.bitmap, skin->second.text, 0, 0, skin->second.weight);
}

void ScreenFrame::OnHelp() {
    ShowHelp(platform_, HelpTopicOfDialog(id()));
}

} // namespace tb
