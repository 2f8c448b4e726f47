/*
 * Copies the state of LiveFightPopUp onto the fight screen's controls, on enable, each frame and
 * before the controls are listed. The flow is one way: the view writes nothing back to the screen
 * object. The small helpers take weak references and skip those that are empty, so a layout may
 * leave controls out. Without a screen object Refresh returns early and the controls keep what
 * they last showed.
 */
#include "ui/LiveFightPopUpView.h"

#include "combat/LiveFightPopUp.h"
#include "runtime/ui/RectTransform.h"

namespace myrmica {

namespace {
void Show(const rt::Weak<rt::SceneObject>& object, bool shown) {
    // Comparing first keeps an unchanged object from being switched again on every refresh.
    if (rt::SceneObject* o = object.get(); o && o->activeSelf() != shown) o->SetActive(shown);
}
template <class T>
void Show(const rt::Weak<T>& component, bool shown) {
    Show(ObjectOf(component), shown);
}
void SetText(const rt::Weak<rt::Label>& label, const std::string& text) {
    if (rt::Label* l = label.get()) l->text = text;
}
void SetValue(const rt::Weak<rt::Slider>& slider, float value) {
    // Setting the value silently keeps this refresh from reaching change listeners as if the
    // player had dragged the bar.
    if (rt::Slider* s = slider.get()) s->SetValueWithoutNotify(value);
}
void SetPicture(const rt::Weak<rt::Image>& image, const rt::Picture& picture) {
    if (rt::Image* i = image.get()) i->picture = picture;
}
} // namespace

void LiveFightPopUpView::Refresh() const {
    const LiveFightPopUp* s = screen.get();
    if (!s) return;
    Show(cancelButton, s->cancelButtonShown);
    Show(startFightButton, s->startFightButtonShown);
    Show(fleeButton, s->fleeButtonShown);
    // The close control mirrors the start control beside it, and stands in the middle alone.
    const rt::RectTransform* start = startFightButton ? startFightButton->gameObject().GetComponent<rt::RectTransform>() : nullptr;
    // With the start control at x = 120 the close control goes to -120, and to 0 once start is
    // hidden. Only x is written, so its vertical position stays as laid out.
    if (rt::RectTransform* close = cancelButton ? cancelButton->gameObject().GetComponent<rt::RectTransform>() : nullptr; close && start)
        close->anchoredPosition.x = s->startFightButtonShown ? -start->anchoredPosition.x : 0.f;
    SetValue(playerSlider, s->playerSlider);
    SetValue(enemySlider, s->enemySlider);
    SetValue(auxPlayerL, s->auxPlayerL);
    SetValue(auxPlayerU, s->auxPlayerU);
    if (rt::Slider* bar = playerSlider.get()) bar->showHandle = s->handleShown;
    SetText(sliderText, s->sliderText);
    Show(soldiersLost, s->soldiersLostShown);
    SetText(soldiersLostText, s->soldiersLostText);
    Show(foodGained, s->foodGainedShown);
    SetText(foodGainedDescribtion, s->foodGainedDescribtion);
    SetText(soldiersFighting, s->soldiersFighting);
    SetText(enemyFighting, s->enemyFighting);
    SetPicture(enemyImage, s->enemyImage);
    // The size is worked out from the base size, not from the current one, so repeated refreshes
    // do not compound: 300 x 300 at scale 1.5 gives 450 x 450 each time.
    if (rt::Image* enemy = enemyImage.get())
        if (auto* rect = enemy->gameObject().GetComponent<rt::RectTransform>())
            rect->sizeDelta = {enemyImageSize.x * s->enemyImageScale, enemyImageSize.y * s->enemyImageScale};
    SetPicture(fightIcon, s->fightIcon);
    if (rt::Image* swords = fightSwords.get()) swords->color.a = s->fightSwordsAlpha;
}

std::vector<NamedControl> LiveFightPopUpView::Controls() const {
    Refresh();
    return {
        {"cancelButton", ObjectOf(cancelButton)},
        {"startFightButton", ObjectOf(startFightButton)},
        {"fleeButton", ObjectOf(fleeButton)},
        {"playerSlider", ObjectOf(playerSlider)},
        {"enemySlider", ObjectOf(enemySlider)},
        {"auxPlayerL", ObjectOf(auxPlayerL)},
        {"auxPlayerU", ObjectOf(auxPlayerU)},
        {"sliderText", ObjectOf(sliderText)},
        {"soldiersLost", soldiersLost},
        {"foodGainedDescribtion", ObjectOf(foodGainedDescribtion)},
        {"soldiersFighting", ObjectOf(soldiersFighting)},
        {"enemyFighting", ObjectOf(enemyFighting)},
        {"enemyImage", ObjectOf(enemyImage)},
        {"fightIcon", ObjectOf(fightIcon)},
        {"fightSwords", ObjectOf(fightSwords)},
    };
}

} // namespace myrmica
