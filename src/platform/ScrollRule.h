// The scroll bar state and the one scrolling rule every list screen shares.
#pragma once

namespace tb {

enum class ScrollRequest { LineUp, LineDown, PageUp, PageDown, Thumb, Top, Bottom };

struct ScrollState {
    int minimum = 0;
    int maximum = 0; // rows - 1 on a list
    int page = 1;    // rows shown at once
    int position = 0;
    // The last position that still fills a page: maximum - page + 1 (never below the minimum).
    int Limit() const;
    friend bool operator==(const ScrollState&, const ScrollState&) = default;
};

// The position after a request: lines move by 1, pages by the page size, thumb goes to `thumb`,
// top and bottom to the ends; the result is clamped between the minimum and the limit.
int ApplyScroll(const ScrollState& state, ScrollRequest request, int thumb = 0);

// "lineup", "linedown", "pageup", "pagedown", "thumb", "top", "bottom"; false for other names.
bool ParseScrollRequest(const char* name, ScrollRequest& request);
const char* ScrollRequestName(ScrollRequest request);

} // namespace tb
