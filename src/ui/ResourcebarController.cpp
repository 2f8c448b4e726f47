/*
 * Writes the colony's numbers into the bar's labels whenever the values or the language change.
 * While a turn runs, a change only leads to tutorial requests; otherwise UpdateResourceLabels
 * rewrites the bar. Capped numbers pass through ShowCapped, and the stores through ShowStore,
 * which adds the tutorial request. ForecastShortage runs before the stores are drawn, because its
 * result colours them and drives the food warning.
 */
#include "ui/ResourcebarController.h"

#include <charconv>
#include <string>
#include <string_view>

#include "core/Constants/GenericEventMessages.h"
#include "core/EventManager.h"
#include "core/GameLogic.h"
#include "core/PlayerColonyController.h"
#include "core/Terms.h"

namespace myrmica {

namespace {

// "valuesChanged" comes many times a turn, mostly for numbers the bar already shows: the
// text is made on the stack and a label is only written when its text changes.
struct NumberText {
    // Room for two 32-bit numbers of up to 11 characters each, sign included, and the slash
    // between them: 23 in all. A longer text needs a larger buffer, since Add(char) does not check
    // for space.
    char chars[32];
    char* end = chars;
    NumberText& Add(int value) {
        // to_chars writes no terminating null; the end it returns is where the next Add continues.
        end = std::to_chars(end, chars + sizeof chars, value).ptr;
        return *this;
    }
    NumberText& Add(char c) {
        *end++ = c;
        return *this;
    }
    // The view points into chars, so it must be used while this object lives. The temporaries
    // below last until the SetText call they are passed to has returned.
    std::string_view View() const { return {chars, static_cast<std::size_t>(end - chars)}; }
};

void SetText(rt::Label& label, std::string_view text) {
    if (label.text != text) label.text.assign(text);
}

void Show(const rt::Weak<rt::Label>& label, int value) {
    if (auto* l = label.get()) SetText(*l, NumberText().Add(value).View());
}

} // namespace

void ResourcebarController::OnEnable() {
    EventManager::StartListening(scene(), Constants::GenericEventMessages::ResourceValuesChanged, this, [this] { ValuesChanged(); });
    // The food warning is a sentence in the player's language.
    EventManager::StartListening(scene(), Constants::GenericEventMessages::LanguageChanged, this, [this] { UpdateResourceLabels(); });
    // Changes made while the bar was disabled were not heard, so the labels are brought up to date
    // at once.
    UpdateResourceLabels();
}

// The callbacks capture this, so they are taken out under the same owner they were registered
// with.
void ResourcebarController::OnDisable() {
    EventManager::StopListening(scene(), Constants::GenericEventMessages::ResourceValuesChanged, this);
    EventManager::StopListening(scene(), Constants::GenericEventMessages::LanguageChanged, this);
}

void ResourcebarController::ValuesChanged() {
    // A turn changes the numbers many times over and nothing is drawn before it ends, with a
    // "valuesChanged" of its own: until then only the cap warnings are asked for.
    const GameLogic* logic = GameLogic::instance(scene());
    // A scene without the game logic counts as having no turn running, and the labels are updated.
    if (logic && logic->TurnRunning()) AskForOverflow();
    else UpdateResourceLabels();
}

void ResourcebarController::AskForOverflow() {
    const PlayerColonyController& c = *PlayerColonyController::Instance(scene());
    // A store exactly at its cap does not count as over: 100 of 100 asks for nothing, 101 of 100
    // does.
    for (const bool over :
         {c.FoodCarbon() > c.CarbonMax(), c.FoodProtein() > c.ProteinMax(), c.ConstructionMaterial() > c.ConstructionMaterialMax()})
        if (over)
            if (auto* t = tutorials.Get(scene())) t->ShowTutorial("overflow");
}

// The limits are tested from the lowest up, so the first match decides: 33 gives the darker
// orange, 34 the lighter one, and 67 the normal colour.
rt::Color ResourcebarController::NestHealthColor(int health) {
    if (health <= 10) return {1.f, 0.f, 0.f, 1.f};
    if (health <= 33) return {1.f, 0.27f, 0.f, 1.f};
    if (health <= 66) return {1.f, 0.64f, 0.f, 1.f};
    return kNormal;
}

// The colour is set even when the text stays the same, since a shortage can come or go without the
// number changing. 120 with a cap of 100 reads "120/100" in red. The result does not depend on the
// label, so a bar without it still reports the excess.
bool ResourcebarController::ShowCapped(const rt::Weak<rt::Label>& label, int value, int cap, bool shortOfFood) {
    const bool over = value > cap;
    if (auto* l = label.get()) {
        SetText(*l, NumberText().Add(value).Add('/').Add(cap).View());
        l->color = over || shortOfFood ? kOverCap : kNormal;
    }
    return over;
}

// A store that is merely short turns red too, but only one over its cap asks for the tutorial.
void ResourcebarController::ShowStore(const rt::Weak<rt::Label>& label, int value, int cap, bool shortOfFood) {
    if (!ShowCapped(label, value, cap, shortOfFood)) return;
    if (auto* t = tutorials.Get(scene())) t->ShowTutorial("overflow");
}

ResourcebarController::Shortage ResourcebarController::ForecastShortage() {
    GameLogic* logic = GameLogic::instance(scene());
    // With no shortage reported, the stores lose their shortage colour and the warning is hidden
    // while the player cannot act.
    if (!logic || !logic->PlayerCanAct()) return {};
    const FeedingResult fed = logic->ForecastFeeding();
    // Drones eat both; the store that ran out is the one they lacked.
    const bool dronesStarve = fed.starvedDrones > 0;
    // Queen, workers and soldiers count against carbohydrate, larvae against protein. If drones
    // starve with 0 carbon and 5 protein left, only carbohydrate is short; with both at 0, both
    // are.
    return {fed.queenStarved || fed.starvedWorkers > 0 || fed.starvedSoldiers > 0 || (dronesStarve && fed.carbon == 0),
            fed.starvedLarvae > 0 || (dronesStarve && fed.protein == 0)};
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
    const Shortage shortage = ForecastShortage();
    ShowStore(chd, c.FoodCarbon(), c.CarbonMax(), shortage.carbohydrate);
    ShowStore(proteine, c.FoodProtein(), c.ProteinMax(), shortage.protein);
    const bool warn = shortage.carbohydrate || shortage.protein;
    if (auto* warning = foodWarning.get()) warning->SetActive(warn);
    if (auto* text = foodWarningText.get()) {
        // With neither store short this picks the protein key, but the text is then left empty
        // because warn is false.
        const char* key =
            shortage.carbohydrate ? (shortage.protein ? "Nest/FoodShortBoth" : "Nest/FoodShortCarbohydrate") : "Nest/FoodShortProtein";
        SetText(*text, warn ? Term(scene(), key) : std::string());
    }
    ShowStore(constructionMaterial, c.ConstructionMaterial(), c.ConstructionMaterialMax());
}

// The name "foodWarning" gives the object of the warning's text, not the object that is switched
// on and off.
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
        {"foodWarning", ObjectOf(foodWarningText)},
    };
}

} // namespace myrmica
