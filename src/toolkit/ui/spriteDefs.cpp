// The animation table: every entry follows one rule (a sheet of its own name, one sequence over frames "1", "2", ...)
// unless a row below says otherwise.

#include "toolkit/ui/spriteDefs.hpp"

#include <utility>

namespace ost::toolkit {

namespace {

// Values for SpriteSequenceDef::loopCount, where 0 means that the sequence repeats without end.
constexpr int kOnce = 1, kLoop = 0;
// The sheet's real length never has to be written here, as long as its frames are numbered from 1
// and do not go past 999. An entry that must stop earlier needs its own range, as mainTask_circle
// and cover_touch get in applyExceptions.
constexpr int kWholeSheet = 999;  // a range that outruns every sheet: names the sheet lacks are skipped

// One pass time shared by a list of animation names. To retime a single animation, move its name
// to the group with the wanted time; changing the number retimes the whole group.
struct TimedGroup {
    // Milliseconds for one pass over all frames, not for one frame, so a sheet with more frames
    // plays each of them for a shorter time.
    double time;
    std::vector<const char*> names;
};

// Single-sequence entries by loop behaviour and pass time.
const std::vector<TimedGroup>& loopingEntries() {
    // Built on the first call and kept for the life of the program; callers share it by reference
    // and cannot change it. Each name becomes the table key, the sheet name and the picture's file
    // name, so its spelling has to match the assets, odd spellings included.
    static const std::vector<TimedGroup> groups{
        {200, {"light27"}},
        {300, {"grayRabbit_run", "hedgehog_run", "rabbit_run", "dust", "dust_boss"}},
        {400, {"arrow1"}},
        {450, {"wildBoar_run"}},
        {500,
         {"box_light_effect", "cannon_bomb", "whiteTiget_run", "deer_run", "horse_run", "tiger_run", "wildDuck_run",
          "soldier_run", "feast_seat_vip", "cover", "cover_touch"}},
        {550, {"wolf_run", "light5"}},
        {600,
         {"light9", "arena_flame", "unselected_card", "selected_card", "fist_light", "fire_2", "item_light3",
          "item_light1", "item_light2", "stewpot_effect1", "stewpot_effect2", "fire_3", "food_grade1", "food_grade2"}},
        {650, {"wildDuck_walk"}},
        {700,
         {"grayRabbit_walk", "hedgehog_walk", "rabbit_walk", "gov_custody", "light8", "beauty_vs",
          "cross_rank_par_blue", "cross_rank_par_red", "cross_rank_first", "cross_rank_second", "cross_rank_third",
          "high", "feast_vs", "dust3"}},
        {780, {"sikaDeer"}},
        {800,
         {"cannon_button",
          "mainTask_circle",
          "light3",
          "light11",
          "light28",
          "sikaDeer_run",
          "whiteTiget_walk",
          "horse_walk",
          "tiger_walk",
          "born_chirld",
          "child_rank_up_btn",
          "minister_speciality",
          "minister_selected",
          "position_upgrade",
          "smoke1",
          "smoke3",
          "defend_cover2",
          "kit_effect3",
          "kit_effect4",
          "kit_effect5",
          "kit_effect6",
          "cash_gift_light",
          "fire_1",
          "cross_rank",
          "trouble2",
          "trouble5",
          "trouble6",
          "trouble7",
          "trouble8",
          "trouble9",
          "fight_pirate_cannon",
          "explorer_boss_bg",
          "explorer_boss_eye",
          "title401",
          "title402",
          "title403",
          "title404",
          "title405",
          "title406",
          "title407",
          "title409",
          "title410",
          "light24",
          "light25",
          "light31",
          "light32",
          "title411",
          "feast_add_vip",
          "cross_war_poster_light",
          "shield",
          "moving_light",
          "tail_light",
          "title412",
          "title413",
          "title414",
          "water_wave",
          "turntable_upgrade1",
          "diamond_gift_light",
          "count_bg_1"}},
        {850, {"wolf_walk"}},
        {900,
         {"brownBear_run", "deer_walk", "btn_blue", "arena_soldier", "box_light", "light15", "light16",
          "defend_cover"}},
        {1000,
         {"light1",
          "hot_grid",
          "name_box_light",
          "island_light",
          "progress_light",
          "sand",
          "start_light",
          "guide",
          "sikaDeer_walk",
          "btn_war_field",
          "up_lv",
          "victory",
          "global_boss_light",
          "ranking",
          "vedio",
          "barbarian_btn_light",
          "arrow",
          "particle_2",
          "alliance_sea_wave",
          "btn_yellow",
          "obtain_integral",
          "flag_burning",
          "castle_status_1",
          "castle_status_2",
          "castle_status_3",
          "castle_status_4",
          "light12",
          "light20",
          "light21",
          "fog_5",
          "fog_2",
          "fog_3",
          "fog_4",
          "cross_rank_halo",
          "login_china"}},
        {1050, {"wildBoar_walk"}},
        {1100, {"brownBear_walk"}},
        {1200, {"button_light", "button_light2", "patronize", "btn_green", "minister_rank_up_btn"}},
        {1300, {"upgradeEffect", "treasure_item_light"}},
        {1400, {"star_1", "light33"}},
        {1500, {"deal_affair", "finish_affair", "court_soldier_fight", "light36"}},
        {1600,
         {"task_yellow", "task_blue", "light4", "power_up", "lightning", "bird", "diamond_1", "diamond_2", "diamond_3",
          "diamond_4", "diamond_5", "particle_1", "scanning_1"}},
        {2000, {"splash"}},
    };
    return groups;
}

// The counterpart of loopingEntries for animations that play one pass and stop. A name belongs in
// one of the two tables: makeSpriteDefs reads this one second, so a name in both would end up
// playing once with the time given here.
const std::vector<TimedGroup>& onceEntries() {
    static const std::vector<TimedGroup> groups{
        {300, {"attackEffect", "hitEffect", "light37"}},
        {350, {"light18"}},
        {400, {"feast_vs_explosion"}},
        {500,
         {"archer_boom", "cannon_fire", "light2", "arena_self_attack", "arena_enemy_attack", "arena_additionAttack",
          "arena_additionLife", "arena_additionSkill", "slap", "fight_light", "synthesis2", "light26"}},
        {550, {"light17", "light19"}},
        {600,
         {"light10", "wife_skill_level_up", "archery", "arena_select", "box_open", "halo_upgrade", "light30", "light35",
          "cat_shadow"}},
        {700,
         {"treasure_base_light", "victory_bg", "kick", "kick2", "crash", "cross_rank_blue", "cross_rank_red",
          "item_tip_light", "shield_light", "light34"}},
        {800,
         {"level_up",
          "up_book",
          "cannon_boom",
          "upgrade_cannon",
          "upgrade_cannon_fail",
          "light6",
          "catch_animal",
          "start_click",
          "slideRight",
          "slideLeft",
          "charmEffect",
          "use_green",
          "self_attack",
          "boss_attack",
          "gold_crit",
          "saliva",
          "school_add",
          "school_upgrade",
          "feast_join",
          "quiz_result",
          "kit_effect1",
          "kit_effect2",
          "kit_effect7",
          "kit_effect8",
          "kit_effect9",
          "minister_halo_upgrade",
          "synthesis1",
          "heart",
          "heart1",
          "clash",
          "turntable_upgrade",
          "pump_reward",
          "cross_war_disp",
          "login_china_click"}},
        {900, {"gold_normal"}},
        {1000,
         {"up_officer", "invasion", "light", "child_lv_up", "dust2", "shining", "fire", "global_boss_hurt",
          "fireworks_1", "fireworks_2", "fireworks_3", "light14", "light22", "light23", "fog_dis", "light29", "wreath",
          "bouquet", "cross_war_cheer"}},
        {1100, {"explore_mystery_sun", "bouquet1", "bouquet2", "bouquet3", "bouquet4"}},
        {1200,
         {"light7", "ministerUpgrade", "intimacyEffect", "arena_battle", "wait_attack", "item_combine", "smoke2",
          "light13", "arena_haloEffect_single", "arena_haloEffect_double", "explore_mystery_wind", "fireworks_4"}},
        {1300, {"broken_grid", "wave", "wave2", "alliance_pack_open"}},
        {1500, {"diamond", "mail_light", "lottery_box"}},
        {1600, {"bookUpgrade", "bookUpFail", "sign_in_effect"}},
        {1800, {"shield_break"}},
    };
    return groups;
}

// Single sequences named after their entry rather than "all".
const std::vector<const char*> kSelfNamed{
    "up_officer",  "level_up",      "up_book",     "sikaDeer",       "hitEffect",
    "invasion",    "archer_boom",   "cannon_boom", "upgrade_cannon", "upgrade_cannon_fail",
    "cannon_fire", "cannon_button", "cannon_bomb", "mainTask_circle"};

// Builds the regular entry. For "dust" with 300 and kLoop it gives the sheet "dust", the picture
// "assets/pack/effect/dust.png" and one endless sequence "all" of 300 ms. The fields not set here
// keep their defaults: namedSequences is false, the offset is that of a default Vec2 and the
// corner sizes are absent.
SpriteDef byRule(const std::string& name, double time, int loopCount) {
    SpriteDef d;
    d.sheet = name;
    d.imgPath = "assets/pack/effect/" + name + ".png";
    // There is exactly one sequence, and applyExceptions relies on that when it edits
    // sequenceData[0].
    d.sequenceData = {{"all", frameNameRange("", 1, kWholeSheet), time, loopCount}};
    return d;
}

// The frames run from 1 to `last` inclusive, without padding: seq("run", "run/", 9, 900, kLoop)
// names "run/1" to "run/9" and shows each for 100 ms. Name and prefix are separate arguments
// because they can differ, as in the "mouse" entry.
SpriteSequenceDef seq(const std::string& name, const std::string& prefix, int last, double time, int loopCount) {
    return {name, frameNameRange(prefix, 1, last), time, loopCount};
}

// Registers an entry that offers several sequences to choose from by name. It replaces whatever
// the table held under that name, so changes made to such an entry beforehand would be lost.
void addNamed(std::map<std::string, SpriteDef>& defs, const std::string& name, std::vector<SpriteSequenceDef> seqs,
              Vec2 tOffset = {}) {
    // Only the sheet name and the picture path are kept from the rule. The time 0 and kOnce go
    // away with the "all" sequence, which the next line replaces.
    SpriteDef d = byRule(name, 0, kOnce);
    d.sequenceData = std::move(seqs);
    d.namedSequences = true;
    d.tOffset = tOffset;
    defs[name] = std::move(d);
}

// One action of one kind of figure. Since frame numbers start at 1, `frames` is both the number of
// frames and the last frame number; `time` is the milliseconds of the whole pass.
struct ActionRow {
    const char* action;
    int frames;
    double time;
    int loopCount;
};

// Soldiers and generals: one sequence per kind and action over frames "<kind>_<action>_<n>".
std::vector<SpriteSequenceDef> kindActions(const std::vector<std::pair<const char*, std::vector<ActionRow>>>& rows) {
    // The sequences come out kind by kind, and within a kind in the order of its rows.
    std::vector<SpriteSequenceDef> out;
    for (const auto& [kind, actions] : rows)
        for (const auto& a : actions) {
            // The same string serves as the sequence name and, with one more underscore, as the
            // frame prefix. The kind "archer" with {"atk", 8, 500, kLoop} gives the sequence
            // "archer_atk" over "archer_atk_1" to "archer_atk_8".
            const std::string name = std::string(kind) + "_" + a.action;
            out.push_back(seq(name, name + "_", a.frames, a.time, a.loopCount));
        }
    return out;
}

// The action set shared by the "common", "elite", "enemy" and "general" kinds, which differ at
// most in how long they cheer and how long the hurt action takes. The frame counts are fixed here,
// so a change reaches all four.
std::vector<ActionRow> footSoldier(double cheerMs, double hurtMs) {
    return {{"atk", 9, 500, kLoop},     {"cheer", 10, cheerMs, kLoop}, {"dead", 7, 500, kOnce},
            {"hurt", 7, hurtMs, kOnce}, {"stand", 10, 800, kLoop},     {"walk", 7, 800, kLoop}};
}

// Both entries keep several kinds of figure on one sheet, which is why the kind is part of each
// sequence name.
void addCampaign(std::map<std::string, SpriteDef>& defs) {
    // The archer is written out because it departs from footSoldier in two rows: 8 attack frames
    // instead of 9, and a stand pass of 500 ms instead of 800. The "canon" kind has no cheer or
    // hurt sequence, so code that picks an action for any kind must not count on those two.
    addNamed(
        defs, "chapter",
        kindActions(
            {{"archer",
              {{"atk", 8, 500, kLoop},
               {"cheer", 10, 800, kLoop},
               {"dead", 7, 500, kOnce},
               {"hurt", 7, 800, kOnce},
               {"stand", 10, 500, kLoop},
               {"walk", 7, 800, kLoop}}},
             {"canon",
              {{"atk", 10, 500, kLoop}, {"dead", 7, 500, kLoop}, {"stand", 2, 800, kLoop}, {"walk", 7, 800, kLoop}}},
             {"common", footSoldier(800, 800)},
             {"elite", footSoldier(800, 800)},
             {"enemy", footSoldier(1000, 500)},
             {"general", footSoldier(800, 800)}}));
    // The two generals are not interchangeable: only myGeneral has "turn", its attack has 9 frames
    // against 8, and its "dead" repeats while that of enemyGeneral plays once. Code waiting for
    // the end of "dead" has to take this into account.
    addNamed(defs, "bossChapter",
             kindActions({{"myGeneral",
                           {{"stand", 10, 1000, kLoop},
                            {"walk", 5, 800, kLoop},
                            {"turn", 6, 800, kLoop},
                            {"atk", 9, 800, kOnce},
                            {"cheer", 10, 1000, kOnce},
                            {"hurt", 7, 800, kOnce},
                            {"dead", 7, 2000, kLoop}}},
                          {"enemyGeneral",
                           {{"stand", 10, 1000, kLoop},
                            {"walk", 5, 800, kLoop},
                            {"atk", 8, 800, kOnce},
                            {"cheer", 10, 1000, kOnce},
                            {"hurt", 7, 800, kOnce},
                            {"dead", 7, 2000, kOnce}}}}));
}

// Adds the entries whose callers choose a sequence by name. The slash or underscore that ends a
// prefix is part of the frame name in the sheet, so it must stay as the sheet has it.
void addNamedSequenceEntries(std::map<std::string, SpriteDef>& defs) {
    addCampaign(defs);
    std::vector<SpriteSequenceDef> patrol;
    for (const char* dir : {"up", "down", "left", "right", "lower_right", "upper_left"})
        patrol.push_back(seq(dir, std::string(dir) + "/", 14, 1000, kLoop));
    // Turning has 12 frames where the six directions have 14, but its pass also takes 1000 ms, so
    // each of its frames stays a little longer.
    patrol.push_back(seq("turn_around", "turn_around/", 12, 1000, kLoop));
    addNamed(defs, "patrol", std::move(patrol));
    // The four troop sheets share one layout, so the same three sequences fit them all; only the
    // sheet and picture differ, through the entry name.
    for (const char* troop : {"troop1_right_down", "troop1_right_up", "troop2_right_down", "troop2_right_up"})
        addNamed(defs, troop,
                 {seq("attacked", "attacked/", 12, 600, kOnce), seq("charge", "charge/", 12, 1200, kLoop),
                  seq("dead", "dead/", 12, 1200, kOnce)});
    // The attack shows 17 frames in 1700 ms, 100 ms each, while the charge runs twice as fast with
    // 8 frames in 400 ms.
    for (const char* sipahi : {"sipahi_right_up", "sipahi_right_down"})
        addNamed(defs, sipahi, {seq("attack", "attack/", 17, 1700, kOnce), seq("charge", "charge/", 8, 400, kLoop)});
    addNamed(defs, "war_soldier", {seq("run", "run/", 9, 900, kLoop), seq("attack", "attack/", 16, 1600, kLoop)});
    // The sequence names carry "mouse_" but the frames do not: "mouse_run" plays "run_1" to
    // "run_4".
    addNamed(defs, "mouse", {seq("mouse_run", "run_", 4, 400, kLoop), seq("mouse_stand", "stand_", 18, 3000, kLoop)});
    addNamed(defs, "startFighting",
             {seq("explosion", "explosion_", 7, 600, kOnce), seq("flow", "flow_", 10, 550, kLoop)});
    // One continuously numbered sheet is cut into two sequences: frames 1 to 6 are "idle" and 7 to
    // 15 are "roll". Both ends are inclusive, so the ranges meet without sharing a frame. The
    // offset belongs to the entry and so applies to both.
    addNamed(defs, "roll",
             {{"idle", frameNameRange("", 1, 6), 10, kOnce}, {"roll", frameNameRange("", 7, 15), 600, kOnce}},
             {0, -90});
    // The 24 frames are split in half, one facing per 12 frames, each frame shown for 50 ms.
    addNamed(defs, "stand_infantry",
             {{"right_lower", frameNameRange("", 1, 12), 600, kLoop},
              {"left_lower", frameNameRange("", 13, 24), 600, kLoop}});
    // "i_order" is "order" played backwards: the same five frames listed from 5 down to 1, with
    // the same 500 ms pass.
    addNamed(defs, "cross",
             {{"order", frameNameRange("", 1, 5), 500, kOnce},
              {"i_order", frameNameList("", {"5", "4", "3", "2", "1"}), 500, kOnce}});
}

// The single-sequence entries that differ from the rule.
void applyExceptions(std::map<std::string, SpriteDef>& defs) {
    // Every name used in this function must already be in the table. The [] operator would
    // otherwise create an empty entry without sequences, and sequenceData[0] would then reach
    // outside the vector.
    auto& attack = defs["attackEffect"];
    attack.sheet.clear();
    // The picture measures 1450 by 726 and has 2 rows of 4 cells, each 362.5 by 363. Seven of the
    // eight cells are frames. The sheet name is cleared above because an entry has either a sheet
    // module or a grid.
    attack.imageSheet = GridSheet{1450, 726, 7, 2, 4};
    // A grid has no frame names to look up, so the frames are given as positions.
    attack.sequenceData[0].frames = std::vector<int>{1, 2, 3, 4, 5, 6, 7};
    // The frames of this sheet carry a prefix, so the plain numbers of the rule would match none
    // of them.
    defs["invasion"].sequenceData[0].frames = frameNameRange("full_", 1, 13);
    // Repeating a position holds that frame. The list has 16 steps over the 1600 ms pass, 100 ms
    // each, so position 8 stays for 400 ms in the middle and 500 ms at the end. Adding or removing
    // a step changes the speed of all the others.
    defs["lightning"].sequenceData[0].frames = std::vector<int>{1, 2, 3, 8, 8, 8, 8, 4, 5, 6, 7, 8, 8, 8, 8, 8};
    // Stops after frame 4, so each frame gets 200 ms of the 800 ms pass.
    defs["mainTask_circle"].sequenceData[0].frames = frameNameRange("", 1, 4);
    defs["cover_touch"].sequenceData[0].frames = frameNameRange("", 1, 6);
    // Only the picture's folder changes for these two; the sheet name still follows the rule.
    for (const char* login : {"start_light", "start_click"})
        defs[login].imgPath = std::string("assets/login/effect/") + login + ".png";
    defs["diamond"].tOffset = {5, -15};
    // Entries not named in these rows keep cornerWidth absent, which is different from a width of
    // 0.
    for (const char* n : {"btn_green", "btn_yellow", "sign_in_effect", "quiz_result"}) defs[n].cornerWidth = 40;
    defs["btn_blue"].cornerWidth = 35;
    for (const char* n : {"fire_1", "cross_rank"}) defs[n].cornerWidth = 60;
    // Renames the sequence from "all" to the entry's name. namedSequences stays false, so these
    // remain single-sequence entries.
    for (const char* n : kSelfNamed) defs[n].sequenceData[0].name = n;
}

}  // namespace

// Both ends are included and the result is never empty: 1 to 3 gives three names, 3 to 1 gives the
// same three in reverse, and equal ends give one.
std::vector<std::string> frameNameRange(const std::string& prefix, int first, int last, bool padded) {
    std::vector<std::string> names;
    const int step = last < first ? -1 : 1;
    // The loop has no condition of its own. The step always points from `first` towards `last`, so
    // n is sure to meet it, and the test after the push is what keeps the last name in the list.
    for (int n = first;; n += step) {
        // With `padded`, 9 becomes "09" while 10 stays "10". Negative numbers are left alone, so
        // that no zero lands before the minus sign.
        names.push_back(prefix + (padded && n >= 0 && n < 10 ? "0" : "") + std::to_string(n));
        if (n == last) break;
    }
    return names;
}

// For orders a range cannot express. Repeated suffixes are kept, and an empty list gives an empty
// result.
std::vector<std::string> frameNameList(const std::string& prefix, const std::vector<std::string>& suffixes) {
    std::vector<std::string> names;
    for (const auto& s : suffixes) names.push_back(prefix + s);
    return names;
}

// Length in ms of the hammer's single pass.
constexpr double kHammerHitMs = 800;

// Builds a fresh table on each call and hands it over by value. Later steps overwrite earlier ones
// under the same name, so their order matters.
std::map<std::string, SpriteDef> makeSpriteDefs() {
    std::map<std::string, SpriteDef> defs;
    for (const auto& g : loopingEntries())
        for (const char* n : g.names) defs[n] = byRule(n, g.time, kLoop);
    for (const auto& g : onceEntries())
        for (const char* n : g.names) defs[n] = byRule(n, g.time, kOnce);
    // Has to follow both loops, because it edits entries they have created.
    applyExceptions(defs);
    addNamedSequenceEntries(defs);
    // The building strike's hammer, which the effects library plays beside the registry's own animations.
    defs["hammer_hit"] = byRule("hammer_hit", kHammerHitMs, kOnce);
    return defs;
}

}  // namespace ost::toolkit
