/*
 * Uploads a draw list and plays its batches into the window. Draw paints the bars, then draws the
 * scene batches into a multisampled target and copies that to the window, or just clears the
 * picture if there are none; overlay batches go straight onto the window last. Vertex and index
 * buffers stay bound from the constructor on, and every draw relies on that. SetViewport drops the
 * targets that no longer fit, and drawing makes them again when needed.
 */
#include "platform/video/GlRenderer.h"

#include <cstddef>

using namespace Engine;

namespace Platform {
namespace {

constexpr GLuint WINDOW_FRAMEBUFFER = 0;
constexpr GLsizei SCENE_SAMPLES = 4;
/// Like the atlas's pages, no power of two.
constexpr int SPARE_PAGE_SIDE = 3;
constexpr Color BAR_COLOR = Color::FromHex(0x171230);

/// GL takes offsets into its buffers as pointers.
const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr)
}

void DescribeAttribute(GLuint location, GLint components, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so 255 reaches the shader as 1.0, while floats pass as they are.
    glVertexAttribPointer(location, components, type, type == GL_UNSIGNED_BYTE, sizeof(DrawVertex),
                          BufferOffset(offset));
}

// Zero samples gives ordinary storage. The framebuffer stays bound afterwards.
void AttachStorage(GLuint framebuffer, GLenum attachment, GLuint storage, GLenum format, glm::ivec2 size,
                   GLsizei samples)
{
    glBindRenderbuffer(GL_RENDERBUFFER, storage);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, storage);
}

/// The buffer only ever grows: a new one of another size in every frame would fragment the heap by megabytes.
void FillBuffer(GLenum buffer, std::span<const std::byte> bytes)
{
    GLint capacity = 0;
    glGetBufferParameteriv(buffer, GL_BUFFER_SIZE, &capacity);
    // Half as much again is reserved: 1000 bytes make room for 1500, so a later 1400 fits without
    // a new allocation. The buffer keeps its name, so the attributes described in the constructor
    // stay valid.
    if (std::ssize(bytes) > capacity)
        glBufferData(buffer, std::ssize(bytes) * 3 / 2, nullptr, GL_STREAM_DRAW);
    glBufferSubData(buffer, 0, std::ssize(bytes), bytes.data());
}

void Switch(GLenum capability, bool on)
{
    (on ? glEnable : glDisable)(capability);
}

void ClearTo(Color color, GLbitfield buffers)
{
    glClearColor(color.r, color.g, color.b, 1);
    glClear(buffers);
}

} // namespace

GlRenderer::SceneTarget::SceneTarget(glm::ivec2 size)
{
    // Both attachments need the same number of samples, or the framebuffer is incomplete.
    AttachStorage(framebuffer, GL_COLOR_ATTACHMENT0, color, GL_RGB8, size, SCENE_SAMPLES);
    AttachStorage(framebuffer, GL_DEPTH_STENCIL_ATTACHMENT, depth, GL_DEPTH24_STENCIL8, size, SCENE_SAMPLES);
}

GlRenderer::ResolveTarget::ResolveTarget(glm::ivec2 size)
{
    AttachStorage(framebuffer, GL_COLOR_ATTACHMENT0, color, GL_RGB8, size, 0);
}

GlRenderer::GlRenderer()
{
    // The three programs are all there will be, and Mesa's compiler holds several megabytes.
    glReleaseShaderCompiler();

    // The attribute descriptions below take hold of whichever array buffer is bound at that
    // moment, so this comes first.
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    DescribeAttribute(GlProgram::POSITION, 4, GL_FLOAT, offsetof(DrawVertex, position));
    DescribeAttribute(GlProgram::COLOR, 4, GL_UNSIGNED_BYTE, offsetof(DrawVertex, color));
    DescribeAttribute(GlProgram::UV, 2, GL_FLOAT, offsetof(DrawVertex, uv));

    glDisable(GL_DITHER);
    // Source colours are added as they are, so they must already be multiplied by their alpha.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    // A shadow marks its pixels, and keeps off those that are marked.
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    // The mark is written only where the depth test passes as well, so overlapping shadows darken
    // a pixel once.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
}

void GlRenderer::SetViewport(glm::ivec2 corner, glm::ivec2 size)
{
    if (size != _size)
        _scene.reset();
    // The scene target depends on the size alone. This one also goes when the corner moves, so
    // that ResolveScene tries the direct way again.
    if (size != _size || corner != _corner)
        _resolved.reset();
    _corner = corner;
    _size = size;
}

// SetViewport must come first, because Draw makes its target at _size.
void GlRenderer::WarmUp()
{
    // The number after the last page, so that no real page is touched; it is removed again at the
    // end.
    const auto sparePage = static_cast<int>(_pages.size());
    CreatePage(sparePage, SPARE_PAGE_SIDE, SPARE_PAGE_SIDE);
    DrawList list;
    list.Begin({});
    for (const EPass pass : {EPass::Solid, EPass::Shadow, EPass::Blended, EPass::Overlay}) {
        list.BeginPass(pass, Mat4(1));
        Quad quad{.corners = {Vec3(0, 0, 0), Vec3(0.5F, 0, 0), Vec3(0.5F, 0.5F, 0), Vec3(0, 0.5F, 0)}};
        list.AddQuad(Mat4(1), quad);
        quad.texture.page = sparePage;
        if (pass >= EPass::Blended)
            list.AddQuad(Mat4(1), quad);
    }
    Draw(list);
    _pages.pop_back();
}

void GlRenderer::CreatePage(int page, int width, int height)
{
    // Pages are made in order, so any from this one on are left over from before the atlas started over.
    _pages.resize(static_cast<std::size_t>(page) + 1);
    // The driver holds on to a texture that it has just drawn with, so for a while there would be two.
    const glm::ivec2 size(width, height);
    // A page that is kept still holds its old pixels until FillPage writes over them.
    if (_pages.back().size == size)
        return;
    _pages.back() = {.size = size};
    glBindTexture(GL_TEXTURE_2D, _pages.back().texture);
    // Storage made this way can never change its size, which is why another size needs a new
    // texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void GlRenderer::ReleasePage(int page)
{
    // The slot stays, so the other pages keep their numbers. An unknown page throws
    // std::out_of_range.
    _pages.at(static_cast<std::size_t>(page)) = {};
}

void GlRenderer::FillPage(int page, int x, int y, const Bitmap& bitmap)
{
    glBindTexture(GL_TEXTURE_2D, _pages.at(static_cast<std::size_t>(page)).texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    bitmap.pixels.data());
}

void GlRenderer::Draw(const DrawList& list)
{
    FillBuffer(GL_ARRAY_BUFFER, std::as_bytes(list.Vertices()));
    FillBuffer(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(list.Indices()));
    const std::span<const DrawBatch> batches = list.Batches();
    // The count doubles as a boundary, so overlay batches must come last in the list. For Solid,
    // Shadow, Overlay it is 2: the first two go to the scene and the rest to the window.
    const auto sceneBatches = static_cast<std::size_t>(
        std::ranges::count_if(batches, [](const DrawBatch& batch) { return batch.pass != EPass::Overlay; }));

    // This clears the whole window, so it has to come before the picture.
    PaintBars();
    if (sceneBatches > 0) {
        DrawScene(list.Background(), batches.first(sceneBatches));
        ResolveScene();
    } else {
        ClearPicture(list.Background());
    }

    glBindFramebuffer(GL_FRAMEBUFFER, WINDOW_FRAMEBUFFER);
    glViewport(_corner.x, _corner.y, _size.x, _size.y);
    for (const DrawBatch& batch : batches.subspan(sceneBatches))
        Submit(batch);
    // Clears and blits obey the scissor too; left on, it would crop the next frame's bars and
    // scene.
    Clip(std::nullopt);
}

void GlRenderer::DrawScene(Color background, std::span<const DrawBatch> batches)
{
    if (!_scene)
        _scene.emplace(_size);
    glBindFramebuffer(GL_FRAMEBUFFER, _scene->framebuffer);
    glViewport(0, 0, _size.x, _size.y);
    // Clearing depth obeys this mask, which the last batch of the frame before may have left off.
    glDepthMask(GL_TRUE);
    ClearTo(background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (const DrawBatch& batch : batches)
        Submit(batch);
}

/// OpenGL ES resolves samples only in place, and only into the same format.
void GlRenderer::ResolveScene()
{
    // Resolving samples needs the same rectangle on both sides, so the direct way is open only to
    // a picture at the window's corner. If the driver refuses, _resolved is made below, and its
    // presence spares later frames the failed attempt.
    if (!_resolved && _corner == glm::ivec2(0)) {
        Blit(_scene->framebuffer, WINDOW_FRAMEBUFFER, _corner);
        if (glGetError() == GL_NO_ERROR)
            return;
    }
    if (!_resolved)
        _resolved.emplace(_size);
    // The first blit resolves the samples in place and in the same format. The second is a plain
    // copy, which may move the picture to its corner.
    Blit(_scene->framebuffer, _resolved->framebuffer, glm::ivec2(0));
    Blit(_resolved->framebuffer, WINDOW_FRAMEBUFFER, _corner);
}

void GlRenderer::Blit(GLuint from, GLuint to, glm::ivec2 corner) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, _size.x, _size.y, corner.x, corner.y, corner.x + _size.x, corner.y + _size.y,
                      GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void GlRenderer::PaintBars() const
{
    // A corner of 0 is taken to mean that there are no bars.
    if (_corner == glm::ivec2(0))
        return;
    glBindFramebuffer(GL_FRAMEBUFFER, WINDOW_FRAMEBUFFER);
    ClearTo(BAR_COLOR, GL_COLOR_BUFFER_BIT);
}

void GlRenderer::ClearPicture(Color color) const
{
    glBindFramebuffer(GL_FRAMEBUFFER, WINDOW_FRAMEBUFFER);
    // A clear ignores the viewport, so without the scissor it would paint over the bars.
    if (_corner != glm::ivec2(0))
        Clip(Rect{Vec2(0), _size});
    ClearTo(color, GL_COLOR_BUFFER_BIT);
}

void GlRenderer::Submit(const DrawBatch& batch) const
{
    const bool solid = batch.pass == EPass::Solid;
    const bool textured = batch.page != TextureRegion::NO_PAGE;
    (solid ? _banded : textured ? _textured : _plain).Use();
    if (textured)
        glBindTexture(GL_TEXTURE_2D, _pages.at(static_cast<std::size_t>(batch.page)).texture);

    Switch(GL_BLEND, !solid);
    // Only solid batches write depth. Shadows and blended batches are hidden behind them but do
    // not hide each other, and the overlay ignores depth altogether.
    Switch(GL_DEPTH_TEST, batch.pass != EPass::Overlay);
    Switch(GL_STENCIL_TEST, batch.pass == EPass::Shadow);
    glDepthMask(solid);
    Clip(batch.clip);
    // GL wants bytes here: a first index of 6 lies at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_INT,
                   BufferOffset(batch.firstIndex * sizeof(std::uint32_t)));
}

void GlRenderer::Clip(const std::optional<Rect>& pixels) const
{
    // Each batch sets or lifts the clip, so none inherits that of the batch before.
    Switch(GL_SCISSOR_TEST, pixels.has_value());
    if (!pixels)
        return;
    const auto onScreen = [this](Vec2 point) {
        return glm::ivec2(glm::round(glm::clamp(point, Vec2(0), Vec2(_size))));
    };
    const glm::ivec2 from = onScreen(pixels->min);
    // In a picture 800 wide, a clip from 790.4 to 900 starts at 790 and is 10 wide. One wholly
    // outside comes to nothing, and one turned inside out is held at 0, as GL refuses negative
    // sizes.
    const glm::ivec2 size = glm::max(onScreen(pixels->max) - from, 0);
    // The scissor counts from the framebuffer's corner, so the picture's own corner is added.
    glScissor(_corner.x + from.x, _corner.y + from.y, size.x, size.y);
}

} // namespace Platform
