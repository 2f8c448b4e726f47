/*
 * Limits how many nest figures are drawn and writes the number of hidden ones on each room's
 * label. Update calls Refresh at intervals; Refresh gathers the rooms and figures anew, sorts the
 * figures by rank, shows the first of them and counts them by room. Hidden figures only lose their
 * sprites: they stay active and keep walking.
 */
#include "nest/NestCrowd.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "nest/Ant.h"
#include "nest/BuildingGridLogic.h"
#include "nest/Movement.h"
#include "runtime/Scene.h"
#include "runtime/render/Sprite.h"
#include "runtime/render/WorldText.h"

namespace myrmica {

namespace {

// Figures without a walk (none in the nest) come last.
float DrawRank(const rt::SceneObject* figure) {
    const Movement* walk = figure->GetComponent<Movement>();
    // Ranks run from 0 to 1, so 2 sorts behind them all.
    return walk ? walk->crowdRank : 2.f;
}

void SetDrawn(rt::SceneObject& figure, bool drawn) {
    rt::SceneObject* body = figure.Find("Body");
    rt::Sprite* sprite = body ? body->GetComponent<rt::Sprite>() : nullptr;
    // The sprite on "Body" itself stands for all those below it, which saves the search through
    // the children when nothing changes.
    if (!sprite || sprite->visible == drawn) return;
    for (rt::Sprite* s : body->GetComponentsInChildren<rt::Sprite>(true)) s->visible = drawn;
}

struct Room {
    rt::Vec3 centre;
    rt::WorldText* label = nullptr;
    int ants = 0;
    int drawn = 0;
};

} // namespace

void NestCrowd::Update() {
    sinceRefresh_ += scene().deltaTime();
    if (sinceRefresh_ < refreshSeconds) return;
    sinceRefresh_ = 0.f;
    Refresh();
}

void NestCrowd::Refresh() {
    // Without the folders or the grid, sprites and labels stay as the last refresh left them.
    const Ant* display = ants.get();
    const BuildingGridLogic* nest = grid.get();
    if (!display || !nest) return;

    std::vector<Room> rooms;
    for (const BuildCell& placed : nest->MBs) {
        rt::SceneObject* cell = placed.MbCell();
        if (placed.isObstacle || !cell) continue;
        rt::SceneObject* label = cell->Find(labelPath);
        // A room without a label still counts towards the number of figures shown.
        rooms.push_back({cell->WorldPosition(), label ? label->GetComponent<rt::WorldText>() : nullptr});
    }

    std::vector<rt::SceneObject*> figures;
    for (const auto* folder : {&display->workerAntFolder, &display->soldierAntFolder, &display->droneAntFolder})
        if (const rt::SceneObject* f = folder->get())
            for (rt::SceneObject* figure : f->Children()) figures.push_back(figure);
    // Always the same figures drawn, a fair sample of the colony.
    std::stable_sort(figures.begin(), figures.end(),
                     [](const rt::SceneObject* a, const rt::SceneObject* b) { return DrawRank(a) < DrawRank(b); });

    // A limit for the whole nest, not for each room: with perRoom 8 and 5 rooms the 40 lowest
    // ranks are drawn, even if 12 of them share a room. A negative perRoom counts as 0.
    const std::size_t shown = static_cast<std::size_t>(std::max(perRoom, 0)) * rooms.size();
    for (std::size_t i = 0; i < figures.size(); ++i) {
        rt::SceneObject& figure = *figures[i];
        const bool drawn = i < shown;
        SetDrawn(figure, drawn);
        const rt::Vec3 at = figure.WorldPosition();
        for (Room& room : rooms) {
            // The nest lies in the x/z plane, so cellHalfSize.y is measured along z. A figure
            // outside every cell is counted nowhere, though it may be drawn.
            if (std::abs(at.x - room.centre.x) > cellHalfSize.x || std::abs(at.z - room.centre.z) > cellHalfSize.y) continue;
            ++room.ants;
            if (drawn) ++room.drawn;
            // Cells include their edges, so a figure on a shared edge counts only for the first
            // room.
            break;
        }
    }

    for (const Room& room : rooms) {
        if (!room.label) continue;
        // 12 ants with 8 drawn give "+4"; with none hidden the text is emptied and the label
        // switched off.
        const int more = room.ants - room.drawn;
        const std::string text = more > 0 ? "+" + std::to_string(more) : std::string{};
        if (room.label->text != text) room.label->text = text;
        rt::SceneObject& label = room.label->gameObject();
        if (label.activeSelf() != (more > 0)) label.SetActive(more > 0);
    }
}

} // namespace myrmica
