#pragma once

#include "engine/core/Pinned.h"
#include "engine/render/Bitmap.h"

namespace Engine {

class DrawList;

/// Turns draw lists into pixels. It holds the only copy of the atlas, so a game keeps to one device. Main thread only.
class IVideoDevice : Pinned {
public:
    virtual ~IVideoDevice() = default;

    /// Replaces an atlas page with one whose pixels are undefined, and frees all pages after it.
    virtual void CreatePage(int page, int width, int height) = 0;
    /// Frees a page that will not be drawn from again.
    virtual void ReleasePage(int page) = 0;
    /// Copies a bitmap with premultiplied alpha into a page; (x, y) counts from the page's first row.
    virtual void FillPage(int page, int x, int y, const Bitmap& bitmap) = 0;
    virtual void Draw(const DrawList& list) = 0;
};

} // namespace Engine
