#pragma once
#include "core/ControlSource.h"
#include "core/Hooks/TutorialRequests.h"
#include "core/SceneHook.h"
#include "runtime/MonoSingleton.h"
#include "runtime/Vector.h"
#include "runtime/Weak.h"
#include "runtime/ui/Label.h"

namespace myrmica {

// The strip along the top of the game screens: the colony's numbers with their caps. A number
// over its cap, a store that will not feed the colony through the next turn, and a nest in poor
// repair show in warning colours; a short store also raises the warning at the next-turn
// control. It only displays.
class ResourcebarController : public rt::MonoSingleton<ResourcebarController>, public ControlSource {
public:
    rt::Weak<rt::Label> workerAnts;
    rt::Weak<rt::Label> soldierAnts;
    rt::Weak<rt::Label> drones;
    rt::Weak<rt::Label> larvae;
    rt::Weak<rt::Label> eggs;
    rt::Weak<rt::Label> deadAnts;
    rt::Weak<rt::Label> chd;
    rt::Weak<rt::Label> proteine;
    rt::Weak<rt::Label> constructionMaterial;
    rt::Weak<rt::Label> mushrooms;
    rt::Weak<rt::Label> lice;
    rt::Weak<rt::Label> nestHealth;
    // Shown beside the next-turn control while the next meal would starve someone.
    rt::Weak<rt::SceneObject> foodWarning;
    rt::Weak<rt::Label> foodWarningText;

    static inline const rt::Color kNormal{1.f, 1.f, 1.f, 1.f};
    static inline const rt::Color kOverCap{1.f, 0.f, 0.f, 1.f};

    // Rewrites every label from the colony; runs when enabled and on every "valuesChanged".
    void UpdateResourceLabels();
    // The colour of the nest-health number: red at 10 or less, two shades of orange below 67.
    static rt::Color NestHealthColor(int health);

    std::vector<NamedControl> Controls() const override;

    // The tutorial system, asked for "overflow" while a store is over its cap.
    SceneHook<TutorialRequests> tutorials;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // "valuesChanged": the labels, or while a turn runs only the cap warnings.
    void ValuesChanged();
    // Asks for "overflow" once for each store over its cap, as an update of the labels does.
    void AskForOverflow();
    // "value/cap", red when over the cap or short; returns whether it was over the cap.
    static bool ShowCapped(const rt::Weak<rt::Label>& label, int value, int cap, bool shortOfFood = false);
    void ShowStore(const rt::Weak<rt::Label>& label, int value, int cap, bool shortOfFood = false);
    // Which stores the next meal runs short of, while the player can still act on it.
    struct Shortage {
        bool carbohydrate = false;
        bool protein = false;
    };
    Shortage ForecastShortage();
};

} // namespace myrmica
