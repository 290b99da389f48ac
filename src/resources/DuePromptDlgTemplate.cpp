// The due prompt: 240 x 111 pixels at y 58, three lines of text, OK and Delete.
#include "resources/DuePromptDlgTemplate.h"

#include "resources/Bitmaps.h"
#include "resources/DialogTemplates.h"
#include "strings/StringIds.h"

namespace tb {

namespace {

using K = ControlKind;
using namespace DuePromptDlg;

constexpr ControlTemplate kDuePromptControls[] = {
    {kControlTitleBar, K::OwnerDraw, {0, 0, 160, 14}, "", kBitmapTitleBar, kStyleNoTabStop},
    {kDueText, K::Static, {4, 17, 152, 30}},
    {kControlOk, K::OwnerDraw, {6, 50, 46, 15}, "", kBitmapOkButton, 0, kValidateCaption},
    {kControlCancel, K::OwnerDraw, {90, 50, 67, 15}, "", kBitmapDeleteButton, 0, kDeleteCaption},
};

constexpr DialogTemplate kDuePromptTemplate{
    kDialog, {0, 36, 160, 68}, "", kDuePromptControls, kTitleText};

} // namespace

const DialogTemplate& DuePromptDlgTemplate() {
    return kDuePromptTemplate;
}

} // namespace tb
