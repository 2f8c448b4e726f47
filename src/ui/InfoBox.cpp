/*
 * Fills the message box once from the remote settings, fades it in frame by frame, and opens its
 * link on a press. Start first hides the box and clears its text and link, so without a
 * RemoteConfigManager no placeholder content is left and no fade begins. Update does work only
 * while fading_ is set.
 */
#include "ui/InfoBox.h"

#include "runtime/Scene.h"
#include "runtime/net/UrlOpener.h"
#include "runtime/net/WebAddress.h"
#include "ui/RemoteConfigManager.h"

namespace myrmica {

void InfoBox::Start() {
    auto* box = infoBoxCanvas.get();
    if (box) box->SetActive(false);
    if (auto* label = buttonText.get()) label->text.clear();
    buttonurl.clear();
    SetAlpha(0.f);

    const RemoteConfigManager* manager = RemoteConfigManager::Instance(scene());
    if (!manager) return;
    const InfoBoxData& data = manager->infoBoxData();
    if (box) box->SetActive(data.enabled);
    if (auto* label = buttonText.get()) label->text = data.description;
    buttonurl = data.buttonUrl;
    if (auto* hint = linkHint.get()) hint->SetActive(rt::WebAddress::IsWebLink(buttonurl));
    if (!fading_) {
        fading_ = true;
        fadeTime_ = 0.f;
    }
}

void InfoBox::Update() {
    if (!fading_) return;
    if (fadeTime_ > kFadeSeconds) {
        SetAlpha(1.f);
        fading_ = false;
        return;
    }
    // The factor 0.5 is 1 / kFadeSeconds and must change with it: 0.5 s gives 0.25, 1.5 s gives
    // 0.75. The time is added after the alpha is set, so the first frame is fully transparent.
    SetAlpha(fadeTime_ * 0.5f);
    fadeTime_ += scene().deltaTime();
}

void InfoBox::SetAlpha(float alpha) {
    if (auto* group = infoBoxCanvasGroup.get()) group->alpha = alpha;
}

void InfoBox::OnShowInfoButtonPressed() {
    if (buttonurl.empty()) return;
    // The link comes from outside the game: nothing but a web page may be opened with it.
    if (!rt::WebAddress::IsWebLink(buttonurl)) {
        scene().log().Warning("Refused to open the link " + buttonurl + ": only http and https links are opened.");
        return;
    }
    auto* opener = scene().Service<rt::UrlOpener>();
    // This reason is logged when the scene has no opener to give one.
    std::string error = "no browser";
    if (opener && opener->Open(buttonurl, error)) scene().log().Message("Opened the link " + buttonurl);
    else scene().log().Warning("Could not open the link " + buttonurl + ": " + error);
}

std::vector<NamedControl> InfoBox::Controls() const { return {{"infoBoxCanvas", infoBoxCanvas}, {"infoButton", ObjectOf(infoButton)}}; }

} // namespace myrmica
