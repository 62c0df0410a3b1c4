#include "engine/ui/AnimatedPicture.h"

#include "engine/core/GameLocal.h"
#include "engine/core/Host.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/IPictureDecoder.h"
#include "engine/resources/Resources.h"

#include <map>

namespace Engine {
namespace {

/// One decoded file, shared by every picture that shows it. A frame enters the atlas when its turn first comes.
class Flipbook {
public:
    explicit Flipbook(const std::string& fileName)
    {
        if (IPictureDecoder* decoder = CurrentHost().pictures)
            _animation = decoder->DecodeAnimation(Resources::FileOf(fileName));
        _pages.resize(_animation.frames.size());
    }

    std::optional<TextureRegion> FrameAt(double seconds)
    {
        if (_pages.empty())
            return std::nullopt;
        const auto index =
            static_cast<std::size_t>(Truncate<int>(seconds / _animation.secondsPerFrame)) % _pages.size();
        TextureAtlas& atlas = TextureAtlas::Current();
        Page& page = _pages[index];
        if (page.generation != atlas.Generation()) {
            page.region = atlas.Add(_animation.frames[index]);
            page.generation = atlas.Generation();
        }
        return page.region;
    }

private:
    struct Page {
        TextureRegion region;
        std::optional<int> generation;
    };

    AnimatedBitmap _animation;
    std::vector<Page> _pages;
};

} // namespace

void AnimatedPicture::Play()
{
    _playing = true;
    _startTime = Time::UnscaledNow();
}

void AnimatedPicture::Draw(DrawList& list, const Paint& paint)
{
    if (!_playing)
        return;
    Flipbook& flipbook = GameLocal<std::map<std::string, Flipbook>>().try_emplace(_fileName, _fileName).first->second;
    if (const std::optional<TextureRegion> frame = flipbook.FrameAt(Time::UnscaledNow() - _startTime)) {
        const Color color = _color.WithAlpha(_color.a * paint.opacity);
        list.AddQuad(paint.transform, {CornersOf({paint.size * -0.5F, paint.size * 0.5F}), *frame, color, color});
    }
}

} // namespace Engine
