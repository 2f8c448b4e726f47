#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "map/TileContent.h"
#include "runtime/Component.h"
#include "runtime/ComponentRef.h"
#include "runtime/SceneObject.h"
#include "runtime/Vector.h"
#include "runtime/Weak.h"

namespace rt {
class Sprite;
} // namespace rt

namespace myrmica {

class ClickHandler;
class SnowCover;
class TileFigures;
class TileTextUpdater;

// One hexagon of the world map. Wraps the tile's saved record with properties and carries its
// scene parts: the hex plate "flathex", the outline "Border", the cover "Shade" (with its grey
// and frozen variants), the ant marker, the text object and the landscape object (`Biome`).
class Tile : public rt::Component {
public:
    // The ant marker's two pictures.
    enum class MarkerPicture { Workers, Soldiers };

    // Scene parts; the tile finds them among its children when it is created.
    rt::SceneObject* Biome() const { return biome_.get(); }
    void SetBiome(rt::SceneObject* landscape) { biome_ = landscape; }
    rt::SceneObject* shade() const { return shade_.get(); }
    rt::SceneObject* greyShade() const { return greyShade_.get(); }
    rt::SceneObject* frozenShade() const { return frozenShade_.get(); }
    rt::SceneObject* antsprite() const { return antsprite_.get(); }
    rt::SceneObject* flathex() const { return flathex_.get(); }
    rt::SceneObject* border() const { return border_.get(); }
    // The ring in a rival colony's colour on a tile its nest or its ants hold.
    rt::SceneObject* rivalRim() const { return rivalRim_.get(); }
    rt::SceneObject* textMeshPro() const { return textMeshPro_.get(); }
    TileTextUpdater* tileTextUpdater() const;
    // The snow on the hex plate, and on the landscape's ground; nullptr where there is none.
    SnowCover* plateSnow() const;
    SnowCover* groundSnow() const;
    ClickHandler* clickHandler() const;
    // The figure spawner on the tile object, or nullptr (no figures walk).
    TileFigures* figures() const;

    // -1 until the map is populated.
    int biomeNumber = -1;
    // The outline colour the tile had when it started; restores the outline.
    rt::Color borderColor{};

    // The outline's colour, kept on the "Border" sprite (alpha 0: no outline is seen).
    rt::Color BorderColor() const;
    void SetBorderColor(rt::Color color);
    MarkerPicture AntMarkerPicture() const { return markerPicture_; }
    bool AntMarkerShown() const;

    // --- Properties over the record ---------------------------------------------------------
    TileState tileState() const { return content_.tileState; }
    void SetTileState(TileState value);
    const TileContent& Content() const { return content_; }
    void SetContent(TileContent content) { content_ = std::move(content); }

    const std::string& TileContentName() const { return content_.tileContentName; }
    void SetTileContentName(std::string v) { content_.tileContentName = std::move(v); }
    const std::string& TileText() const { return content_.tileText; }
    void SetTileText(std::string v);
    const std::string& TileContentNameOriginal() const { return content_.contentFallback; }
    void SetTileContentNameOriginal(std::string v) { content_.contentFallback = std::move(v); }
    std::int32_t TileContentMaterial() const { return content_.material; }
    void SetTileContentMaterial(std::int32_t v) { content_.material = v; }
    std::int32_t TileContentCarbon() const { return content_.chd; }
    void SetTileContentCarbon(std::int32_t v) { content_.chd = v; }
    std::int32_t TileContentProt() const { return content_.proteine; }
    void SetTileContentProt(std::int32_t v) { content_.proteine = v; }
    bool TileHasEnemy() const { return content_.tileHasEnemy; }
    void SetTileHasEnemy(bool v) { content_.tileHasEnemy = v; }
    bool TileHasLice() const { return content_.tileHasLice; }
    void SetTileHasLice(bool v) { content_.tileHasLice = v; }
    bool TileHasMushroom() const { return content_.tileHasMushroom; }
    void SetTileHasMushroom(bool v) { content_.tileHasMushroom = v; }
    std::int32_t EnemyDifficulty() const { return content_.tileEnemyDifficulty; }
    void SetEnemyDifficulty(std::int32_t v) { content_.tileEnemyDifficulty = v; }
    std::int32_t EnemyCount() const { return content_.tileEnemyCount; }
    void SetEnemyCount(std::int32_t v) { content_.tileEnemyCount = v; }
    bool IsDone() const { return content_.isDone; }
    void SetIsDone(bool v) { content_.isDone = v; }
    bool IsEmpty() const { return content_.isEmpty; }
    void SetIsEmpty(bool v) { content_.isEmpty = v; }
    std::int32_t ChanceOfWinning() const { return content_.chanceOfWinning; }
    void SetChanceOfWinning(std::int32_t v) { content_.chanceOfWinning = v; }
    std::int32_t RandomFactor() const { return content_.randomFactor; }
    void SetRandomFactor(std::int32_t v) { content_.randomFactor = v; }
    std::int32_t WorkersOnTile() const { return content_.workersOnTile; }
    void SetWorkersOnTile(std::int32_t v);
    std::int32_t SoldiersOnTile() const { return content_.soldiersOnTile; }
    void SetSoldiersOnTile(std::int32_t v) { content_.soldiersOnTile = v; }
    myrmica::WinterState WinterState() const { return content_.winterstate; }
    void SetWinterState(myrmica::WinterState v) { content_.winterstate = v; }
    std::int32_t AiID() const { return content_.aiID; }
    void SetAiID(std::int32_t v) { content_.aiID = v; }
    bool TileHasAIAnts() const { return content_.tileHasAIAnts; }
    void SetTileHasAIAnts(bool v) { content_.tileHasAIAnts = v; }
    bool AIHarvest() const { return content_.aiHarvest; }
    void SetAIHarvest(bool v) { content_.aiHarvest = v; }
    std::int32_t AIColor() const { return content_.aiColor; }
    void SetAIColor(std::int32_t v);
    std::int32_t AIWorkersOnTile() const { return content_.aiWorkersOnTile; }
    void SetAIWorkersOnTile(std::int32_t v);
    std::int32_t AISoldiersOnTile() const { return content_.aiSoldiersOnTile; }
    // A positive value shows the raiding soldiers on the tile, 0 or less removes them.
    void SetAISoldiersOnTile(std::int32_t v);
    std::int32_t AIFightTimer() const { return content_.aiFightTimer; }
    void SetAIFightTimer(std::int32_t v) { content_.aiFightTimer = v; }
    bool Liberated() const { return content_.liberated; }
    void SetLiberated(bool v) { content_.liberated = v; }
    std::int32_t OutpostConstructionTimer() const { return content_.outpostConstructionTimer; }
    void SetOutpostConstructionTimer(std::int32_t v) { content_.outpostConstructionTimer = v; }
    std::int32_t OutpostNHMalus() const { return content_.op_NhMalus; }
    void SetOutpostNHMalus(std::int32_t v) { content_.op_NhMalus = v; }
    std::int32_t OutpostScoutingLvl() const { return content_.op_scouting; }
    void SetOutpostScoutingLvl(std::int32_t v) { content_.op_scouting = v; }
    // The effective rates: level times multiplier. The setters write the level alone.
    std::int32_t OutpostCHDHarvestLvl() const;
    void SetOutpostCHDHarvestLvl(std::int32_t v) { content_.op_chdHarvestLvl = v; }
    std::int32_t OutpostProtHarvestLvl() const;
    void SetOutpostProtHarvestLvl(std::int32_t v) { content_.op_protHarvestLvl = v; }
    std::int32_t OutpostMatHarvestLvl() const;
    void SetOutpostMatHarvestLvl(std::int32_t v) { content_.op_matHarvestLvl = v; }
    bool OutpostHarvestMode() const { return content_.harvesting; }
    void SetOutpostHarvestMode(bool v) { content_.harvesting = v; }
    std::int32_t OutpostMaxStorage() const { return content_.op_maxStorage; }
    void SetOutpostMaxStorage(std::int32_t v) { content_.op_maxStorage = v; }

    // --- Operations -----------------------------------------------------------------------
    // A fresh record drawn from the landscape object's name, the biome number and the state.
    void CreateContentFile();
    void RemoveShade();
    // The exploring party is back: divides the food by `modifier` (2 in autumn, 3 in winter)
    // and reveals what the tile holds.
    void DiscoverTile(int modifier);
    void ReinitializeState();
    // Empties the tile and sends every ant on it home.
    void ClearTile();
    // Rival ants vanish from the tile; callers hand them back to their colony first.
    void RemoveAI();
    void FreezeTile();
    void ResetAfterWinter();
    void TurnIntoAINest(int id, const std::string& aiName, int colorindex);
    // Rival foragers of colony `id` arrive: its colour index and strength come with them.
    void AddAIToTile(int id, int colorIndex, int aiDifficulty, int aiWorkers);
    // "Workers", "Soldiers" or "Undo".
    void EnableAntSprite(std::string_view type);
    void SpawnFightSign();
    void RemoveFightSign();
    void TriggerTileTextChange(const std::string& displayString, int methodSelector);
    std::string GetNameOfAI() const;
    // Puts the marker of a successful scouting on the cover and remembers it (`scouted` 1).
    void MarkAsScouted();
    std::array<std::int32_t, 6> GetExpectedScoutingResults() const { return content_.expectedContent; }

    // Outposts.
    void StartOutpostConstruction() { content_.outpostConstructionTimer = 3; }
    void ResetOutpost();
    void OutpostHarvesting();
    std::array<std::int32_t, 6> GetExpectedOutpostResults() const;

    // The tile's name, "row column".
    const std::string& name() const;
    // Shows the numbers under the text again (text mode 3).
    void RefreshNumbers();

protected:
    void Awake() override;
    void Start() override;

private:
    void PlaceScoutingMarker();
    void RemoveScoutingMarker();
    void ResetText();
    void ShowRivalRim();
    rt::Sprite* borderSprite() const;

    rt::Weak<rt::SceneObject> biome_;
    rt::Weak<rt::SceneObject> shade_;
    rt::Weak<rt::SceneObject> greyShade_;
    rt::Weak<rt::SceneObject> frozenShade_;
    rt::Weak<rt::SceneObject> antsprite_;
    rt::Weak<rt::SceneObject> flathex_;
    rt::Weak<rt::SceneObject> border_;
    rt::Weak<rt::SceneObject> rivalRim_;
    rt::Weak<rt::SceneObject> textMeshPro_;
    rt::ComponentRef<TileFigures> figures_;
    rt::ComponentRef<TileTextUpdater> textUpdater_;
    rt::ComponentRef<rt::Sprite> borderSprite_;
    rt::ComponentRef<SnowCover> plateSnow_;
    rt::ComponentRef<SnowCover> groundSnow_;
    // The tap area's handler, on a child the tile is built with: looked up on first use, and
    // again should it be destroyed.
    mutable rt::Weak<ClickHandler> clickHandler_;
    MarkerPicture markerPicture_ = MarkerPicture::Workers;
    TileContent content_;
};

} // namespace myrmica
