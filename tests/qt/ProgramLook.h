// The looks the program hands the Qt backend: its own bitmaps and the platform's regional settings.
#pragma once

#include "platform/Platform.h"
#include "platform/qt/QtLook.h"
#include "resources/Bitmaps.h"
#include "resources/ResourceBitmapPainter.h"

namespace tb::testing {

inline QtLook ProgramLook(const Platform& platform) {
    static const ResourceBitmapPainter bitmaps;
    return {bitmaps, platform.regional, kBitmapKeyboard};
}

} // namespace tb::testing
