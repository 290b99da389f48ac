// Control state made from its template entry.
#include "platform/Control.h"

namespace tb {

namespace {

// In UTF-8 every byte of a character after its first has the form 10xxxxxx; counting the other
// bytes counts characters.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

} // namespace

Control::Control(const ControlTemplate& entry)
    : id(entry.id), kind(entry.kind), units(entry.rect), rect(UnitsToPixels(entry.rect)),
      style(entry.style), text(entry.text ? entry.text : ""),
      visible(!(entry.style & kStyleHidden)), bitmap(entry.bitmap) {}

std::string Control::ShownText() const {
    if (IsList() && selection >= 0 && selection < static_cast<int>(items.size()))
        return items[static_cast<std::size_t>(selection)];
    return text;
}

int CharacterCount(const std::string& text) {
    int count = 0;
    for (char c : text) {
        if (!IsContinuationByte(c))
            ++count;
    }
    return count;
}

std::string FirstCharacters(const std::string& text, int count) {
    int seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuationByte(text[i]))
            continue;
        // The cut waits for the first byte of the next character, so a multi-byte one is never
        // split: with a two-byte letter followed by "1" and count 1, it falls at byte 2.
        if (seen == count)
            return text.substr(0, i);
        ++seen;
    }
    return text;
}

} // namespace tb
