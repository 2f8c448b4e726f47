#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "combat/FightKind.h"
#include "combat/Hooks/FightRivals.h"
#include "core/SceneHook.h"
#include "map/MapMenuRouter.h"
#include "runtime/Component.h"
#include "runtime/Scheduler.h"
#include "runtime/Weak.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/render/Picture.h"

namespace myrmica {

class RivalNestScreen;
class Tile;

// The live fight screen on which every fight of the colony's soldiers is played out. The
// outcome is decided by the strength share when the screen opens; the player then watches a
// four-second fight running towards it, may flee on the way, and only the casualties are
// drawn. The opponent's losses (and an insect victory) count when the fight ends; the colony's
// own losses, the survivors' return and the rewards when the screen is closed.
//
// Phases: ready (no flag) -> opening (prerunning) -> fighting (running) -> finished.
class LiveFightPopUp : public rt::Component {
public:
    static constexpr float kOpeningBarsSeconds = 0.3f;
    static constexpr float kOpeningSwordsSeconds = 0.6f;
    static constexpr float kFightSeconds = 4.f;
    static constexpr float kDrumFadeSeconds = 0.35f;

    // The fight kind for a tile whose rival colony is known or not.
    static FightKind KindOf(bool colonyKnown, bool aiHarvest) {
        if (!colonyKnown) return FightKind::Insect;
        return aiHarvest ? FightKind::Forager : FightKind::Nest;
    }

    // --- The fight -------------------------------------------------------------------------
    Tile* currentTile() const;
    // The rival colony fought (forager and nest fights), as it stood when the screen opened.
    std::optional<RivalForces> currentAI;
    RivalNestScreen* linkToNest() const { return linkOwner_ ? linkToNest_ : nullptr; }
    FightKind kind() const { return kind_; }
    int aiSoldiers = 0;
    int aiWorkers = 0;
    int aiStrength = 0;
    float targetSliderValue = 0.f;
    int targetSoldiers = 0;
    int targetAISoldiers = 0;
    int targetAIWorkers = 0;
    int targetEnemy = 0;
    float tempStep1 = 0.5f;
    float tempStep2 = 0.5f;
    float tempStep3 = 0.5f;
    float startTime = 0.f;
    bool prerunning = false;
    bool running = false;
    bool finished = false;
    float precurrent = 0.f;
    float current = 0.f;
    float current1 = 0.f;
    float current2 = 0.f;
    float current3 = 0.f;
    float current4 = 0.f;
    int auxLDirection = 0;

    // --- What the screen shows (the scene's view draws it) -----------------------------------
    bool cancelButtonShown = true;
    bool startFightButtonShown = true;
    bool fleeButtonShown = false;
    float playerSlider = 0.f;
    float enemySlider = 0.f;
    float auxPlayerL = 0.5f;
    float auxPlayerU = 0.5f;
    bool handleShown = true;
    std::string sliderText;
    bool soldiersLostShown = false;
    std::string soldiersLostText;
    bool foodGainedShown = false;
    std::string foodGainedDescribtion;
    std::string soldiersFighting;
    std::string enemyFighting;
    rt::Picture enemyImage;
    float enemyImageScale = 1.f;
    rt::Picture fightIcon;
    float fightSwordsAlpha = 0.f;

    // The pictures, one per insect kind, the rival ants and the fight-kind icons.
    rt::Picture sp_lice = rt::Picture::FromEmoji("🦟");
    rt::Picture sp_bee = rt::Picture::FromEmoji("🐝");
    rt::Picture sp_bug = rt::Picture::FromEmoji("🪲");
    rt::Picture sp_butterfly = rt::Picture::FromEmoji("🦋");
    rt::Picture sp_shieldbug = rt::Picture::FromEmoji("🪳");
    rt::Picture sp_caterpillar = rt::Picture::FromEmoji("🐛");
    rt::Picture sp_spider = rt::Picture::FromEmoji("🕷️");
    rt::Picture sp_grasshopper = rt::Picture::FromEmoji("🦗");
    rt::Picture sp_ladybug = rt::Picture::FromEmoji("🐞");
    rt::Picture sp_mantis = rt::Picture::FromEmoji("🦗");
    rt::Picture sp_stagbeetle = rt::Picture::FromEmoji("🪲");
    rt::Picture sp_worker = rt::Picture::FromEmoji("🐜");
    rt::Picture sp_ant = rt::Picture::FromEmoji("🐜");
    // The map marks a tile with insects by a spider; their fights carry the same sign.
    rt::Picture sp_bugIcon = rt::Picture::FromEmoji("🕷️");
    rt::Picture sp_nestIcon = rt::Picture::FromEmoji("⛰️");
    rt::Picture sp_antIcon = rt::Picture::FromEmoji("🐜");

    // The screen's own sound; found on its object when it opens.
    rt::Weak<rt::AudioSource> drums;
    SceneHook<FightRivals> rivals;
    SceneHook<MapMenuRouter> router;

    // --- Operations ---------------------------------------------------------------------------
    // Opens the screen in the ready phase; `_linkToNest` only from the rival nest screen.
    void PrepareMenu(Tile* activetile, RivalNestScreen* _linkToNest = nullptr);
    // The picture of an insect by its tile's original content name ("Bug!", "Spider!", ...); the
    // map's cards show the same one, so an insect looks alike wherever it is met.
    const rt::Picture& InsectPicture(std::string_view contentName) const;
    // The start control: the drums start and the opening phase runs. Ready phase only.
    void StartFight();
    // The flee control: the fight ends where it stands. Fighting phase only.
    void Flee();
    // The close control: resolves a fought fight and closes the screen.
    void Back();
    void ClearObject();

    // The colony's part of the strength of both sides.
    float Share() const;

protected:
    void Update() override;

private:
    void OpeningStep();
    void FightStep();
    void EndFight();
    void BookInsectVictory(Tile& t);
    void Resolve(Tile& t);
    void FreeForagerTile(Tile& t);
    void Loot(Tile& t);
    void ChoosePictures(const Tile& t);
    void FadeOutDrums();
    void StopFade();
    // The counts as they stand at the fight's progress.
    int SoldiersLeft() const;
    int InsectsLeft() const;
    std::string RivalNumbers(bool always) const;

    rt::Weak<Tile> currentTile_;
    RivalNestScreen* linkToNest_ = nullptr;
    rt::Weak<rt::Component> linkOwner_;
    int currentAIId_ = 0;
    FightKind kind_ = FightKind::Insect;
    rt::TimerId fade_ = 0;
    float fadeStartVolume_ = 1.f;
};

} // namespace myrmica
