/*
 * Draws the blackboard pictures for both teachers and judges them by sampling pixels, with no
 * reference image to compare against. Count sorts the samples of a box into chalk and board
 * colour; the first test weighs the two against each other and looks for chalk where the figure
 * and the writing belong. The second compares one picture of each teacher point by point and
 * checks names and materials.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/art/BlackboardPictures.h"
#include "game/art/Palette.h"

namespace {

using game::BlackboardPictures;

struct Counts {
    int chalk = 0;
    int board = 0;
};

// Chalk is light, the board is its dark green; in the box [x0, x1) x [y0, y1), y up.
Counts Count(const engine::Texture2D& picture, int x0, int y0, int x1, int y1) {
    Counts counts;
    // Steps of 2 on both axes visit a quarter of the pixels, so a count of 200 stands for roughly
    // 800.
    for (int y = y0; y < y1; y += 2) {
        for (int x = x0; x < x1; x += 2) {
            const engine::Color c = picture.GetPixel(x, y);
            if (c.r > 0.7f && c.g > 0.7f && c.b > 0.65f) ++counts.chalk;
            if (glm::distance(glm::vec3(c), glm::vec3(game::Palette::chalkboard)) < 0.08f) {
                ++counts.board;
            }
        }
    }
    return counts;
}

TEST(BlackboardPicturesTest, EachTeacherHasPicturesOfTheTeacherAndALineOfChalkOnDarkGreen) {
    std::set<std::string> writings;
    for (const int teacher : {0, 1}) {
        for (int variant = 0; variant < BlackboardPictures::perTeacher; ++variant) {
            SCOPED_TRACE(BlackboardPictures::Name(teacher, variant));
            const auto picture = BlackboardPictures::Make(teacher, variant);
            ASSERT_GE(picture->width(), 1024);
            ASSERT_GE(picture->height(), 512);
            const Counts whole = Count(*picture, 0, 0, picture->width(), picture->height());
            EXPECT_GT(whole.board, whole.chalk * 4);
            // The teacher at the left, the writing on the right's upper half.
            const int w = picture->width();
            EXPECT_GT(Count(*picture, w * 7 / 100, 20, w / 3, 440).chalk, 200);
            EXPECT_GT(Count(*picture, w * 2 / 5, 280, w * 19 / 20, 420).chalk, 300);
            writings.insert(BlackboardPictures::Writing(teacher, variant));
        }
    }
    // Two teachers with three variants each must give six different lines; the set would drop a
    // repeated one.
    EXPECT_EQ(writings.size(), 6u);
}

TEST(BlackboardPicturesTest, TheTwoTeachersAreDrawnApartAndNamedForTheContent) {
    const auto female = BlackboardPictures::Make(0, 0);
    const auto male = BlackboardPictures::Make(1, 0);
    int different = 0;
    // The grid has 140 rows of 90 samples, 12600 in all, over the area where the first test looks
    // for the figure on a picture 1024 wide.
    for (int y = 20; y < 440; y += 3) {
        for (int x = 70; x < 340; x += 3) {
            if (female->GetPixel32(x, y).r != male->GetPixel32(x, y).r) ++different;
        }
    }
    EXPECT_GT(different, 200);
    const auto boards = BlackboardPictures::Materials(1);
    ASSERT_EQ(boards.size(), 3u);
    EXPECT_EQ(boards[0]->name, "maleBoard1");
    EXPECT_EQ(boards[2]->name, "maleBoard3");
    EXPECT_EQ(BlackboardPictures::Name(0, 1), "femaleBoard2");
    ASSERT_TRUE(boards[1]->mainTexture);
}

}  // namespace
