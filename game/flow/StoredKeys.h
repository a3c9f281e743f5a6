#pragma once
// StoredKeys: every key of the settings store, in one place. Stored data from one run must be
// read by the next, so these texts never change.
#include <string>
#include <string_view>

namespace game {

struct StoredKeys {
    // Finished days; day 0 and day 1 have fixed activity lists.
    static constexpr std::string_view TotalDaysKey = "TotalDays";
    // 0 the female teacher, 1 the male teacher; absent until the first-run pick.
    static constexpr std::string_view CHARACTER_INDEX_KEY = "SelectedCharacterIndex";
    static constexpr std::string_view COIN_KEY = "Player_Coins";
    static constexpr std::string_view MUSIC_KEY = "isOnMusic";
    static constexpr std::string_view SFX_KEY = "isOnSound";
    static constexpr std::string_view FEEDBACK_COUNTER_KEY = "FeedbackCounter";
    static constexpr std::string_view FEEDBACK_SHOWN_KEY = "FeedbackShown";

    // The day's plan, kept so that a restart resumes the day: the day count it was drawn for
    // (a plan for another day is stale), each played activity and its room (entry point
    // index) in play order, and how many of them are finished (0 to 3).
    static constexpr std::string_view PLAN_DAY_KEY = "DayPlan_Day";
    static constexpr std::string_view PLAN_FINISHED_KEY = "DayPlan_Finished";
    static std::string PlanActivityKey(int slot) {
        return "DayPlan_Activity_" + std::to_string(slot);
    }
    static std::string PlanRoomKey(int slot) { return "DayPlan_Room_" + std::to_string(slot); }

    // Tutorials already shown (presence only).
    static constexpr std::string_view CLASSROOM_TUTORIAL = "ClassRoom_Tutorial_Panel";
    static constexpr std::string_view BLACKBOARDERASE_TUTORIAL = "BlackboardErase_Tutorial_Panel";
    static constexpr std::string_view STATEMENT_WORKSHEET_TUTORIAL =
        "Statement_Worksheet_Tutorial_Panel";
    static constexpr std::string_view DRAWING_WORKSHEET_TUTORIAL =
        "Drawing_Worksheet_Tutorial_Panel";
    static constexpr std::string_view SIDEIMG_WORKSHEET_TUTORIAL =
        "SideImg_Worksheet_Tutorial_Panel";
    static constexpr std::string_view HALLWAY_TUTORIAL = "Hallway_Tutorial_Panel";
    static constexpr std::string_view CHEATING_TUTORIAL = "Cheating_Tutorial_Panel";

    // The first closing of each tutorial has been handled (presence only).
    static constexpr std::string_view CLASSROOM_DONE = "CLASSROOM_DONE";
    static constexpr std::string_view CLASSROOMERASE_DONE = "CLASSROOMERASE_DONE";
    static constexpr std::string_view WORKSHEETA_DONE = "WORKSHEETA_DONE";
    static constexpr std::string_view WORKSHEETB_DONE = "WORKSHEETB_DONE";
    static constexpr std::string_view WORKSHEETC_DONE = "WORKSHEETC_DONE";
    static constexpr std::string_view HALLWAY_DONE = "HALLWAY_DONE";
    static constexpr std::string_view CHEATING_DONE = "CHEATING_DONE";

    // Shop categories.
    static constexpr std::string_view SHIRT = "Shirt";
    static constexpr std::string_view PANT = "Pant";
    static constexpr std::string_view TIE = "Tie";
    static constexpr std::string_view SHOE = "Shoe";
    static constexpr std::string_view HAT = "Hat";
    static constexpr std::string_view SKIN = "Skin";

    // The item worn in a category by a teacher: "Male_Shirt".
    static std::string GenderCategoryKey(std::string_view gender, std::string_view category) {
        return std::string(gender) + "_" + std::string(category);
    }
    // An item owned: "Female_Skin_Bought_3" for the fourth female skin.
    static std::string PurchaseKey(std::string_view gender, std::string_view category, int item) {
        return PurchaseKey(GenderCategoryKey(gender, category), item);
    }
    static std::string PurchaseKey(std::string_view genderCategoryKey, int item) {
        return std::string(genderCategoryKey) + "_Bought_" + std::to_string(item);
    }
};

}  // namespace game
