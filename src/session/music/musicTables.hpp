#pragma once
// The fixed tables of sound: background tracks with their channels, and the sound effects the game asks for.

#include <array>
#include <string_view>

namespace ost::session::musicTables {

struct BgmRow {
    std::string_view name;
    int channel;
};

/// Every track streams from "assets/music/bgm/<name>.mp3" and loops without end.
inline constexpr std::array<BgmRow, 29> kBgm{{
    {"feast", 6},
    {"instance_single", 7},
    {"instance_global", 8},
    {"chapter_scene", 9},
    {"chapter_normal_battle", 10},
    {"chapter_boss_battle", 11},
    {"children", 12},
    {"marriage", 13},
    {"harem_scene", 14},
    {"find", 15},
    {"home", 16},
    {"login", 17},
    {"map", 18},
    {"ciji", 19},
    {"huankuai", 20},
    {"school", 21},
    {"story1", 22},
    {"story2", 23},
    {"story3", 24},
    {"story4", 25},
    {"story5", 26},
    {"alliance_sail", 27},
    {"alliance_war", 28},
    {"wife_compete", 29},
    {"explore_mystery1", 30},
    {"explore_mystery2", 31},
    {"horse_race1", 32},
    {"horse_race2", 28},
    {"ramadan", 7},
}};

/// Sound effects, each "assets/music/common/<name>.mp3", played once.
inline constexpr std::array<std::string_view, 38> kCommon{
    "army_battle",
    "army_walk",
    "attack_boss",
    "attack_horn",
    "boss_sodier_shout",
    "boss_start_fight",
    "book_lv_up_fail",
    "book_lv_up_success",
    "button",
    "button_grey",
    "cannon_shoot",
    "cannon_upgrade_fail",
    "cannon_upgrade_success",
    "collect_food",
    "collect_silver",
    "collect_soldier",
    "credit_exchange",
    "get_hf",
    "get_lf",
    "get_more_chat_info",
    "get_wife",
    "gun_car_attack",
    "join_alliance_voyage",
    "kill_all_enemy",
    "minister_halo_up",
    "minister_learn_over",
    "minister_lv_up",
    "minister_rank_up",
    "minister_shout",
    "minister_unlock",
    "minister_use_skill",
    "miracle",
    "one_key_collect",
    "power_up",
    "quit_alliance",
    "role_lv_up",
    "tab_switch",
    "use_recover_item",
};

/// The voice kinds, in their order.
inline constexpr std::array<std::string_view, 6> kVoiceKinds{"child",    "servant",   "wife",
                                                             "find_npc", "other_npc", "tutorial"};

/// The languages voices are recorded in; every other language hears the English ones.
inline constexpr std::array<std::string_view, 4> kVoiceLanguages{"tr", "en", "ar", "ru"};

}  // namespace ost::session::musicTables
