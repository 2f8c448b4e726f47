/*
 * Shows a rival colony's rooms by dressing cells that already exist as child objects. A build
 * empties MBs, places the two starting rooms and then the list; each one passes through Place to
 * ActivateCell, which sets its pictures, joins it to rooms already in MBs and hands its node to
 * Ant. Since only earlier rooms are looked at, a tunnel appears when the later of two neighbours
 * is placed, so MBs must grow one room at a time. ClearRooms hides the cells again but leaves MBs
 * for the next build to empty.
 */
#include "rivals/AIBuildGrid.h"

#include "nest/BuildingGridLogic.h"
#include "nest/NavPointManager.h"
#include "nest/NestHelper.h"
#include "nest/RoomLinks.h"
#include "runtime/Scene.h"
#include "runtime/render/Sprite.h"

namespace myrmica {

namespace {

// Compared as text with the names of the child objects, so both must match the scene exactly.
constexpr std::string_view kQueenCell = "7 3";
constexpr std::string_view kFoodCell = "7 4";

void SetActive(const rt::Weak<rt::SceneObject>& part, bool active) {
    if (rt::SceneObject* o = part.get()) o->SetActive(active);
}

void SetTagOf(rt::SceneObject* o, const char* tag) {
    if (o) o->SetTag(tag);
}

// Null stands both for a missing part and for a part without a Sprite, so callers need one test
// only.
rt::Sprite* SpriteOf(const rt::Weak<rt::SceneObject>& part) {
    rt::SceneObject* o = part.get();
    return o ? o->GetComponent<rt::Sprite>() : nullptr;
}

} // namespace

AIBuildGrid* AIBuildGrid::instance(const rt::Scene& scene) { return scene.Instance<AIBuildGrid>(); }

// Registering here rather than in Start lets instance() return the grid while childCells is still
// empty; BuildStartingRooms covers that case.
bool AIBuildGrid::OnAttach() {
    scene().SetInstance<AIBuildGrid>(this);
    return true;
}

void AIBuildGrid::OnDestroy() { scene().ClearInstance<AIBuildGrid>(this); }

void AIBuildGrid::Start() { CollectCells(); }

// The list holds plain pointers, so it is good only as long as the children live. Afterwards each
// cell has a RoomLinks, added where the scene had none.
void AIBuildGrid::CollectCells() {
    childCells = gameObject().Children();
    for (rt::SceneObject* cell : childCells) {
        RoomLinks* links = cell->GetComponent<RoomLinks>();
        if (!links) links = &cell->AddComponent<RoomLinks>();
        links->Assign();
    }
}

rt::SceneObject* AIBuildGrid::FindCell(std::string_view name) const {
    for (rt::SceneObject* cell : childCells)
        if (cell->name() == name) return cell;
    return nullptr;
}

void AIBuildGrid::SetOutline(RoomLinks& links, rt::Color color) {
    if (rt::Sprite* outline = SpriteOf(links.spriteLink)) outline->color = color;
}

// MBs has to be emptied first: records of the last colony shown would otherwise count as placed
// neighbours and get tunnels.
void AIBuildGrid::BuildAIRooms(const std::vector<AIRoom>& rooms) {
    MBs.clear();
    BuildStartingRooms();
    for (const AIRoom& room : rooms)
        if (rt::SceneObject* cell = FindCell(room.name)) Place(*cell, room.rType);
}

void AIBuildGrid::BuildStartingRooms() {
    // The screen may open before the view's first frame.
    if (childCells.empty()) CollectCells();
    for (rt::SceneObject* cell : childCells) {
        if (cell->name() == kQueenCell) {
            Place(*cell, RoomType::queen);
        } else if (cell->name() == kFoodCell) {
            Place(*cell, RoomType::foodstorage);
            if (RoomLinks* links = cell->GetComponent<RoomLinks>()) SetActive(links->linkTop, true);
        }
    }
}

void AIBuildGrid::Place(rt::SceneObject& cell, RoomType type) {
    AIBuildCell record;
    record.roomType = type;
    record.cell = &cell;
    ActivateCell(std::move(record));
}

// A cell that is gone or has no RoomLinks is dropped without a record, so later rooms are not
// joined to it.
void AIBuildGrid::ActivateCell(AIBuildCell activeCell) {
    rt::SceneObject* cell = activeCell.cell.get();
    RoomLinks* links = cell ? cell->GetComponent<RoomLinks>() : nullptr;
    if (!links) return;
    rt::SceneObject* centre = links->Center();
    SetTagOf(centre, "Spawn");
    SetTagOf(links->navPoints.get(), "SpawnNav");

    // The player's grid keeps the sprite sets of bodies, tunnels and stones.
    BuildingGridLogic* nest = BuildingGridLogic::instance(scene());
    // Without the player's grid this gives the empty picture, and the tunnels further down are
    // skipped too.
    const auto sprite = [nest](RoomType kind) { return nest ? nest->RandomizeSprite(kind) : rt::Picture::Nothing(); };
    if (rt::Sprite* body = SpriteOf(links->baseRoom)) body->picture = sprite(RoomType::roomBase);
    SetActive(links->baseRoom, true);
    SetActive(links->textFinishedIn, false);
    SetActive(links->textXTurns, false);

    // An obstacle is recorded, but the flag makes the neighbour loop pass it over, and the early
    // return keeps it from getting tunnels or a place of birth.
    if (activeCell.roomType == RoomType::obstacle) {
        SetOutline(*links, invisibleCol);
        if (rt::Sprite* body = SpriteOf(links->baseRoom)) body->picture = sprite(RoomType::obstacle);
        activeCell.isObstacle = true;
        MBs.push_back(std::move(activeCell));
        return;
    }

    if (RoomControls* controls = guiLink.Get(scene()))
        if (const rt::Picture* inside = controls->InteriorFor(activeCell.roomType))
            if (rt::Sprite* interior = SpriteOf(links->interior)) interior->picture = *inside;
    SetOutline(*links, invisibleCol);

    // The queen's cell comes first, finds MBs empty and joins nothing; the food storage, placed
    // next, finds her there and makes the tunnel for both.
    for (rt::SceneObject* neighbour : NestHelper::GetNeighbors(*cell, childCells)) {
        for (const AIBuildCell& placed : MBs) {
            const rt::SceneObject* placedCell = placed.cell.get();
            if (placed.isObstacle || !placedCell || placedCell->name() != neighbour->name()) continue;
            RoomLinks* other = neighbour->GetComponent<RoomLinks>();
            if (!other) continue;
            SetOutline(*other, invisibleCol);
            const Direction d = NestHelper::GetDirectionOfNeighbor(*cell, *neighbour);
            // JoinRooms goes first, because DrawOwnTunnel fills only a picture that is still empty
            // afterwards.
            if (nest) nest->JoinRooms(*links, *other, d);
            DrawOwnTunnel(*links, d);
        }
    }

    NavPointManager* node = links->Node();
    if (Ant* ants = antController.Get(scene())) ants->AddNewAIPoint(node, centre);
    activeCell.isActive = true;
    activeCell.navPoint = node;
    // Recorded last, so during the loop above MBs holds earlier placements only.
    MBs.push_back(std::move(activeCell));
}

void AIBuildGrid::DrawOwnTunnel(RoomLinks& room, Direction d) {
    // A cell placed for the first time has no tunnel sprite of its own yet; the view is built
    // in one go, so without one its half of the tunnel would stay empty.
    const rt::Weak<rt::SceneObject>* piece = nullptr;
    RoomType kind = RoomType::pathTop;
    switch (d) {
    case Direction::isUp: piece = &room.linkTop, kind = RoomType::pathTop; break;
    case Direction::isDown: piece = &room.linkBottom, kind = RoomType::pathBottom; break;
    // The sides are crossed: a neighbour reported as left uses the right-hand piece and the other
    // way round, while up and down map straight.
    case Direction::isLeft: piece = &room.linkRight, kind = RoomType::pathRight; break;
    case Direction::isRight: piece = &room.linkLeft, kind = RoomType::pathLeft; break;
    default: return;
    }
    rt::Sprite* sprite = SpriteOf(*piece);
    BuildingGridLogic* nest = BuildingGridLogic::instance(scene());
    // A picture already there is kept, so placing a cell a second time does not draw another one
    // here.
    if (sprite && nest && sprite->picture == rt::Picture::Nothing()) sprite->picture = nest->RandomizeSprite(kind);
}

void AIBuildGrid::ClearRooms() {
    for (rt::SceneObject* cell : childCells) {
        RoomLinks* links = cell->GetComponent<RoomLinks>();
        if (!links) continue;
        SetTagOf(links->Center(), "Untagged");
        SetTagOf(links->navPoints.get(), "Untagged");
        // The same nodes serve every colony shown, so links kept from one nest would carry over
        // into the next.
        if (NavPointManager* node = links->Node()) node->ClearConnections();
        for (const auto* part : {&links->baseRoom, &links->linkBottom, &links->linkTop, &links->linkLeft, &links->linkRight})
            SetActive(*part, false);
    }
    if (Ant* ants = antController.Get(scene())) ants->ClearAISpawns();
}

} // namespace myrmica
