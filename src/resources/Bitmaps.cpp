// Vector artwork of the bitmaps: soft blue-grey gradients, rounded button faces, simple glyphs.
#include "resources/Bitmaps.h"

#include <algorithm>
#include <array>

#include "resources/ReviewBitmaps.h"

namespace tb {

namespace {

// The palette of the whole frame.
constexpr Rgb kBarTop{236, 242, 250};
constexpr Rgb kBarBottom{200, 214, 234};
constexpr Rgb kBarLine{74, 108, 156};
constexpr Rgb kFaceTop{250, 252, 255};
constexpr Rgb kFaceBottom{214, 226, 242};
constexpr Rgb kFaceBorder{110, 138, 178};
constexpr Rgb kAccentTop{222, 236, 255};
constexpr Rgb kAccentBottom{160, 194, 236};
constexpr Rgb kAccentBorder{58, 96, 150};
constexpr Rgb kPanel{244, 247, 252};
constexpr Rgb kReconciledBlue{0, 0, 255};
constexpr Rgb kPanelLine{206, 216, 230};
constexpr Rgb kGlyph{52, 82, 128};
constexpr Rgb kKey{250, 252, 255};

// Blends each channel linearly in whole numbers: step 0 gives from and step equal to steps gives
// to. The difference b - a is computed as int, so a channel may also fall: red from 236 to 200 at
// step 10 of 20 is 236 - 18 = 218. The max keeps a one-row gradient, which passes 0 steps, from
// dividing by zero.
Rgb Mix(Rgb from, Rgb to, int step, int steps) {
    auto part = [&](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(a + (b - a) * step / std::max(steps, 1));
    };
    return {part(from.r, to.r), part(from.g, to.g), part(from.b, to.b)};
}

// A vertical gradient, one row at a time.
void Gradient(Surface& surface, const Rect& rect, Rgb top, Rgb bottom) {
    // Mix gets rows - 1 as its step count so that the last row reaches the bottom colour exactly.
    // A single row takes the top colour, and an empty rect draws nothing.
    int rows = rect.height();
    for (int row = 0; row < rows; ++row)
        surface.FillRect({rect.left, rect.top + row, rect.right, rect.top + row + 1},
                         Mix(top, bottom, row, rows - 1));
}

// A rounded button face: border, solid caps in the rounded rows, and a gradient between them
// (the caps keep the corners round without clipping to the rounded shape).
void Face(Surface& surface, int width, int height, Rgb top, Rgb bottom, Rgb border) {
    constexpr int kRadius = 5;
    // The border colour fills the whole shape first. The later fills are inset by one pixel, and
    // what they leave uncovered is the outline.
    surface.FillRoundRect({0, 0, width, height}, kRadius, border);
    // Each cap is twice the radius high, so it also has rounded corners on its inner side. The
    // gradient rows below paint over those, which is why the caps must come first.
    surface.FillRoundRect({1, 1, width - 1, 2 * kRadius}, kRadius - 1, top);
    surface.FillRoundRect({1, height - 2 * kRadius, width - 1, height - 1}, kRadius - 1, bottom);
    // The blend counts from row 1, the first row inside the border, so height - 3 steps span the
    // interior. At height 22 the first drawn row, y = 5, is step 4 of 19, and the plain face's red
    // goes from 250 to 243 there. A height of 10 or less gets no gradient rows.
    for (int y = kRadius; y < height - kRadius; ++y)
        surface.FillRect({1, y, width - 1, y + 1}, Mix(top, bottom, y - 1, height - 3));
    // A one-pixel highlight under the top border, kept clear of the rounded corners. It must
    // follow the top cap, which would cover it.
    surface.FillRect({kRadius, 1, width - kRadius, 2}, kWhite);
}

void PlainButton(Surface& surface, int width, int height) {
    Face(surface, width, height, kFaceTop, kFaceBottom, kFaceBorder);
}

// Shares its geometry with PlainButton, so an on picture and its off picture of the same size
// differ in colours but not in outline.
void AccentButton(Surface& surface, int width, int height) {
    Face(surface, width, height, kAccentTop, kAccentBottom, kAccentBorder);
}

void TitleBar(Surface& surface, int width, int height) {
    // The gradient stops two rows short, so its last colour lies directly above the rule drawn in
    // those rows.
    Gradient(surface, {0, 0, width, height - 2}, kBarTop, kBarBottom);
    surface.FillRect({0, height - 2, width, height}, kBarLine);
    // A small ledger mark at the left edge.
    surface.FillRoundRect({5, 5, 15, 17}, 2, kBarLine);
    surface.FillRect({7, 8, 13, 9}, kWhite);
    surface.FillRect({7, 11, 13, 12}, kWhite);
    surface.FillRect({7, 14, 11, 15}, kWhite);
}

// The line takes row 0 and the gradient starts at row 1, so neither overpaints the other.
void BottomBar(Surface& surface, int width, int height) {
    surface.FillRect({0, 0, width, 1}, kBarLine);
    Gradient(surface, {0, 1, width, height}, kBarTop, kBarBottom);
}

void Panel(Surface& surface, int width, int height) {
    // The fill covers the full area, so the two edge lines have to be drawn after it.
    surface.FillRect({0, 0, width, height}, kPanel);
    surface.FillRect({0, 0, width, 1}, kPanelLine);
    surface.FillRect({0, height - 1, width, height}, kPanelLine);
}

// A keyboard glyph: a rounded body with three rows of keys and a space bar.
void Keyboard(Surface& surface, int width, int height) {
    Face(surface, width, height, kFaceTop, kFaceBottom, kFaceBorder);
    // The body is 14 pixels high and centred. On the 27 x 27 picture it spans x 4 to 23 and y 6 to
    // 20, right and bottom edges excluded.
    Rect body{4, height / 2 - 7, width - 4, height / 2 + 7};
    surface.FillRoundRect(body, 2, kGlyph);
    for (int row = 0; row < 3; ++row) {
        // Keys are two pixels wide with a one-pixel gap, and the condition keeps the last one off
        // the body's right edge. With body.right = 23 the keys start at 6, 9, 12, 15 and 18; one
        // at 21 would end at 23, past the limit of 22.
        for (int x = body.left + 2; x + 2 <= body.right - 1; x += 3)
            surface.FillRect({x, body.top + 2 + row * 3, x + 2, body.top + 4 + row * 3}, kKey);
    }
    surface.FillRect({body.left + 5, body.bottom - 3, body.right - 5, body.bottom - 1}, kKey);
}

// A keypad glyph: a 3 x 4 grid of keys.
void Keypad(Surface& surface, int width, int height) {
    Face(surface, width, height, kFaceTop, kFaceBottom, kFaceBorder);
    // The keys take what remains after the margins and the two-pixel gaps, rounded down. At 27 x
    // 29 a key is 17 / 3 = 5 wide and 18 / 4 = 4 high.
    int keyWidth = (width - 10) / 3;
    int keyHeight = (height - 11) / 4;
    // Centres the grid with its real size, so pixels lost in the divisions above go to the
    // margins. At 27 x 29 the grid is 19 x 22 and starts at (4, 3).
    int left = (width - (keyWidth * 3 + 4)) / 2;
    int top = (height - (keyHeight * 4 + 6)) / 2;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            int x = left + column * (keyWidth + 2);
            int y = top + row * (keyHeight + 2);
            surface.FillRoundRect({x, y, x + keyWidth, y + keyHeight}, 1, kGlyph);
        }
    }
}

// Draws no face, so the pixels around the arrow keep what the surface already holds. The head
// reaches 8 pixels above and below the middle whatever the height, which fits the 19 rows of its
// table entry.
void Arrow(Surface& surface, int width, int height) {
    int middle = height / 2;
    const std::array<Point, 7> shape = {
        Point{1, middle - 3}, Point{8, middle - 3}, Point{8, middle - 8}, Point{width - 1, middle},
        Point{8, middle + 8}, Point{8, middle + 3}, Point{1, middle + 3}};
    surface.FillPolygon(shape, kGlyph);
}

// A sign of the initial balance: the live sign on an accent face (a red minus), the other one
// grey on a plain face.
void Sign(Surface& surface, int width, int height, bool plus, bool live) {
    if (live)
        AccentButton(surface, width, height);
    else
        PlainButton(surface, width, height);
    // An idle sign is grey whether plus or minus; the red is kept for the live minus.
    const Rgb ink = !live ? kFaceBorder : plus ? kGlyph : kRed;
    const int cx = width / 2;
    const int cy = height / 2;
    // Both strokes are three pixels thick. On a 27 x 24 face the bar covers x 7 to 19 and y 11 to
    // 14, and the upright of a plus crosses it at x 12 to 15.
    surface.FillRect({cx - 6, cy - 1, cx + 6, cy + 2}, ink);
    if (plus)
        surface.FillRect({cx - 1, cy - 6, cx + 2, cy + 7}, ink);
}

// A direction of the balance alert: an arrow up or down, the chosen one on an accent face like
// the live sign.
void Direction(Surface& surface, int width, int height, bool up, bool live) {
    if (live)
        AccentButton(surface, width, height);
    else
        PlainButton(surface, width, height);
    const Rgb ink = live ? kGlyph : kFaceBorder;
    const int cx = width / 2;
    // The tip is 5 pixels from the edge it points to and the base just past the middle. At height
    // 24 an up arrow has its tip at 5 and base at 13, a down arrow its tip at 19 and base at 11.
    const int tip = up ? 5 : height - 5;
    const int base = up ? height / 2 + 1 : height / 2 - 1;
    const std::array<Point, 3> head = {Point{cx, tip}, Point{cx - 7, base}, Point{cx + 7, base}};
    surface.FillPolygon(head, ink);
    // The stem runs from the head's base towards the opposite edge: rows 13 to 18 for up and 6 to
    // 11 for down at height 24.
    const int stemTop = up ? base : 6;
    const int stemBottom = up ? height - 6 : base;
    surface.FillRect({cx - 2, stemTop, cx + 2, stemBottom}, ink);
}

// The opener of a list row: a small face with an arrow pointing into the row.
void Opener(Surface& surface, int width, int height) {
    AccentButton(surface, width, height);
    const int middle = height / 2;
    const std::array<Point, 3> shape = {Point{width / 3, middle - 4}, Point{width / 3 + 5, middle},
                                        Point{width / 3, middle + 4}};
    surface.FillPolygon(shape, kGlyph);
}

void ReconciledMark(Surface& surface, int width, int height) {
    // Leaves a one-pixel margin unpainted, so the 10 x 10 entry shows an 8 x 8 square.
    surface.FillRect({1, 1, width - 1, height - 1}, kReconciledBlue);
}

// Selects the drawing routine for a table entry, and several ids can share one value. A new value
// also needs a case in PaintBitmap, whose switch has no default: without it nothing is drawn, yet
// the result is still true.
enum class Art {
    Plain,
    Accent,
    Title,
    Bottom,
    Panel,
    Keyboard,
    Keypad,
    Arrow,
    PlusOn,
    PlusOff,
    MinusOn,
    MinusOff,
    UpOn,
    UpOff,
    DownOn,
    DownOff,
    Opener,
    ReconciledMark
};

// The size here serves both FindBitmapSize and the clip and layout in PaintBitmap, so the reported
// and the painted size cannot drift apart.
struct BitmapEntry {
    int id;
    int width;
    int height;
    Art art;
};

// The order of entries is free as long as ids stay unique, because the first match wins. An id
// listed here also hides the same id among the review bitmaps.
constexpr BitmapEntry kBitmaps[] = {
    {kBitmapKeypad, 27, 29, Art::Keypad},
    {kBitmapMainRepeat, 55, 22, Art::Plain},
    {kBitmapMainEdit, 60, 22, Art::Plain},
    {kBitmapMainHistory, 65, 22, Art::Plain},
    {kBitmapMainTotals, 60, 22, Art::Plain},
    {kBitmapMainOk, 92, 31, Art::Accent},
    {kBitmapTitleBar, 240, 23, Art::Title},
    {kBitmapCancelButton, 70, 25, Art::Plain},
    {kBitmapOkButton, 69, 25, Art::Accent},
    {kBitmapListButtonLeft, 83, 25, Art::Plain},
    {kBitmapListButtonRight, 84, 25, Art::Plain},
    {kBitmapMainKeypad, 29, 36, Art::Keypad},
    {kBitmapLongButton, 213, 22, Art::Plain},
    {kBitmapChoiceButton, 162, 22, Art::Plain},
    {kBitmapBottomBar, 240, 27, Art::Bottom},
    {kBitmapTransferArrow, 17, 19, Art::Arrow},
    {kBitmapWideButton, 100, 25, Art::Plain},
    {kBitmapKeyboard, 27, 27, Art::Keyboard},
    {kBitmapDeleteButton, 100, 25, Art::Plain},
    {kBitmapMainLowerPanel, 240, 35, Art::Panel},
    {kBitmapMainUpperPanel, 240, 132, Art::Panel},
    {kBitmapPlusOff, 27, 24, Art::PlusOff},
    {kBitmapMinusOff, 27, 24, Art::MinusOff},
    {kBitmapMinusOn, 27, 24, Art::MinusOn},
    {kBitmapPlusOn, 27, 24, Art::PlusOn},
    {kBitmapListButtonArea, 240, 76, Art::Panel},
    {kBitmapUpOn, 27, 24, Art::UpOn},
    {kBitmapDownOn, 27, 24, Art::DownOn},
    {kBitmapUpOff, 27, 24, Art::UpOff},
    {kBitmapDownOff, 27, 24, Art::DownOff},
    {kBitmapOpener, 15, 15, Art::Opener},
    {kBitmapReconciledMark, 10, 10, Art::ReconciledMark},
};

const BitmapEntry* FindBitmap(int bitmapId) {
    for (const BitmapEntry& entry : kBitmaps) {
        if (entry.id == bitmapId)
            return &entry;
    }
    return nullptr;
}

} // namespace

// Asks the local table first and passes other ids on to the review bitmaps. PaintBitmap searches
// in the same order, so both answer from the same source.
std::optional<BitmapSize> FindBitmapSize(int bitmapId) {
    const BitmapEntry* entry = FindBitmap(bitmapId);
    if (!entry)
        return FindReviewBitmapSize(bitmapId);
    return BitmapSize{entry->width, entry->height};
}

bool PaintBitmap(Surface& surface, int bitmapId) {
    const BitmapEntry* entry = FindBitmap(bitmapId);
    if (!entry)
        return PaintReviewBitmap(surface, bitmapId);
    int w = entry->width;
    int h = entry->height;
    // The clip applies to this picture only. Every path through the switch must reach Restore
    // below, so a case must not return early.
    surface.Save();
    surface.ClipTo({0, 0, w, h});
    switch (entry->art) {
    case Art::Plain:
        PlainButton(surface, w, h);
        break;
    case Art::Accent:
        AccentButton(surface, w, h);
        break;
    case Art::Title:
        TitleBar(surface, w, h);
        break;
    case Art::Bottom:
        BottomBar(surface, w, h);
        break;
    case Art::Panel:
        Panel(surface, w, h);
        break;
    case Art::Keyboard:
        Keyboard(surface, w, h);
        break;
    case Art::Keypad:
        Keypad(surface, w, h);
        break;
    case Art::Arrow:
        Arrow(surface, w, h);
        break;
    // The four values reduce to two flags, sign and state. MinusOn, for example, gives plus =
    // false and live = true, which Sign draws as a red minus on an accent face.
    case Art::PlusOn:
    case Art::PlusOff:
    case Art::MinusOn:
    case Art::MinusOff:
        Sign(surface, w, h, entry->art == Art::PlusOn || entry->art == Art::PlusOff,
             entry->art == Art::PlusOn || entry->art == Art::MinusOn);
        break;
    case Art::UpOn:
    case Art::UpOff:
    case Art::DownOn:
    case Art::DownOff:
        Direction(surface, w, h, entry->art == Art::UpOn || entry->art == Art::UpOff,
                  entry->art == Art::UpOn || entry->art == Art::DownOn);
        break;
    case Art::Opener:
        Opener(surface, w, h);
        break;
    case Art::ReconciledMark:
        ReconciledMark(surface, w, h);
        break;
    }
    surface.Restore();
    return true;
}

} // namespace tb
