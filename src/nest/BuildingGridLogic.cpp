/*
 * Keeps the nest's cells, their looks and the list of what stands on them. A tap goes through
 * OnClick into temporaryCell, a started construction is drawn by CellWasSelectedForConstruction,
 * and ActivateCell turns the cell into a room: it shows the parts, joins placed neighbours, adds a
 * record to MBs and recolours the cells around. The outline's colour and picture are state as well
 * as looks, since IsOnOffer reads them. Start has to run first, because it fills childCells, which
 * the searches by name and by neighbour go through. On a load RestorePlacedCells comes before
 * BuildStartingRooms(true).
 */
#include "nest/BuildingGridLogic.h"

#include <algorithm>
#include <unordered_map>

#include "nest/NavPointManager.h"
#include "nest/NestHelper.h"
#include "nest/RoomLinks.h"
#include "runtime/Mathf.h"
#include "runtime/Scene.h"
#include "runtime/input/Input.h"
#include "runtime/physics/Physics.h"
#include "runtime/physics/TriggerArea.h"
#include "runtime/render/Camera.h"
#include "runtime/render/LayerMask.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/WorldText.h"

namespace myrmica {

namespace {

// Length of the tap's ray; a cell farther along it than this is not hit.
constexpr float kTapDistance = 100.f;
// The nest's cells stay on the default layer; other scenery (the world map) keeps its trigger
// areas on layers of its own, which a tap on the nest must not reach.
constexpr int kCellLayer = 0;
// These must match the cell objects' names exactly. They are used twice: to place the starting
// rooms and to leave them out in RestorePlacedCells.
constexpr std::string_view kQueenCell = "6 3";
constexpr std::string_view kFoodCell = "6 4";

// Null when the part is gone or has no sprite. Together with the two helpers below this lets a
// cell that lacks a part go through the same steps, with that part left out.
rt::Sprite* SpriteOf(const rt::Weak<rt::SceneObject>& part) {
    rt::SceneObject* o = part.get();
    return o ? o->GetComponent<rt::Sprite>() : nullptr;
}

void SetActive(const rt::Weak<rt::SceneObject>& part, bool active) {
    if (rt::SceneObject* o = part.get()) o->SetActive(active);
}

void SetText(const rt::Weak<rt::SceneObject>& part, int number) {
    if (rt::SceneObject* o = part.get())
        if (auto* text = o->GetComponent<rt::WorldText>()) text->text = std::to_string(number);
}

} // namespace

BuildingGridLogic* BuildingGridLogic::instance(rt::Scene& scene) { return scene.Instance<BuildingGridLogic>(); }

bool BuildingGridLogic::OnAttach() {
    scene().SetInstance<BuildingGridLogic>(this);
    return true;
}

void BuildingGridLogic::OnDestroy() { scene().ClearInstance<BuildingGridLogic>(this); }

void BuildingGridLogic::Start() {
    childCells = gameObject().Children();
    for (rt::SceneObject* cell : childCells) {
        // A cell that already carries its links keeps them; Assign runs in both cases, before
        // anything is placed through this grid's cells.
        RoomLinks* links = cell->GetComponent<RoomLinks>();
        if (!links) links = &cell->AddComponent<RoomLinks>();
        links->Assign();
    }
}

RoomLinks* BuildingGridLogic::LinksOf(rt::SceneObject& cell) { return cell.GetComponent<RoomLinks>(); }

bool BuildingGridLogic::HasRoom(RoomType type) const {
    return std::any_of(MBs.begin(), MBs.end(), [type](const BuildCell& c) { return c.roomType == type; });
}

rt::SceneObject* BuildingGridLogic::FindCellByName(std::string_view name) const {
    for (rt::SceneObject* cell : childCells)
        if (cell->name() == name) return cell;
    return nullptr;
}

void BuildingGridLogic::SetOutline(RoomLinks& links, rt::Color color) {
    if (rt::Sprite* outline = SpriteOf(links.spriteLink)) outline->color = color;
}

// Without a picture the part is switched on with the one it already has.
void BuildingGridLogic::ShowPart(const rt::Weak<rt::SceneObject>& part, const rt::Picture* picture) {
    if (picture)
        if (rt::Sprite* sprite = SpriteOf(part)) sprite->picture = *picture;
    SetActive(part, true);
}

// Kinds outside the listed sets take the first room body without a draw. Draws come from the
// presentation generator, apart from the one that decides on obstacles, so choosing looks does not
// use up that one's numbers.
rt::Picture BuildingGridLogic::RandomizeSprite(RoomType type) {
    const std::vector<rt::Picture>* set = &roomBases;
    switch (type) {
    case RoomType::pathLeft: set = &pathsLeft; break;
    case RoomType::pathRight: set = &pathsRight; break;
    case RoomType::pathTop: set = &pathsTop; break;
    case RoomType::pathBottom: set = &pathsBottom; break;
    case RoomType::obstacle: set = &obstacles; break;
    case RoomType::roomBase: break;
    default: return roomBases.empty() ? rt::Picture::Nothing() : roomBases.front();
    }
    // Has to come before size() - 1, which would wrap round to a huge number on an empty set.
    if (set->empty()) return rt::Picture::Nothing();
    // A real draw truncated: the last sprite of a set comes up only on an exact n - 1.
    const float draw = scene().presentationRandom().Range(0.f, static_cast<float>(set->size() - 1));
    const auto index = std::min(static_cast<std::size_t>(rt::TruncToInt(draw)), set->size() - 1);
    return (*set)[index];
}

// ---------------------------------------------------------------------------------------------
// Placing

void BuildingGridLogic::BuildStartingRooms(bool fromSave) {
    // One record serves both rooms, since ActivateCell puts a record of its own into MBs.
    // SetMbCell also fills in the name, by which ActivateCell finds the cell on a load.
    BuildCell scratch;
    for (rt::SceneObject* cell : childCells) {
        if (cell->name() == kQueenCell) {
            scratch.roomType = RoomType::queen;
            scratch.SetMbCell(cell);
            ActivateCell(scratch, fromSave);
        } else if (cell->name() == kFoodCell) {
            scratch.roomType = RoomType::foodstorage;
            scratch.SetMbCell(cell);
            ActivateCell(scratch, fromSave);
            if (RoomLinks* links = LinksOf(*cell)) SetActive(links->linkTop, true);
        }
    }
    if (fromSave) TakeRestoredOrder();
}

// Notes the names of all stored records, the two starting rooms included, because
// TakeRestoredOrder needs their places too. MBs is only added to here, so the grid should have
// nothing placed yet.
void BuildingGridLogic::RestorePlacedCells(std::vector<BuildCell> stored) {
    restoredOrder_.clear();
    for (BuildCell& record : stored) {
        restoredOrder_.push_back(record.name);
        if (record.name != kQueenCell && record.name != kFoodCell) ActivateCell(record, true);
    }
}

void BuildingGridLogic::TakeRestoredOrder() {
    // The starting rooms come last on a load but first in a new game: without this, every
    // load would reorder the saved nest, and a save after a load would differ from the one
    // loaded. A record the stored list does not name (none, unless it was damaged) goes last.
    std::unordered_map<std::string_view, std::size_t> position;
    // The keys are views into restoredOrder_, which therefore must stay unchanged until the sort
    // is done. For a name stored twice the first position counts.
    for (std::size_t i = 0; i < restoredOrder_.size(); ++i) position.try_emplace(restoredOrder_[i], i);
    const auto rank = [&](const BuildCell& c) {
        const auto found = position.find(c.name);
        return found == position.end() ? restoredOrder_.size() : found->second;
    };
    // Stored as "6 3", "6 4", "5 3", the nest is placed as "5 3", "6 3", "6 4" with ranks 2, 0, 1,
    // and the sort brings back the stored order. Being stable, it keeps records without a stored
    // name in placing order among themselves.
    std::stable_sort(MBs.begin(), MBs.end(), [&](const BuildCell& a, const BuildCell& b) { return rank(a) < rank(b); });
    restoredOrder_.clear();
}

void BuildingGridLogic::ActivateCell(BuildCell& record, bool fromSave) {
    rt::SceneObject* cell = nullptr;
    if (fromSave) {
        cell = FindCellByName(record.name);
        if (!cell) {
            // A damaged save names a cell the nest does not have: nothing to place.
            scene().log().Warning("No nest cell named " + record.name);
            return;
        }
        // The given record takes the cell found for it; without fromSave the record is only read.
        record.SetMbCell(cell);
    } else {
        cell = record.MbCell();
        if (!cell) {
            scene().log().Message("Active cell has no object: " + record.name);
            return;
        }
    }
    RoomLinks* links = LinksOf(*cell);
    if (!links) {
        scene().log().Warning("Nest cell without parts: " + cell->name());
        return;
    }

    // Shown for obstacles as well, whose own picture then replaces it in MakeObstacle.
    const rt::Picture body = RandomizeSprite(RoomType::roomBase);
    ShowPart(links->baseRoom, &body);
    SetActive(links->textFinishedIn, false);
    SetActive(links->textXTurns, false);

    // The kind decides here, not the record's isObstacle. Leaving now keeps obstacles without
    // interior, tunnels, navigation point or newly offered neighbours.
    if (record.roomType == RoomType::obstacle) {
        MakeObstacle(*cell, *links);
        return;
    }

    RoomControls* controls = guiLink.Get(scene());
    if (controls)
        if (const rt::Picture* inside = controls->InteriorFor(record.roomType))
            if (rt::Sprite* interior = SpriteOf(links->interior)) interior->picture = *inside;
    // Takes the cell off offer, since IsOnOffer asks for the visible colour. A construction border
    // stays in the sprite but is no longer seen.
    SetOutline(*links, invisibleCol);
    if (controls) controls->UnlockButtons(record.roomType);

    // Two adjacent rooms are joined once, when the second of them is placed, so a load may place
    // rooms in whatever order the save lists them. A room with several placed neighbours is joined
    // to each.
    for (rt::SceneObject* neighbour : NestHelper::GetNeighbors(*cell, childCells)) {
        for (const BuildCell& placed : MBs) {
            if (placed.isObstacle || placed.name != neighbour->name()) continue;
            RoomLinks* other = LinksOf(*neighbour);
            if (!other) continue;
            SetOutline(*other, invisibleCol);
            JoinRooms(*links, *other, NestHelper::GetDirectionOfNeighbor(*cell, *neighbour));
        }
    }

    // Handed to the ants after the joins, when the node already has its links to the rooms around
    // it.
    NavPointManager* node = links->Node();
    if (Ant* ants = antController.Get(scene())) ants->AddNewPoint(node, links->Center());

    BuildCell placed;
    placed.isActive = true;
    placed.roomType = record.roomType;
    placed.SetMbCell(cell);
    placed.navPoint = node;
    // Has to come before ColorNeighbors: an obstacle drawn there then follows its room in the
    // placing order, which is also the saved order.
    MBs.push_back(std::move(placed));

    ColorNeighbors(*cell, fromSave);
}

void BuildingGridLogic::JoinRooms(RoomLinks& newRoom, RoomLinks& neighbour, Direction d) {
    struct Join {
        rt::Weak<rt::SceneObject> RoomLinks::*neighbourPiece;
        RoomType pieceSprites;
        rt::Weak<rt::SceneObject> RoomLinks::*newPiece;
    };
    // Each row names the neighbour's piece, the sprite set for it and the new room's piece. For
    // isUp and isDown the neighbour's piece is on the side opposite to d, while for isLeft and
    // isRight it bears the name of d itself, so one pair of rows cannot be worked out from the
    // other.
    Join join{};
    switch (d) {
    case Direction::isUp: join = {&RoomLinks::linkBottom, RoomType::pathBottom, &RoomLinks::linkTop}; break;
    case Direction::isDown: join = {&RoomLinks::linkTop, RoomType::pathTop, &RoomLinks::linkBottom}; break;
    case Direction::isLeft: join = {&RoomLinks::linkLeft, RoomType::pathLeft, &RoomLinks::linkRight}; break;
    case Direction::isRight: join = {&RoomLinks::linkRight, RoomType::pathRight, &RoomLinks::linkLeft}; break;
    // Leaves before anything is shown: an empty Join holds null member pointers, which must not be
    // used below.
    default: return;
    }
    const rt::Picture tunnel = RandomizeSprite(join.pieceSprites);
    ShowPart(neighbour.*join.neighbourPiece, &tunnel);
    ShowPart(newRoom.*join.newPiece);
    NavPointManager* a = newRoom.Node();
    NavPointManager* b = neighbour.Node();
    // Both calls take d as seen from the new room; it is not turned round for the neighbour. A
    // room without a node only loses its own call.
    if (a) a->LinkRoutes(d, b);
    if (b) b->AddNeighbour(d, a);
}

// Serves both a stored obstacle and a newly drawn one. The record gets no navigation point, and
// its isObstacle flag is what makes ActivateCell pass it over when later rooms look for neighbours
// to join.
void BuildingGridLogic::MakeObstacle(rt::SceneObject& cell, RoomLinks& links) {
    SetOutline(links, invisibleCol);
    const rt::Picture rock = RandomizeSprite(RoomType::obstacle);
    ShowPart(links.baseRoom, &rock);
    BuildCell record;
    record.isObstacle = true;
    record.roomType = RoomType::obstacle;
    record.SetMbCell(&cell);
    MBs.push_back(std::move(record));
}

// Offers each neighbour first and takes the offer back if MBs has something on that cell, room or
// obstacle. What remains in `free` keeps the order GetNeighbors gave, which the draw below depends
// on.
void BuildingGridLogic::ColorNeighbors(rt::SceneObject& cell, bool fromSave) {
    std::vector<rt::SceneObject*> free;
    for (rt::SceneObject* neighbour : NestHelper::GetNeighbors(cell, childCells)) {
        RoomLinks* links = LinksOf(*neighbour);
        if (!links) continue;
        SetOutline(*links, visibleCol);
        free.push_back(neighbour);
        for (const BuildCell& placed : MBs) {
            if (placed.name != neighbour->name()) continue;
            SetOutline(*links, invisibleCol);
            std::erase(free, neighbour);
        }
    }
    // On a load the obstacles come from the stored records, so a new draw would add extra ones. A
    // single free cell is never blocked; with two, r is 0 or 1 and an obstacle is certain, with
    // four the chance is one half.
    if (fromSave || free.size() < 2) return;
    // Only the first two free cells can take the obstacle: with n free cells it comes with
    // a chance of 2 in n.
    const int r = scene().random().Between(0, static_cast<int>(free.size()) - 1);
    if (r > 1) return;
    rt::SceneObject* target = free[static_cast<std::size_t>(r)];
    // Needs no null test, because only cells with links were put into `free`.
    MakeObstacle(*target, *LinksOf(*target));
}

// ---------------------------------------------------------------------------------------------
// Construction sites and taps

void BuildingGridLogic::CellWasSelectedForConstruction(BuildCell& record, bool fromSave) {
    // A failed lookup only skips the drawing; the caller's record stays as it is and goes on
    // counting.
    rt::SceneObject* cell = nullptr;
    if (fromSave) {
        cell = FindCellByName(record.name);
        if (cell) record.SetMbCell(cell);
    } else {
        cell = record.MbCell();
    }
    RoomLinks* links = cell ? LinksOf(*cell) : nullptr;
    if (!links) {
        scene().log().Warning("No nest cell for the construction site " + record.name);
        return;
    }
    // The border picture is what tells a site from a free cell. The colour is left alone: in play
    // the cell was on offer and is visible already, and on a load ColorNeighbors makes it visible
    // when a room beside it is placed.
    if (rt::Sprite* outline = SpriteOf(links->spriteLink)) {
        outline->picture = underConstructionBorder;
        outline->sortingOrder = 1;
    }
    SetActive(links->textFinishedIn, true);
    SetActive(links->textXTurns, true);
    SetText(links->textXTurns, record.turnsUntilFinished);
}

// Changes only the number, not whether the label is shown; that is switched on with the site and
// off in ActivateCell.
void BuildingGridLogic::ShowTurnsLeft(const BuildCell& site) {
    rt::SceneObject* cell = site.MbCell();
    if (RoomLinks* links = cell ? LinksOf(*cell) : nullptr) SetText(links->textXTurns, site.turnsUntilFinished);
}

bool BuildingGridLogic::IsOnOffer(rt::SceneObject& cell) {
    if (cell.tag() != "Room") return false;
    RoomLinks* links = LinksOf(cell);
    const rt::Sprite* outline = links ? SpriteOf(links->spriteLink) : nullptr;
    // Both tests are needed: a site keeps the visible colour and differs only in its picture,
    // while placed rooms and obstacles differ in colour.
    return outline && outline->color == visibleCol && !(outline->picture == underConstructionBorder);
}

void BuildingGridLogic::OnClick() {
    if (!isInteractive) return;
    rt::Scene& s = scene();
    rt::Input& input = rt::Input::Of(s);
    // Keeps a tap on a panel or button from also picking the cell behind it.
    if (input.IsPointerOverUI(0)) return;
    rt::Camera* camera = rt::Camera::Main(s);
    if (!camera) return;
    const rt::Ray ray = camera->ScreenPointToRay(input.PointerPosition(0), input.screenSize());
    const auto hit = rt::Physics::Raycast(s, ray, kTapDistance, rt::LayerMask::Of(kCellLayer));
    if (!hit || !hit->area) return;
    rt::SceneObject& cell = hit->area->gameObject();
    if (!IsOnOffer(cell)) return;
    // The pick is replaced as a whole, so no kind or turn count of an earlier one is carried over.
    // Taps that returned above leave the earlier pick standing.
    temporaryCell = BuildCell{};
    temporaryCell.SetMbCell(&cell);
    SetActive(buildPanel, true);
}

} // namespace myrmica
