// The bytes of a record image: a buffer of its own, or a read-only view of the file that is copied
// into one at the first change, so a reader that changes nothing never copies the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/FileSystem.h"

namespace tb {

class ImageBytes {
  public:
    ImageBytes() = default;
    explicit ImageBytes(std::vector<std::uint8_t> owned) : owned_(std::move(owned)) {}
    explicit ImageBytes(std::unique_ptr<FileView> view)
        : view_(std::move(view)), viewData_(view_->data()), viewSize_(view_->size()) {}

    const std::uint8_t* data() const { return view_ ? viewData_ : owned_.data(); }
    std::size_t size() const { return view_ ? viewSize_ : owned_.size(); }
    bool empty() const { return size() == 0; }
    std::span<const std::uint8_t> Span() const { return {data(), size()}; }
    // Whether the bytes are still the file's view (nothing changed them yet).
    bool IsView() const { return view_ != nullptr; }

    // The buffer to change, copied out of the view first (and the view let go) when there is one.
    std::vector<std::uint8_t>& Writable() {
        if (view_) {
            owned_.assign(viewData_, viewData_ + viewSize_);
            view_.reset();
        }
        return owned_;
    }

  private:
    std::vector<std::uint8_t> owned_;
    std::unique_ptr<FileView> view_;
    // The view's bytes, kept here since every record read asks for them.
    const std::uint8_t* viewData_ = nullptr;
    std::size_t viewSize_ = 0;
};

} // namespace tb
