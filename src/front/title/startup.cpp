// The screens before the title and the small screen objects of the screen
// rooms. PRESENTS holds the splash (after its new-game reset, core/flow.cpp);
// the intro pan room comes right after it in the room order.
#include "front/title/startup.h"

#include "assets/catalog.h"
#include "assets/colours.h"
#include "assets/type_ids.h"
#include "core/game_state.h"
#include "engine/self.h"

namespace game {

using eng::Self;

namespace {

constexpr int kSplashFrames = 200;
constexpr int kIntroFrames = 300;
constexpr int kIntroTravelFrames = 230;
constexpr double kIntroMoverSpeed = 4;
constexpr int kTimedScreenFrames = 1200;
constexpr int kLoaderFrames = 300;
constexpr double kStartButtonX = 410, kStartButtonY = 340;

// --- the splash ------------------------------------------------------------

void define_splash(eng::Types& types) {
    types.define(T::MAKERLOGO)
        .on_create([](Self& self) { self.set_timer(0, kSplashFrames); })
        .on_timer(0, [](Self& self) { self.room_next(); })
        .on_draw([](Self& self) {
            self.set_colour(kWhite);
            self.set_alpha(1);
            self.set_font(0);
            self.set_halign(eng::HAlign::Center);
            self.draw_text(320, 300, "KARTHUNE GAMES");
        });
    types.define(T::BYKARTHUNE).on_draw([](Self& self) {
        self.set_colour(kDarkRed);
        self.set_alpha(1);
        self.set_font(3);
        self.set_halign(eng::HAlign::Center);
        self.draw_text(390, 200, "A Karthune Games production - all rights reserved");
    });
    // The hand silences the room as it appears; its own sound is not among
    // the game's sounds, so it rises in silence.
    types.define(T::HANDBLOODY).sprite(Spr::bloodyhand).on_create([](Self& self) {
        self.sound_stop_all();
        self.vspeed = -1;
    });
}

// --- the intro pan and its thunder -----------------------------------------

// The thunder cycle: three flashes, each shown for four frames, then a rest.
constexpr double kFlashMoments[] = {20, 34, 44};
constexpr double kFlashShown = 4;
constexpr double kThunderRest = 90;

void define_thunder(eng::World& world) {
    eng::TimelineInfo& line = *world.catalog().timelines.get(Tl::THUNDERLINE);
    for (const double at : kFlashMoments) {
        line.at(at, [](Self& self) { self.create_at(T::THUNDERFLASH, 0, 0); });
        line.at(at + kFlashShown,
                [](Self& self) { self.with_all(T::THUNDERFLASH, [](Self& f) { f.destroy(); }); });
    }
    line.at(kThunderRest,
            [](Self& self) { self.with_all(T::THUNDERFLSHLINE, [](Self& f) { f.destroy(); }); });

    // A flash lives four frames and draws one of three lightning pictures
    // over the view, drawn anew each frame.
    world.types()
        .define(T::THUNDERFLASH)
        .on_create([](Self& self) { self.set_timer(0, kFlashShown); })
        .on_timer(0, [](Self& self) { self.destroy(); })
        .on_draw([](Self& self) {
            const Bg::Id bg = self.dice(3)   ? Bg::bglightningthree
                              : self.dice(2) ? Bg::bglightningtwo
                                             : Bg::bglightningone;
            const eng::View& v = self.view(0);
            self.set_alpha(0.6);
            self.draw_background(bg, v.x, v.y, false);
            self.set_alpha(1);
        });
    world.types().define(T::INTROTHUND).on_create([](Self& self) {
        self.set_timeline(Tl::THUNDERLINE, 0, true, true);
    });
}

void define_intro_pan(eng::Types& types) {
    types.define(T::LOGOMAKER).sprite(Spr::sprKARTHUNE_GAMES).on_create([](Self& self) {
        self.sound_loop(Snd::THUNDERANDRAIN);
        self.image_speed = 0.15;
    });
    types.define(T::INTROMOVE)
        .sprite(Spr::introriderwalk)
        .on_create([](Self& self) {
            self.hspeed = kIntroMoverSpeed;
            self.create_at(T::INTROTHUND, 0, 0);
            self.set_timer(0, kIntroFrames);
            self.set_timer(1, kIntroTravelFrames);
        })
        .on_timer(1, [](Self& self) { self.hspeed = 0; })
        .on_timer(0, [](Self& self) { self.room_goto("INTRO"); });
}

// --- the props of the intro and title rooms --------------------------------

// What a prop adds at its creation to its starting motion.
void bat_start(Self& self) {
    if (self.dice(2)) self.image_index = 3;
}
void sinner_start(Self& self) {
    self.hspeed = self.dice(3) ? 8 : self.dice(2) ? 9 : 6;
}

struct PropRow {
    eng::TypeId type;
    int sprite;
    double hspeed;  // the speed it starts with, in pixels per frame (+ right)
    double vspeed;
    bool wraps;  // re-enters on the other side when it leaves the room
    void (*start)(Self&);
};
constexpr PropRow kProps[] = {
    {T::BIGCLOUDS, Spr::bigclouds, -3, 0, true, nullptr},
    {T::INTROPROPBAT, Spr::introbat, 4, 0, true, bat_start},
    {T::INTROPROPDOVE, Spr::introdovebird, 4, 0, true, nullptr},
    {T::WARONHORSE, Spr::warriorridewalk, 6, 0, true, nullptr},
    {T::KINGONHORSE, Spr::kingridewalk, 5, 0, true, nullptr},
    {T::SINNERINTRO, Spr::sinnerrun, 0, 0, true, sinner_start},
    {T::ONTOPINTRO, Spr::risingfigure, 0, -4, false, nullptr},
};

void define_props(eng::World& world) {
    eng::Types& types = world.types();
    for (const PropRow& p : kProps) {
        eng::TypeBuilder b = types.define(p.type).sprite(p.sprite).on_create([p](Self& self) {
            self.hspeed = p.hspeed;
            self.vspeed = p.vspeed;
            if (p.start) p.start(self);
        });
        if (p.wraps) b.on_leave_room([](Self& self) { self.wrap(true, false); });
    }
    types.define(T::BIGCLOUDS).on_main([](Self& self) {
        self.image_blend = kSilver;
        self.image_alpha = 0.5;
    });
    types.define(T::ONTOPINTRO).on_collision(T::STOPMARKER, [](Self& self, Self&) {
        self.speed = 0;
    });
    types.define(T::STOPMARKER).sprite(Spr::stopmarker);

    // The dripper's three moments each hang one drop at the dripper.
    eng::TimelineInfo& drip = *world.catalog().timelines.get(Tl::DRIPPBLOOD);
    for (const double at : {0.0, 40.0, 80.0})
        drip.at(at, [](Self& self) { self.create(T::BLOODDRIPPY, 0, 0); });
    types.define(T::BLOODDRIPPER)
        .sprite(Spr::blooddripper)
        .on_create([](Self& self) { self.set_timeline(Tl::DRIPPBLOOD, 0, true, true); })
        .on_leave_room([](Self& self) { self.destroy(); });
    types.define(T::BLOODDRIPPY)
        .sprite(Spr::blooddrop)
        .on_create([](Self& self) { self.set_timer(0, self.irandom(100)); })
        .on_timer(0, [](Self& self) { self.vspeed = 20; })
        .on_leave_room([](Self& self) { self.destroy(); });
}

// --- player-count buttons, start buttons, timed screens --------------------

void choose_player_count(Self& self, int twoplayer, eng::TypeId other) {
    self.with_all(T::MESTART, [](Self& b) { b.destroy(); });
    self.create_at(T::MESTART, kStartButtonX, kStartButtonY);
    self.game().twoplayer = twoplayer;
    self.image_blend = kRed;
    self.image_alpha = 1;
    self.with_all(other, [](Self& b) {
        b.image_blend = kWhite;
        b.image_alpha = 1;
    });
}

void define_screen_objects(eng::Types& types) {
    const eng::EventKind left_held{eng::Ev::MouseLeftHeld};
    types.define(T::YESTWOPLAYERS).sprite(Spr::btnTWO_PLAYERS).on(left_held, [](Self& self) {
        choose_player_count(self, 1, T::NOTWOPLAYERS);
    });
    types.define(T::NOTWOPLAYERS).sprite(Spr::btnONE_PLAYER).on(left_held, [](Self& self) {
        choose_player_count(self, 0, T::YESTWOPLAYERS);
    });
    types.define(T::MESTART).sprite(Spr::btnSTART).on(left_held, [](Self& self) {
        self.room_goto(self.game().twoplayer == 1 ? kTwoPlayerStartRoom : "LANDSOFOSKARA");
    });
    // Escape does what a click does, so no player is held on a screen that
    // waits for a second controller.
    const auto to_map = [](Self& self) { self.room_goto("LANDSOFOSKARA"); };
    types.define(T::MESTARTTWO)
        .sprite(Spr::btnTO_THE_MAP)
        .on(left_held, to_map)
        .on_key_pressed(eng::key::Escape, to_map);

    const auto move_on = [](Self& self) { self.room_goto(kTimedScreenTarget); };
    types.define(T::TIMER2NEXT)
        .on_create([](Self& self) { self.set_timer(0, kTimedScreenFrames); })
        .on_timer(0, move_on)
        .on_any_key(move_on)
        .on_joy_button(1, 1, move_on);
    types.define(T::LOADERNEXTLEV)
        .on_create([](Self& self) { self.set_timer(0, kLoaderFrames); })
        .on_timer(0, [](Self& self) { self.room_next(); });
}

}  // namespace

void define_startup(eng::World& world) {
    define_splash(world.types());
    define_thunder(world);
    define_intro_pan(world.types());
    define_props(world);
    define_screen_objects(world.types());
}

}  // namespace game
