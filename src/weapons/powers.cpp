// The super powers. Each works alone once made: it reaches the players only
// through their anchors' places and the picture only through the screen
// quake and view 0's port, and its timer 0 ends its work. The blast,
// rapture and uprising then stay, spent, until the room ends; the large
// phoenix goes. Their phoenixes and beams belong to no weapon family: the
// blast harms only through its explosion, the rest is sight and sound.
#include "weapons/powers.h"

#include <utility>
#include <vector>

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "engine/self.h"
#include "stage/effects.h"
#include "weapons/families.h"

namespace game {

namespace {

using eng::EffectKind;
using eng::EffectSize;
using eng::Self;
using eng::TypeId;

constexpr double kPowerLife = 60;
constexpr double kOneThunderLife = 30;
constexpr double kPhoenixSpeed = 20;
constexpr double kLargePhoenixLife = 40;
constexpr double kVisualAlpha = 0.6;
constexpr double kPieceScale = 3;
constexpr double kAfterKill = 12;

// --- the phoenix powers ------------------------------------------------------

// The blast's eight phoenixes, in the order it makes them.
struct Flight {
    TypeId type;
    double dir;
};
constexpr Flight kBlastPhoenixes[] = {
    {T::SUPERPOWERphoenixUP, 90}, {T::SUPERPOWERphoenixDW, 270},  {T::SUPERPOWERphoenixRUP, 45},
    {T::SUPERPOWERphoenixR, 0},   {T::SUPERPOWERphoenixRDW, 315}, {T::SUPERPOWERphoenixLUP, 135},
    {T::SUPERPOWERphoenixL, 180}, {T::SUPERPOWERphoenixLDW, 225},
};

enum class Power { Blast, Rapture, Uprising, Large };

// Each power for player one and its copy for player two, which plays no
// PHOEX and works around player two's anchor.
struct PowerRow {
    TypeId one, two;
    Power power;
};
constexpr PowerRow kPowers[] = {
    {T::PHOENIXPOWERblast, T::TWOPHOENIXPOWERblast, Power::Blast},
    {T::PHOENIXPOWERrapture, T::TWOPHONIXPOWERrapture, Power::Rapture},
    {T::PHOENIXPOWERuprising, T::TWOPHOENIXPOWERuprising, Power::Uprising},
    {T::PHOENIXPOWERphoenixlg, T::TWOPHOENIXPOWERphoenixlg, Power::Large},
};

// Seven beams or rising phoenixes span the view, 100 apart.
constexpr int kRowOfSeven = 7;
constexpr double kRowStep = 100;

void start_quake(const Self& self) {
    self.create_at(T::CONTROLQUAKE, 0, 0);
}

void create_power(Self& self, Power power, bool two) {
    const TypeId anchor = two ? T::PLAYERDUMMYTWO : T::PLAYERDUMMY;
    const auto phoex = [&self, two] {
        if (!two) self.sound_play(Snd::PHOEX);
    };
    const eng::View& v = self.view(0);
    const double left = v.x, top = v.y;
    switch (power) {
        case Power::Blast:
            start_quake(self);
            self.sound_play(Snd::EXPLOSIVES);
            self.with_all(anchor, [&self](Self& a) {
                self.create_at(T::EXPLODETOENEMY, a.x, a.y);
                for (const Flight& f : kBlastPhoenixes) self.create_at(f.type, a.x, a.y);
            });
            phoex();
            self.sound_play(Snd::QUAKE);
            break;
        case Power::Rapture:
            phoex();
            // Along the view's top, wherever the anchor stands.
            self.with_all(anchor, [&self, left, top](Self&) {
                for (int k = 0; k < kRowOfSeven; ++k)
                    self.create_at(T::SUPERWEAPONbeam, left + 20 + kRowStep * k, top);
            });
            break;
        case Power::Uprising:
            start_quake(self);
            self.sound_play(Snd::EXPLOSIVES);
            for (int k = 0; k < kRowOfSeven; ++k)
                self.create_at(T::WEAPONPhoenixup, left + kRowStep * k, top + 470);
            phoex();
            break;
        case Power::Large:
            phoex();
            self.sound_play(Snd::QUAKE);
            start_quake(self);
            self.create_at(T::WEAPONphoenixlg, left + 320, top);
            break;
    }
    self.set_timer(0, kPowerLife);
}

// The end. No power owns a quake: each end stops every one. The uprising
// and the rapture leave view 0 where the last shake put it.
void end_power(Self& self, Power power) {
    switch (power) {
        case Power::Blast:
            stop_quakes(self);
            settle_view(self);
            break;
        case Power::Rapture:
        case Power::Uprising:
            stop_quakes(self);
            break;
        case Power::Large:
            settle_view(self);
            stop_quakes(self);
            self.destroy();
            break;
    }
}

void tint_visual(Self& self) {
    self.image_blend = kLightYellow;
    self.image_alpha = kVisualAlpha;
}

void define_phoenix_powers(eng::Types& types) {
    for (const PowerRow& r : kPowers)
        for (const bool two : {false, true}) {
            const Power power = r.power;
            types.define(two ? r.two : r.one)
                .on_create([power, two](Self& self) { create_power(self, power, two); })
                .on_timer(0, [power](Self& self) { end_power(self, power); });
        }

    // The phoenixes fly on until the room ends, out of it too; each points
    // the way it flies.
    const auto fly = [](double dir) {
        return [dir](Self& self) {
            self.set_motion(dir, kPhoenixSpeed);
            self.image_angle = dir;
        };
    };
    for (const Flight& f : kBlastPhoenixes)
        types.define(f.type).sprite(Spr::superphoenix).on_create(fly(f.dir));
    types.define(T::WEAPONPhoenixup).sprite(Spr::superphoenix).on_create(fly(90));

    // A beam hangs from the view's top for one run of its animation.
    types.define(T::SUPERWEAPONbeam)
        .sprite(Spr::superbeam)
        .on_create(tint_visual)
        .on_animation_end([](Self& self) { self.destroy(); });
    types.define(T::WEAPONphoenixlg)
        .sprite(Spr::superphoenixlg)
        .on_create([](Self& self) {
            tint_visual(self);
            self.sound_play(Snd::EMBERS);
            self.set_timer(0, kLargePhoenixLife);
        })
        .on_timer(0, [](Self& self) { self.destroy(); });
}

// --- the thunders -------------------------------------------------------------

struct ThunderRun {
    TypeId first, last;  // every type numbered first..last
    char kind;
};

// Player one's thunder: burnt pieces from the power, at the foe for the
// thief; seventeen tough foes in large pieces, the ogre in small ones.
constexpr ThunderReaction kOneReactions[] = {
    {'O', "ptdls"},       {'F', "qtdls"},       {'N', "tdls"},
    {'T', "xtdls", true}, {'t', "ptdls", true}, {'X', "b"},
};
constexpr ThunderRun kOneRuns[] = {
    {T::AVIARY, T::HEADLESSMONSTER, 'O'},
    {T::SLAVEMONSTER, T::SLAVEMONSTER, 'O'},
    {T::BLACKBONE, T::ZOMBYINBUSH, 'O'},
    {T::ZOMBYAMBUSH, T::ZOMBYAMBUSH, 'N'},
    {T::DEATHNINJA, T::DEATHNINJA, 'O'},
    {T::FATGREENHELLSMrun, T::PHANTOMHORSEjump, 'N'},
    {T::BOLA, T::FIERYDEMON, 'O'},
    {T::DESERTNINJA, T::DEMONIOTWO, 'O'},
    {T::DRGRIMfire, T::DRGRIMfire, 'O'},
    {T::PENGUIN, T::ARTICVAMPIREfire, 'O'},
    {T::MERMAID, T::RUNE, 'O'},
    {T::MRCRAWLY, T::CREEPER, 'O'},
    {T::DEADMOURNER, T::DEADMOURNER, 'O'},
    {T::HUNGBATZ, T::DEATHPHANTOM, 'O'},
    {T::HEIGHTBUM, T::WOLFY, 'O'},
    {T::DARKMANHORSE, T::HORSEANDMAN, 'O'},
    {T::EMWARRIOR, T::EMPRIEST, 'O'},
    {T::HELLKNIGHT, T::BERSERKER, 'O'},
    {T::GARKU, T::GARKU, 'T'},
    {T::THIEFMAN, T::THIEFMAN, 'F'},
    {T::LARGEMOONFREAK, T::LANTERNMANDARK, 'N'},
    {T::MOONDINO, T::MOONDINO, 'T'},
    {T::HUNTER, T::POLARBEAR, 'T'},
    {T::MROGRE, T::MROGRE, 't'},
    {T::BLOODWOLF, T::BLOODWOLF, 'O'},
    {T::TARMON, T::BLACKTARMON, 'T'},
    {T::GORENRIDER, T::GORILLAGOD, 'T'},
    {T::ICEBEHEMOTHBACK, T::DARKGROM, 'T'},
    {T::BREAKABLEBLOCK, T::BREAKABLEBLOCK, 'X'},
};

// Player two's thunder: the same kill with a light-yellow firework at the
// foe, its steps in four orders; some tough kills enlarge every body piece;
// it blows wall blocks away.
constexpr ThunderReaction kTwoReactions[] = {
    {'O', "ptdlsf"},
    {'A', "ptfdls"},
    {'B', "pftdls"},
    {'N', "tdlsf"},
    {'E', "petfdls", true},
    {'T', "ptfdls", true},
    {'L', "ptdlsf", true},
    {'W', "dk"},
    {'X', "b"},
};
constexpr ThunderRun kTwoRuns[] = {
    {T::WALLBLOCK, T::WALLBLOCK, 'W'},
    {T::AVIARY, T::HEADLESSMONSTER, 'O'},
    {T::SLAVEMONSTER, T::SLAVEMONSTER, 'O'},
    {T::BLACKBONE, T::DEATHNINJA, 'O'},
    {T::FATGREENHELLSMrun, T::PHANTOMHORSEjump, 'N'},
    {T::BOLA, T::BOLA, 'O'},
    {T::SKULLGHOST, T::FIERYDEMON, 'O'},
    {T::DESERTNINJA, T::WANDERER, 'O'},
    {T::MASKOFUR, T::MASKOFUR, 'B'},
    {T::MOLAK, T::HONORWARRIOR, 'A'},
    {T::DESERTFREAK, T::DEMONIOTWO, 'O'},
    {T::DRGRIMfire, T::DRGRIMfire, 'O'},
    {T::PENGUIN, T::ARTICVAMPIREfire, 'O'},
    {T::MERMAID, T::RUNE, 'O'},
    {T::MRCRAWLY, T::CREEPER, 'O'},
    {T::DEADMOURNER, T::DEADMOURNER, 'O'},
    {T::HUNGBATZ, T::DEATHPHANTOM, 'O'},
    {T::HEIGHTBUM, T::WOLFY, 'O'},
    {T::DARKMANHORSE, T::DARKSINNER, 'A'},
    {T::DARKSLAYER, T::DARKDRUIDD, 'O'},
    {T::GARKON, T::DARKERSINNER, 'A'},
    {T::HORSEANDMAN, T::HORSEANDMAN, 'O'},
    {T::HELLKNIGHT, T::BERSERKER, 'A'},
    {T::GARKU, T::GARKU, 'E'},
    {T::HUNTER, T::HUNTER, 'E'},
    {T::POLARBEAR, T::POLARBEAR, 'L'},
    {T::MROGRE, T::MROGRE, 'T'},
    {T::BLOODWOLF, T::BLOODWOLF, 'O'},
    {T::TARMON, T::TARMON, 'T'},
    {T::CARNAL, T::DARKTARMON, 'E'},
    {T::BLACKTARMON, T::BLACKTARMON, 'T'},
    {T::GORENRIDER, T::GRASSBUMBIG, 'E'},
    {T::GORILLAGOD, T::GORILLAGOD, 'E'},
    {T::BREAKABLEBLOCK, T::BREAKABLEBLOCK, 'X'},
};

std::vector<ThunderRow> expand(std::span<const ThunderRun> runs) {
    std::vector<ThunderRow> rows;
    for (const ThunderRun& r : runs)
        for (TypeId t = r.first; t <= r.last; ++t) rows.push_back({t, r.kind});
    return rows;
}

constexpr int kNoColour = -1;

struct ThunderTable {
    TypeId power;
    std::span<const ThunderReaction> reactions;
    std::vector<ThunderRow> rows;
    int colour;  // of the effects it makes; kNoColour where it makes none
};

const std::vector<ThunderTable>& thunder_tables() {
    static const std::vector<ThunderTable> tables = {
        {T::PHOENIXPOWERthunder, kOneReactions, expand(kOneRuns), kNoColour},
        {T::TWOPHOENIXPOWERthunder, kTwoReactions, expand(kTwoRuns), kLightYellow},
    };
    return tables;
}

const ThunderTable* table_of(TypeId power) {
    for (const ThunderTable& t : thunder_tables())
        if (t.power == power) return &t;
    return nullptr;
}

void enlarge_pieces(const Self& self) {
    for (const TypeId piece : {T::PARTBODYONE, T::PARTBODYTWO, T::PARTBODYTHREE, T::PARTBODYFOUR})
        self.with_all(piece, [](Self& p) {
            p.image_xscale = kPieceScale;
            p.image_yscale = kPieceScale;
            p.image_angle = 0;
        });
}

void run_step(Self& power, Self& foe, char step, int colour) {
    switch (step) {
        case 'p':
            power.create_at(T::BURNTPARTS, power.x, power.y);
            break;
        case 'q':
            power.create_at(T::BURNTPARTS, foe.x, foe.y);
            break;
        case 'x':
            power.create_at(T::XLBURNTPARTS, power.x, power.y);
            break;
        case 'e':
            enlarge_pieces(power);
            break;
        case 't':
            power.set_timer(0, kAfterKill);
            break;
        case 'f':
            power.effect(EffectKind::Firework, foe.x, foe.y, EffectSize::Large, colour, true);
            break;
        case 'd':
            foe.destroy();
            break;
        case 'l':
            power.with_all(T::THUNDERFLASH, [](Self& flash) { flash.destroy(); });
            break;
        case 's':
            power.add_score(kKillScore);
            break;
        case 'k':
            power.effect(EffectKind::Explosion, power.x, power.y, EffectSize::Small, colour, true);
            break;
        case 'b':
            power.create_at(T::EXPLODETOENEMY, power.x, power.y);
            break;
        default:
            break;
    }
}

void define_thunder(const ThunderTable& table, eng::TypeBuilder def) {
    def.sprite(Spr::superthunder);
    for (const ThunderRow& row : table.rows) {
        const ThunderReaction* r = thunder_reaction(table.power, row.kind);
        if (!r) continue;
        const std::string_view steps = r->steps;
        const int colour = table.colour;
        eng::CollisionHandler h = [steps, colour](Self& power, Self& foe) {
            for (const char step : steps) run_step(power, foe, step, colour);
        };
        if (r->tough) h = tough_kill(std::move(h));
        // The power never moves: a solid block has nothing to put back.
        if (row.foe == T::BREAKABLEBLOCK || row.foe == T::WALLBLOCK)
            def.on_collision_pass_through(row.foe, h);
        else
            def.on_collision(row.foe, h);
    }
}

void define_thunders(eng::Types& types) {
    const auto life_end = [](Self& self) { self.destroy(); };
    define_thunder(*table_of(T::PHOENIXPOWERthunder), types.define(T::PHOENIXPOWERthunder)
                                                          .on_create([](Self& self) {
                                                              self.sound_play(Snd::EXPLOSIVES);
                                                              self.set_timer(0, kOneThunderLife);
                                                          })
                                                          .on_timer(0, life_end));
    define_thunder(*table_of(T::TWOPHOENIXPOWERthunder), types.define(T::TWOPHOENIXPOWERthunder)
                                                             .on_create([](Self& self) {
                                                                 tint_visual(self);
                                                                 self.sound_play(Snd::EXPLOSIVES);
                                                                 self.set_timer(0, kPowerLife);
                                                             })
                                                             .on_timer(0, life_end));
}

}  // namespace

std::span<const ThunderRow> thunder_rows(TypeId power) {
    const ThunderTable* t = table_of(power);
    if (!t) return {};
    return t->rows;
}

const ThunderReaction* thunder_reaction(TypeId power, char kind) {
    const ThunderTable* t = table_of(power);
    if (!t) return nullptr;
    for (const ThunderReaction& r : t->reactions)
        if (r.kind == kind) return &r;
    return nullptr;
}

void define_powers(eng::Types& types) {
    define_phoenix_powers(types);
    define_thunders(types);
}

}  // namespace game
