#pragma once

namespace rt {

// The keys the game listens to; the front end maps the keyboard onto these.
enum class Key { Left, Right, Up, Down, Escape, Enter, Space, Back };

} // namespace rt
