// The due prompt: 240 x 111 pixels at y 58, three lines of text, OK and Delete.
#include "resources/DuePromptDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"

namespace tb {

namespace {

using K = ControlKind;

constexpr ControlTemplate kDuePromptControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar},
    {1432, K::Static, {4, 17, 152, 30}},
    {kControlOk, K::OwnerDraw, {6, 50, 46, 15}, "", kBitmapOkButton},
    {kControlCancel, K::OwnerDraw, {90, 50, 67, 15}, "", kBitmapDeleteButton},
};

constexpr DialogTemplate kDuePromptTemplate{
    kDialogDuePrompt, {0, 36, 160, 68}, "Operation expired", kDuePromptControls};

} // namespace

const DialogTemplate& DuePromptDlgTemplate() {
    return kDuePromptTemplate;
}

} // namespace tb
