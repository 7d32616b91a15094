#pragma once

// The game's pictures, by the names under which the desktop finds them.
namespace pictures {

inline constexpr const char* Heater = "heater.png";
inline constexpr const char* Cloud = "cloud.png";
inline constexpr const char* GreyCloud = "cloud_grey.png";
inline constexpr const char* Plane = "plane.png";
inline constexpr const char* Bomb = "bomb.png";
inline constexpr const char* Man = "man.png";
inline constexpr const char* Blast[4] = {"boom0.png", "boom1.png", "boom2.png", "boom3.png"};
inline constexpr const char* GameIcon = "game_icon.png";

// Shared between the gallery, the levels, the sandbox and the about box: each is one picture.
inline constexpr const char* Praetorians = "praetorians.png";
inline constexpr const char* Sunset = "sunset.png";
inline constexpr const char* Galaxy = "galaxy.jpg";
inline constexpr const char* Landscape = "landscape.png";

inline constexpr const char* MissionsUp = "missions_up.png";
inline constexpr const char* MissionsDown = "missions_down.png";
inline constexpr const char* SandboxUp = "sandbox_up.png";
inline constexpr const char* SandboxDown = "sandbox_down.png";
inline constexpr const char* WindUp = "wind_up.png";
inline constexpr const char* WindDown = "wind_down.png";
inline constexpr const char* Kovrel = "kovrel.png";

}  // namespace pictures
