/*
 * Drives the room choice for a cell picked on the nest grid. Enabling the panel brings its
 * controls back, places it beside the cell and marks the cell; from then on Update repaints the
 * entries every frame from the colony's current means. A choice goes to BuildLogic, and the panel
 * learns of a started construction only by finding holdsBuildButtons inactive.
 */
#include "ui/BuildPanel.h"

#include "core/PlayerColonyController.h"
#include "nest/BuildLogic.h"
#include "nest/BuildingGridLogic.h"
#include "nest/RoomCost.h"
#include "runtime/Scene.h"
#include "runtime/input/Input.h"
#include "runtime/render/Camera.h"
#include "runtime/ui/RectTransform.h"

namespace myrmica {

namespace {
constexpr float kGreyedAlpha = 0.55f;
}

const std::vector<RoomType>& BuildPanel::OfferedKinds() {
    static const std::vector<RoomType> kinds = {
        RoomType::workerbarracks, RoomType::soldierbarracks, RoomType::foodstorage,  RoomType::materialstorage,
        RoomType::dronebarracks,  RoomType::nursery,         RoomType::mushroomfarm, RoomType::licefarm,
        RoomType::cemetery,       RoomType::maintenance,     RoomType::guardpost,    RoomType::scouts,
    };
    return kinds;
}

// Zero amounts are skipped and two spaces go only between parts, so material 40 and workers 10
// give two parts, and a kind that costs nothing gives an empty string.
std::string BuildPanel::CostText(RoomType kind) {
    const RoomCost cost = RoomCost::Of(kind);
    // The resource bar's icons, so that a cost reads in every language and fits one line.
    const std::pair<int, const char*> parts[] = {
        {cost.material, "🪵"}, {cost.workers, "🐜"},   {cost.soldiers, "🛡️"}, {cost.carbon, "🍯"},
        {cost.protein, "🍖"},     {cost.mushrooms, "🍄"}, {cost.lice, "🦟"},
    };
    std::string text;
    for (const auto& [amount, icon] : parts) {
        if (amount == 0) continue;
        if (!text.empty()) text += "  ";
        text += std::string(icon) + " " + std::to_string(amount);
    }
    return text;
}

// The controls must be active before the next Update, which would otherwise close the panel at
// once.
void BuildPanel::OnEnable() {
    // Every opening offers the controls again, also after the last one started a room.
    if (rt::SceneObject* buttons = holdsBuildButtons.get()) buttons->SetActive(true);
    KeepClearOfThePickedCell();
    Refresh();
}

// A cell at x 700 on a screen 1000 wide lies right of 500, so side is 0 and the panel sits at the
// left edge, margin inwards; at x 300 side is 1 and the offset is negative.
void BuildPanel::KeepClearOfThePickedCell() {
    auto* rect = gameObject().GetComponent<rt::RectTransform>();
    const BuildingGridLogic* grid = BuildingGridLogic::instance(scene());
    const rt::SceneObject* cell = grid ? grid->temporaryCell.MbCell() : nullptr;
    const rt::Camera* camera = rt::Camera::Main(scene());
    // The marker needs only the cell, so it is set before the return for a missing rect or camera.
    if (rt::SceneObject* marker = pickedMarker.get(); marker && cell) {
        marker->SetWorldPosition(cell->WorldPosition());
        marker->SetActive(true);
    }
    if (!rect || !cell || !camera) return;
    const rt::Vec2 screen = rt::Input::Of(scene()).screenSize();
    const bool cellOnTheRight = camera->WorldToScreen(cell->WorldPosition(), screen).x > screen.x * 0.5f;
    const float side = cellOnTheRight ? 0.f : 1.f;
    rect->anchorMin = rect->anchorMax = {side, rect->anchorMin.y};
    rect->pivot.x = side;
    rect->anchoredPosition.x = cellOnTheRight ? margin : -margin;
}

void BuildPanel::OnDisable() {
    if (rt::SceneObject* marker = pickedMarker.get()) marker->SetActive(false);
}

void BuildPanel::Update() {
    const rt::SceneObject* buttons = holdsBuildButtons.get();
    if (buttons && !buttons->activeSelf()) return Close();
    Refresh();
}

void BuildPanel::Refresh() {
    const auto* colony = scene().Instance<PlayerColonyController>();
    for (Entry& e : entries) {
        // BuildError gives a negative value when nothing stands in the way; without a colony every
        // kind is greyed.
        const bool affordable = colony && BuildLogic::BuildError(e.kind, *colony) < 0;
        if (auto* look = e.look.get()) look->alpha = affordable ? 1.f : kGreyedAlpha;
        if (auto* card = e.card.get()) card->color = affordable ? cardColor : greyedColor;
        if (auto* cost = e.cost.get()) cost->text = CostText(e.kind);
    }
}

void BuildPanel::Choose(RoomType kind) {
    if (BuildLogic* rooms = BuildLogic::instance(scene())) rooms->BuildARoom(static_cast<int>(kind));
}

void BuildPanel::Close() { gameObject().SetActive(false); }

} // namespace myrmica
