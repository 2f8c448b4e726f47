/*
 * Carries out the rules of one map tile. The numbers live in content_, and the setters keep the
 * picture in step with them: figures, outline, rival rim, marker and text. Operations such as
 * discovering, clearing, freezing and outpost harvesting are built from those setters, so their
 * order matters wherever a setter reads the state, aiID or an old count. Ants leaving a tile are
 * handed back to the colony or the rivals before their counts are zeroed. After a load,
 * ReinitializeState rebuilds the picture from content_ alone.
 */
#include "map/Tile.h"

#include <utility>

#include "core/Constants/TEventMessages.h"
#include "core/EventManager.h"
#include "core/PlayerColonyController.h"
#include "core/Terms.h"
#include "map/ClickHandler.h"
#include "map/Constants/GameColors.h"
#include "map/GridBuilder.h"
#include "map/MapLogic.h"
#include "map/SnowCover.h"
#include "map/TileFigures.h"
#include "map/TileHelper.h"
#include "map/TileTextUpdater.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "runtime/render/Sprite.h"

namespace myrmica {

namespace {

using Colors = Constants::GameColors;
using Messages = Constants::TEventMessages;

constexpr rt::Color kWhite{1.f, 1.f, 1.f, 1.f};

// Accepts null, so callers can pass parts the tile may lack, such as a landscape.
void Show(rt::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

// Looks up the parts once by path; the methods below test them for null before use.
void Tile::Awake() {
    rt::SceneObject& self = gameObject();
    flathex_ = self.Find("flathex");
    border_ = self.Find("Border");
    rivalRim_ = self.Find("flathex/RivalRim");
    shade_ = self.Find("Shade");
    greyShade_ = self.Find("Shade/Grey");
    frozenShade_ = self.Find("Shade/Frozen");
    antsprite_ = self.Find("AntMarker");
    textMeshPro_ = self.Find("TileText");
}

// Keeps the outline the tile started with, which FreezeTile and ResetAfterWinter put back.
void Tile::Start() { borderColor = BorderColor(); }

const std::string& Tile::name() const { return gameObject().name(); }

TileTextUpdater* Tile::tileTextUpdater() const { return textUpdater_.Get(gameObject()); }

SnowCover* Tile::plateSnow() const {
    const rt::SceneObject* plate = flathex();
    return plate ? plateSnow_.Get(*plate) : nullptr;
}

SnowCover* Tile::groundSnow() const {
    const rt::SceneObject* landscape = Biome();
    const rt::SceneObject* ground = landscape ? landscape->Find("ground") : nullptr;
    return ground ? groundSnow_.Get(*ground) : nullptr;
}

ClickHandler* Tile::clickHandler() const {
    // Found on first use and kept; the search repeats as long as nothing is held.
    if (!clickHandler_) clickHandler_ = gameObject().GetComponentInChildren<ClickHandler>(true);
    return clickHandler_.get();
}

TileFigures* Tile::figures() const { return figures_.Get(gameObject()); }

rt::Sprite* Tile::borderSprite() const {
    const rt::SceneObject* outline = border();
    return outline ? borderSprite_.Get(*outline) : nullptr;
}

rt::Color Tile::BorderColor() const {
    const rt::Sprite* sprite = borderSprite();
    // A tile without an outline reports a fully transparent colour, so the alpha tests before the
    // freezing outline fail for it.
    return sprite ? sprite->color : rt::Color{0.f, 0.f, 0.f, 0.f};
}

void Tile::SetBorderColor(rt::Color color) {
    if (rt::Sprite* sprite = borderSprite()) sprite->color = color;
}

bool Tile::AntMarkerShown() const { return antsprite_ && antsprite_->activeSelf(); }

// --- Properties with side effects ----------------------------------------------------------

void Tile::SetTileState(TileState value) {
    // The old state is needed before it is overwritten: it decides whether a rival nest's change
    // is logged and whether harvest figures have to go.
    const TileState current = content_.tileState;
    if (IsRivalNestState(current) && value != TileState::AINest && value != TileState::AINestexplored)
        scene().log().Message("ai change in " + name() + " from " + TileStateName(current) + " to " + TileStateName(value));
    if (value == TileState::Harvesting) {
        // Setting it again on a tile already harvested sends more figures out.
        if (TileFigures* f = figures()) {
            // The load is worked out from the tile itself, so its contents must be in place before
            // the state becomes Harvesting.
            const ResType load = TileHelper::GetResourceType(*this);
            f->SpawnHarvestAnts(load);
            f->SpawnTopWorkers(load);
        }
        content_.tileState = value;
        return;
    }
    // Reached only when the new state is not Harvesting, so the figures are removed exactly when a
    // harvest ends.
    if (current == TileState::Harvesting)
        if (TileFigures* f = figures()) {
            f->KillAnts();
            f->KillTopWorkers();
        }
    content_.tileState = value;
}

void Tile::SetTileText(std::string v) {
    if (v.empty()) scene().log().Message("Text changed in " + name());
    content_.tileText = std::move(v);
}

void Tile::SetWorkersOnTile(std::int32_t v) {
    const TileState s = content_.tileState;
    // Only on a finished or upgrading outpost do figures follow this number. Elsewhere it is just
    // stored, and harvest figures depend on the state instead.
    if (s == TileState::Outpost || s == TileState::OutpostUpgrading)
        if (TileFigures* f = figures()) {
            if (v <= 0) f->KillAnts();
            else f->SpawnHarvestAnts(ResType::None);
        }
    content_.workersOnTile = v;
}

// -1 stands for no rival and gives white text and no rim. If the scene has no rivals object, the
// text keeps its colour and the rim is hidden.
void Tile::SetAIColor(std::int32_t v) {
    content_.aiColor = v;
    ShowRivalRim();
    TileTextUpdater* text = tileTextUpdater();
    if (!text) return;
    if (v == -1) {
        text->SetTextColor(kWhite);
    } else if (MapRivals* rivals = GridBuilder::Rivals(scene())) {
        text->SetTextColor(rivals->GetAntColor(v));
    }
}

// Which tiles rivals hold must read at a glance on a small screen, not only from the text's
// colour. The ring lies on the plate, so a covered tile keeps its secret.
void Tile::ShowRivalRim() {
    rt::SceneObject* rim = rivalRim();
    if (!rim) return;
    // Null both for an unclaimed tile and for a scene without rivals, so the last line hides the
    // rim in either case.
    MapRivals* rivals = content_.aiColor == -1 ? nullptr : GridBuilder::Rivals(scene());
    if (rivals)
        if (auto* sprite = rim->GetComponent<rt::Sprite>()) sprite->color = rivals->GetAntColor(content_.aiColor);
    rim->SetActive(rivals != nullptr);
}

void Tile::SetAIWorkersOnTile(std::int32_t v) {
    TileFigures* f = figures();
    // aiID must already be set, because the nest and the kind of ant are looked up by it. The
    // number is stored even when no figures can be shown. Zero and negative values both store 0
    // and remove the figures.
    if (v > 0) {
        content_.aiWorkersOnTile = v;
        if (!f) return;
        MapRivals* rivals = GridBuilder::Rivals(scene());
        if (!rivals) return;
        // Until their colony's nest is known again (a game being loaded) they wait in a queue.
        if (const Tile* nest = rivals->SpawnAnts(content_.aiID)) f->SpawnRivalForagers(*nest, rivals->GetAntType(content_.aiID));
        else rivals->QueueForagers(*this);
    } else {
        if (f) f->KillAnts();
        content_.aiWorkersOnTile = 0;
    }
}

void Tile::SetAISoldiersOnTile(std::int32_t v) {
    // Figures change only when the count moves between none and some: 0 to 5 shows them, 5 to 3
    // does nothing, 3 to 0 removes them. Negative counts are stored as 0.
    const bool were = content_.aiSoldiersOnTile > 0;
    content_.aiSoldiersOnTile = v < 0 ? 0 : v;
    TileFigures* f = figures();
    if (!f) return;
    if (content_.aiSoldiersOnTile <= 0) {
        if (were) f->KillRivalSoldiers();
        return;
    }
    if (were) return; // losses change no picture
    MapRivals* rivals = GridBuilder::Rivals(scene());
    if (rivals) f->ShowRivalSoldiers(rivals->GetAntType(content_.aiID), rivals->GetAntColor(content_.aiColor));
}

// The effective rate is the product of two stored numbers, so a slot level of 0 gives 0 whatever
// the other holds: 10 x 2 is 20, 10 x 0 is 0.
std::int32_t Tile::OutpostCHDHarvestLvl() const { return content_.op_chdHarvestLvl * content_.op_CHDlvl; }
std::int32_t Tile::OutpostProtHarvestLvl() const { return content_.op_protHarvestLvl * content_.op_Protlvl; }
std::int32_t Tile::OutpostMatHarvestLvl() const { return content_.op_matHarvestLvl * content_.op_Matlvl; }

// --- Operations ----------------------------------------------------------------------------

void Tile::CreateContentFile() {
    const std::string landscapeName = Biome() ? Biome()->name() : std::string();
    const int year = PlayerColonyController::Instance(scene())->YearCounter();
    // Replaces the whole content and carries over only the tile state, so a caller who wants
    // another state must set it first. It uses the game's own random source, not the presentation
    // one.
    content_ = TileContent(landscapeName, biomeNumber, content_.tileState, scene().random(), year);
}

void Tile::RemoveScoutingMarker() {
    if (rt::SceneObject* cover = shade())
        if (rt::SceneObject* marker = cover->Find("ScoutedCHD")) scene().Destroy(marker);
    content_.scouted = 0;
}

void Tile::ResetText() { TriggerTileTextChange("Reset", 0); }

void Tile::RefreshNumbers() { TriggerTileTextChange("", 3); }

// Uncovers the tile. Only Forbidden and AINest move on to their revealed states; others stay,
// which lets ReinitializeState call this for tiles already explored, harvested or built on.
void Tile::RemoveShade() {
    Show(shade(), false);
    Show(flathex(), true);
    Show(Biome(), true);
    if (content_.tileState == TileState::Home) SetBorderColor(Colors::Activetile);
    // A revealed tile shows no text until it is explored.
    if (content_.tileState == TileState::Forbidden) SetTileState(TileState::Undiscovered);
    if (content_.tileState == TileState::AINest) SetTileState(TileState::AINestrevealed);
    // The marker hangs on the shade and only has a use while the tile is covered.
    if (content_.scouted > 0) RemoveScoutingMarker();
}

void Tile::DiscoverTile(int modifier) {
    EnableAntSprite("Undo");
    SetBorderColor(Colors::AntColor);
    // Autumn halves and winter thirds what a party finds; a modifier of 0 leaves nothing.
    const auto divide = [modifier](std::int32_t amount) { return modifier == 0 ? 0 : amount / modifier; };
    // Integer division rounds down: 25 with a modifier of 2 leaves 12.
    content_.chd = divide(content_.chd);
    content_.material = divide(content_.material);
    content_.proteine = divide(content_.proteine);

    std::string text;
    // Soldiers take precedence over workers; with neither, the text stays empty.
    if (content_.aiSoldiersOnTile > 0) text = Term(scene(), "Tile/AntsFighting");
    else if (content_.aiWorkersOnTile > 0) text = Term(scene(), "Tile/Ants");

    if (GridBuilder* grid = GridBuilder::instance(scene())) grid->EnableNeighbors(*this, 1);

    // Hostile contents come first. A tile with an aiID but none of these flags is a rival nest,
    // which returns early and so skips the test for emptiness below.
    if (content_.tileHasEnemy || content_.tileHasLice || content_.tileHasAIAnts) {
        SetTileState(content_.aiSoldiersOnTile > 0 ? TileState::Depleted : TileState::HasEnemy);
    } else if (content_.aiID > 0) {
        SetTileState(TileState::AINestexplored);
        TriggerTileTextChange(text, 0);
        return;
    } else {
        SetTileState(TileState::HasFood);
    }
    if (content_.chd == 0 && content_.material == 0 && content_.proteine == 0) {
        const std::string landscape = Biome() ? Biome()->name() : std::string();
        // Without goods the tile is Depleted, unless an enemy or lice remain to be fought. On
        // Empty and Water landscapes it is Depleted even then.
        if (landscape == "Empty" || landscape == "Water" || (!content_.tileHasEnemy && !content_.tileHasLice))
            SetTileState(TileState::Depleted);
    }
    TriggerTileTextChange(text, 0);
}

// Empties the tile and sends everyone on it home. The tile state is left alone; callers set the
// new one themselves.
void Tile::ClearTile() {
    content_.chd = 0;
    content_.material = 0;
    content_.proteine = 0;
    content_.tileHasEnemy = false;
    content_.tileHasLice = false;
    content_.tileHasMushroom = false;
    content_.tileHasAIAnts = false;
    content_.aiHarvest = false;
    content_.liberated = false;
    content_.isDone = false;
    content_.isEmpty = false;

    // Given back before the counts are zeroed: a colony of 12 with 3 workers here goes to 15.
    if (content_.workersOnTile != 0 || content_.soldiersOnTile != 0) {
        PlayerColonyController* colony = PlayerColonyController::Instance(scene());
        colony->SetWorkerAnts(colony->WorkerAnts() + content_.workersOnTile);
        colony->SetSoldierAnts(colony->SoldierAnts() + content_.soldiersOnTile);
    }
    // Goes through the setter so that an outpost's walking figures disappear too.
    SetWorkersOnTile(0);
    content_.soldiersOnTile = 0;

    MapRivals* rivals = nullptr;
    if (content_.aiWorkersOnTile > 0 || content_.aiSoldiersOnTile > 0) rivals = GridBuilder::Rivals(scene());
    if (content_.aiWorkersOnTile > 0) {
        // Receiver needs both the count and the aiID, so the report comes before either is
        // cleared.
        if (rivals) rivals->Receiver(content_.aiID, "worker", content_.aiWorkersOnTile, 0);
        SetAIWorkersOnTile(0);
    } else if (content_.aiSoldiersOnTile <= 0) {
        // With no rival ants here nothing is handed back, and aiID keeps its value on this path.
        return;
    }
    if (content_.aiSoldiersOnTile > 0) {
        if (rivals) rivals->Receiver(content_.aiID, "soldier", content_.aiSoldiersOnTile, 0);
        SetAISoldiersOnTile(0);
    }
    // A rival nest keeps its owner even after its ants have left the tile.
    if (!IsRivalNestState(content_.tileState)) content_.aiID = 0;
}

// Drops the rivals without telling them. Where their ants should return, ClearTile has to run
// first, as TurnIntoAINest does.
void Tile::RemoveAI() {
    content_.aiID = 0;
    content_.aiHarvest = false;
    content_.aiFightTimer = 1;
    SetAISoldiersOnTile(0);
    SetAIWorkersOnTile(0);
    SetAIColor(-1);
    content_.tileHasAIAnts = false;
}

void Tile::FreezeTile() {
    const myrmica::WinterState winter = content_.winterstate;
    // Freezing takes two calls: the first marks the tile as Freezing, the next turns it Frozen. A
    // call on a Frozen tile repeats the second step, which ReinitializeState uses after a load.
    if (winter == WinterState::Freezing || winter == WinterState::Frozen) {
        content_.winterstate = WinterState::Frozen;
        SetBorderColor(borderColor);
        Show(Biome(), false);
        // A tile that is still covered keeps its shade as it is; only an open one gets the frozen
        // cover.
        if (rt::SceneObject* cover = shade(); cover && !cover->activeSelf()) {
            cover->SetActive(true);
            Show(frozenShade(), true);
            Show(greyShade(), false);
        }
        // Ants of the colony and the rivals leave here and the goods are lost, while the tile
        // state stays until ResetAfterWinter.
        ClearTile();
        RemoveScoutingMarker();
        EnableAntSprite("Undo");
        RemoveFightSign();
        ResetText();
    } else {
        content_.winterstate = WinterState::Freezing;
        if (GridBuilder* grid = GridBuilder::instance(scene())) grid->TurnTileIntoSnow(*this);
        // A transparent outline means the tile showed none, so it gets no freezing colour either.
        if (BorderColor().a > 0.f) SetBorderColor(Colors::FreezingTile);
    }
}

void Tile::ResetAfterWinter() {
    // The grey cover returns to the tile, so it has to be revealed again.
    Show(shade(), true);
    Show(greyShade(), true);
    Show(frozenShade(), false);
    RemoveFightSign();
    RemoveScoutingMarker();
    Show(Biome(), false);
    Show(antsprite(), false);
    SetBorderColor(borderColor);
    ResetText();

    // Done before the state is read below, as the call may change what the tile counts as.
    if (content_.tileState == TileState::AINestDestroyed)
        if (GridBuilder* grid = GridBuilder::instance(scene())) grid->TurnDestroyedNestIntoRegular(*this, true);

    const bool home = Biome() && Biome()->name() == "Nest";
    const TileState s = content_.tileState;
    const bool kept = IsRivalNestState(s) || s == TileState::Outpost || s == TileState::OutpostConstruction;
    if (!home && !kept) {
        // Set before the new content is made, because CreateContentFile carries the current state
        // over. Leaving Harvesting this way also removes its figures.
        SetTileState(TileState::Forbidden);
        CreateContentFile();
    }
    if (content_.tileState == TileState::Scouting) SetTileState(TileState::Depleted);
    // The cover is back, so a known nest becomes a hidden one and RemoveShade can reveal it again.
    if (content_.tileState == TileState::AINestrevealed || content_.tileState == TileState::AINestexplored) SetTileState(TileState::AINest);
}

void Tile::TurnIntoAINest(int id, const std::string& aiName, int colorindex) {
    // Both calls wipe the previous owner, so the new colour and aiID must be set after them.
    ClearTile();
    RemoveAI();
    // A tile never revealed gets a hidden nest; one in any other state shows it at once.
    SetTileState(content_.tileState == TileState::Forbidden ? TileState::AINest : TileState::AINestrevealed);
    SetAIColor(colorindex);
    content_.tileContentName = aiName + "\n" + Term(scene(), "Tile/AntColony");
    SetTileText(content_.tileContentName);
    content_.aiID = id;
}

void Tile::AddAIToTile(int id, int colorIndex, int aiDifficulty, int aiWorkers) {
    // Comes first because SetAIWorkersOnTile finds the nest by it.
    content_.aiID = id;
    SetAIColor(colorIndex);
    SetAIWorkersOnTile(aiWorkers);
    content_.tileEnemyDifficulty = aiDifficulty;
    content_.randomFactor = 0;
    content_.tileHasAIAnts = true;
    content_.aiHarvest = true;
    // Only a tile open with food turns hostile at once and raises the event. Other states take the
    // rivals in silently; DiscoverTile reads tileHasAIAnts when the tile is explored.
    if (content_.tileState == TileState::HasFood) {
        SetTileState(TileState::HasEnemy);
        TriggerTileTextChange(Term(scene(), "Ants/Ant_plural") + "!", 0);
        EventManager::TriggerEvent(scene(), EventManager::TileEventName, std::string(Messages::TE_AIfound), this);
    }
}

void Tile::EnableAntSprite(std::string_view type) {
    rt::SceneObject* marker = antsprite();
    // "Undo" hides the marker, "Workers" and "Soldiers" choose its picture, and other text shows
    // it with the picture it already has.
    if (type == "Undo") {
        Show(marker, false);
        return;
    }
    Show(marker, true);
    if (type == "Workers") markerPicture_ = MarkerPicture::Workers;
    else if (type == "Soldiers") markerPicture_ = MarkerPicture::Soldiers;
    else return;
    // The pictures are the map controller's, shared by every tile.
    const MapLogic* map = scene().Instance<MapLogic>();
    // The choice is remembered in markerPicture_ even if the map controller or the sprite is
    // absent; only the visible picture then stays unchanged.
    rt::Sprite* sprite = marker ? marker->GetComponent<rt::Sprite>() : nullptr;
    if (map && sprite) sprite->picture = markerPicture_ == MarkerPicture::Workers ? map->workerAntsOnField : map->soldierAntsOnField;
}

void Tile::SpawnFightSign() {
    rt::SceneObject* plate = flathex();
    GridBuilder* grid = GridBuilder::instance(scene());
    if (!plate || !grid) return;
    rt::SceneObject& sign = scene().Instantiate(grid->fightSign, {0.f, 0.f, 90.f}, {}, plate);
    // The name is how RemoveFightSign finds the sign again, so the two must match. As a child of
    // the plate it is hidden along with it.
    sign.SetName("FightSign");
}

void Tile::RemoveFightSign() {
    rt::SceneObject* plate = flathex();
    if (!plate) return;
    // Every sign goes, should a tile have been marked twice.
    while (rt::SceneObject* sign = plate->Find("FightSign")) scene().Destroy(sign);
}

void Tile::TriggerTileTextChange(const std::string& displayString, int methodSelector) {
    if (TileTextUpdater* text = tileTextUpdater()) text->TriggerTileTextChange(displayString, methodSelector);
}

std::string Tile::GetNameOfAI() const {
    MapRivals* rivals = GridBuilder::Rivals(scene());
    return rivals ? rivals->GetAIName(content_.aiID) : std::string("Not found");
}

void Tile::ReinitializeState() {
    // A tile the colony had revealed could be tapped when the game was saved (revealing and
    // unlocking go together on the map), so it can be tapped again after a load.
    const auto unlock = [this] {
        RemoveShade();
        if (ClickHandler* click = clickHandler()) click->SetEnabled(true);
    };
    const auto reveal = [this, &unlock] {
        unlock();
        TriggerTileTextChange("save", 0);
    };
    // The rim is not saved as a picture, so it is derived again from the stored rival colour.
    ShowRivalRim();
    switch (content_.tileState) {
    case TileState::Undiscovered:
    // Uncovered and tappable but without a text update, since these tiles have not been explored
    // yet.
    case TileState::AINestrevealed: unlock(); break;
    case TileState::HasEnemy:
    case TileState::HasFood:
    case TileState::HasLost:
    case TileState::AINestexplored:
        reveal();
        SetBorderColor(Colors::AntColor);
        SetAIWorkersOnTile(content_.aiWorkersOnTile);
        // Soldiers of the colony on the tile mean a fight, so the sign, the marker and the active
        // outline replace the plain look set above.
        if (content_.soldiersOnTile > 0) {
            SpawnFightSign();
            EnableAntSprite("Soldiers");
            SetBorderColor(Colors::Activetile);
        }
        break;
    case TileState::Harvesting:
    case TileState::OutpostConstruction:
        reveal();
        EnableAntSprite("Workers");
        SetBorderColor(Colors::Activetile);
        // Storing the same state again matters only for Harvesting, where the setter sends figures
        // out; for a construction site it changes nothing.
        SetTileState(content_.tileState); // harvesters walk again
        break;
    case TileState::Fighting:
        reveal();
        EnableAntSprite("Soldiers");
        SetBorderColor(Colors::Activetile);
        break;
    case TileState::Depleted:
    case TileState::AINestDestroyed:
    case TileState::Home:
        reveal();
        // Replaces the active outline RemoveShade has just given the home tile.
        if (content_.tileState == TileState::Home) SetBorderColor(Colors::AntColor);
        else if (content_.aiSoldiersOnTile > 0) {
            // A fight of rival soldiers keeps its outline.
        } else if (biomeNumber == GridBuilder::WaterBiome) SetBorderColor(Colors::DefaultBorderColor);
        else SetBorderColor(Colors::AntColor);
        break;
    case TileState::Outpost:
    case TileState::OutpostDeconstruction: {
        reveal();
        SetBorderColor(Colors::Activetile);
        if (GridBuilder* grid = GridBuilder::instance(scene())) {
            // The same neighbour call as in OutpostHarvesting, so the figures walk to the tiles
            // the outpost gathers from.
            const std::vector<Tile*> targets = grid->DiscoverNeighbours(*this, 1, 99);
            if (TileFigures* f = figures()) f->SpawnOutpostAnts(targets);
        }
        break;
    }
    default: break;
    }

    // The look is restored by hand here, because FreezeTile would move a Freezing tile on to
    // Frozen. A Frozen tile can go through FreezeTile, as it stays Frozen.
    if (content_.winterstate == WinterState::Freezing) {
        if (GridBuilder* grid = GridBuilder::instance(scene())) grid->TurnTileIntoSnow(*this);
        if (BorderColor().a > 0.f) SetBorderColor(Colors::FreezingTile);
    } else if (content_.winterstate == WinterState::Frozen) {
        FreezeTile();
    }
    if (content_.aiWorkersOnTile > 0) SetAIWorkersOnTile(content_.aiWorkersOnTile);
    if (content_.aiSoldiersOnTile > 0) {
        const std::int32_t raiders = content_.aiSoldiersOnTile;
        // SetAISoldiersOnTile draws figures only when the count rises from 0, so the loaded number
        // is set aside and given anew.
        content_.aiSoldiersOnTile = 0;
        SetAISoldiersOnTile(raiders);
    }
    // Still above 0 only on tiles that stayed covered: uncovering and freezing both clear it.
    if (content_.scouted > 0) PlaceScoutingMarker();
}

void Tile::MarkAsScouted() {
    PlaceScoutingMarker();
    content_.scouted = 1;
}

// Leaves the scouted mark itself alone, so that a load can redraw the marker from it. Without a
// grid, a shade or an icon nothing is placed.
void Tile::PlaceScoutingMarker() {
    GridBuilder* grid = GridBuilder::instance(scene());
    rt::SceneObject* cover = shade();
    if (!grid || !cover || grid->scoutIcons.empty()) return;
    rt::SceneObject& marker = scene().Instantiate(grid->scoutIcons[0], {0.f, 0.f, -0.1f}, {}, cover);
    marker.SetName("ScoutedCHD");
}

// --- Outposts ------------------------------------------------------------------------------

void Tile::ResetOutpost() {
    // With these levels at 0 the three harvest rates are 0 as well, and OutpostHarvesting returns
    // at once.
    content_.op_CHDlvl = 0;
    content_.op_Protlvl = 0;
    content_.op_Matlvl = 0;
    content_.outpostConstructionTimer = -1;
    content_.op_NhMalus = -1;
    content_.chanceOfWinning = 0;
    if (TileFigures* f = figures()) f->KillOutpostAnts();
    // Whatever was stored is lost.
    content_.chd = 0;
    content_.proteine = 0;
    content_.material = 0;
    // The ants go back to the colony before their counts are cleared below.
    if (content_.workersOnTile != 0 || content_.soldiersOnTile != 0) {
        PlayerColonyController* colony = PlayerColonyController::Instance(scene());
        colony->SetWorkerAnts(colony->WorkerAnts() + content_.workersOnTile);
        colony->SetSoldierAnts(colony->SoldierAnts() + content_.soldiersOnTile);
    }
    SetWorkersOnTile(0);
    content_.soldiersOnTile = 0;
}

void Tile::OutpostHarvesting() {
    // One turn of an outpost. chanceOfWinning serves as the turn counter: from 1 it goes to 2,
    // then 3, and the following turn gathers from the neighbours and sets it back to 1. After
    // ResetOutpost it starts at 0 and takes one turn more. If all rates are 0 the counter stands
    // still.
    const int chdRate = OutpostCHDHarvestLvl();
    const int protRate = OutpostProtHarvestLvl();
    const int matRate = OutpostMatHarvestLvl();
    if (chdRate <= 0 && protRate <= 0 && matRate <= 0) return;

    const int counter = content_.chanceOfWinning;
    // Added in 64 bits so that three large amounts cannot overflow before the comparison.
    const long long stored = static_cast<long long>(content_.chd) + content_.proteine + content_.material;
    if (stored >= content_.op_maxStorage) {
        // A full store holds the counter at 4: it gathers at the first turn with free space.
        if (counter <= 3) ++content_.chanceOfWinning;
        RefreshNumbers();
        return;
    }
    if (counter <= 2) {
        ++content_.chanceOfWinning;
        RefreshNumbers();
        return;
    }

    GridBuilder* grid = GridBuilder::instance(scene());
    bool gatheredAny = false;
    // Takes up to `rate` of a neighbour's amount into the store and returns what the neighbour
    // keeps; what does not fit into the store is lost.
    const auto take = [this](std::int32_t amount, int rate, std::int32_t& store) {
        store += TileHelper::RemainingspaceinOutpost(amount < rate ? amount : rate, *this);
        // With a rate of 20, a neighbour holding 30 keeps 10 and one holding 15 keeps 0. A rate of
        // 0 takes nothing and returns the amount unchanged.
        return amount < rate ? 0 : amount - rate;
    };
    // Without a grid the list is empty and the turn counts as one that found nothing.
    for (Tile* n : grid ? grid->DiscoverNeighbours(*this, 1, 99) : std::vector<Tile*>{}) {
        const bool noRivalWorkers = n->AIWorkersOnTile() <= 0;
        // Food is out of reach while a mushroom, an enemy, lice or rival workers are there.
        // Material further down is blocked only by an enemy or rival workers, so a tile with lice
        // can still give it.
        if ((n->TileContentCarbon() > 0 || n->TileContentProt() > 0) && !n->TileHasMushroom() && !n->TileHasEnemy() && !n->TileHasLice() &&
            noRivalWorkers) {
            // Records that goods were within reach, even if the rate for that kind is 0. isEmpty
            // is therefore set only when no neighbour had anything open to take.
            gatheredAny = true;
            n->SetTileContentCarbon(take(n->TileContentCarbon(), chdRate, content_.chd));
            n->SetTileContentProt(take(n->TileContentProt(), protRate, content_.proteine));
        }
        if (n->TileContentMaterial() > 0 && !n->TileHasEnemy() && noRivalWorkers) {
            gatheredAny = true;
            n->SetTileContentMaterial(take(n->TileContentMaterial(), matRate, content_.material));
        }
        if (TileHelper::IsTileEmpty(*n) && TileHelper::ATCOutpost(*n)) {
            // An unexplored neighbour only gets the text and keeps its state, so it can still be
            // explored; others become Depleted.
            if (n->tileState() == TileState::Undiscovered) {
                n->TriggerTileTextChange(Term(scene(), "Tile/Empty"), 0);
            } else {
                n->TriggerTileTextChange(Term(scene(), "Tile/AreaCleaned"), 0);
                n->SetTileState(TileState::Depleted);
            }
        }
        n->RefreshNumbers();
    }
    if (!gatheredAny) content_.isEmpty = true;
    content_.chanceOfWinning = 1;
    // Raised after the counter is back at 1, so listeners see the finished turn.
    EventManager::TriggerEvent(scene(), EventManager::TileEventName, std::string(Messages::TE_outpostHarvest), this);
    RefreshNumbers();
}

// Adds up the six expected amounts of the neighbours, position by position: 2, 0, 1 and 1, 1, 0 in
// the first three give 3, 1, 1. Without a grid the result is all zeros, which
// SetupConstructionMenu shows as shares of 0.
std::array<std::int32_t, 6> Tile::GetExpectedOutpostResults() const {
    std::array<std::int32_t, 6> sum{};
    GridBuilder* grid = GridBuilder::instance(scene());
    if (!grid) return sum;
    for (Tile* n : grid->GetNeighbours(*this)) {
        const auto& expected = n->Content().expectedContent;
        for (std::size_t i = 0; i < sum.size(); ++i) sum[i] += expected[i];
    }
    return sum;
}

} // namespace myrmica
