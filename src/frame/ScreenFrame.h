// The screen frame every screen shares: skinned owner-drawn buttons and title bar, OK and
// Cancel, keyboard pictures, help, the on-screen keyboard toggle and amount colours.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Dialog.h"
#include "platform/Platform.h"
#include "resources/Menu142.h"

namespace tb {

inline constexpr const char* kHelpViewer = "xdg-open";
inline constexpr int kTitleCaptionDy = -2;

// Paints an owner-drawn button or panel: the bitmap unscaled at the top-left corner (cut to the
// item), then the caption on one line, centred in the item moved by 2*dx, 2*dy at its top-left,
// in the item's font with `weight` and its text colour, on a transparent background.
void DrawSkinButton(DrawItem& item, int bitmapId, int textId, int dx, int dy, int weight);
void DrawSkinButton(DrawItem& item, int bitmapId, const std::string& text, int dx, int dy,
                    int weight);

// Starts the help viewer on the installed manual at the section `topic`; a viewer that fails to
// start is ignored.
void ShowHelp(Platform& platform, std::string_view topic);

// Shows the on-screen keyboard when hidden, hides it when shown; nothing when the state cannot
// be read.
void ToggleInputPanel(InputPanel& panel);
// A state that cannot be read counts as hidden.
bool IsInputPanelShown(InputPanel& panel);

// Red for a negative amount or an expense, black otherwise.
Rgb AmountColor(bool negativeOrExpense);

// The menu bar a dialog shows for a menu resource (menu 142's tree).
MenuBar MenuBarFrom(const std::vector<MenuItem>& menus);

// The base of every screen: loads the template's texts from the string table, draws the title
// bar and the owner-drawn buttons with the captions their template names (OK and Cancel have
// theirs by default), maps kControlOk and kControlCancel to OnOK and OnCancel, raises the
// keyboard from keyboard pictures and answers help with the manual's section for the screen.
class ScreenFrame : public Dialog {
  public:
    ScreenFrame(DialogBackend& backend, Platform& platform, const DialogTemplate& layout);

  protected:
    Platform& platform() { return platform_; }

    // Owner-drawn control `id` is painted with this bitmap and caption (string id or text).
    void SetSkin(int id, int bitmapId, int textId, int weight = kWeightBold);
    void SetSkin(int id, int bitmapId, std::string text, int weight = kWeightBold);
    // A tap on the picture puts the focus in the field and toggles the keyboard. Keyboard and
    // keypad pictures left unbound serve the nearest edit field on their rows.
    void BindKeyboard(int pictureId, int fieldId);
    // The field a keyboard picture serves; kNoFocus when it serves none.
    int KeyboardFieldOf(int pictureId) const;

    void OnCommand(int id) override;
    void OnTap(int id) override;
    void OnDrawItem(DrawItem& item) override;
    void OnHelp() override;

  private:
    struct Skin {
        int bitmap = 0;
        std::string text;
        int weight = kWeightBold;
    };

    Platform& platform_;
    std::map<int, Skin> skins_;
    std::map<int, int> keyboardFields_;
};

} // namespace tb
