#include "ui/ResourcebarController.h"

#include <string>

#include "core/Constants/GenericEventMessages.h"
#include "core/EventManager.h"
#include "core/PlayerColonyController.h"

namespace myrmica {

namespace {
void Show(const rt::Weak<rt::Label>& label, int value) {
    if (auto* l = label.get()) l->text = std::to_string(value);
}
} // namespace

void ResourcebarController::OnEnable() {
    EventManager::StartListening(scene(), Constants::GenericEventMessages::ResourceValuesChanged, this,
                                 [this] { UpdateResourceLabels(); });
    UpdateResourceLabels();
}

void ResourcebarController::OnDisable() {
    EventManager::StopListening(scene(), Constants::GenericEventMessages::ResourceValuesChanged, this);
}

rt::Color ResourcebarController::NestHealthColor(int health) {
    if (health <= 10) return {1.f, 0.f, 0.f, 1.f};
    if (health <= 33) return {1.f, 0.27f, 0.f, 1.f};
    if (health <= 66) return {1.f, 0.64f, 0.f, 1.f};
    return kNormal;
}

bool ResourcebarController::ShowCapped(const rt::Weak<rt::Label>& label, int value, int cap) {
    const bool over = value > cap;
    if (auto* l = label.get()) {
        l->text = std::to_string(value) + "/" + std::to_string(cap);
        l->color = over ? kOverCap : kNormal;
    }
    return over;
}

void ResourcebarController::ShowStore(const rt::Weak<rt::Label>& label, int value, int cap) {
    if (!ShowCapped(label, value, cap)) return;
    if (auto* t = tutorials.Get(scene())) t->ShowTutorial("overflow");
}

void ResourcebarController::UpdateResourceLabels() {
    const PlayerColonyController& c = *PlayerColonyController::Instance(scene());
    Show(deadAnts, c.DeadAnts());
    Show(drones, c.Drones());
    Show(larvae, c.Larva());
    Show(eggs, c.Eggs());
    ShowCapped(soldierAnts, c.SoldierAnts(), c.SoldierMax());
    ShowCapped(workerAnts, c.WorkerAnts(), c.WorkerMax());
    Show(nestHealth, c.NestHealth());
    if (auto* l = nestHealth.get()) l->color = NestHealthColor(c.NestHealth());
    Show(mushrooms, c.Mushroom());
    Show(lice, c.Lice());
    ShowStore(chd, c.FoodCarbon(), c.CarbonMax());
    ShowStore(proteine, c.FoodProtein(), c.ProteinMax());
    ShowStore(constructionMaterial, c.ConstructionMaterial(), c.ConstructionMaterialMax());
}

std::vector<NamedControl> ResourcebarController::Controls() const {
    return {
        {"workerAnts", ObjectOf(workerAnts)},
        {"soldierAnts", ObjectOf(soldierAnts)},
        {"drones", ObjectOf(drones)},
        {"larvae", ObjectOf(larvae)},
        {"eggs", ObjectOf(eggs)},
        {"deadAnts", ObjectOf(deadAnts)},
        {"chd", ObjectOf(chd)},
        {"proteine", ObjectOf(proteine)},
        {"constructionMaterial", ObjectOf(constructionMaterial)},
        {"mushrooms", ObjectOf(mushrooms)},
        {"lice", ObjectOf(lice)},
        {"nestHealth", ObjectOf(nestHealth)},
    };
}

} // namespace myrmica
