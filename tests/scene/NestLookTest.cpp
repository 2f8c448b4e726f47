// The player's nest as built: tunnels drawn whole, and a grown colony that leaves its rooms
// readable.
#include <gtest/gtest.h>

#include "core/GameLogic.h"
#include "core/PlayerColonyController.h"
#include "nest/Ant.h"
#include "nest/BuildingGridLogic.h"
#include "nest/NestCrowd.h"
#include "runtime/DataFolder.h"
#include "runtime/MemorySettingsStore.h"
#include "runtime/Scene.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/WorldText.h"
#include "scene/GameScene.h"
#include "support/TempFolder.h"

namespace myrmica {
namespace {

struct GameWorld {
    GameWorld() {
        scene.SetService<rt::SettingsStore>(&settings);
        scene.SetService<rt::DataFolder>(&dataFolder);
        BuildGameScene(scene);
        scene.Tick(1.f / 60);
    }
    rt::SceneObject& Part(std::string_view cell, std::string_view part) {
        return *BuildingGridLogic::instance(scene)->FindCellByName(cell)->Find(part);
    }
    rt::MemorySettingsStore settings;
    testsupport::TempFolder folder;
    rt::DataFolder dataFolder = rt::DataFolder::Open(folder.path().string(), {});
    rt::Scene scene;
};

TEST(NestLook, BothHalvesOfATunnelAreDrawn) {
    GameWorld w;
    GameLogic::instance(w.scene)->StartGame(false);
    w.scene.Tick(1.f / 60);
    // The queen's chamber (6 3) and the food store below it (6 4), the one placed second.
    for (auto [cell, piece] : {std::pair{"6 3", "RoomCollection/LinkBottom"}, std::pair{"6 4", "RoomCollection/LinkTop"}}) {
        const rt::Sprite* half = w.Part(cell, piece).GetComponent<rt::Sprite>();
        EXPECT_TRUE(half->IsDrawn()) << cell << " " << piece;
    }
}

TEST(NestLook, AGrownColonyDrawsAFewAntsForEachRoomAndCountsTheRest) {
    GameWorld w;
    GameLogic::instance(w.scene)->StartGame(false);
    w.scene.FindObjectOfType<PlayerColonyController>()->SetWorkerAnts(120);
    Ant& ants = *w.scene.FindObjectOfType<Ant>();
    ants.SyncAnts();
    for (int i = 0; i < 30; ++i) w.scene.Tick(1.f / 30);

    const NestCrowd& crowd = *ants.gameObject().GetComponent<NestCrowd>();
    int drawn = 0;
    for (rt::SceneObject* figure : ants.workerAntFolder->Children()) drawn += figure->Find("Body")->GetComponent<rt::Sprite>()->IsDrawn();
    EXPECT_EQ(drawn, 2 * crowd.perRoom) << "two rooms";
    int counted = 0;
    for (const char* cell : {"6 3", "6 4"}) {
        const rt::SceneObject& label = w.Part(cell, crowd.labelPath);
        if (!label.activeInHierarchy()) continue;
        const std::string& text = label.GetComponent<rt::WorldText>()->text;
        ASSERT_EQ(text.front(), '+') << text;
        counted += std::stoi(text.substr(1));
    }
    EXPECT_EQ(counted + drawn, 120) << "every worker walks in one of the two rooms or their tunnel";
}

} // namespace
} // namespace myrmica
