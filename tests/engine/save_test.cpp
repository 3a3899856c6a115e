// Saving and loading: a mid-stage state comes back exactly, hostile save
// names stay inside the saves folder, bad files are refused with the game
// left as it was.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/dialogs.h"
#include "engine/dump.h"
#include "engine/platform/sdl_audio.h"
#include "engine/save.h"
#include "engine/self.h"
#include "support/mutator.h"
#include "support/temp_data_home.h"

namespace {

using nlohmann::json;

const eng::ValueKey kHits{"hits"}, kTarget{"target"}, kSeen{"seen"};

// The game's own state: two globals, and counters that tell which handlers ran.
struct TestGame {
    double coins = 0, stage = 0;
    int creations = 0, room_starts = 0;
};

constexpr eng::TypeId kHero = 1, kShot = 2, kFloor = 3, kPatrol = 4, kSleeper = 5;

// A small stage with a bit of everything a save holds: motion, gravity and
// friction, timers, a running timeline, a path, values, a solid, a
// deactivated instance, a view that follows, a scrolling layer, sounds, a
// changed drawing state, effects and random draws every frame.
struct TestWorld {
    TestGame game;
    eng::SilentAudio audio;
    eng::World w;
    eng::SoundId hit = -1, music = -1;

    explicit TestWorld(std::uint64_t seed = 5) {
        w.set_game_state(&game);
        w.globals().add({"coins", &game.coins, 0, true});
        w.globals().add({"stage", &game.stage, 1, true});
        w.globals().init_all();
        eng::Catalog& c = w.catalog();
        auto sprite = [&](const std::string& name, int size) {
            return c.sprites.add(eng::SpriteInfo::whole(name, size, size, 4));
        };
        const int box16 = sprite("box16", 16), box32 = sprite("box32", 32);
        hit = c.sounds.add(eng::SoundInfo{"HIT", 12, false});
        music = c.sounds.add(eng::SoundInfo{"stagemusic", 300, true});
        eng::BackgroundInfo sky;
        sky.name = "sky";
        c.backgrounds.add(sky);
        c.fonts.add(eng::FontInfo{"small", "DejaVuSans.ttf", 10, false});
        c.fonts.add(eng::FontInfo{"big", "DejaVuSans-Bold.ttf", 20, true});
        eng::PathInfo square;
        square.name = "square";
        square.points = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
        const int path = c.paths.add(square);
        eng::TimelineInfo blink;
        blink.name = "blink";
        blink.moments.emplace_back(0, [](eng::Self& s) { s.image_alpha = 0.5; });
        blink.moments.emplace_back(3, [](eng::Self& s) { s.image_alpha = 1; });
        const int timeline = c.timelines.add(std::move(blink));

        eng::Types& t = w.types();
        const eng::SoundId h = hit;
        t.declare(kHero, "TESTHERO");
        t.declare(kShot, "TESTSHOT");
        t.declare(kFloor, "TESTFLOOR");
        t.declare(kPatrol, "TESTPATROL");
        t.declare(kSleeper, "TESTSLEEPER");
        t.define(kHero)
            .sprite(box16)
            .on_create([](eng::Self& s) {
                s.game<TestGame>().creations++;
                s.set_timer(0, 7);
                s.set_gravity(0.5, 270);
                s.friction = 0.1;
            })
            .on_room_start([](eng::Self& s) { s.game<TestGame>().room_starts++; })
            .on_main([](eng::Self& s) {
                s[kSeen] = s.random(100);
                if (s.key_down(eng::key::Right)) s.hspeed = 4;
                if (s.key_pressed(eng::key::Space)) s.vspeed = -6;
            })
            .on_timer(0,
                      [h](eng::Self& s) {
                          s.create(kShot, 8, 0).set_motion(s.irandom(359), 3);
                          s.set_timer(0, 7);
                          s.sound_play(h);
                          s.add_score(10);
                          s.add_health(-1);
                          s[kHits] += 1;
                          s.game<TestGame>().coins += 1;
                          s.effect(eng::EffectKind::Spark, s.x, s.y, eng::EffectSize::Small, 255);
                      })
            .on_collision(kFloor, [](eng::Self& s, eng::Self&) { s.vspeed = 0; });
        t.define(kShot)
            .sprite(box16)
            .on_create([](eng::Self& s) { s.game<TestGame>().creations++; })
            .on_leave_room([](eng::Self& s) { s.destroy(); });
        t.define(kFloor).sprite(box32).solid();
        t.define(kPatrol).sprite(box16).on_create([path, timeline](eng::Self& s) {
            s.game<TestGame>().creations++;
            s.path_start(path, 2, eng::PathEnd::Restart, true);
            s.set_timeline(timeline, 0, true, true);
            if (auto hero = s.first(kHero)) s[kTarget] = static_cast<double>(hero->id());
        });
        t.define(kSleeper).sprite(box32).on_create(
            [](eng::Self& s) { s.game<TestGame>().creations++; });

        eng::RoomDef stage;
        stage.name = "STAGE";
        stage.width = 1600;
        stage.height = 480;
        stage.colour = 8421504;
        stage.views[0].view.defined = stage.views[0].view.visible = true;
        stage.views[0].follow_type = "TESTHERO";
        stage.layers[0].defined = stage.layers[0].visible = true;
        stage.layers[0].background = 0;
        stage.layers[0].hspeed = -0.5;
        stage.layers[0].parallax = 0.3;
        stage.placed = {{kHero, 100, 300, {}},  {kFloor, 64, 400, {}},   {kFloor, 96, 400, {}},
                        {kFloor, 128, 400, {}}, {kPatrol, 300, 200, {}}, {kSleeper, 500, 100, {}}};
        w.rooms().add(stage);
        eng::RoomDef other;
        other.name = "OTHER";
        w.rooms().add(other);
        w.rooms().set_order({"STAGE", "OTHER"});
        w.rooms().on_create("STAGE", [m = music](eng::Scope& s) {
            if (auto sleeper = s.first(kSleeper)) sleeper->deactivate();
            s.set_colour(65280);
            s.set_font(1);
            s.set_halign(eng::HAlign::Center);
            s.set_alpha(0.75);
            s.sound_loop(m);
        });
        w.sounds().attach(&w.catalog(), &audio);
        w.rng().reseed(seed);
    }

    // The inputs of step n of a run: the same for every world.
    static eng::DeviceState input(int n) {
        eng::DeviceState d;
        d.keys[eng::key::Right] = n % 20 < 12;
        d.keys[eng::key::Space] = n % 15 == 3;
        return d;
    }
    void run(int from, int to) {
        for (int n = from; n < to; ++n) w.step(input(n));
    }
};

// The dump without what a load does not carry over: the frame count and the
// record of sounds started.
json comparable(const eng::World& w) {
    json d = json::parse(eng::dump_state(w).dump());
    d.erase("frame");
    d.erase("sounds_started");
    d.erase("sound_start_counts");
    return d;
}

// A save with its frame stamps taken relative to its frame, so that saves of
// the same state made at different frames compare equal.
json normalised(const std::string& save) {
    json d = json::parse(save);
    const std::int64_t f = d["frame"];
    for (auto& i : d["instances"]) {
        for (auto& s : i["timers_set"]) s = s.get<std::int64_t>() - f;
        i["timeline"]["set"] = i["timeline"]["set"].get<std::int64_t>() - f;
        i["put_back"] = i["put_back"].get<std::int64_t>() - f;
    }
    for (auto& p : d["sounds"]["playing"]) p["started"] = p["started"].get<std::int64_t>() - f;
    d.erase("frame");
    return d;
}

TEST(SaveLoad, AMidStageStateComesBackExactlyAndPlaysOnTheSame) {
    test::TempDataHome home;
    test::write_wav(home.music() + "/Stage Theme.wav", 3.0);
    TestWorld a;
    a.w.start("STAGE");
    a.run(0, 40);
    ASSERT_TRUE(a.w.sounds().replace(a.music, "Stage Theme.wav"));
    ASSERT_GE(a.w.count_of(kShot), 2);
    ASSERT_EQ(a.w.all_instances().size(), static_cast<size_t>(6 + a.w.count_of(kShot)));
    const std::string text = eng::save_state(a.w);
    const json before = comparable(a.w);

    TestWorld b(99);
    b.w.start("OTHER");
    b.run(0, 2);
    const int creations = b.game.creations, room_starts = b.game.room_starts;
    eng::load_state(b.w, text);
    EXPECT_EQ(b.w.room_name(), "OTHER");  // a load waits for the end of the frame
    b.w.step(eng::DeviceState{});
    EXPECT_EQ(b.w.room_name(), "STAGE");
    EXPECT_EQ(comparable(b.w), before);
    EXPECT_EQ(normalised(eng::save_state(b.w)), normalised(text));  // every field
    EXPECT_EQ(b.game.creations, creations);  // no creation or room-start handler ran
    EXPECT_EQ(b.game.room_starts, room_starts);
    EXPECT_EQ(b.w.sounds().length(b.music), 90);
    EXPECT_FALSE(b.w.first_of(kSleeper));                               // still deactivated...
    EXPECT_EQ(b.w.all_instances().size(), a.w.all_instances().size());  // ...and still there

    // Both go on as one game.
    for (int n = 40; n < 100; n += 10) {
        a.run(n, n + 10);
        for (int k = n; k < n + 10; ++k) b.w.step(TestWorld::input(k));
        ASSERT_EQ(comparable(b.w), comparable(a.w)) << "after step " << n + 10;
    }
}

TEST(SaveLoad, ASaveMadeByAHandlerCountsItsTimersAndSoundsFromThatFrame) {
    TestWorld a;
    std::string saved;
    std::vector<std::string> fired;
    const eng::SoundId hit = a.hit;
    a.w.types().declare(6, "TESTSAVER");
    a.w.types()
        .define(6)
        .on_main([&, hit](eng::Self& s) {
            if (s.world().frame() != 5) return;
            s.set_timer(1, 3);
            s.sound_play(hit);
            saved = eng::save_state(s.world());
        })
        .on_timer(1, [&fired](eng::Self& s) {
            fired.push_back(std::to_string(s.world().frame()) +
                            (s.sound_isplaying(0) ? " playing" : " quiet"));
        });
    eng::RoomDef r;
    r.name = "SAVEROOM";
    r.placed = {{6, 0, 0, {}}};
    a.w.rooms().add(r);
    a.w.start("SAVEROOM");
    a.run(0, 12);
    ASSERT_FALSE(saved.empty());
    // Set in frame 5, it runs 3 frames later; HIT (12 frames) still plays.
    EXPECT_EQ(fired, (std::vector<std::string>{"8 playing"}));

    fired.clear();
    eng::load_state(a.w, saved);
    a.w.step();  // frame 12: the load ends it
    a.run(0, 6);
    EXPECT_EQ(fired, (std::vector<std::string>{"15 playing"}));
}

TEST(SaveLoad, TypedNamesBecomeSafeFileNamesInTheSavesFolder) {
    test::TempDataHome home;
    const struct {
        std::string typed;
        std::optional<std::string> file;
    } cases[] = {
        {"../x", "x.sav"},
        {"/etc/passwd", "etcpasswd.sav"},
        {std::string(5000, 'a'), std::string(eng::kMaxSaveName, 'a') + ".sav"},
        {"", std::nullopt},
        {"..", std::nullopt},
        {"   ", std::nullopt},
        {"\x01\x02\x7f", std::nullopt},
        {".hidden", "hidden.sav"},
        {"My Game.sav", "My Game.sav"},
        {"  slot 2  ", "slot 2.sav"},
        {"..\\..\\boot.ini", "bootini.sav"},
        {"0", "0.sav"},
        {"na\xc3\xafve", "nave.sav"},
    };
    TestWorld game;
    game.w.start("STAGE");
    std::deque<eng::DialogAnswer> none;
    eng::ScriptedDialogs dialogs(none);
    game.w.set_dialogs(&dialogs);
    eng::Scope scope(game.w);
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        EXPECT_EQ(eng::safe_save_name(c.typed), c.file) << c.typed.substr(0, 40);
        EXPECT_EQ(scope.save_game(c.typed), c.file.has_value()) << c.typed.substr(0, 40);
        if (c.file) expected.push_back(*c.file);
    }
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    EXPECT_EQ(eng::list_saves(), expected);
    for (const std::string& f : home.files())
        EXPECT_EQ(f.rfind("oskara/saves/", 0), 0u) << f << " landed outside the saves folder";
    EXPECT_EQ(home.files().size(), expected.size());  // no temporary file is left
    EXPECT_EQ(dialogs.shown().size(), 4u);            // the refused names were told

    // The file helpers take only plain .sav names.
    for (const char* bad : {"../x.sav", "/etc/passwd", "x.txt", ".sav", "a/b.sav", ""}) {
        EXPECT_THROW(eng::write_save(bad, "{}"), eng::LoadError) << bad;
        EXPECT_THROW(eng::read_save(bad), eng::LoadError) << bad;
    }
}

TEST(SaveLoad, ASavedGameLoadsFromItsFileThroughTheDialogs) {
    test::TempDataHome home;
    TestWorld a;
    a.w.start("STAGE");
    a.run(0, 25);
    eng::Scope(a.w).save_game("slot one");
    const json saved = comparable(a.w);
    a.run(25, 40);  // and play on

    std::deque<eng::DialogAnswer> answers = {{eng::DialogAnswer::File, "slot one.sav"}};
    eng::ScriptedDialogs dialogs(answers);
    a.w.set_dialogs(&dialogs);
    eng::Scope scope(a.w);
    const auto chosen = scope.choose_save("*.sav");
    ASSERT_EQ(chosen, "slot one.sav");
    ASSERT_TRUE(scope.load_game(*chosen));
    a.w.step();
    EXPECT_EQ(comparable(a.w), saved);
}

class Refusals : public ::testing::Test {
   protected:
    Refusals() {
        game.w.start("STAGE");
        game.run(0, 20);
        twin.w.start("STAGE");
        twin.run(0, 20);
        good = eng::save_state(game.w);
    }
    // The save with one change made to its JSON.
    std::string edited(const std::function<void(json&)>& edit) const {
        json d = json::parse(good);
        edit(d);
        return d.dump();
    }
    test::TempDataHome home;
    TestWorld game, twin;
    std::string good;
};

TEST_F(Refusals, BadSavesAreRefusedWithAClearMessageAndTheGameLeftAsItWas) {
    std::string version_two = good;
    version_two.replace(version_two.find("\"version\": 1"), 12, "\"version\": 2");
    std::string huge_number = good;
    const auto g = huge_number.find("\"gravity\": 0.5");
    ASSERT_NE(g, std::string::npos);
    huge_number.replace(g, 14, "\"gravity\": 1e999");
    const struct {
        const char* what;
        std::string text;
        const char* says;
    } cases[] = {
        {"empty", "", "not valid JSON"},
        {"not JSON", "SAVE GAME?", "not valid JSON"},
        {"truncated", good.substr(0, good.size() / 2), "not valid JSON"},
        {"truncated by a byte", good.substr(0, good.size() - 1), "not valid JSON"},
        {"another version", version_two, "version 2"},
        {"another program's JSON", R"({"layers": [], "width": 3})", "not a save of this game"},
        {"a list", "[1, 2, 3]", "is not an object"},
        {"a number too large", huge_number, "1e999"},
        {"nested too deeply", std::string(100000, '[') + std::string(100000, ']'), "deeply"},
        {"larger than 32 MiB", good + std::string(eng::kMaxSaveBytes, ' '), "32 MiB"},
        {"no instances", edited([](json& d) { d.erase("instances"); }), "lacks 'instances'"},
        {"a type the game lacks", edited([](json& d) { d["instances"][0]["type"] = "TESTNOSUCH"; }),
         "no type 'TESTNOSUCH'"},
        {"a sprite the game lacks",
         edited([](json& d) { d["instances"][1]["sprite"] = "nosprite"; }), "no sprite 'nosprite'"},
        {"a timeline the game lacks",
         edited([](json& d) { d["instances"][4]["timeline"]["index"] = "nope"; }),
         "no timeline 'nope'"},
        {"a room the game lacks", edited([](json& d) { d["room"]["name"] = "NOWHERE"; }),
         "no room 'NOWHERE'"},
        {"a sound the game lacks",
         edited([](json& d) { d["sounds"]["playing"][0]["sound"] = "BOOM"; }), "no sound 'BOOM'"},
        {"a value name the game lacks",
         edited([](json& d) { d["instances"][0]["values"]["nosuchvalue"] = 1; }),
         "no value named 'nosuchvalue'"},
        {"a global the game lacks", edited([](json& d) { d["globals"]["extra"] = 1; }),
         "no global 'extra'"},
        // Outside text in a message: a line's worth, raw bytes escaped.
        {"a long raw type name",
         edited([](json& d) { d["instances"][0]["type"] = "\x01" + std::string(1000, 'A'); }),
         "no type '\\x01AAAA"},
        {"a long raw global name",
         edited([](json& d) { d["globals"]["\x1b[2J" + std::string(100000, 'g')] = 1; }),
         "no global '\\x1B[2Jggg"},
        {"a long bad token", "[" + std::string(100000, '7') + "]", "parsing '7777"},
        {"a missing global", edited([](json& d) { d["globals"].erase("coins"); }), "lacks 'coins'"},
        {"a text for a number", edited([](json& d) { d["instances"][0]["x"] = "100"; }),
         "instances[0].x: is not a number"},
        {"a number for a flag", edited([](json& d) { d["instances"][0]["solid"] = 1; }),
         "instances[0].solid: is not true or false"},
        {"eleven timers", edited([](json& d) { d["instances"][0]["timers"].erase(0); }),
         "12 timers"},
        {"a fractional id", edited([](json& d) { d["instances"][0]["id"] = 100000.5; }),
         "whole number"},
        {"two instances with one id",
         edited([](json& d) { d["instances"][1]["id"] = d["instances"][0]["id"]; }),
         "id of an earlier instance"},
        {"an id not below next_id", edited([](json& d) { d["next_id"] = d["instances"][0]["id"]; }),
         "not below next_id"},
        {"an impossible room", edited([](json& d) { d["room"]["width"] = -5; }), "impossible size"},
        {"a tint beyond any colour",
         edited([](json& d) { d["instances"][0]["image_blend"] = 1e308; }),
         "instances[0].image_blend: is out of range"},
        {"an unknown path end", edited([](json& d) { d["instances"][0]["path"]["end"] = 9; }),
         "out of range"},
        {"a replacement outside the music folder", edited([](json& d) {
             d["sounds"]["replaced"] = json::array(
                 {{{"sound", "stagemusic"}, {"file", "../../etc/passwd"}, {"length", 30}}});
         }),
         "plain file name"},
        {"a broken random state", edited([](json& d) {
             d["random"] = {"0", "0", "0", "0"};
         }),
         "hexadecimal"},
        {"an all-zero random state", edited([](json& d) {
             d["random"] = json::array({std::string(16, '0'), std::string(16, '0'),
                                        std::string(16, '0'), std::string(16, '0')});
         }),
         "all zero"},
    };
    for (const auto& c : cases) {
        const std::string state = eng::save_state(game.w);
        try {
            eng::load_state(game.w, c.text);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const eng::LoadError& e) {
            EXPECT_NE(e.message.find(c.says), std::string::npos)
                << c.what << ": " << e.message.substr(0, 300);
            EXPECT_LE(e.message.size(), 300u) << c.what;
        }
        EXPECT_EQ(eng::save_state(game.w), state) << c.what;
    }
    // Nothing was queued either: the game plays on as its twin does.
    game.run(20, 30);
    twin.run(20, 30);
    EXPECT_EQ(eng::dump_state(game.w), eng::dump_state(twin.w));
    EXPECT_NO_THROW(eng::load_state(game.w, good));  // the untouched save is fine
}

// The limits on the JSON's shape cost one pass over the text: a list of a
// million empty objects (3 MB) is refused by that pass at its 200,001st
// entry, before any document is built. The time bound is there only to
// catch a check whose cost grows with the square of the list's length (that
// took minutes for this list); the linear pass takes a small part of it.
TEST_F(Refusals, ALongListIsRefusedInOnePassOverTheText) {
    for (const char* list : {"instances", "effects"}) {
        SCOPED_TRACE(list);
        std::string text = R"({"format": "oskara save", ")" + std::string(list) + R"(": [)";
        for (int n = 0; n < 1'000'000; ++n) text += n ? ",{}" : "{}";
        text += "]}";
        const auto t0 = std::chrono::steady_clock::now();
        try {
            eng::load_state(game.w, text);
            ADD_FAILURE() << "accepted";
        } catch (const eng::LoadError& e) {
            EXPECT_NE(e.message.find(std::string(list) + ": has more than"), std::string::npos)
                << e.message;
        }
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(20));
    }
    // The caps are the top-level lists' own: a list of that name further in
    // is left to the checks of the whole save.
    std::string nested = R"({"x": {"instances": [0)";
    for (int n = 0; n < 300'000; ++n) nested += ",0";
    nested += "]}}";
    try {
        eng::load_state(game.w, nested);
        ADD_FAILURE() << "accepted";
    } catch (const eng::LoadError& e) {
        EXPECT_EQ(e.message, "this is not a save of this game");
    }
}

TEST_F(Refusals, BadFilesAreRefusedBeforeTheyAreRead) {
    std::filesystem::create_directories(home.saves());
    {
        std::ofstream big(home.saves() + "/big.sav", std::ios::binary);
        big.seekp(static_cast<std::streamoff>(eng::kMaxSaveBytes) + 1);
        big.put('x');
    }
    std::ofstream(home.saves() + "/cut.sav", std::ios::binary) << good.substr(0, 300);
    std::filesystem::create_directories(home.saves() + "/dir.sav");
    std::deque<eng::DialogAnswer> none;
    eng::ScriptedDialogs dialogs(none);
    game.w.set_dialogs(&dialogs);
    eng::Scope scope(game.w);
    const std::string state = eng::save_state(game.w);
    for (const char* f : {"big.sav", "cut.sav", "dir.sav", "missing.sav", "../cut.sav"})
        EXPECT_FALSE(scope.load_game(f)) << f;
    ASSERT_EQ(dialogs.shown().size(), 5u);
    EXPECT_NE(dialogs.shown()[0].find("larger than 32 MiB"), std::string::npos);
    EXPECT_NE(dialogs.shown()[1].find("cut.sav cannot be loaded: the save is not valid JSON"),
              std::string::npos)
        << dialogs.shown()[1];
    EXPECT_EQ(eng::save_state(game.w), state);
    EXPECT_EQ(eng::list_saves(), (std::vector<std::string>{"big.sav", "cut.sav"}));
}

// A save the player may not read is said to be unreadable. The check runs in
// a child process without root's rights, which read any file.
TEST(SaveFiles, AnUnreadableSaveIsSaidToBeUnreadable) {
    // In a child that drops root, so that the file's permissions hold; where
    // it cannot lock itself out (no right to drop root), it says so and the
    // check is passed over.
    const auto read_locked = [] {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            std::fprintf(stderr, "[cannot lock out]\n");
            std::_Exit(0);
        }
        std::string message;
        {
            test::TempDataHome home;
            std::filesystem::create_directories(home.saves());
            const std::string path = home.saves() + "/locked.sav";
            std::ofstream(path) << "{}";
            std::filesystem::permissions(path, std::filesystem::perms::none);
            try {
                eng::read_save("locked.sav");
            } catch (const eng::LoadError& e) {
                message = e.message;
            }
        }
        std::fprintf(stderr, "[%s]\n", message.c_str());
        std::_Exit(0);
    };
    EXPECT_EXIT(read_locked(), testing::ExitedWithCode(0),
                "(locked.sav cannot be read: Permission denied|cannot lock out)\\]");
}

// What the writer writes, the loader takes: a save over the loader's cap is
// not written, a tint beyond any colour is written as the nearest the loader
// takes, and stamps that a load moves past their range save loadably again.
TEST_F(Refusals, EverySaveTheGameWritesCanBeLoaded) {
    eng::write_save("keep.sav", good);
    try {
        eng::write_save("keep.sav", good + std::string(eng::kMaxSaveBytes, ' '));
        ADD_FAILURE() << "written";
    } catch (const eng::LoadError& e) {
        EXPECT_NE(e.message.find("larger than 32 MiB"), std::string::npos) << e.message;
    }
    EXPECT_EQ(eng::read_save("keep.sav"), good);  // the earlier save is kept
    EXPECT_EQ(home.files().size(), 1u);           // and no temporary file is left

    game.w.all_instances()[0]->image_blend = 1e12;  // a fault of game code
    EXPECT_NO_THROW(eng::load_state(twin.w, eng::save_state(game.w)));

    // A save from a clock far behind this one: every stamp moves up by
    // about 2^53 frames.
    eng::load_state(twin.w, edited([](json& d) { d["frame"] = -(std::int64_t{1} << 53); }));
    twin.w.step();
    twin.run(21, 25);
    EXPECT_NO_THROW(eng::load_state(game.w, eng::save_state(twin.w)));
}

// Saves from before the layers' parallax: their layers scrolled with the
// room, and load that way.
TEST_F(Refusals, ASaveWithoutParallaxLoadsWithLayersScrollingWithTheRoom) {
    eng::load_state(twin.w, edited([](json& d) {
                        for (json& l : d["layers"]) {
                            l.erase("parallax");
                            l.erase("vparallax");
                        }
                    }));
    twin.w.step();
    EXPECT_EQ(twin.w.layers()[0].parallax, 1);
    EXPECT_EQ(twin.w.layers()[0].vparallax, 1);
    eng::load_state(twin.w, good);
    twin.w.step();
    EXPECT_EQ(twin.w.layers()[0].parallax, 0.3);
}

TEST_F(Refusals, DamagedSavesAreLoadedOrRefusedCleanlyAndALoadedOnePlays) {
    int refused = 0, loaded = 0;
    std::string state = eng::save_state(game.w);
    const int rounds = test::fuzz(good, 777, 600, [&](const std::string& s) {
        try {
            eng::load_state(game.w, s);
        } catch (const eng::LoadError& e) {
            EXPECT_FALSE(e.message.empty());
            if (++refused % 16 == 0) {
                ASSERT_EQ(eng::save_state(game.w), state) << "changed by a refused save";
            }
            return;
        } catch (const std::exception& e) {
            FAIL() << "not a LoadError: " << e.what() << "\non: " << s.substr(0, 2000);
        }
        ++loaded;
        game.w.step();  // the load takes effect...
        game.w.step();  // ...and the game plays on from it
        eng::load_state(game.w, good);
        game.w.step();
        state = eng::save_state(game.w);
    });
    EXPECT_GT(refused, rounds / 2);
    EXPECT_GT(loaded, 0);  // some changes leave a sound save (a number changed)
    EXPECT_EQ(eng::save_state(game.w), state);
}

}  // namespace
