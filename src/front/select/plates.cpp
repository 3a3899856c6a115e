// The fighters' name plates: weapon, name and epithet, drawn in white at
// fixed places of the select rooms. A plate does nothing but draw; the
// select screens create and remove them.
#include <array>

#include "assets/type_ids.h"
#include "core/player_core.h"
#include "front/select/select.h"

namespace game {

using eng::Self;

namespace {

// One constant table drives everything here: each row pairs a plate type with its three texts and
// the point of its weapon line. define_plates, called from define_select, gives each row's type a
// draw handler holding that row. name_plates hands the same rows to the select cursors, which walk
// them to destroy the plates on show before creating another. A new row is therefore drawn and
// cleared by those cursors without further code, while the mouse tiles of player two clear from a
// list of their own.
constexpr eng::FontId kPlateFont = 3;
// The weapon line does not use these: its point comes from the row, by default (320, 160), so
// moving kPlateX alone would leave it behind.
constexpr double kPlateX = 320, kNameY = 180, kEpithetY = 200;

// The texts exactly as drawn, the blanks at the end of four lines included.
constexpr std::array<NamePlate, 34> kPlates{{
    {T::NAMEMERCILESS, "WEAPON - PHOENIX GOLD", "MERCILESS", "Crowned King of Oskara"},
    {T::NAMEUREK, "WEAPON - THUNDER BOLT", "UREK", "Elder King of Oskara"},
    {T::NAMEARGUS, "WEAPON - CURSE", "ARGUS", "The Viking"},
    {T::NAMECHARLIE, "WEAPON - PLASMA SHOCK", "CHARLIE GUNNER", "Oskara' Military Commando"},
    {T::NAMEJOSHUA, "WEAPON - BOMB SETUP", "JOSHUA BOMBER", "Oskara' Bomber Man "},
    {T::NAMEDYNAMO, "WEAPON - EGG LAUNCHER", "DYNAMO THE PENGUIN", "A Penguin with a Bad Attitude"},
    {T::NAMEMEGALUS, "WEAPON - AXE THROW", "MEGALUS THE CHAMPION",
     "Leader of the Phoenix Brotherhood"},
    {T::NAMETESHIN, "WEAPON - NINJA STARS", "TESHIN", "Ninjai Master"},
    {T::NAMESFIRE, "WEAPON - FIRE CLONE", "SPEEDFIRE", "Kid Flame Runner"},
    {T::NAMEKEEPER, "WEAPON - LEVITATION", "GATE KEEPER", "Keeper of the Gates of Oskara"},
    {T::NAMEDSLAYER, "WEAPON - FIREBALL", "DRAGONSLAYER", "Dragon Annihilator"},
    {T::NAMEDIADEM, "WEAPON - SPEAR", "DIADEM", "Grand Warrior of Oskara"},
    {T::NAMEKARTH, "WEAPON - SOUL TAKER", "KARTHUNE", "Ghost of the Karthune"},
    {T::NAMEHHUNTER, "WEAPON - THROWING KNIVES", "HEAD HUNTER", "Mutant Renegade"},
    {T::NAMEANGEL, "WEAPON - WATER SPHERES", "WATER ANGEL", "Sea Queen Warrior"},
    {T::NAMESENTRY, "WEAPON - LASER", "SENTRY", "New Age Cyborg"},
    {T::NAMEEMERALD, "WEAPON - ICE REAPER", "KING EMERALD", "King of the Land of Emerald "},
    {T::NAMEELOTE, "WEAPON - POP CORN", "MR. YEEHAW", "One Crazy Cowboy"},
    {T::NAMEVINCHI, "WEAPON - PIZZA THROW", "DON VINCHI", "Pizza Man"},
    // The one plate whose weapon line stands apart, up and to the left.
    {T::NAMECRONIN, "WEAPON - SIREN ", "CRONIN", "Beholder of the Phoenix Entity", 160, 120},
    {T::NAMEGARGANTUAN, "WEAPON - GODHAMMER ", "GARAGANTUAN", "Wielder of the Godhammer"},
    {T::NAMETORMENTOR, "WEAPON - BOULDER BASH", "TORMENTOR", "Beast of the Magica"},
    {T::NAMEOSKARASOLDIER, "WEAPON - FLAMETHROWER", "XEN", "Soldier of Oskara"},
    {T::NAMEGHOSTMAN, "WEAPON - UNDERTAKER", "GHOSTMAN", "Ghostly Apparition"},
    {T::NAMEBLOODGORE, "WEAPON - VAMPIRIC TRANSFER", "BLOODGORE", "Vampiric Shadow"},
    {T::NAMEMECHAN, "WEAPON - REAPER", "MECHAN", "Soldier of the Dammned"},
    {T::NAMEXYNA, "WEAPON - THUNDERSTRIKE", "XYNA", "Queen of Oskara"},
    {T::NAMEBLACKSTAR, "WEAPON - BLUELIGHT", "BLACKSTAR", "Being from Beyond"},
    {T::NAMEBONECOLLECTOR, "WEAPON - BONE DUST", "BONE COLLECTOR", "Of the Undead"},
    {T::NAMERAI, "WEAPON - SWORDSLASH", "RAI", "Undead Ninja"},
    {T::NAMERAMPAGE, "WEAPON - 2X", "RAMPAGE", "Dojo Primate"},
    {T::NAMESHADOWLIGHT, "WEAPON - DISSOLVE", "SHADOWLIGHT", "Light Bender"},
    {T::NAMEGRIM, "WEAPON - CLEAVER", "DR.GRIM", "Surgeon Gone Zombie"},
    {T::NAMEJAI, "WEAPON - SWORD DASH", "JAI THE KID NINJA", "KID NINJA"},
}};

}  // namespace

// The span views a constant with static storage, so callers may keep it, and its order is the
// table's.
std::span<const NamePlate> name_plates() {
    return kPlates;
}

void define_plates(eng::Types& types) {
    // The handler captures its row by value, so it does not depend on the loop's reference; the
    // copied string views still point at literals, which live as long as the program.
    for (const NamePlate& p : kPlates)
        types.define(p.type).on_draw([p](Self& self) {
            // Colour, font and alignment are set on every draw, since other drawers change them;
            // draw_cursor, for one, uses fonts 6 and 2 before going back to 3.
            self.set_colour(kUntinted);
            self.set_font(kPlateFont);
            self.set_halign(eng::HAlign::Center);
            // Positions are absolute, so the (0, 0) at which the tiles create a plate has no
            // effect. Cronin's row gives (160, 120) here, yet its name and epithet stay at (320,
            // 180) and (320, 200).
            self.draw_text(p.weapon_x, p.weapon_y, std::string(p.weapon));
            self.draw_text(kPlateX, kNameY, std::string(p.name));
            self.draw_text(kPlateX, kEpithetY, std::string(p.epithet));
        });
}

}  // namespace game
