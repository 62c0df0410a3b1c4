/*
 * Plays animation files as textured quads, decoding one frame at a time. Each AnimatedPicture
 * looks up a Flipbook by file name at every draw, so pictures of one file share its reader, clock
 * and atlas region. Pages turn only when a frame is asked for: once its time is over, or once the
 * atlas's generation has moved on and the region is void.
 */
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

/// One playing file, shared by every picture that shows it. Only the frame on show is kept, in the atlas.
class Flipbook {
public:
    static Flipbook& Of(const std::string& fileName)
    {
        // The file is opened only when its name is new. An entry whose file gave no reader stays
        // as well, so opening is not tried again at each draw.
        return GameLocal<std::map<std::string, Flipbook>>().try_emplace(fileName, fileName).first->second;
    }

    explicit Flipbook(const std::string& fileName)
    {
        if (IPictureDecoder* decoder = CurrentHost().pictures)
            _reader = decoder->OpenAnimation(Resources::FileOf(fileName));
    }

    std::optional<TextureRegion> Frame()
    {
        if (_reader && (Time::UnscaledNow() >= _turnTime || !IsInAtlas()))
            TurnPage();
        return IsInAtlas() ? std::optional(_region) : std::nullopt;
    }

private:
    bool IsInAtlas() const { return _generation == TextureAtlas::Current().Generation(); }

    void TurnPage()
    {
        const std::optional<AnimationFrame> frame = _reader->Next();
        if (!frame) {
            // The reader is not asked again. The last page stays on show until the atlas's
            // generation changes.
            _reader.reset();
            return;
        }
        TextureAtlas& atlas = TextureAtlas::Current();
        if (IsInAtlas())
            atlas.Replace(_region, frame->bitmap);
        else
            _region = atlas.Add(frame->bitmap);
        _generation = atlas.Generation();

        // After a spell out of sight it carries on, instead of racing to catch up.
        _turnTime += frame->seconds;
        // A little lateness keeps the beat: due at 5.0 and drawn at 5.02, a frame of 0.1 s ends at
        // 5.1. Drawn at 9.0 instead, it ends at 9.1.
        if (_turnTime <= Time::UnscaledNow())
            _turnTime = Time::UnscaledNow() + frame->seconds;
    }

    std::unique_ptr<IAnimationReader> _reader;
    TextureRegion _region;
    std::optional<int> _generation;
    double _turnTime = 0;
};

} // namespace

void AnimatedPicture::Draw(DrawList& list, const Paint& paint)
{
    if (!_playing)
        return;
    if (const std::optional<TextureRegion> frame = Flipbook::Of(_fileName).Frame()) {
        const Color color = _color.WithAlpha(_color.a * paint.opacity);
        list.AddQuad(paint.transform, {CornersOf({paint.size * -0.5F, paint.size * 0.5F}), *frame, color, color});
    }
}

} // namespace Engine
