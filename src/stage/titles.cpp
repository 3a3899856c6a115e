// The stage titles: one fixed text per type in large letters with a drop
// shadow, drawn every frame while the title exists. Most stand at the centre
// of view 0; the loader titles stand low on the room's first screen. The
// title remover clears most of them 150 frames after its own creation.
#include <string>
#include <string_view>

#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/player_core.h"
#include "stage/effects.h"

namespace game {

using eng::Self;

namespace {

enum class Anchor { View, Room };
enum class Shadow { Offset, Under, None };  // 2 px down-left, hidden under the text, absent

struct Title {
    eng::TypeId type;
    std::string_view text;
    bool cleared = true;  // removed by the title remover
    Anchor anchor = Anchor::View;
    Shadow shadow = Shadow::Offset;
    int shadow_colour = kBlack;
    int font = 6;
    std::string_view shadow_text = {};  // empty: the same text
};

constexpr Anchor kRoom = Anchor::Room;
constexpr Shadow kUnder = Shadow::Under;

constexpr Title kTitles[] = {
    {T::LEV01WARHAMMER, "The Warhammer 1"},
    {T::LEV02WARHAMMER, "The Warhammer 2"},
    {T::LEVEL03WARHAMMER, "The Warhammer 3", false},
    {T::WARHAMMERLOADERLOGO, "The Dark Ogre", false, kRoom},
    {T::LEV1LOGOHOME, "Forest of Dark Souls 1"},
    {T::LEV12LOGOHOME, "Forest of Dark Souls 2"},
    {T::LEV13LOGOHOME, "Forest of Dark Souls 3", true, Anchor::View, Shadow::Offset, kBlack, 0},
    {T::FORESTLOADERLOGO, "The Rider", true, kRoom},
    {T::LEV1DARKRIDER, "The Rider", true, Anchor::View, Shadow::Offset, kBlack, 0},
    {T::LEV21LOGOCITY, "City of the Indusrial Light 1", true, Anchor::View, Shadow::Offset,
     kBrightViolet},
    {T::LEV22LOGOCITY, "City of the Industrial Light 2"},
    {T::LEV23LOGOCITY, "City of the Industrial Light 3"},
    {T::CITYLOADERLOGO, "Man of Blue Fire", false, kRoom, kUnder},
    {T::LEV2MANBLUEFIRELOGO, "Man of Blue Fire", true, Anchor::View, Shadow::None},
    {T::LEV31SANDS, "The Cursed Sands of Oskara 1"},
    {T::LEV32SANDS, "The Cursed Sands of Oskara 2"},
    {T::LEV33SANDS, "The Cursed Sands of Oskara 3"},
    {T::SANDSLOADERLOGO, "Wind God", false, kRoom},
    {T::LEV3WINDGODLOGO, "Wind God"},
    {T::LEV41LOGOWATERFRONT, "The King's Paradise 1"},
    {T::LEV42LOGOWATERFRONT, "The King's Paradise 2"},
    {T::LEV43LOGOWATERFRONT, "The King's Paradise 3"},
    {T::WATERFRONTLOADERLOGO, "The Sea King", false, kRoom},
    {T::LEV4BEASTOFTHESEA, "The Sea King", false},
    {T::LEV51RIVEROFBLOOD, "The River of Blood 1"},
    {T::LEV52RIVEROFBLOOD, "The River of Blood 2"},
    {T::LEV53RIVEROFBLOOD, "The River of Blood 3"},
    {T::CRIMSONSKULLLOADERLOGO, "Cadabar", false, kRoom},
    {T::LEV5CRIMSONSKULL, "Cadabar"},
    {T::LEV61UNDERGOUND, "The Underground Labyrinth 1"},
    {T::LEV62UNDERGROUND, "The Underground Labyrinth 2"},
    {T::LEV63UNDERGROUND, "The Underground Labyrinth 3"},
    {T::THECREEPERLOADER, "The Creepers", false, kRoom},
    {T::LEV6CREEPERS, "The Creepers", false, Anchor::View, Shadow::Offset, kBlack, 6,
     "THE CREEPERS"},
    {T::LEV71DUNGEON, "Moonlight Bridge"},
    {T::LEVE72DUNGEON, "The Brimstone Dungeon"},
    {T::LEVEL73DUNGEON, "The Dungeon Courtyard"},
    {T::DUNGEONBEASTLODERLOGO, "The Dungeon Beast", false, kRoom},
    {T::LEV7DUNGEONBEAST, "Thye Dungeon Beast", true, Anchor::View, Shadow::Offset, kBlack, 6,
     "The Dungeon Beast"},
    {T::LEV81STONEHEIGHTS, "Stone Heights 1"},
    {T::LEV82STONEHEIGHTS, "Stone Heights 2"},
    {T::LEV83STONEHEIGHTS, "Stone Heights 3"},
    {T::BLINDEICEMANLOADERLOGO, "The Blind Ice Man", false, kRoom, kUnder},
    {T::LEV8BLINDICEMAN, "The Blind Ice Man"},
    {T::LEV1EMERALDNIGHTS, "Emerald Nights 1"},
    {T::LEV2EMERALDNIGHTS, "Emerald Nights 2"},
    {T::LEV3EMERALDNIGHTS, "Emerald Nights 3"},
    {T::ANCIENTEMPERORLOADERLOGO, "The Ancient Tribesman", false, kRoom, kUnder},
    {T::LEVANCIENTEMPEROR, "The Ancient Tribesman", true, Anchor::View, kUnder},
    {T::LEV91COLDWATER, "Cold Waters 1"},
    {T::LEV92COLDWATER, "Cold Waters 2"},
    {T::LEV93COLDWATER, "Cold Waters 3"},
    {T::DEMONFROSTLOADERLOGO, "Demon of the Frost", false, kRoom, kUnder},
    {T::LEV9DEMONFROST, "Demon of the Frost", true, Anchor::View, kUnder},
    {T::LEV101DARKNESS, "The Darkthrone"},
    {T::LEV102DARKNESS, "The Darkthrone Castle"},
    {T::LEVEL103DARKNESS, "The Darkthrone Castle 2"},
    {T::RUVIDOZALOADERLOGO, "Ruvidoza - Emperor of the Darkthrone", false, kRoom, Shadow::Offset,
     kWhite},
    {T::LEV10RUVIDOZA, "Emperor Ruvidoza ", true, Anchor::View, Shadow::Offset, kBrightViolet},
};

// The front text's place: the centre of the view shown, or low on the first
// screen.
constexpr double kCentreX = 320, kViewY = 240, kRoomY = 440;
constexpr double kShadowDx = -2, kShadowDy = 2;
constexpr int kRemoverFrames = 150;
// In front of the stage, so that a loader title standing low on the first
// screen shows over the ground; behind the HUD band.
constexpr double kTitleDepth = -9000;

void draw_title(const Self& self, const Title& t) {
    double x = kCentreX, y = kRoomY;
    if (t.anchor == Anchor::View) {
        const eng::View& v = shown_view(self);
        x += v.x;
        y = v.y + kViewY;
    }
    self.set_font(t.font);
    self.set_halign(eng::HAlign::Center);
    if (t.shadow != Shadow::None) {
        const bool offset = t.shadow == Shadow::Offset;
        self.set_colour(t.shadow_colour);
        self.draw_text(x + (offset ? kShadowDx : 0), y + (offset ? kShadowDy : 0),
                       std::string(t.shadow_text.empty() ? t.text : t.shadow_text));
    }
    self.set_colour(kPaleCream);
    self.draw_text(x, y, std::string(t.text));
}

}  // namespace

void define_titles(eng::Types& types) {
    for (const Title& t : kTitles)
        types.define(t.type).depth(kTitleDepth).on_draw([&t](Self& self) { draw_title(self, t); });
    types.define(T::LOGODESTROY)
        .on_create([](Self& self) { self.set_timer(0, kRemoverFrames); })
        .on_timer(0, [](Self& self) {
            for (const Title& t : kTitles)
                if (t.cleared) self.with_all(t.type, [](Self& title) { title.destroy(); });
        });
}

}  // namespace game
