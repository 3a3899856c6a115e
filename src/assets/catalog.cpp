#include "assets/catalog.h"

namespace game {

void register_assets(eng::Catalog& catalog) {
#define OSKARA_ADD_SPRITE(name_, kind_, w_, h_, frames_, xo_, yo_)                                \
    {                                                                                             \
        catalog.sprites.add(Spr::name_, eng::SpriteInfo::whole(#name_, w_, h_, frames_, xo_, yo_, \
                                                               eng::SpriteKind::kind_));          \
    }
    OSKARA_SPRITES(OSKARA_ADD_SPRITE)
#undef OSKARA_ADD_SPRITE

#define OSKARA_ADD_BACKGROUND(name_, w_, h_, style_, colour_) \
    {                                                         \
        eng::BackgroundInfo b;                                \
        b.name = #name_;                                      \
        b.width = w_;                                         \
        b.height = h_;                                        \
        b.style = #style_;                                    \
        b.colour = colour_;                                   \
        catalog.backgrounds.add(Bg::name_, b);                \
    }
    OSKARA_BACKGROUNDS(OSKARA_ADD_BACKGROUND)
#undef OSKARA_ADD_BACKGROUND
    // The pause menu's picture names its choices by face button; a keyboard
    // player's stand-in pad has them on Z, X and C.
    catalog.backgrounds.get(Bg::INTROBUTT)->lines = {
        {4, 16, 10, "MENU"},
        {5, 16, 44, "A / Z   BACK TO THE FIGHT"},
        {5, 16, 64, "B / X   TITLE SCREEN"},
        {5, 16, 84, "X / C   QUIT"},
    };

#define OSKARA_ADD_SOUND(name_, length_, music_) \
    {                                            \
        eng::SoundInfo s;                        \
        s.name = #name_;                         \
        s.length = length_;                      \
        s.music = music_;                        \
        catalog.sounds.add(Snd::name_, s);       \
    }
    OSKARA_SOUNDS(OSKARA_ADD_SOUND)
#undef OSKARA_ADD_SOUND

#define OSKARA_ADD_TIMELINE(name_)                      \
    {                                                   \
        eng::TimelineInfo t;                            \
        t.name = #name_;                                \
        catalog.timelines.add(Tl::name_, std::move(t)); \
    }
    OSKARA_TIMELINES(OSKARA_ADD_TIMELINE)
#undef OSKARA_ADD_TIMELINE
}

}  // namespace game
