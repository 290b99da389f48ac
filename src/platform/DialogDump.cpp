// JSON form of a dialog's state.
#include "platform/DialogDump.h"

#include "platform/DialogDriver.h"
#include "platform/RecordingSurface.h"

namespace tb {

// Each channel becomes two lowercase hex digits, high half first, so r=255, g=128, b=0 gives
// "#ff8000".
std::string FormatColor(Rgb color) {
    static const char kHex[] = "0123456789abcdef";
    std::string text = "#";
    for (std::uint8_t part : {color.r, color.g, color.b}) {
        text += kHex[part >> 4];
        text += kHex[part & 0xF];
    }
    return text;
}

LogEvent DumpControl(Dialog& dialog, const Control& control) {
    // An empty secret field is not masked, so the dump still tells an empty one from a filled one;
    // for a filled one the text is replaced here and the caret left out below, and both are needed
    // to keep its length out of the log.
    const bool hidden = control.IsSecret() && !control.text.empty();
    LogEvent entry = {{"id", control.id},
                      {"kind", ControlKindName(control.kind)},
                      {"text", hidden ? std::string(kHiddenText) : control.ShownText()},
                      {"visible", control.visible},
                      {"enabled", control.enabled}};
    switch (control.kind) {
    case ControlKind::DropDown:
    case ControlKind::ListBox:
        entry["items"] = control.items.Ordered();
        entry["selection"] = control.selection;
        if (control.kind == ControlKind::ListBox)
            entry["top"] = control.topIndex;
        else
            entry["placeholder"] = control.text;
        break;
    case ControlKind::CheckBox:
    case ControlKind::Radio:
        entry["checked"] = control.checked;
        break;
    case ControlKind::DatePicker: {
        char buffer[24];
        entry["date"] = FormatIsoDate(control.date, buffer);
        break;
    }
    case ControlKind::ScrollBar:
        entry["scroll"] = {{"min", control.scroll.minimum},
                           {"max", control.scroll.maximum},
                           {"page", control.scroll.page},
                           {"position", control.scroll.position}};
        break;
    case ControlKind::Edit:
        entry["limit"] = control.textLimit;
        // The caret of a secret field would tell its length.
        if (!control.IsSecret())
            entry["caret"] = control.caret;
        break;
    case ControlKind::Picture:
        entry["bitmap"] = control.bitmap;
        break;
    // The drawing is not kept in the control: dumping runs the dialog's paint handler against a
    // fresh recording surface. This is why the dialog is passed non-const, and the control is
    // named by its id.
    case ControlKind::OwnerDraw: {
        RecordingSurface surface;
        DialogDriver(dialog).DrawControl(control.id, surface);
        entry["drawing"] = surface.operations();
        break;
    }
    default:
        break;
    }
    // Texts and edits share this key, so it is added after the switch, where texts have no case of
    // their own; it comes last in their entry because the JSON type keeps insertion order.
    if (control.kind == ControlKind::Static || control.kind == ControlKind::Edit)
        entry["color"] = FormatColor(control.textColor);
    return entry;
}

LogEvent DumpDialog(Dialog& dialog) {
    // Built explicitly as an array so that a dialog without controls dumps [] and not null; the
    // timers below likewise.
    LogEvent controls = LogEvent::array();
    for (const Control& control : dialog.controls())
        controls.push_back(DumpControl(dialog, control));
    LogEvent timers = LogEvent::array();
    for (const auto& [timerId, milliseconds] : dialog.timers())
        timers.push_back({{"id", timerId}, {"ms", milliseconds}});
    LogEvent dump{{"dialog", dialog.id()},
                  {"caption", dialog.caption()},
                  {"focus", dialog.focus()},
                  {"timers", std::move(timers)},
                  {"controls", std::move(controls)}};
    // What a screen paints on its own background (a chart), when it paints anything there.
    RecordingSurface background;
    // Painting runs the screen's own background code once more for the dump. The key is left out
    // when nothing was recorded, and otherwise follows "controls" at the end.
    DialogDriver(dialog).PaintBackground(background);
    if (!background.operations().empty())
        dump["background"] = background.operations();
    return dump;
}

} // namespace tb
