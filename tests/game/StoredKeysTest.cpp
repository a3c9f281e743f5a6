/*
 * Pins the exact text of the composed settings keys, since a value saved under one spelling is not
 * found under another.
 */
#include "game/flow/StoredKeys.h"

#include <gtest/gtest.h>

namespace {

using game::StoredKeys;

TEST(StoredKeysTest, GenderCategoryAndPurchaseKeysSpellTheStoredNames) {
    EXPECT_EQ(StoredKeys::GenderCategoryKey("Male", StoredKeys::SHIRT), "Male_Shirt");
    EXPECT_EQ(StoredKeys::PurchaseKey("Female", StoredKeys::SKIN, 3), "Female_Skin_Bought_3");
    EXPECT_EQ(StoredKeys::PurchaseKey("Male", StoredKeys::SHIRT, 12), "Male_Shirt_Bought_12");
}

}  // namespace
