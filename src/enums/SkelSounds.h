/*
 * Gives each sound event a name and ties it to a file, so that code asks for the event and a file
 * can be swapped by changing one value. Nothing is loaded or played here, and a path that matches
 * no file still compiles. Whoever loads a sound must put the folder in front and the extension
 * behind. The values are views of string literals, so they can be kept for the whole run.
 */
#pragma once

#include <string_view>

namespace skv {

// Every sound, as its path below the sound folder without the extension.
struct SkelSounds {
    // Music and ambience
    static constexpr std::string_view SOUND1 = "jingle/jingiel_retro_1";
    static constexpr std::string_view SOUND2 = "jingle/jingiel_retro_2";
    static constexpr std::string_view SOUND3 = "jingle/jingiel_retro_3";
    static constexpr std::string_view INTRO_MORNING = "intro/morning";
    static constexpr std::string_view INTRO_DOOM = "intro/doom";
    static constexpr std::string_view INTRO_RESOLVE = "intro/resolve";
    static constexpr std::string_view INTRO_HOME = "intro/home";
    static constexpr std::string_view BACKGROUND_BUNKER = "background/bunkier_ambient01";
    static constexpr std::string_view BACKGROUND_FARM = "background/farm_ambient01";
    static constexpr std::string_view BACKGROUND_HOUSE = "background/house_ambient01";
    // The number at the end belongs to the file: the desert has 02 where the other three
    // backgrounds have 01, so a path can't be built from the scenery's name.
    static constexpr std::string_view BACKGROUND_DESERT = "background/desert_ambient02";

    // Building site and street
    static constexpr std::string_view BUILDING = "building/hammering-2";
    static constexpr std::string_view CAR_DOORS = "cars/drzwi/cars_door";
    static constexpr std::string_view CAR_ENGINE_1 = "cars/engine/cars_arival_sedan_1_1";
    // The first engine's file ends in _1_1 and this one in _2, so take the constant rather than
    // putting a number into the path.
    static constexpr std::string_view CAR_ENGINE_2 = "cars/engine/cars_arival_sedan_2";
    static constexpr std::string_view BUS_ENGINE = "cars/engine/cars_arival_bus";
    static constexpr std::string_view CAR_HONK = "cars/klakson/cars_horn";

    // Notices
    static constexpr std::string_view POPUP = "dymek_info/pop";
    static constexpr std::string_view IN_GAME_POPUP = "notification_ingame/achievement_unlock_notification";
    static constexpr std::string_view SYSTEM_NOTIFICATION = "notification_system/system_notification";

    // Floors
    static constexpr std::string_view FLOOR_WORKSHOP = "floor_workshop/workshop";
    // These cover the shelter and the five production kinds of FloorType. CELEBRITY and TUNNEL
    // have no constant in this group, so code that goes from floor type to sound needs a case for
    // them.
    static constexpr std::string_view FLOOR_SHELTER = "floor_shelter/shelter";
    static constexpr std::string_view FLOOR_SCIENCE = "floor_science/science";
    static constexpr std::string_view FLOOR_SECURITY = "floor_security/security";
    // The file is food_and_drink, while the other five floors repeat their folder's word as the
    // file name.
    static constexpr std::string_view FLOOR_FOOD = "floor_food/food_and_drink";
    static constexpr std::string_view FLOOR_CULTURE = "floor_culture/culture";
    static constexpr std::string_view GATES_OPENING = "gate/open_gates";
    static constexpr std::string_view GATES_CLOSING = "gate/close_gates";

    // Buttons
    static constexpr std::string_view BUTTON_BEGAN = "klik_na_buttony/button1";
    static constexpr std::string_view BUTTON_ENDED = "klik_na_buttony/button2";

    // Goods and currencies
    static constexpr std::string_view INSTANT_PRODUCE_ROTATION = "instant_produce/krecenie";
    static constexpr std::string_view INSTANT_PRODUCE_PACK_FLYING = "instant_produce/swist";
    static constexpr std::string_view INSTANT_PRODUCE_PACK_1 = "instant_produce/paczka_1";
    static constexpr std::string_view INSTANT_PRODUCE_PACK_2 = "instant_produce/paczka_2";
    static constexpr std::string_view RECEIVING_PRODUCTION = "odebranie_produkcji/receive_goods";
    static constexpr std::string_view COLLECT_GOLD = "odebranie_sprzedazy/gold_collect";
    // There is one such sound for each value of CurrencyType: gold here, then diamonds and
    // supplies. A new currency would need its own.
    static constexpr std::string_view FLYING_GOLD_ON_HUD = "odebranie_sprzedazy/flying_gold_on_hud";
    static constexpr std::string_view FLYING_DIAMOND_ON_HUD = "odebranie_diamentow/flying_diamonds_on_hud";
    // The words stand in another order than in flying_gold_on_hud, and the folder is shared with
    // DROP_SUPPLIES.
    static constexpr std::string_view FLYING_SUPPLIES_ON_HUD = "drop_supplies/supplies_fly_on_hud";
    static constexpr std::string_view DIAMOND_GAIN = "odebranie_diamentow/diamond_gain";
    static constexpr std::string_view DROP_SUPPLIES = "drop_supplies/drop_supplies";
    static constexpr std::string_view VIP_BONUS = "VIP_bonus/VIP_bonus_effect";

    // Residents
    static constexpr std::string_view EXPERT_TRAINING_FX = "Ekxpert_Trening/trening";
    // Folder and file names must be kept to the letter, capitals included, because some platforms
    // tell upper case from lower in paths.
    static constexpr std::string_view WORKAHOLIC_HIRED_FX = "keeplings_emotions/voice_zadowolenie";
    // Three events share this file: a workaholic hired, the jump before a tutorial, and a
    // training. They are equal as text, so code that finds or stops a sound by its path can't tell
    // them apart.
    static constexpr std::string_view BEFORE_TUTORIAL_KEEPLINGS_JUMP_FX = "keeplings_emotions/voice_zadowolenie";
    static constexpr std::string_view KEEPLING_TRAINING = "keeplings_emotions/voice_zadowolenie";
    static constexpr std::string_view KEEPLING_MOVE_IN = "keeplings_emotions/voice_ok1";
    static constexpr std::string_view KEEPLING_HIRE_1 = "keeplings_emotions/voice_lets_do_it";
    // The first hiring voice has no number in its file and the others have _2 and _3. Pick among
    // the three constants; a path made with _1 would name none of them.
    static constexpr std::string_view KEEPLING_HIRE_2 = "keeplings_emotions/voice_lets_do_it_2";
    static constexpr std::string_view KEEPLING_HIRE_3 = "keeplings_emotions/voice_lets_do_it_3";
    static constexpr std::string_view KEEPLING_FIRE = "keeplings_emotions/voice_niezadowolenie";
    static constexpr std::string_view CELEBRITY_SPEED_UP = "przyspieszenie_celebryty/flash";

    // Tabs and carousels
    static constexpr std::string_view SWIPE = "swipe/whip";

    // Elevator
    static constexpr std::string_view ELEVATOR_ENGINE_1 = "winda/1winda_engine/elevators_engine_1";
    static constexpr std::string_view ELEVATOR_ENGINE_2 = "winda/2winda_engine/elevators_engine_2";
    // The number of an engine isn't a kind of elevator: PREMIUM_KIND is 6, but there are just
    // three engines, and this one's file ends in 3.
    static constexpr std::string_view ELEVATOR_ENGINE_BEST = "winda/best_winda_engine/elevators_engine_3";
    static constexpr std::string_view ELEVATOR_OPEN_DOOR = "winda/otwarcie_drzwi/shower-door-1";
    static constexpr std::string_view ELEVATOR_CALL = "winda/przywolanie_windy/bell";
    // The file is called door_open, yet it belongs to the upgrade; the door's own sound is
    // ELEVATOR_OPEN_DOOR.
    static constexpr std::string_view ELEVATOR_UPGRADE = "winda/upgrade_windy/door_open";
    static constexpr std::string_view ELEVATOR_CLOSE_DOOR = "winda/zamkniecie_drzwi/shower-door-2";

    // The steps of an assessment's score
    static constexpr std::string_view EXPERT_ASSESSMENT_1 = "expert_assessment/expert_1";
    // Here constant and file agree from 1 to 5, so a step's number is also the number of its file.
    static constexpr std::string_view EXPERT_ASSESSMENT_2 = "expert_assessment/expert_2";
    static constexpr std::string_view EXPERT_ASSESSMENT_3 = "expert_assessment/expert_3";
    static constexpr std::string_view EXPERT_ASSESSMENT_4 = "expert_assessment/expert_4";
    static constexpr std::string_view EXPERT_ASSESSMENT_5 = "expert_assessment/expert_5";
};

}  // namespace skv
