// A room's control panel: what each room identifier shows, the add-ons, and the news.
#include <gtest/gtest.h>

#include "NestWorld.h"
#include "nest/ButtonUnlock.h"
#include "runtime/ui/Button.h"

namespace myrmica::testing {
namespace {

// Drives a ButtonUnlock over a hand-made tree of plain objects. The controls and icons start
// inactive, so whatever Shown() lists afterwards was switched on by the panel. The panel's own
// object is switched off before the component is added, which lets the fixture fill in the fields
// first; a test then starts it through Activate or by switching the object on. News lands in
// ui.news, inherited from NestWorld, and is compared as a list of numbers.
struct PanelWorld : NestWorld {
    explicit PanelWorld(const std::string& name = "RoomPanel") {
        root = &scene.CreateObject("Panels");
        panelObject = &scene.CreateObject(name, root);
        panelObject->SetActive(false);
        auto make = [&](const char* n, rt::SceneObject* parent) {
            rt::SceneObject& o = scene.CreateObject(n, parent);
            o.SetActive(false);
            return &o;
        };
        overlay = make("SecondOverlay", root);
        // Children are looked up by index, so the icons have to be the overlay's first four
        // children: Child(3) is icon3, which carries the amount label.
        for (int i = 0; i < 4; ++i) make(("icon" + std::to_string(i)).c_str(), overlay);
        scene.CreateObject("amount", overlay->Child(3)).AddComponent<rt::Label>();
        panel = &panelObject->AddComponent<ButtonUnlock>();
        panel->firstAddon = make("FirstAddon", root);
        panel->secondAddon = make("SecondAddon", root);
        panel->hatchWorkerButton = make("HatchWorker", root);
        panel->hatchSoldierButton = make("HatchSoldier", root);
        panel->hatchDroneButton = make("HatchDrone", root);
        rt::SceneObject* build = make("BuildDroneRoom", root);
        build->AddComponent<rt::Button>();
        panel->buildDroneRoomButton = build;
        panel->droneButtonText = &scene.CreateObject("DroneText", root).AddComponent<rt::Label>("Drones");
        panel->secondOverlay = overlay;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        // The expected lists are compared in this order, controls first and icons after them, so
        // identifier 4 reads SecondOverlay, then icon0.
        for (rt::SceneObject* o : {panel->firstAddon.get(), panel->secondAddon.get(), panel->hatchWorkerButton.get(),
                                   panel->hatchSoldierButton.get(), panel->hatchDroneButton.get(), overlay})
            if (o->activeSelf()) names.push_back(o->name());
        for (rt::SceneObject* icon : overlay->Children())
            if (icon->activeSelf()) names.push_back(icon->name());
        return names;
    }
    rt::SceneObject* root = nullptr;
    rt::SceneObject* panelObject = nullptr;
    rt::SceneObject* overlay = nullptr;
    ButtonUnlock* panel = nullptr;
};

TEST(RoomPanel, EachIdentifierShowsItsControlsAndReportsANewRoom) {
    struct Case {
        int identifier;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {0, {"HatchSoldier"}},           {1, {"HatchWorker"}},
        {2, {"SecondOverlay", "icon2"}}, {3, {"HatchDrone"}},
        {4, {"SecondOverlay", "icon0"}}, {5, {"SecondOverlay", "icon1"}},
        {6, {"SecondOverlay", "icon2"}}, {7, {}},
    };
    for (const Case& c : cases) {
        // A fresh world for each case, because one state and a single news entry of 0 hold for a
        // panel activated once.
        PanelWorld w;
        w.panel->Activate(c.identifier);
        SCOPED_TRACE(c.identifier);
        EXPECT_TRUE(w.panelObject->activeSelf());
        EXPECT_EQ(w.Shown(), c.shown);
        EXPECT_EQ(w.panel->states, 1);
        EXPECT_EQ(w.panel->roomIdentifier, c.identifier);
        EXPECT_EQ(w.ui.news, std::vector<int>{0});
        // Identifiers 2 and 6 expect the same controls and the same +100; for the others the label
        // must stay empty, as it was built.
        const bool storage = c.identifier == 2 || c.identifier == 6;
        EXPECT_EQ(w.overlay->Child(3)->Find("amount")->GetComponent<rt::Label>()->text, storage ? "+100" : "");
        const bool drones = c.identifier == 3;
        EXPECT_EQ(w.panel->droneButtonText->text, drones ? "Limit Reached" : "Drones");
        EXPECT_EQ(w.panel->buildDroneRoomButton->GetComponent<rt::Button>()->interactable, !drones);
    }
}

TEST(RoomPanel, AddonsComeFirstThenSecondThenOnlyTheNews) {
    PanelWorld w;
    w.panel->Activate(4);
    // Drops the 0 that Activate reported, so the list at the end holds just the add-on entries.
    w.ui.news.clear();
    EXPECT_EQ(w.panel->BuildAddon(), 4);
    EXPECT_TRUE(w.panel->firstAddon->activeSelf());
    EXPECT_FALSE(w.panel->secondAddon->activeSelf());
    w.panel->BuildAddon();
    EXPECT_TRUE(w.panel->secondAddon->activeSelf());
    // Two add-ons have taken states from 1 to 3. This third call finds none left: states stays at
    // 3 and the log names the panel, yet a third 1 still joins the news.
    w.panel->BuildAddon();
    EXPECT_EQ(w.panel->states, 3);
    EXPECT_TRUE(w.scene.log().Contains("RoomPanel"));
    EXPECT_EQ(w.ui.news, (std::vector<int>{1, 1, 1}));
}

TEST(RoomPanel, BaselineSetsItselfUpWithoutNews) {
    PanelWorld w("Baseline");
    // Switching the object on is enough here, with no Activate call. The panel takes identifier 2
    // but, unlike Activate(2), shows neither overlay nor icon.
    w.panelObject->SetActive(true);
    EXPECT_EQ(w.panel->roomIdentifier, 2);
    EXPECT_EQ(w.panel->states, 1);
    EXPECT_TRUE(w.Shown().empty());
    EXPECT_TRUE(w.ui.news.empty());
}

} // namespace
} // namespace myrmica::testing
