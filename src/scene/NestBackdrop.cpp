#include "scene/NestBackdrop.h"

#include "nest/RoatingAntSign.h"
#include "nest/ZombieAnimator.h"
#include "nest/ZombieController.h"
#include "runtime/Scene.h"
#include "runtime/render/Sprite.h"
#include "scene/NestCells.h"
#include "scene/Palette.h"

namespace myrmica {

namespace {

using namespace nestcells;

// The colony's sign beside the entrance: a board with the ant on it, turning on its post.
void BuildAntSign(rt::SceneObject& ground) {
    constexpr float kX = kMiddleX + 11.f;
    const rt::Color wood = rt::Color::Rgb(122, 84, 50);
    Piece(ground, "SignPost", {kX, kSurfaceZ + 4.f}, rt::Picture::Box(), {0.8f, 8.f}, wood.WithAlpha(1.f), kDecorOrder + 1);
    auto& board =
        Piece(ground, "AntSign", {kX, kSurfaceZ + 9.5f}, rt::Picture::Rounded(1.2f), {8.f, 5.6f}, palette::kSand, kDecorOrder + 2);
    board.outlineColor = wood;
    board.outlineWidth = 0.5f;
    board.gameObject().AddComponent<RoatingAntSign>();
    Piece(board.gameObject(), "Emblem", {}, rt::Picture::FromEmoji("🐜"), {4.4f, 4.4f}, rt::Color{}, kDecorOrder + 3);
}

// A fungus-struck ant shambling over the ground, the fungus sprouting from its head. Facing its
// way it is turned 180 degrees about z; its picture, turned back about x and mirrored, then
// shows the ant upright with its head in front.
void BuildZombie(rt::SceneObject& ground) {
    auto& zombie = ground.scene().CreateObject("Zombie", &ground);
    zombie.transform.localPosition = {kMiddleX + 62.f, kSurfaceZ + 1.8f, 0.f};
    zombie.transform.localEulerAngles = {0.f, 0.f, 150.f};
    auto& walk = zombie.AddComponent<ZombieController>();
    walk.moveSpeed = 2.5f;
    walk.turnSpeed = 0.6f;
    walk.leftEnd = kMiddleX - 150.f;
    walk.rightEnd = kMiddleX + 150.f;
    walk.wrapAngle = 140.f;
    auto& body = Piece(zombie, "Body", {}, rt::Picture::FromEmoji("🐜"), {3.8f, 3.8f}, rt::Color{0.66f, 0.86f, 0.5f, 1.f}, kDecorOrder + 3);
    body.flipX = true;
    body.gameObject().transform.localEulerAngles = {180.f, 0.f, 0.f};
    auto& fungus =
        Piece(body.gameObject(), "Fungus", {1.1f, 1.9f}, rt::Picture::FromEmoji("🌱"), {2.2f, 2.2f}, rt::Color{}, kDecorOrder + 4);
    auto& frames = fungus.gameObject().AddComponent<ZombieAnimator>();
    frames.sprites = {rt::Picture::FromEmoji("🌱"), rt::Picture::FromEmoji("🌿"), rt::Picture::FromEmoji("🍄")};
    frames.framesPerSecond = 1.5f;
    frames.target = &fungus;
}

} // namespace

void BuildNestBackdrop(rt::Scene& scene) {
    rt::SceneObject& ground = BuildEarth(scene, "NestBackdrop", kPlaneY);
    BuildAntSign(ground);
    BuildZombie(ground);
}

} // namespace myrmica
