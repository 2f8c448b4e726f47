#pragma once
#include "runtime/Vector.h"

namespace myrmica::palette {

// One palette for every screen: warm earth, leaf green and amber, cream text.
inline const rt::Color kEarthDeep = rt::Color::Rgb(46, 31, 22);
inline const rt::Color kEarth = rt::Color::Rgb(92, 62, 40);
inline const rt::Color kEarthLight = rt::Color::Rgb(132, 94, 60);
inline const rt::Color kSand = rt::Color::Rgb(217, 180, 122);
inline const rt::Color kGrass = rt::Color::Rgb(106, 154, 58);
inline const rt::Color kGrassDark = rt::Color::Rgb(70, 112, 40);
inline const rt::Color kSky = rt::Color::Rgb(168, 208, 230);
inline const rt::Color kCream = rt::Color::Rgb(247, 238, 218);
inline const rt::Color kInk = rt::Color::Rgb(43, 29, 18);
inline const rt::Color kAmber = rt::Color::Rgb(232, 163, 48);
inline const rt::Color kAmberDark = rt::Color::Rgb(184, 118, 28);
inline const rt::Color kAlert = rt::Color::Rgb(200, 56, 44);
inline const rt::Color kCard = rt::Color::Rgb(58, 40, 28);
inline const rt::Color kCardEdge = rt::Color::Rgb(217, 180, 122, 0.9f);
inline const rt::Color kShade = rt::Color::Rgb(20, 12, 6, 0.55f);

// Corner radius of cards and buttons, reference pixels.
inline constexpr float kCardRadius = 28.f;
inline constexpr float kButtonRadius = 22.f;
// Touch targets are never smaller than this.
inline constexpr float kMinTouch = 64.f;

} // namespace myrmica::palette
