/*
 * Shows what a tile holds as icons with a number. SetTileText is the entry: it looks up the owning
 * tile's state, then shows either one icon for the passed type with its value or, for an outpost,
 * one icon for each stored kind, in which case both arguments are ignored. The icons are held by
 * weak references, and activeIconType_ remembers the type of a single icon so that a repeated call
 * can leave it standing.
 */
#include "map/TileTextManager.h"

#include <string>

#include "map/Tile.h"
#include "runtime/Scene.h"
#include "runtime/SceneObject.h"
#include "runtime/render/WorldText.h"

namespace myrmica {

namespace {
constexpr float kIconY = -49.f;
constexpr float kIconZ = 0.47f;
constexpr float kOutpostIconStep = 35.f;
} // namespace

const rt::Prefab* TileTextManager::IconOf(ResType type) const {
    switch (type) {
    case ResType::Chd: return &chd;
    case ResType::Prot: return &prot;
    case ResType::Mat: return &conM;
    case ResType::Mushr: return &mushroom;
    case ResType::Lice: return &lice;
    case ResType::Enemy: return &bug;
    case ResType::None: break;
    }
    return nullptr;
}

void TileTextManager::ClearIcons() {
    for (rt::Weak<rt::SceneObject>* icon : {&activeIcon, &outpostIcon2, &outpostIcon3}) {
        if (rt::SceneObject* o = icon->get()) scene().Destroy(o);
        *icon = nullptr;
    }
    // An outpost's first icon also sits in activeIcon. With the type back at None, a tile that
    // stops being an outpost gets a fresh icon at the right place instead of keeping that one.
    activeIconType_ = ResType::None;
}

rt::SceneObject& TileTextManager::MakeIcon(const rt::Prefab& icon, float x, float y) {
    rt::SceneObject& o = scene().Instantiate(icon, {x, y, kIconZ}, {}, &gameObject());
    o.SetLayer(gameObject().layer());
    return o;
}

void TileTextManager::ShowNumber(int value, bool shown) {
    rt::SceneObject* label = tmpRes.get();
    if (!label) return;
    // A hidden label is written as "0" too, so NumberText does not return the last value shown.
    if (auto* text = number_.Get(*label)) text->text = std::to_string(shown ? value : 0);
    label->SetActive(shown);
}

std::string TileTextManager::NumberText() const {
    const rt::SceneObject* label = tmpRes.get();
    const auto* text = label ? label->GetComponent<rt::WorldText>() : nullptr;
    return text ? text->text : std::string("0");
}

std::vector<rt::SceneObject*> TileTextManager::Icons() const {
    std::vector<rt::SceneObject*> icons;
    for (const rt::Weak<rt::SceneObject>* icon : {&activeIcon, &outpostIcon2, &outpostIcon3})
        if (rt::SceneObject* o = icon->get(); o && o->IsAlive()) icons.push_back(o);
    return icons;
}

const Tile* TileTextManager::OwnerTile() const {
    // The text object sits on its tile, which is asked once.
    if (const rt::SceneObject* parent = gameObject().parent())
        if (const Tile* tile = tile_.Get(*parent)) return tile;
    return gameObject().GetComponentInParent<Tile>();
}

void TileTextManager::SetTileText(ResType type, int value) {
    const Tile* tile = OwnerTile();
    // Without a tile the state counts as Forbidden, so the outpost branch, which reads the tile,
    // is not entered.
    const TileState state = tile ? tile->tileState() : TileState::Forbidden;
    const bool outpost = state == TileState::Outpost || state == TileState::OutpostUpgrading;
    const rt::Prefab* icon = outpost ? nullptr : IconOf(type);
    // The same single icon again stays as it is: rival trips refresh many tiles a turn.
    const bool keep = icon && *icon && type == activeIconType_ && activeIcon.get();
    if (!keep) ClearIcons();
    if (outpost) {
        ShowNumber(0, false);
        std::vector<const rt::Prefab*> kinds;
        if (tile->TileContentCarbon() > 0) kinds.push_back(&chd);
        if (tile->TileContentProt() > 0) kinds.push_back(&prot);
        if (tile->TileContentMaterial() > 0) kinds.push_back(&conM);
        rt::Weak<rt::SceneObject>* slots[] = {&activeIcon, &outpostIcon2, &outpostIcon3};
        const float n = static_cast<float>(kinds.size());
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            // Centres the row on x = 0: one icon lands at 0, two at -17.5 and 17.5, three at -35,
            // 0 and 35.
            const float x = (3.f - n) * 17.5f - kOutpostIconStep + kOutpostIconStep * static_cast<float>(k);
            *slots[k] = &MakeIcon(*kinds[k], x, kIconY);
        }
        return;
    }
    if (icon && *icon && !keep) {
        // Insects show no number, so their icon is centred; the others move left to make room for
        // it.
        activeIcon = &MakeIcon(*icon, type == ResType::Enemy ? 0.f : -17.f, kIconY);
        activeIconType_ = type;
    }
    ShowNumber(value, type != ResType::Enemy && type != ResType::None);
}

} // namespace myrmica
