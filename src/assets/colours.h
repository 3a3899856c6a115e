// The colours that the game's effects and tints share, as 24-bit numbers
// with blue in the top byte (blue * 65536 + green * 256 + red).
#pragma once

namespace game {

inline constexpr int kWhite = 16777215;
inline constexpr int kLightYellow = 8454143;
inline constexpr int kLightGreen = 65408;
inline constexpr int kLightCyan = 16777088;
inline constexpr int kOrange = 33023;
inline constexpr int kViolet = 16711808;
inline constexpr int kSilver = 12632256;
inline constexpr int kGrey = 8421504;
inline constexpr int kDarkRed = 128;
inline constexpr int kBlack = 0;
inline constexpr int kPaleCream = 13362151;
inline constexpr int kBrightViolet = 16723863;

}  // namespace game
