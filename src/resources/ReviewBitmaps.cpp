// Vector artwork of the review screens' pictures, in the frame's blue-grey palette with magenta
// and blue status symbols.
#include "resources/ReviewBitmaps.h"

#include <array>

namespace tb {

namespace {

// Draws the small pictures of the review screens from shapes instead of stored images. A bitmap id
// is looked up in kPictures, which gives the size and an Art value; the size query returns the
// former, and the paint call uses the latter to choose a drawing routine. The routines work from
// the surface's origin in rectangles of left, top, right and bottom, and rely on the paint call to
// clip and to restore the surface.
constexpr Rgb kActive{40, 104, 200};
constexpr Rgb kIdle{168, 176, 188};
constexpr Rgb kGlyph{52, 82, 128};
constexpr Rgb kGreyArrow{128, 136, 150};
constexpr Rgb kMagenta{214, 0, 150};
constexpr Rgb kBlue{0, 70, 210};
constexpr Rgb kOrange{255, 150, 20};
constexpr Rgb kBrass{206, 160, 40};
constexpr Rgb kBrassDark{140, 100, 20};

// A new value needs both a row in kPictures and a case in PaintReviewBitmap; without the case the
// call would draw nothing and still return true.
enum class Art {
    SortDownOn,
    SortUpOn,
    SortDownOff,
    SortUpOff,
    PadlockClosed,
    PadlockOpen,
    RowArrow,
    RowReceived,
    Effective,
    ToCome,
    Reconciled,
    Repetitive,
    SymbolSelect
};

struct Picture {
    int id;
    int width;
    int height;
    Art art;
};

// Both public functions read this table, so the reported size and the painted size cannot differ.
// Ids must be unique, because the search stops at the first match.
constexpr Picture kPictures[] = {
    {kBitmapSortDownOn, 16, 22, Art::SortDownOn},
    {kBitmapSortUpOn, 16, 22, Art::SortUpOn},
    {kBitmapSortDownOff, 16, 22, Art::SortDownOff},
    {kBitmapSortUpOff, 16, 22, Art::SortUpOff},
    {kBitmapPadlockClosed, 34, 26, Art::PadlockClosed},
    {kBitmapPadlockOpen, 34, 26, Art::PadlockOpen},
    {kBitmapRowArrow, 12, 12, Art::RowArrow},
    {kBitmapRowReceived, 12, 12, Art::RowReceived},
    {kBitmapEffective, 10, 12, Art::Effective},
    {kBitmapToCome, 10, 12, Art::ToCome},
    {kBitmapReconciled, 10, 12, Art::Reconciled},
    {kBitmapRepetitive, 12, 12, Art::Repetitive},
    {kBitmapSymbolSelect, 22, 21, Art::SymbolSelect},
};

// Returns a pointer into the static table, or nullptr for an id that is not in it.
const Picture* FindPicture(int bitmapId) {
    for (const Picture& picture : kPictures) {
        if (picture.id == bitmapId)
            return &picture;
    }
    return nullptr;
}

// A vertical arrow filling the picture: a stem and a head at the top or bottom.
void SortArrow(Surface& surface, int width, int height, bool down, Rgb ink) {
    const int cx = width / 2;
    // For 16 x 22 pointing down, the tip is at y 20 and the base at 14, spanning x 2 to 14;
    // pointing up, they are at 2 and 8.
    const int tip = down ? height - 2 : 2;
    const int base = down ? height - 8 : 8;
    const std::array<Point, 3> head = {Point{cx, tip}, Point{cx - 6, base}, Point{cx + 6, base}};
    surface.FillPolygon(head, ink);
    // The stem runs from the head's base to two pixels short of the opposite edge, so the parts
    // meet without a gap.
    const int stemTop = down ? 2 : base;
    const int stemBottom = down ? base : height - 2;
    surface.FillRect({cx - 2, stemTop, cx + 2, stemBottom}, ink);
}

// A padlock: a brass body with a keyhole under a shackle, closed into the body or swung open.
void Padlock(Surface& surface, int width, int height, bool closed) {
    // At 34 x 26 the body covers x 9 to 25 and y 12 to 24.
    const Rect body{width / 2 - 8, height / 2 - 1, width / 2 + 8, height - 2};
    // Closed, the shackle spans x 12 to 22 and ends on the body's top at y 12. Open, it moves to x
    // 18 to 28 and rises, its left leg ending at y 8, four pixels above the body.
    const int shackleLeft = closed ? body.left + 3 : body.left + 9;
    const int shackleRight = closed ? body.right - 3 : body.right + 3;
    const int shackleTop = closed ? 2 : 0;
    const int shackleBottom = closed ? body.top : body.top - 4;
    surface.FillRect({shackleLeft, shackleTop + 2, shackleLeft + 3, shackleBottom}, kGreyArrow);
    surface.FillRect(
        {shackleRight - 3, shackleTop + 2, shackleRight, shackleBottom + (closed ? 0 : 4)},
        kGreyArrow);
    surface.FillRoundRect({shackleLeft, shackleTop, shackleRight, shackleTop + 5}, 2, kGreyArrow);
    // The dark shape goes first; the brass one, inset by a pixel, leaves it showing as a rim.
    surface.FillRoundRect(body, 2, kBrassDark);
    surface.FillRoundRect({body.left + 1, body.top + 1, body.right - 1, body.bottom - 1}, 2,
                          kBrass);
    const int cx = (body.left + body.right) / 2;
    surface.FillEllipse({cx - 2, body.top + 3, cx + 2, body.top + 7}, kBrassDark);
    // The slot starts one pixel above the bottom of the round hole, so the two join.
    surface.FillRect({cx - 1, body.top + 6, cx + 1, body.bottom - 3}, kBrassDark);
}

// An arrow pointing right into the row.
void RowArrow(Surface& surface, int width, int height) {
    const int middle = height / 2;
    // At 12 x 12 the shaft runs from x 1 to 6 and is 4 high; the head widens to y 1 to 11 and ends
    // in a point at (11, 6).
    const std::array<Point, 7> shape = {Point{1, middle - 2},         Point{width / 2, middle - 2},
                                        Point{width / 2, middle - 5}, Point{width - 1, middle},
                                        Point{width / 2, middle + 5}, Point{width / 2, middle + 2},
                                        Point{1, middle + 2}};
    surface.FillPolygon(shape, kGreyArrow);
}

// An orange smiling face.
void Smile(Surface& surface, int width, int height) {
    surface.FillEllipse({0, 0, width, height}, kOrange);
    surface.FillRect({3, 3, 5, 5}, kBrassDark);
    surface.FillRect({width - 5, 3, width - 3, 5}, kBrassDark);
    // Two lines form the mouth, meeting at its lowest point: (3, 8), (6, 10), (9, 8) at 12 x 12.
    surface.Line({3, height - 4}, {width / 2, height - 2}, kBrassDark);
    surface.Line({width / 2, height - 2}, {width - 3, height - 4}, kBrassDark);
}

// Centres a square of side width in the taller picture so the disc stays round: at 10 x 12, top is
// 1 and the disc fills (1, 2) to (9, 10).
void Disc(Surface& surface, int width, int height) {
    const int top = (height - width) / 2;
    surface.FillEllipse({1, top + 1, width - 1, top + width - 1}, kMagenta);
}

// The white ellipse must follow the magenta one; its inset of two more pixels leaves a ring two
// pixels thick. The middle is painted white, not left transparent.
void Circle(Surface& surface, int width, int height) {
    const int top = (height - width) / 2;
    surface.FillEllipse({1, top + 1, width - 1, top + width - 1}, kMagenta);
    surface.FillEllipse({3, top + 3, width - 3, top + width - 3}, kWhite);
}

// Uses the same bounds as Disc and Circle, so the status symbols line up.
void Square(Surface& surface, int width, int height) {
    const int top = (height - width) / 2;
    surface.FillRect({1, top + 1, width - 1, top + width - 1}, kBlue);
}

// Two arrows circling each other: an upper one to the right and a lower one to the left.
void Circling(Surface& surface, int width, int height) {
    const int middle = height / 2;
    surface.FillRect({2, 2, width - 4, 4}, kGlyph);
    surface.FillRect({2, 2, 4, middle}, kGlyph);
    const std::array<Point, 3> right = {Point{width - 5, 0}, Point{width - 1, 3},
                                        Point{width - 5, 6}};
    surface.FillPolygon(right, kGlyph);
    // The lower bar and leg are the upper ones turned half round about the centre: at 12 x 12, x 2
    // to 8 becomes 4 to 10.
    surface.FillRect({4, height - 4, width - 2, height - 2}, kGlyph);
    surface.FillRect({width - 4, middle, width - 2, height - 2}, kGlyph);
    const std::array<Point, 3> left = {Point{4, height - 6}, Point{0, height - 3},
                                       Point{4, height}};
    surface.FillPolygon(left, kGlyph);
}

// The three status symbols side by side on a light face.
void SymbolSelect(Surface& surface, int width, int height) {
    surface.FillRoundRect({0, 0, width, height}, 3, kIdle);
    surface.FillRoundRect({1, 1, width - 1, height - 1}, 3, kWhite);
    // From here the coordinates are fixed for the 22 x 21 size in the table; only the face follows
    // width and height.
    surface.FillEllipse({2, 3, 8, 9}, kMagenta);
    surface.FillEllipse({9, 3, 15, 9}, kMagenta);
    surface.FillEllipse({10, 4, 14, 8}, kWhite);
    surface.FillRect({16, 3, 21, 8}, kBlue);
    surface.FillRect({3, 12, 19, 14}, kGlyph);
    surface.FillRect({3, 16, 19, 18}, kGlyph);
}

} // namespace

std::optional<BitmapSize> FindReviewBitmapSize(int bitmapId) {
    const Picture* picture = FindPicture(bitmapId);
    if (!picture)
        return std::nullopt;
    return BitmapSize{picture->width, picture->height};
}

bool PaintReviewBitmap(Surface& surface, int bitmapId) {
    const Picture* picture = FindPicture(bitmapId);
    if (!picture)
        return false;
    const int w = picture->width;
    const int h = picture->height;
    // Saved before clipping so that Restore removes the clip. An unknown id has already returned,
    // and each case must leave by break, or the Restore below would be skipped.
    surface.Save();
    surface.ClipTo({0, 0, w, h});
    switch (picture->art) {
    case Art::SortDownOn:
    case Art::SortUpOn:
    case Art::SortDownOff:
    case Art::SortUpOff: {
        // The four sort values split into direction and state: SortUpOn gives down false and on
        // true, an upward arrow in kActive.
        const bool down = picture->art == Art::SortDownOn || picture->art == Art::SortDownOff;
        const bool on = picture->art == Art::SortDownOn || picture->art == Art::SortUpOn;
        SortArrow(surface, w, h, down, on ? kActive : kIdle);
        break;
    }
    case Art::PadlockClosed:
    case Art::PadlockOpen:
        Padlock(surface, w, h, picture->art == Art::PadlockClosed);
        break;
    case Art::RowArrow:
        RowArrow(surface, w, h);
        break;
    case Art::RowReceived:
        Smile(surface, w, h);
        break;
    case Art::Effective:
        Disc(surface, w, h);
        break;
    case Art::ToCome:
        Circle(surface, w, h);
        break;
    case Art::Reconciled:
        Square(surface, w, h);
        break;
    case Art::Repetitive:
        Circling(surface, w, h);
        break;
    case Art::SymbolSelect:
        SymbolSelect(surface, w, h);
        break;
    }
    surface.Restore();
    return true;
}

} // namespace tb
