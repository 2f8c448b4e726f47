#pragma once
#include <string>

#include "core/ControlSource.h"
#include "runtime/MonoSingleton.h"
#include "runtime/Weak.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/Label.h"

namespace myrmica {

// The makers' message on the main menu. When its scene starts it shows what the remote
// settings hold at that moment (values that arrive later wait for the next start) and fades
// in over two seconds; pressing it opens its link in the browser.
class InfoBox : public rt::MonoSingleton<InfoBox>, public ControlSource {
public:
    static constexpr float kFadeSeconds = 2.f;

    rt::Weak<rt::SceneObject> infoBoxCanvas;      // the box itself, a button
    rt::Weak<rt::CanvasGroup> infoBoxCanvasGroup; // its transparency
    rt::Weak<rt::Label> buttonText;               // the message
    rt::Weak<rt::Button> infoButton;              // the card, pressed to open the link
    rt::Weak<rt::SceneObject> linkHint;           // "read more", shown when the link can be opened
    std::string buttonurl;

    // Opens the link unless it is empty; only web links (http, https) are opened.
    void OnShowInfoButtonPressed();
    bool fading() const { return fading_; }

    std::vector<NamedControl> Controls() const override;

protected:
    void Start() override;
    void Update() override;

private:
    void SetAlpha(float alpha);

    bool fading_ = false;
    float fadeTime_ = 0.f;
};

} // namespace myrmica
