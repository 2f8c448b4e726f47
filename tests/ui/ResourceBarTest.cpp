/*
 * Checks how the resource bar turns the colony's numbers into label texts and colours, and when it
 * asks for the "overflow" tutorial. Some tests call the label update directly; others only change
 * the colony and expect the labels to follow through its events. A full turn is also played, to
 * see that the bar ends on the final numbers. The last test covers the tip card, which opens,
 * switches and closes on repeated presses and on a timer.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/CoreWorld.h"
#include "core/EventManager.h"
#include "core/Hooks/TutorialRequests.h"
#include "core/PlayerColonyController.h"
#include "runtime/Scene.h"
#include "runtime/ui/RectTransform.h"
#include "ui/ResourceTip.h"
#include "ui/ResourcebarController.h"

namespace myrmica {
namespace {

class Tutorials : public rt::Component, public TutorialRequests {
public:
    // Each place is copied into a string of its own, because a string_view may not outlive the
    // call.
    void ShowTutorial(std::string_view place) override { requests.emplace_back(place); }
    std::vector<std::string> requests;
};

// A colony, its bus and the bar with all twelve labels.
struct BarWorld {
    BarWorld() {
        scene.CreateObject("EventSystem").AddComponent<EventManager>();
        colony = &scene.CreateObject("Colony").AddComponent<PlayerColonyController>();
        tutorials = &scene.CreateObject("Tutorials").AddComponent<Tutorials>();
        auto& barObject = scene.CreateObject("ResourceBar");
        // The bar stays off while its labels are wired. Switching it on makes it write them, so
        // they have to be in place by then.
        barObject.SetActive(false);
        bar = &barObject.AddComponent<ResourcebarController>();
        // The list holds the addresses of the bar's own fields, so the assignment below fills the
        // bar and not a copy.
        for (rt::Weak<rt::Label>* field :
             {&bar->workerAnts, &bar->soldierAnts, &bar->drones, &bar->larvae, &bar->eggs, &bar->deadAnts, &bar->chd, &bar->proteine,
              &bar->constructionMaterial, &bar->mushrooms, &bar->lice, &bar->nestHealth})
            *field = &scene.CreateObject("label", &barObject).AddComponent<rt::Label>();
        barObject.SetActive(true);
    }
    // Works on a copy of the record and hands it back whole, so a count and its cap change
    // together and the bar never sees one without the other.
    void Edit(const std::function<void(PlayerColony&)>& edit) {
        PlayerColony record = colony->Colony();
        edit(record);
        colony->SetPlayerColony(record);
    }

    rt::Scene scene;
    PlayerColonyController* colony = nullptr;
    Tutorials* tutorials = nullptr;
    ResourcebarController* bar = nullptr;
};

const rt::Color kWhite{1.f, 1.f, 1.f, 1.f};
const rt::Color kRed{1.f, 0.f, 0.f, 1.f};

struct CapCase {
    const char* name;
    std::function<void(PlayerColony&)> edit;
    // A pointer to member lets the table name a label before a bar exists; the loop applies it to
    // each row's own bar.
    rt::Weak<rt::Label> ResourcebarController::*label;
    const char* text;
    rt::Color color;
    int overflowRequests;
};

// A number at its cap is white; above it, red; only the three stores ask for "overflow".
TEST(ResourceBar, CapsAndWarnings) {
    // Each row runs on a fresh colony, so fields it leaves alone keep their defaults. The protein
    // row and the negative row rely on a default cap of 150.
    const std::vector<CapCase> cases = {
        {"workers at cap",
         [](PlayerColony& p) {
             p.workerAnts = 120;
             p.workerMax = 120;
         },
         &ResourcebarController::workerAnts, "120/120", kWhite, 0},
        {"workers over cap",
         [](PlayerColony& p) {
             p.workerAnts = 121;
             p.workerMax = 120;
         },
         &ResourcebarController::workerAnts, "121/120", kRed, 0},
        {"soldiers over cap",
         [](PlayerColony& p) {
             p.soldierAnts = 3;
             p.soldierMax = 2;
         },
         &ResourcebarController::soldierAnts, "3/2", kRed, 0},
        {"corpses lower the worker cap",
         [](PlayerColony& p) {
             // Five corpses take the cap from 30 to 25, so 28 workers are over it although they
             // are below workerMax.
             p.workerAnts = 28;
             p.workerMax = 30;
             p.deadWorkerAnts = 5;
         },
         &ResourcebarController::workerAnts, "28/25", kRed, 0},
        {"carbohydrate at cap",
         [](PlayerColony& p) {
             p.foodCarbon = 100;
             p.carbonMax = 100;
         },
         &ResourcebarController::chd, "100/100", kWhite, 0},
        {"carbohydrate over cap",
         [](PlayerColony& p) {
             p.foodCarbon = 101;
             p.carbonMax = 100;
         },
         &ResourcebarController::chd, "101/100", kRed, 1},
        {"protein over cap", [](PlayerColony& p) { p.foodProtein = 151; }, &ResourcebarController::proteine, "151/150", kRed, 1},
        {"material over a cap cut by poor repair",
         [](PlayerColony& p) {
             // With the factor at 0.8 the cap comes out at 16, so 17 is one too many. The row
             // leaves the maximum itself at its default.
             p.constructionMaterial = 17;
             p.nestHealthFactor = 0.8;
         },
         &ResourcebarController::constructionMaterial, "17/16", kRed, 1},
        {"negative store", [](PlayerColony& p) { p.foodCarbon = -4; }, &ResourcebarController::chd, "-4/150", kWhite, 0},
    };
    for (const CapCase& c : cases) {
        BarWorld w;
        w.Edit(c.edit);
        // The edit may already have made the bar update and ask, so the list is emptied to count
        // only the update below.
        w.tutorials->requests.clear();
        w.bar->UpdateResourceLabels();
        const rt::Label& label = *(w.bar->*c.label);
        EXPECT_EQ(label.text, c.text) << c.name;
        EXPECT_EQ(label.color, c.color) << c.name;
        // Builds a list of that many "overflow" entries. For 0 it is empty, so a request for some
        // other place fails the row too.
        EXPECT_EQ(w.tutorials->requests, std::vector<std::string>(static_cast<std::size_t>(c.overflowRequests), "overflow")) << c.name;
    }
}

TEST(ResourceBar, EveryStoreOverItsCapAsksOnceAnUpdate) {
    BarWorld w;
    w.Edit([](PlayerColony& p) {
        p.foodCarbon = 200;
        p.foodProtein = 200;
        p.constructionMaterial = 30;
    });
    w.tutorials->requests.clear();
    w.bar->UpdateResourceLabels();
    // One request for each store over its cap: the bar does not merge them, it leaves repeats to
    // the receiver.
    EXPECT_EQ(w.tutorials->requests.size(), 3u);
}

TEST(ResourceBar, NestHealthBands) {
    // The rows sit on both sides of each border: red up to 10, the next colour from 11 to 33,
    // another from 34 to 66, and white from 67.
    const struct {
        int health;
        rt::Color color;
    } cases[] = {
        {0, kRed},
        {10, kRed},
        {11, {1.f, 0.27f, 0.f, 1.f}},
        {33, {1.f, 0.27f, 0.f, 1.f}},
        {34, {1.f, 0.64f, 0.f, 1.f}},
        {66, {1.f, 0.64f, 0.f, 1.f}},
        {67, kWhite},
        {100, kWhite},
    };
    for (const auto& c : cases) {
        BarWorld w;
        // No update is called here, so the setter alone has to bring the new number to the label.
        w.colony->SetNestHealth(c.health);
        EXPECT_EQ(w.bar->nestHealth->text, std::to_string(c.health));
        EXPECT_EQ(w.bar->nestHealth->color, c.color) << c.health;
    }
}

TEST(ResourceBar, PlainNumbersFollowTheColonyOnlyWhileEnabled) {
    BarWorld w;
    // Dead workers and dead soldiers share one label, which shows the sum: 3 + 2 = 5.
    w.colony->SetDeadWorkerAnts(3);
    w.colony->SetDeadSoldierAnts(2);
    w.colony->SetDrones(4);
    w.colony->SetEggs(6);
    w.colony->SetLice(7);
    w.colony->SetMushroom(8);
    EXPECT_EQ(w.bar->deadAnts->text, "5");
    EXPECT_EQ(w.bar->drones->text, "4");
    EXPECT_EQ(w.bar->eggs->text, "6");
    EXPECT_EQ(w.bar->lice->text, "7");
    EXPECT_EQ(w.bar->mushrooms->text, "8");

    w.bar->gameObject().SetActive(false);
    // This change passes the hidden bar by, so the 9 expected later can only come from reading the
    // colony again on showing.
    w.colony->SetDrones(9);
    EXPECT_EQ(w.bar->drones->text, "4") << "a hidden bar does not listen";
    w.bar->gameObject().SetActive(true);
    EXPECT_EQ(w.bar->drones->text, "9") << "showing the bar rewrites it";
}

// A turn changes the numbers many times over: when it ends the bar shows where they came to,
// and a store that went over its cap on the way still asked for its tutorial.
TEST(ResourceBar, ATurnEndsWithItsNumbersShown) {
    testing::CoreWorld w;
    auto& barObject = w.scene.CreateObject("ResourceBar");
    barObject.SetActive(false);
    auto& bar = barObject.AddComponent<ResourcebarController>();
    // Only two labels are wired, so the bar has to cope with the others being unset.
    bar.chd = &w.scene.CreateObject("chd", &barObject).AddComponent<rt::Label>();
    bar.deadAnts = &w.scene.CreateObject("deadAnts", &barObject).AddComponent<rt::Label>();
    barObject.SetActive(true);
    // Runs inside NextTurn. The store goes one over its cap and then drops to 40, so the final
    // number alone would no longer reveal the overflow.
    w.rivals->onTurn = [&] {
        w.colony.SetDeadWorkerAnts(w.colony.DeadWorkerAnts() + 7);
        w.colony.SetFoodCarbon(w.colony.CarbonMax() + 1);
        w.colony.SetFoodCarbon(40);
    };
    w.logic.NextTurn();
    // The expected texts are read from the colony after the turn, because other steps of the turn
    // may change the numbers too. The same goes for testing at least 7 dead instead of exactly 7.
    EXPECT_EQ(bar.chd->text, std::to_string(w.colony.FoodCarbon()) + "/" + std::to_string(w.colony.CarbonMax()));
    EXPECT_EQ(bar.deadAnts->text, std::to_string(w.colony.DeadAnts()));
    EXPECT_GE(w.colony.DeadAnts(), 7);
    EXPECT_EQ(std::count(w.shell->tutorials.begin(), w.shell->tutorials.end(), "overflow"), 1);
}

// A press on a number opens its card; the same press again, or a few seconds, close it.
TEST(ResourceTip, NamesTheNumberAndClosesAgain) {
    rt::Scene scene;
    auto& tipObject = scene.CreateObject("ResourceBar");
    auto& tip = tipObject.AddComponent<ResourceTip>();
    auto& card = scene.CreateObject("Card", &tipObject);
    card.AddComponent<rt::RectTransform>();
    tip.card = &card;
    tip.title = &scene.CreateObject("title", &card).AddComponent<rt::Label>();
    tip.description = &scene.CreateObject("description", &card).AddComponent<rt::Label>();
    card.SetActive(false);

    // The name is appended to "ResourceBar/" for the title and to "ResourceBarInfo/" for the
    // description; the number becomes the card's x position.
    tip.Show("chd", 500.f);
    ASSERT_TRUE(card.activeSelf());
    EXPECT_EQ(tip.title->text, "ResourceBar/chd");
    EXPECT_EQ(tip.description->text, "ResourceBarInfo/chd");
    EXPECT_EQ(card.GetComponent<rt::RectTransform>()->anchoredPosition.x, 500.f);
    tip.Show("lice", 900.f); // another number takes the card over
    EXPECT_TRUE(card.activeSelf());
    EXPECT_EQ(tip.title->text, "ResourceBar/lice");
    tip.Show("lice", 900.f);
    EXPECT_FALSE(card.activeSelf());

    tip.Show("eggs", 100.f);
    // 298 frames of 1/60 s are about 4.97 s, so the card is still open. Four more make 302 frames,
    // about 5.03 s, and it is closed. The margin of two frames on either side absorbs rounding in
    // the summed steps.
    for (int frame = 0; frame < 60 * 5 - 2; ++frame) scene.Tick(1.f / 60.f);
    EXPECT_TRUE(card.activeSelf());
    for (int frame = 0; frame < 4; ++frame) scene.Tick(1.f / 60.f);
    EXPECT_FALSE(card.activeSelf());
}

} // namespace
} // namespace myrmica
