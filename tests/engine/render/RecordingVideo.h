/*
 * Stands in for a video device by keeping pages and the last draw list in memory, where tests can
 * read them back. Pages are created, filled and released by index, with four bytes to a pixel.
 */
#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/IVideoDevice.h"

#include <gtest/gtest.h>

/// Keeps the atlas's pages and the last frame in memory.
class RecordingVideo final : public Engine::IVideoDevice {
public:
    void CreatePage(int page, int width, int height) override
    {
        // Creating a page drops those of the same and higher index, so page 0 starts the list
        // afresh.
        pages.resize(static_cast<std::size_t>(page));
        pages.push_back({width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)});
    }

    // Leaves an empty entry, so that the other pages keep their indexes.
    void ReleasePage(int page) override { pages.at(static_cast<std::size_t>(page)) = {}; }

    void FillPage(int page, int x, int y, const Engine::Bitmap& bitmap) override
    {
        Engine::Bitmap& target = pages.at(static_cast<std::size_t>(page));
        ASSERT_LE(x + bitmap.width, target.width);
        ASSERT_LE(y + bitmap.height, target.height);
        for (std::ptrdiff_t row = 0; row < bitmap.height; ++row) {
            // Rows are copied singly because the page is usually wider: with width 100, x = 5 and
            // y = 2 the first row starts at byte (2 * 100 + 5) * 4 = 820.
            std::copy_n(bitmap.pixels.begin() + row * bitmap.width * 4, bitmap.width * 4,
                        target.pixels.begin() + ((y + row) * target.width + x) * 4);
        }
    }

    void Draw(const Engine::DrawList& list) override { frame = list; }

    std::vector<Engine::Bitmap> pages;
    Engine::DrawList frame;
};
