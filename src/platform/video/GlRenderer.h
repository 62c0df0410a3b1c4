#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/IVideoDevice.h"
#include "platform/video/GlObject.h"
#include "platform/video/GlProgram.h"

#include <optional>
#include <vector>

namespace Platform {

/// Draws with the current OpenGL ES 3 context into its window. The camera's passes are multisampled; the overlay, whose
/// sprites bring their own smooth edges, goes on after they are resolved, at a quarter of the cost.
class GlRenderer final : public Engine::IVideoDevice {
public:
    GlRenderer();

    /// Where in the window the picture goes, in pixels from the bottom left; bars fill the rest.
    void SetViewport(glm::ivec2 corner, glm::ivec2 size);
    /// Draws once in every way there is, because drivers compile as late as they can. The next frame covers it.
    void WarmUp();

    void CreatePage(int page, int width, int height) override;
    void ReleasePage(int page) override;
    void FillPage(int page, int x, int y, const Engine::Bitmap& bitmap) override;
    void Draw(const Engine::DrawList& list) override;

private:
    struct Page {
        GlTexture texture;
        glm::ivec2 size{0};
    };

    /// Colour, and depth with stencil, at four samples a pixel.
    struct SceneTarget {
        explicit SceneTarget(glm::ivec2 size);

        GlFramebuffer framebuffer;
        GlRenderbuffer color;
        GlRenderbuffer depth;
    };

    /// A stop on the way to the window, for when samples cannot be resolved straight into it.
    struct ResolveTarget {
        explicit ResolveTarget(glm::ivec2 size);

        GlFramebuffer framebuffer;
        GlRenderbuffer color;
    };

    void DrawScene(Engine::Color background, std::span<const Engine::DrawBatch> batches);
    void ResolveScene();
    void Blit(GLuint from, GLuint to, glm::ivec2 corner) const;
    void PaintBars() const;
    void ClearPicture(Engine::Color color) const;
    void Submit(const Engine::DrawBatch& batch) const;
    void Clip(const std::optional<Engine::Rect>& pixels) const;

    glm::ivec2 _corner{0};
    glm::ivec2 _size{0};
    GlProgram _banded{GlProgram::EKind::Banded};
    GlProgram _plain{GlProgram::EKind::Plain};
    GlProgram _textured{GlProgram::EKind::Textured};
    GlBuffer _vertices;
    GlBuffer _indices;
    std::vector<Page> _pages;
    std::optional<SceneTarget> _scene;
    std::optional<ResolveTarget> _resolved;
};

} // namespace Platform
