// The colours of the game's effects, tints, words and backdrops, as 24-bit
// numbers with blue in the top byte (blue * 65536 + green * 256 + red). Game
// code takes every colour from here and writes none as a number; a use may
// give one of these a name for its role (`kBandColour = kDarkPurple`).
#pragma once

namespace game {

inline constexpr int kWhite = 16777215;
inline constexpr int kBlack = 0;
inline constexpr int kSilver = 12632256;
inline constexpr int kGrey = 8421504;

// Reds, brightest first.
inline constexpr int kRed = 255;
inline constexpr int kCrimson = 206;
inline constexpr int kDarkRed = 128;
inline constexpr int kDeepRed = 85;
inline constexpr int kBloodRed = 64;

inline constexpr int kOrange = 33023;
inline constexpr int kFlameOrange = 1074415;
inline constexpr int kOilSmoke = 3949903;  // dark brown-grey
inline constexpr int kSoftOrange = 4227327;
inline constexpr int kGold = 5298175;
inline constexpr int kLightYellow = 8454143;
inline constexpr int kCream = 15269631;
inline constexpr int kStarCream = 12775676;
inline constexpr int kIvory = 13890298;
inline constexpr int kPaleKhaki = 12378347;
inline constexpr int kPaleCream = 13362151;
inline constexpr int kLightGreen = 65408;
inline constexpr int kSpringGreen = 8453888;
inline constexpr int kOlive = 5084556;
inline constexpr int kLightCyan = 16777088;
inline constexpr int kTeal = 8421440;
inline constexpr int kPaleSkyBlue = 16707522;
inline constexpr int kPaleBlueGrey = 14209703;
inline constexpr int kViolet = 16711808;
inline constexpr int kBrightViolet = 16723863;
inline constexpr int kDarkPurple = 8388672;
inline constexpr int kPaleAqua = 15988901;
inline constexpr int kMudBrown = 2712438;

// The lands' backdrops (catalog.h's backgrounds).
inline constexpr int kWarhammerSky = 9861744;        // stormy
inline constexpr int kWarhammerMountains = 7231068;  // grey peaks
inline constexpr int kWarhammerHills = 4089944;      // olive
inline constexpr int kForestNight = 2630162;
inline constexpr int kForestFar = 3816476;
inline constexpr int kForestNear = 1713166;
inline constexpr int kParadiseSky = 15772240;
inline constexpr int kParadiseSea = 12482590;
inline constexpr int kParadiseCliffs = 6589610;  // sandstone
inline constexpr int kColdSky = 14795685;
inline constexpr int kColdMountains = 15453625;  // snowy
inline constexpr int kColdSea = 9858620;         // icy
inline constexpr int kColdMoonSky = 3676176;     // the night under the cold moon
inline constexpr int kColdMoonFar = 11043952;    // moonlit peaks
inline constexpr int kColdMoonNear = 8939600;    // the ice field by night
inline constexpr int kDarkwatersSky = 3151880;   // a night over the black lake
inline constexpr int kDarkwatersFar = 5257264;   // dark peaks
inline constexpr int kDarkwatersLake = 4202512;  // the lake, half frozen
inline constexpr int kBrimstoneSky = 3149848;    // a moonlit night
inline constexpr int kBrimstoneFar = 3158104;    // the castle far off
inline constexpr int kBrimstoneNear = 2105424;   // the gorge's walls, lit red
inline constexpr int kHeightsSky = 15124640;     // a cold clear sky
inline constexpr int kHeightsFar = 13421772;     // snowy summits
inline constexpr int kHeightsNear = 8421504;     // the grey foothills
inline constexpr int kRiverSky = 1976490;        // blood red
inline constexpr int kRiverCrags = 1973850;      // maroon
inline constexpr int kRiverBanks = 1184828;      // dark marsh
inline constexpr int kUnderVault = 1315860;      // the dark above the caverns
inline constexpr int kUnderRock = 3947568;       // far rock
inline constexpr int kUnderCrypt = 2631720;      // near cavern walls
inline constexpr int kGodsSky = 16247472;        // a golden morning
inline constexpr int kGodsPeaks = 14732508;      // pale holy peaks
inline constexpr int kGodsHills = 7454816;       // the sacred groves
inline constexpr int kCitySky = 2642120;         // burning
inline constexpr int kCityFar = 3289670;         // sooty towers
inline constexpr int kCityNear = 2301480;
inline constexpr int kSandsSky = 9884400;     // hot and pale
inline constexpr int kSandsFar = 5936840;     // far dunes
inline constexpr int kSandsNear = 3963050;    // near dunes
inline constexpr int kSandsTemple = 3495528;  // the buried temple's sandstone
inline constexpr int kEmeraldSky = 2757638;   // a deep starry night
inline constexpr int kEmeraldFar = 3821584;   // the far emerald trees
inline constexpr int kEmeraldNear = 2779666;  // the near emerald trees
inline constexpr int kJungleSky = 10534016;   // a hazy green sky
inline constexpr int kJungleFar = 5267536;    // far crags
inline constexpr int kJungleNear = 1336864;   // the near jungle

// The backdrop drawers' pictures (catalog.h).
inline constexpr int kBackSacred = 4200496;
inline constexpr int kBackBlood = 1052746;
inline constexpr int kBackUnder = 1056816;
inline constexpr int kBackPillars = 6314072;
inline constexpr int kBackMoon = 6305824;
inline constexpr int kBackEmerald = 3162128;
inline constexpr int kBackEmeraldWater = 6311968;
inline constexpr int kBackJungle = 1587224;
inline constexpr int kBackFinal = 5253144;
inline constexpr int kBackHeights = 14733504;
inline constexpr int kBackSmog = 3162184;
inline constexpr int kBackCourtyard = 3156008;
inline constexpr int kBackIceFields = 15786192;
inline constexpr int kBackParadise = 13668432;
inline constexpr int kBackWarhammer = 3821640;
inline constexpr int kCourtyardMauve = 14736100;
inline constexpr int kHeightsSteel = 8743226;
inline constexpr int kHeightsPale = 16117216;

}  // namespace game
