#pragma once

namespace rt {
class SceneObject;
}

namespace myrmica {

class FightPopUp;
class LiveFightPopUp;

struct FightPopUps {
    FightPopUp& preparation;
    LiveFightPopUp& live;
};

// The fight preparation card and the live fight screen, hidden, under `canvas`; the map's
// pop-up router opens them.
FightPopUps BuildFightPopUps(rt::SceneObject& canvas);

} // namespace myrmica
