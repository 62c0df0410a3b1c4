/// Draws every gun's model as its shop icon. After changing a gun:  korvani-icons assets/UI/Gun

#include "Cutout.h"

#include "content/guns/Guns.h"
#include "content/models/Model.h"
#include "engine/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawFrame.h"
#include "platform/video/BitmapSurface.h"
#include "platform/video/OffscreenVideo.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

namespace {

using namespace Content;

/// In the proportions of the shop cell's picture.
constexpr int ICON_WIDTH = 192;
constexpr int ICON_HEIGHT = 156;
constexpr int OVERSAMPLING = 3;
constexpr float SHOT_SIZE = ICON_WIDTH * OVERSAMPLING;
constexpr int OUTLINE_PIXELS = 3 * OVERSAMPLING;
/// The lines within the silhouette, in canvas units.
constexpr float INNER_LINE = 2.5F;
/// A long lens distorts less, but from too far off the ink lines of hidden parts show through.
constexpr float FIELD_OF_VIEW = 22;

/// The gun from the side and a little from the front, pointing up to the right, in a square from -1 to 1.
MeshBuilder PosedGun(int tid)
{
    constexpr float BASIC_FILL = 0.84F;
    constexpr float BEST_FILL = 0.9F;
    const float rank = static_cast<float>((tid - FIRST_GUN_TID) % GUNS_PER_LINE) / (GUNS_PER_LINE - 1);
    MeshBuilder gun = GunModel(tid).Turn(0, 112, 0).Turn(-18, 0, 0).Turn(0, 0, 26);
    const Bounds bounds = gun.GetBounds();
    const float span = std::max(bounds.Size().x, bounds.Size().y * ICON_WIDTH / ICON_HEIGHT);
    return gun.At(-bounds.Centre()).Scale(2 * Lerp(BASIC_FILL, BEST_FILL, rank) / span);
}

/// A bare game with a camera that frames the square from -1 to 1.
class Studio {
public:
    Studio()
    {
        SceneObject& tripod = Scene::Create("Camera");
        _camera = &tripod.Add<Camera>(
            Camera::Setup{.fieldOfView = FIELD_OF_VIEW, .nearPlane = 1, .lightDirection = {0.3F, -0.7F, 0.7F}});
        tripod.SetLocalPosition(-FORWARD / _camera->HalfExtent().x);
    }

    Icons::Cutout Shoot(const MeshBuilder& model)
    {
        SceneObject& subject = Scene::Create("Subject");
        subject.Add<MeshRenderer>(model.Build(), Material::Toon(INNER_LINE));
        Icons::Cutout cutout(DrawOn({0, 0, 0}), DrawOn({1, 1, 1}));
        subject.Destroy();
        return cutout;
    }

private:
    Bitmap DrawOn(Color background)
    {
        _camera->setup.skyTop = _camera->setup.skyBottom = background;
        DrawFrame(_video);
        return _video.ReadPixels();
    }

    Platform::OffscreenVideo _video{Vec2(SHOT_SIZE)};
    Runtime _runtime{Host{.screenSize = Vec2(SHOT_SIZE)}};
    Camera* _camera = nullptr;
};

void SavePng(Bitmap bitmap, const std::string& file)
{
    if (IMG_SavePNG(Platform::SurfaceOver(bitmap).get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file, IMG_GetError()));
}

void DrawIcons(std::string_view folder)
{
    Studio studio;
    for (int tid = FIRST_GUN_TID; tid < FIRST_GUN_TID + GUN_COUNT; ++tid) {
        Icons::Cutout icon = studio.Shoot(PosedGun(tid));
        icon.Outline(OUTLINE_PIXELS, Palette::INK);
        SavePng(icon.Reduced(OVERSAMPLING, ICON_HEIGHT), fmt::format("{}/Gun_{}.png", folder, tid));
    }
}

} // namespace

int main(int count, char** arguments)
try {
    if (count != 2)
        throw std::invalid_argument("Usage: korvani-icons FOLDER");
    DrawIcons(arguments[1]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
