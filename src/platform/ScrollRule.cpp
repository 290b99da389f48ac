// The scrolling rule of list screens.
#include "platform/ScrollRule.h"

#include <algorithm>
#include <cstring>

namespace tb {

namespace {

// Computes where a list lands after a scroll request, and translates requests to and from their
// script names through one table. ApplyScroll changes no state: it returns the new position and
// leaves storing it to the caller.
struct RequestName {
    ScrollRequest request;
    const char* name;
};

constexpr RequestName kRequestNames[] = {
    {ScrollRequest::LineUp, "lineup"}, {ScrollRequest::LineDown, "linedown"},
    {ScrollRequest::PageUp, "pageup"}, {ScrollRequest::PageDown, "pagedown"},
    {ScrollRequest::Thumb, "thumb"},   {ScrollRequest::Top, "top"},
    {ScrollRequest::Bottom, "bottom"},
};

} // namespace

int ScrollState::Limit() const {
    // With minimum 0, maximum 9 and page 4 the limit is 6, showing rows 6 to 9. With maximum 2 the
    // sum gives -1, so the minimum is used. A page below 1 counts as 1.
    return std::max(minimum, maximum - std::max(page, 1) + 1);
}

int ApplyScroll(const ScrollState& state, ScrollRequest request, int thumb) {
    int position = state.position;
    switch (request) {
    case ScrollRequest::LineUp:
        position -= 1;
        break;
    case ScrollRequest::LineDown:
        position += 1;
        break;
    case ScrollRequest::PageUp:
        position -= state.page;
        break;
    case ScrollRequest::PageDown:
        position += state.page;
        break;
    case ScrollRequest::Thumb:
        position = thumb;
        break;
    case ScrollRequest::Top:
        position = state.minimum;
        break;
    case ScrollRequest::Bottom:
        position = state.Limit();
        break;
    }
    // Limit() is never below the minimum, which std::clamp requires. From 5, a page down of 4
    // gives 9, cut to a limit of 6.
    return std::clamp(position, state.minimum, state.Limit());
}

// Matching is exact, including case, and request is left unchanged when no name fits.
bool ParseScrollRequest(const char* name, ScrollRequest& request) {
    for (const RequestName& entry : kRequestNames) {
        if (std::strcmp(entry.name, name) == 0) {
            request = entry.request;
            return true;
        }
    }
    return false;
}

const char* ScrollRequestName(ScrollRequest request) {
    for (const RequestName& entry : kRequestNames) {
        if (entry.request == request)
            return entry.name;
    }
    return "?";
}

} // namespace tb
