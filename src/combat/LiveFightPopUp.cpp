/*
 * Plays one fight on a tile from opening the screen to closing it and books the result.
 * PrepareMenu copies the rival's numbers and settles the fight kind and the favoured side;
 * StartFight draws the casualties and the bar's path; Update then moves the bars by scene time
 * until the outcome is reached or the player flees. The counts shown are interpolated by `current`
 * between the starting numbers and the targets, so the value it holds when EndFight runs also
 * fixes the casualties that Resolve books in Back. Until then the tile keeps the number of
 * soldiers sent.
 */
#include "combat/LiveFightPopUp.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "combat/FightStrength.h"
#include "combat/FightTargets.h"
#include "combat/Hooks/FeedCover.h"
#include "combat/Hooks/RivalNestScreen.h"
#include "core/Constants/PlayerPrefNames.h"
#include "core/PlayerColonyController.h"
#include "core/StatsHandler.h"
#include "core/Terms.h"
#include "map/Constants/GameColors.h"
#include "map/Tile.h"
#include "runtime/Mathf.h"
#include "runtime/Scene.h"
#include "runtime/SettingsStore.h"

namespace myrmica {

namespace {

using Colors = Constants::GameColors;

// Equal within a millionth (relative), or both practically zero.
bool Approximately(float a, float b) { return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-30f); }

// Truncates, so a falling count drops as soon as the fraction leaves the whole number: from 10 to
// 7 at 0.5 is 8.5, read as 8.
int LerpCount(int from, int to, float t) {
    return rt::TruncToInt(static_cast<double>(rt::Lerp(static_cast<float>(from), static_cast<float>(to), t)));
}

// A side that is still fighting never reads 0.
std::string FightingCount(int n) { return n == 0 ? std::string("1") : std::to_string(n); }

} // namespace

Tile* LiveFightPopUp::currentTile() const { return currentTile_.get(); }

// Insect strength is read from the tile at the time of the call, rival strength from the numbers
// PrepareMenu copied. Once EndFight or Resolve has changed the tile, the result no longer
// describes the fight that was played.
float LiveFightPopUp::Share() const {
    const Tile* t = currentTile();
    if (!t) return 0.f;
    const long long own = FightStrength::Player(t->SoldiersOnTile(), PlayerColonyController::Instance(scene())->SoldierStrength());
    const long long opponent = kind_ == FightKind::Insect ? FightStrength::Insects(t->EnemyDifficulty(), t->EnemyCount())
                                                          : FightStrength::Rivals(aiStrength, aiSoldiers, aiWorkers);
    return FightStrength::Share(own, opponent);
}

// --- Opening the screen ---------------------------------------------------------------------

void LiveFightPopUp::PrepareMenu(Tile* activetile, RivalNestScreen* _linkToNest) {
    if (!activetile) return;
    Tile& t = *activetile;
    currentTile_ = activetile;
    if (_linkToNest) {
        linkToNest_ = _linkToNest;
        // The weak handle tells whether the nest screen still exists; linkToNest() gives null once
        // it is gone, so the raw pointer isn't followed after that.
        linkOwner_ = rt::Weak<rt::Component>(dynamic_cast<rt::Component*>(_linkToNest));
    }
    currentAI.reset();
    currentAIId_ = t.AiID();
    // Id 0 means no rival on the tile. An id whose colony isn't found leaves currentAI empty too,
    // and the tile is then fought as an insect fight.
    if (currentAIId_ != 0)
        if (FightRivals* r = rivals.Get(scene())) currentAI = r->FightForces(currentAIId_);

    // A fade left from the last fight is ended first, while `drums` still refers to the source it
    // was lowering.
    StopFade();
    soldiersLostShown = false;
    foodGainedShown = false;
    fleeButtonShown = false;
    startFightButtonShown = true;
    cancelButtonShown = true;
    prerunning = running = finished = false;
    handleShown = true;
    sliderText = Term(scene(), "Ready to start");
    playerSlider = enemySlider = 0.f;
    auxPlayerL = auxPlayerU = 0.5f;
    auxLDirection = 0;
    fightSwordsAlpha = 0.f;
    current = 0.f;
    soldiersFighting = std::to_string(t.SoldiersOnTile());

    // The kind and the rival numbers must be set before Share() is called below, which reads them.
    // Forager and Nest come only with a known colony, so currentAI may be dereferenced in their
    // cases.
    kind_ = KindOf(currentAI.has_value(), t.AIHarvest());
    aiSoldiers = aiWorkers = aiStrength = 0;
    switch (kind_) {
    case FightKind::Nest:
        aiSoldiers = currentAI->TotalSoldiers;
        aiWorkers = currentAI->TotalWorkers;
        aiStrength = currentAI->aiDifficulty;
        enemyFighting = std::to_string(aiSoldiers) + " " + std::to_string(aiWorkers);
        break;
    case FightKind::Forager:
        aiSoldiers = t.AISoldiersOnTile();
        aiWorkers = t.AIWorkersOnTile();
        aiStrength = currentAI->aiDifficulty;
        enemyFighting = (aiSoldiers > 0 ? std::to_string(aiSoldiers) : std::string()) + " " + std::to_string(aiWorkers);
        break;
    case FightKind::Insect: enemyFighting = t.EnemyCount() > 0 ? std::to_string(t.EnemyCount()) : std::string("1"); break;
    }

    // The end of the bar is fixed here at 1 or 0; a share of exactly 0.5 counts as a defeat and
    // gives 0.
    targetSliderValue = FightStrength::IsVictory(Share()) ? 1.f : 0.f;
    ChoosePictures(t);
    gameObject().SetActive(true);
    drums = gameObject().GetComponent<rt::AudioSource>();
    if (rt::AudioSource* sound = drums.get()) {
        const auto* store = scene().Service<rt::SettingsStore>();
        const std::string_view key = Constants::PlayerPrefNames::BackgroundVolumne;
        // Without a stored setting the source keeps the volume it has.
        if (store && store->HasKey(key)) sound->SetVolume(store->GetFloat(key, sound->volume()));
    }
}

const rt::Picture& LiveFightPopUp::InsectPicture(std::string_view contentName) const {
    // clang-format off
    const std::pair<const char*, const rt::Picture*> pictures[] = {
        {"Butterfly!", &sp_butterfly}, {"Grasshopper!", &sp_grasshopper}, {"Caterpillar!", &sp_caterpillar},
        {"Spider!", &sp_spider},       {"Ladybug!", &sp_ladybug},         {"Bug!", &sp_bug},
        {"Lice", &sp_lice},            {"Bee!", &sp_bee},                 {"Mantis!", &sp_mantis},
        {"Shieldbug!", &sp_shieldbug}, {"Stag beetle!", &sp_stagbeetle},
    };
    // clang-format on
    for (const auto& [name, picture] : pictures)
        if (contentName == name) return *picture;
    // Names not in the table get the general bug picture, so a caller always has something to
    // draw.
    return sp_bug;
}

void LiveFightPopUp::ChoosePictures(const Tile& t) {
    switch (kind_) {
    case FightKind::Nest:
        fightIcon = sp_nestIcon;
        enemyImage = sp_ant;
        return;
    case FightKind::Forager:
        fightIcon = sp_antIcon;
        enemyImage = sp_worker;
        return;
    case FightKind::Insect: break;
    }
    fightIcon = sp_bugIcon;
    enemyImageScale = 1.f;
    enemyImage = InsectPicture(t.TileContentNameOriginal());
    if (t.TileContentNameOriginal() == "Spider!") enemyImageScale = 2.f; // spiders loom large
}

// --- The fight ----------------------------------------------------------------------------

void LiveFightPopUp::StartFight() {
    Tile* t = currentTile();
    // Works only in the ready phase; a second press would draw new casualties and restart the
    // clock.
    if (!t || prerunning || running || finished) return;
    // Has to come before Play, because ending a pending fade also stops the sound.
    StopFade();
    if (rt::AudioSource* sound = drums.get()) sound->Play();
    startTime = scene().time();
    sliderText = Term(scene(), "Labels/Fighting");
    cancelButtonShown = false;
    startFightButtonShown = false;

    // The casualties and the bar's path both count for the outcome (where a flight stops
    // decides what the status reads and books), so they come from the game's generator.
    rt::Random& random = scene().random();
    const float spread = random.Range(-0.1f, 0.1f);
    const FightTargets targets =
        FightTargets::Compute(kind_, Share(), spread, {t->SoldiersOnTile(), t->EnemyCount(), aiSoldiers, aiWorkers});
    targetSoldiers = targets.targetSoldiers;
    targetAISoldiers = targets.targetAISoldiers;
    targetAIWorkers = targets.targetAIWorkers;
    targetEnemy = targets.targetEnemy;
    // The bar swings below, above and below the middle before it runs to the outcome. Draws of 0.1
    // give the turning points 0.4, 0.6 and 0.4, so none of them betrays the winner.
    tempStep1 = 0.5f - random.Range(0.075f, 0.15f);
    tempStep2 = 0.5f + random.Range(0.075f, 0.15f);
    tempStep3 = 0.5f - random.Range(0.075f, 0.15f);
    prerunning = true;
}

void LiveFightPopUp::Update() {
    // The opening's last step sets `running`, so the first fight step follows in the same frame,
    // with its clock at 0.
    if (prerunning) OpeningStep();
    if (running) FightStep();
}

// Both bars grow to the middle in the first 0.3 seconds, then the swords fade in until 0.6. Each
// stage is recognised by the value it has reached, so a long frame delays the next stage but
// doesn't skip it.
void LiveFightPopUp::OpeningStep() {
    const float now = scene().time();
    const float t0 = startTime;
    precurrent = rt::InverseLerp(t0, t0 + kOpeningBarsSeconds, now);
    if (!Approximately(playerSlider, 0.5f)) {
        playerSlider = enemySlider = rt::Lerp(0.f, 0.5f, precurrent);
        return;
    }
    if (fightSwordsAlpha < 1.f) {
        fightSwordsAlpha = rt::InverseLerp(t0 + kOpeningBarsSeconds, t0 + kOpeningSwordsSeconds, now);
        return;
    }
    fightSwordsAlpha = 0.f;
    // The fight has its own clock; without this reset the opening's time would count towards the
    // four seconds.
    startTime = now;
    prerunning = false;
    running = true;
    fleeButtonShown = true;
}

void LiveFightPopUp::FightStep() {
    const float now = scene().time();
    const float t0 = startTime;
    current = rt::InverseLerp(t0, t0 + kFightSeconds, now);
    float* seconds[] = {&current1, &current2, &current3, &current4};
    // One progress value per second of the fight: at 2.5 seconds they are 1, 1, 0.5 and 0.
    for (int k = 0; k < 4; ++k) *seconds[k] = rt::InverseLerp(t0 + static_cast<float>(k), t0 + static_cast<float>(k + 1), now);

    // Two ways lead to the end: Flee has set `finished`, or the bar reached its outcome in an
    // earlier step. After a flight the bar keeps the value last drawn, while `current` has just
    // been brought up to date.
    if (finished || Approximately(playerSlider, targetSliderValue)) {
        // A fight that ran its course stands exactly at its outcome, which the rewards ask for.
        if (!finished) playerSlider = targetSliderValue, enemySlider = 1.f - targetSliderValue;
        EndFight();
        return;
    }

    float v;
    // Picks the stretch of the path by the first second not yet over. At 1.25 seconds with turning
    // points 0.4 and 0.6 the bar stands at 0.45.
    if (current1 < 1.f) v = rt::Lerp(0.5f, tempStep1, current1);
    else if (current2 < 1.f) v = rt::Lerp(tempStep1, tempStep2, current2);
    else if (current3 < 1.f) v = rt::Lerp(tempStep2, tempStep3, current3);
    else v = rt::Lerp(tempStep3, targetSliderValue, current4);

    // The side bars only decorate: their direction is a presentation draw.
    if (auxLDirection == 0) auxLDirection = scene().presentationRandom().Between(0, 1) == 0 ? 1 : -1;
    // The bar's movement in this step. It is added to one side bar and taken from the other, with
    // the direction drawn once per fight.
    const float d = playerSlider - v;
    auxPlayerL = rt::Clamp01(auxPlayerL + d * static_cast<float>(auxLDirection));
    auxPlayerU = rt::Clamp01(auxPlayerU + d * static_cast<float>(-auxLDirection));

    playerSlider = v;
    enemySlider = 1.f - v;
    // The counts follow the even progress `current`, not the swinging bar, so they don't rise
    // again when the bar turns.
    soldiersFighting = FightingCount(SoldiersLeft());
    enemyFighting = kind_ == FightKind::Insect ? FightingCount(InsectsLeft()) : RivalNumbers(false);
    handleShown = v >= 0.1f && v <= 0.9f;
}

// Measured from the soldiers sent, which the tile must still hold: 10 sent with a target of 7 read
// 8 at half time. After Resolve has lowered the tile's count the result would be wrong.
int LiveFightPopUp::SoldiersLeft() const {
    const Tile* t = currentTile();
    const int sent = t ? t->SoldiersOnTile() : 0;
    return LerpCount(sent, targetSoldiers, current);
}

// EndFight overwrites the tile's insect count that this starts from, so it must be called before
// that.
int LiveFightPopUp::InsectsLeft() const {
    const Tile* t = currentTile();
    return LerpCount(t ? t->EnemyCount() : 0, targetEnemy, current);
}

std::string LiveFightPopUp::RivalNumbers(bool always) const {
    const std::string soldiers = std::to_string(LerpCount(aiSoldiers, targetAISoldiers, current));
    const std::string workers = std::to_string(LerpCount(aiWorkers, targetAIWorkers, current));
    // The final report shows both numbers, zeros included; during the fight a side that began with
    // none is left out.
    if (always) return soldiers + " " + workers;
    return (aiSoldiers > 0 ? soldiers + " " : std::string()) + (aiWorkers > 0 ? workers : std::string());
}

void LiveFightPopUp::Flee() {
    if (!running) return;
    // FightStep ends the fight instead of moving the bar only if `finished` is already set.
    running = false;
    finished = true;
    FightStep();
}

void LiveFightPopUp::EndFight() {
    Tile* tile = currentTile();
    if (!tile) return;
    Tile& t = *tile;
    FadeOutDrums();
    running = false;
    finished = true;

    const int sent = t.SoldiersOnTile();
    const int left = SoldiersLeft();
    soldiersFighting = std::to_string(left);
    int insects = 0;
    if (kind_ == FightKind::Insect) {
        insects = InsectsLeft();
        // While the bar is short of full victory at least one insect stays, so truncation can't
        // clear the tile.
        if (playerSlider < 1.f && insects == 0) insects = 1;
        enemyFighting = std::to_string(insects);
    } else {
        enemyFighting = RivalNumbers(true);
    }
    soldiersLostShown = true;
    soldiersLostText = std::to_string(sent - left) + " " + Term(scene(), "Tile/SoldiersDied");

    switch (kind_) {
    case FightKind::Forager:
    case FightKind::Nest: {
        const bool forager = kind_ == FightKind::Forager;
        // Foragers are counted on the tile, a nest by the colony's totals copied at opening; the
        // losses are what the progress has taken off. With 8 workers, a target of 0 and half the
        // time gone, 4 are killed.
        const int workersBefore = forager ? t.AIWorkersOnTile() : currentAI->TotalWorkers;
        const int soldiersBefore = forager ? t.AISoldiersOnTile() : currentAI->TotalSoldiers;
        const int killedWorkers = workersBefore - LerpCount(workersBefore, targetAIWorkers, current);
        const int killedSoldiers = soldiersBefore - LerpCount(soldiersBefore, targetAISoldiers, current);
        if (forager) {
            t.SetAIWorkersOnTile(t.AIWorkersOnTile() - killedWorkers);
            t.SetAISoldiersOnTile(t.AISoldiersOnTile() - killedSoldiers);
        }
        // An attack on a nest raises the colony's threat by 50, one on foragers by 25.
        if (FightRivals* r = rivals.Get(scene())) r->FightLosses(currentAIId_, killedSoldiers, killedWorkers, forager ? 25 : 50);
        if (forager && targetAIWorkers + targetAISoldiers == 0) t.SetTileHasAIAnts(false);
        break;
    }
    case FightKind::Insect: {
        const int count = t.EnemyCount();
        // The difficulty shrinks with the insects, by a truncated part for each: 10 for 3 insects
        // is 3 each, so 2 left have 6. Both old values must be read before the setters run.
        const int each = count >= 1 ? t.EnemyDifficulty() / count : t.EnemyDifficulty();
        t.SetEnemyCount(insects);
        t.SetEnemyDifficulty(each * insects);
        break;
    }
    }

    if (playerSlider < 0.01f) {
        sliderText = "<color=red>" + Term(scene(), "Defeat") + "</color>";
    } else if (playerSlider > 0.99f) {
        sliderText = "<color=green>" + Term(scene(), "Victory") + "</color>";
        if (kind_ == FightKind::Insect) {
            BookInsectVictory(t);
            foodGainedShown = true;
        }
    } else {
        sliderText = "<color=orange>" + Term(scene(), "Fled") + "</color>";
    }
    cancelButtonShown = true;
    fleeButtonShown = false;
}

// Marks the tile and counts the statistics and 50 points of score; the food and lice themselves
// reach the colony in Resolve, when the screen closes.
void LiveFightPopUp::BookInsectVictory(Tile& t) {
    t.SetIsDone(true);
    t.SetTileHasEnemy(false);
    if (t.TileHasLice()) {
        foodGainedDescribtion = " 2 " + Term(scene(), "Fight/LiceCaptured");
        t.SetTileContentProt(-1);
    } else {
        foodGainedDescribtion = std::to_string(t.TileContentProt()) + " " + Term(scene(), "Fight/ProteinsGained");
        t.SetIsEmpty(true);
        StatsHandler::CHD(scene(), t.TileContentCarbon());
        StatsHandler::Prot(scene(), t.TileContentProt());
    }
    PlayerColonyController* colony = PlayerColonyController::Instance(scene());
    colony->SetScore(colony->Score() + 50);
}

// --- Closing ----------------------------------------------------------------------------

void LiveFightPopUp::Back() {
    Tile* t = currentTile();
    // Taken before ClearObject, which drops both the tile and the link.
    RivalNestScreen* link = linkToNest();
    if (t && finished) {
        // The result is booked before the nest screen is built again, so that it shows the numbers
        // after the fight.
        Resolve(*t);
        if (link) {
            if (auto* cover = gameObject().GetComponent<FeedCover>()) cover->KeepFeedHidden();
            link->SetupMenu(t);
        } else {
            t->SetBorderColor(Colors::AntColor);
        }
        t->RemoveFightSign();
        t->EnableAntSprite("Undo");
    } else if (t) {
        // Closed before the fight: the soldiers wait on the tile for another try.
        if (rt::AudioSource* sound = drums.get()) sound->Stop();
        if (link) {
            t->SetBorderColor(t->borderColor);
            link->ExternalClose();
        } else {
            t->SetBorderColor(Colors::AntColor);
        }
    }
    ClearObject();
    gameObject().SetActive(false);
}

void LiveFightPopUp::ClearObject() {
    // The link must be tested before it is cleared. The back-to-nest button returns only when no
    // nest screen stands behind this one.
    if (!linkToNest())
        if (MapMenuRouter* r = router.Get(scene())) r->ToggleBackToNestButton(true);
    linkToNest_ = nullptr;
    linkOwner_ = nullptr;
    currentTile_ = nullptr;
    currentAI.reset();
    currentAIId_ = 0;
}

void LiveFightPopUp::Resolve(Tile& t) {
    PlayerColonyController& colony = *PlayerColonyController::Instance(scene());
    // Must be taken before the tile's count changes, since SoldiersLeft starts from it. With 10
    // sent and 7 left, 3 are booked as dead, 7 join the colony and the tile ends with 0.
    const int dead = t.SoldiersOnTile() - SoldiersLeft();
    colony.SetDeadSoldierAnts(rt::SaturatingAdd(colony.DeadSoldierAnts(), dead));
    t.SetSoldiersOnTile(t.SoldiersOnTile() - dead);
    t.SetIsDone(false);
    colony.SetSoldierAnts(rt::SaturatingAdd(colony.SoldierAnts(), t.SoldiersOnTile()));
    t.SetSoldiersOnTile(0);

    // The exact comparison holds because FightStep sets the bar to its target when a fight runs
    // its course.
    const bool won = playerSlider == 1.f;
    if (won && currentAI) {
        // Beaten foragers free the tile; a beaten nest opens its options for 3 turns. Neither goes
        // on to the insect rewards below.
        if (kind_ == FightKind::Forager) FreeForagerTile(t);
        else if (FightRivals* r = rivals.Get(scene())) r->SetAttackTimer(currentAIId_, 3);
        return;
    }
    if (won) {
        if (t.TileHasLice()) {
            colony.SetLice(rt::SaturatingAdd(colony.Lice(), 2));
            t.SetTileHasLice(false);
            t.SetLiberated(true);
            t.SetTileState(TileState::Depleted);
            t.SetTileContentProt(0);
            t.TriggerTileTextChange(Term(scene(), "Tile/AreaCleaned"), 0);
        } else {
            // The food is taken over before the tile is emptied, and Loot comes last because it
            // may put new carbon there.
            colony.SetFoodProtein(rt::SaturatingAdd(colony.FoodProtein(), t.TileContentProt()));
            colony.SetFoodCarbon(rt::SaturatingAdd(colony.FoodCarbon(), t.TileContentCarbon()));
            t.SetTileContentProt(0);
            t.SetTileContentCarbon(0);
            t.SetLiberated(true);
            Loot(t);
        }
        return;
    }
    // After a defeat or flight a tile that is still occupied stays open for another fight.
    if (t.AIHarvest() || t.TileHasEnemy()) {
        t.SetTileState(TileState::HasEnemy);
        t.SetIsDone(false);
    }
}

void LiveFightPopUp::FreeForagerTile(Tile& t) {
    t.SetIsEmpty(false);
    t.RemoveAI();
    t.SetTileState(TileState::HasFood);
    t.SetLiberated(true);
    t.TriggerTileTextChange(Term(scene(), "Tile/Found"), 0);
}

void LiveFightPopUp::Loot(Tile& t) {
    std::string text = Term(scene(), "Tile/Found") + " ";
    t.RemoveAI();
    t.SetIsEmpty(false);
    rt::Random& random = scene().random();
    // Up to 18 the tile gets carbon in tens, so a second draw of 7 gives 70; 19 brings lice and 20
    // a mushroom.
    const int k = random.Between(1, 20);
    if (k <= 18) {
        t.SetTileContentCarbon(10 * random.Between(2, 10));
        t.SetTileState(TileState::HasFood);
    } else if (k == 19) {
        text += Term(scene(), "Tile/Lice");
        t.SetTileHasLice(true);
        // Three lice of difficulty 100 make a strength of 300, so this find has to be won in
        // another fight.
        t.SetEnemyDifficulty(100);
        t.SetEnemyCount(3);
        t.SetTileState(TileState::HasEnemy);
    } else {
        text += Term(scene(), "Tile/Mushrooms");
        t.SetTileHasMushroom(true);
        t.SetEnemyDifficulty(1);
        t.SetTileState(TileState::HasFood);
        t.SetTileContentCarbon(20);
    }
    t.TriggerTileTextChange(text, 0);
}

// --- Drums ----------------------------------------------------------------------------------

void LiveFightPopUp::FadeOutDrums() {
    rt::AudioSource* sound = drums.get();
    if (!sound) return;
    StopFade();
    // Kept so that StopFade can restore the volume if the fade is cut short.
    fadeStartVolume_ = sound->volume();
    // The callback holds the source weakly and ends if the sound is gone.
    rt::Weak<rt::AudioSource> source = sound;
    const float start = fadeStartVolume_;
    fade_ = scene().timers().EveryFrame(*this, [source, start](float dt) {
        rt::AudioSource* s = source.get();
        if (!s) return false;
        // Falls evenly over 0.35 seconds whatever the frame rate: from 0.7, a frame of 0.035
        // seconds takes off 0.07.
        const float next = s->volume() - start * dt / kDrumFadeSeconds;
        if (next > 0.f) {
            s->SetVolume(next);
            return true;
        }
        s->Stop();
        // The volume is restored only after the stop, so the drums don't sound up again but start
        // at full volume next time.
        s->SetVolume(start);
        return false;
    });
}

void LiveFightPopUp::StopFade() {
    // A fade that has run out has already restored the volume itself, so only a pending one is
    // undone here.
    if (fade_ == 0 || !scene().timers().IsPending(fade_)) return;
    scene().timers().Cancel(fade_);
    fade_ = 0;
    if (rt::AudioSource* sound = drums.get()) {
        sound->Stop();
        sound->SetVolume(fadeStartVolume_);
    }
}

} // namespace myrmica
