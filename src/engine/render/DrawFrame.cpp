#include "engine/render/DrawFrame.h"

#include "engine/core/GameLocal.h"
#include "engine/render/IVideoDevice.h"
#include "engine/render/pipeline/RenderQueue.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

/// Just short of the far plane, in clip coordinates.
constexpr float SKY_DEPTH = 0.999999F;

/// It comes after the solids, so that only the pixels which they leave are shaded. With nothing in view it is an
/// overlay, which spares the device the depth and the anti-aliasing.
void DrawSky(DrawList& list, const Camera::Setup& camera, EPass pass)
{
    if (camera.skyTop == camera.skyBottom)
        return;
    const float alpha = pass == EPass::Solid ? DrawVertex::PLAIN_LIGHT : 1;
    const DrawVertex::Bytes bottom = DrawVertex::Pack(camera.skyBottom.WithAlpha(alpha));
    const DrawVertex::Bytes top = DrawVertex::Pack(camera.skyTop.WithAlpha(alpha));
    list.BeginPass(pass, Mat4(1));
    list.BeginTriangles();
    const std::uint32_t first = list.AddVertex({-1, -1, SKY_DEPTH, 1}, bottom);
    list.AddVertex({1, -1, SKY_DEPTH, 1}, bottom);
    list.AddVertex({1, 1, SKY_DEPTH, 1}, top);
    list.AddVertex({-1, 1, SKY_DEPTH, 1}, top);
    list.AddQuadrilateral(first);
}

void DrawCamera(const Camera& camera, DrawList& list)
{
    CameraView view(camera, list);
    auto& queue = GameLocal<RenderQueue>();
    queue.Gather(view);
    queue.Draw(view, EPass::Solid);
    DrawSky(list, camera.setup, queue.IsEmpty() ? EPass::Overlay : EPass::Solid);
    for (const EPass pass : {EPass::Shadow, EPass::Blended, EPass::Overlay})
        queue.Draw(view, pass);
}

} // namespace

FrameStats DrawFrame(IVideoDevice& device)
{
    TextureAtlas& atlas = TextureAtlas::Current();
    auto& list = GameLocal<DrawList>();
    const Camera* camera = Canvas::IsAnyOpaque() ? nullptr : Camera::Main();

    atlas.BeginFrame();
    list.Begin(camera ? camera->setup.skyBottom : Material::INK);
    if (camera)
        DrawCamera(*camera, list);
    list.BeginScreenPass();
    Canvas::DrawAll(list);

    atlas.PrepareNext();
    atlas.Upload(device);
    device.Draw(list);
    return {static_cast<int>(list.Batches().size()), static_cast<int>(list.Indices().size() / 3)};
}

} // namespace Engine
