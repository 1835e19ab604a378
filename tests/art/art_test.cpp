/*
 * Checks the pictures that Art makes from names: that odd names and sizes still give a usable
 * bitmap, that hints in a name alter the drawing, and that image files in the assets replace it.
 * The fixture's Draw renders a name at its native size, and Alike compares two such renderings
 * pixel by pixel. Names are written out by hand or built by the functions in picture, so the tests
 * also hold those two ways of naming together.
 */
#include "ui/art/art.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/assets.h"
#include "ui/art/pictures.h"
#include "ui/theme.h"

namespace kw::ui {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using picture::Motion;

// Pixels are ARGB with alpha in the top byte, so the shift leaves 0 to 255. at() throws when the
// index lies outside the bitmap.
int Alpha(const Bitmap& bitmap, int x, int y) { return bitmap.pixels.at(y * bitmap.width + x) >> 24; }

// Demands zero in the colour bits as well as in alpha. A bitmap without pixels counts as blank.
bool IsBlank(const Bitmap& bitmap) {
    return std::ranges::all_of(bitmap.pixels, [](auto pixel) { return pixel == 0; });
}

// Walks the first and last rows pixel by pixel, but visits just the two ends of the rows between.
// In a bitmap 200 wide, such a row is read at x = 0 and x = 199.
bool TouchesEdge(const Bitmap& bitmap) {
    for (int y = 0; y < bitmap.height; ++y) {
        const bool edgeRow = y == 0 || y == bitmap.height - 1;
        for (int x = 0; x < bitmap.width; x += edgeRow ? 1 : bitmap.width - 1) {
            if (Alpha(bitmap, x, y) > 0) return true;
        }
    }
    return false;
}

/// How many pixels differ clearly between a picture and the other's reflection.
int UnlikeReflection(const Bitmap& picture, const Bitmap& other) {
    int count = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int red = picture.pixels[y * picture.width + x] >> 16 & 255;
            // Counts back from the end of the same row: with a width of 100, x = 0 in row 0 reads
            // index 99. Both bitmaps must have the same size, since the picture's width serves for
            // both.
            const int reflected = other.pixels[(y + 1) * picture.width - 1 - x] >> 16 & 255;
            // Only the red channel is compared, and the gap of 80 lets softened edges differ a
            // little without being counted.
            count += std::abs(red - reflected) > 80;
        }
    }
    return count;
}

class Pictures : public testing::Test {
protected:
    Bitmap Draw(std::string_view name, bool mirrored = false) {
        return art_.Draw(name, art_.NativeSize(name), 1, mirrored);
    }
    bool Alike(std::string_view one, std::string_view other) { return Draw(one).pixels == Draw(other).pixels; }

    // Declared before art_, which is built from it.
    platform::Assets assets_;
    Art art_{assets_};
};

TEST_F(Pictures, HostileNamesDrawSomething) {
    // A name of a megabyte. The failure message cuts names to 30 bytes so that this one does not
    // flood the log.
    const std::string huge(1 << 20, 'x');
    for (const std::string_view folder : {"", "skin/", "icon/", "item/", "soul/", "buff/", "effect/", "terrain/",
                                          "grade/", "stage/", "profession/", "Image/kelwanman/"}) {
        // The sv suffix keeps the length of each literal, so the name with a zero byte inside
        // arrives whole instead of ending at "a". The frame numbers include the largest 32-bit int
        // and one far beyond it.
        for (const std::string_view name :
             {""sv, "#"sv, "../../etc/passwd"sv, "\xFF\xFE_01#0,\xFF"sv, "a\0b"sv, "<svg>&icon"sv, "\n"sv,
              "关_melee_2147483647#-1"sv, "关_99999999999#99999999999"sv, std::string_view(huge)}) {
            EXPECT_FALSE(IsBlank(art_.Draw(fmt::format("{}{}", folder, name), {40, 40}, 1)))
                << folder << name.substr(0, 30);
        }
    }
}

TEST_F(Pictures, SizesAreExactWhenSaneAndBoundedOtherwise) {
    constexpr float kNan = std::numeric_limits<float>::quiet_NaN(), kHuge = std::numeric_limits<float>::infinity();
    struct Case {
        Extent size;
        float scale;
        int width, height;
    };
    // 121 * 1.5 = 181.5 and 45 * 1.5 = 67.5 become 182 and 68. Zero, negative and NaN lengths
    // become 1, a NaN scale makes both sides 1, and an infinite length stops at 4096.
    for (const auto& [size, scale, width, height] :
         {Case{{121, 45}, 1.5f, 182, 68}, Case{{0, -5}, 1, 1, 1}, Case{{kNan, 9}, 1, 1, 9}, Case{{9, 9}, kNan, 1, 1},
          Case{{kHuge, 2}, 1, 4096, 2}}) {
        for (const char* name : {"skin/title-bar", "skin/round", "battlefield/x", "关羽_01", "关羽icon"}) {
            const Bitmap bitmap = art_.Draw(name, size, scale);
            EXPECT_EQ(std::pair(bitmap.width, bitmap.height), std::pair(width, height)) << name;
            EXPECT_EQ(std::ssize(bitmap.pixels), width * height);
        }
    }
}

// A name in the game's form must equal the picture built from its parts: "骑将_melee_02" is attack
// frame 2 of 6 with the profession 骑, "关羽_02" is idle frame 2 of 3, and "star_03" is effect frame
// 3 of 12.
TEST_F(Pictures, TheGamesOwnNamesGiveOurPictures) {
    EXPECT_TRUE(Alike("Image/kelwanman/骑将_melee_02", picture::Figure("骑将", "骑", Motion::kAttack, 2, 6)));
    EXPECT_TRUE(Alike("关羽_02", picture::Figure("关羽", "", Motion::kIdle, 2, 3)));
    EXPECT_TRUE(Alike("策士icon", picture::Portrait("策士icon", "策")));
    EXPECT_TRUE(Alike("star_03", picture::Effect("star", 3, 12)));
    EXPECT_TRUE(Alike("result_star_dim", "icon/star-dim"));
    EXPECT_FALSE(Alike("result_star", "result_star_dim"));
    // Melee frames 2 and 14 show the same pose facing opposite ways. A few pixels may differ,
    // because a mirrored drawing need not match to the last bit.
    EXPECT_LT(UnlikeReflection(Draw("白虎_melee_02"), Draw("白虎_melee_14")), 10);
}

// The folder is found through one known icon and then listed, so a newly added icon is tested
// without a change here. An icon that cannot be drawn may still yield the picture of a skill of
// that name, which is not blank; hence the second check.
TEST_F(Pictures, EveryIconFileDrawsItselfAndNotTheStandIn) {
    const auto star = assets_.Find("art/icon/star.svg");
    ASSERT_TRUE(star);
    for (const auto& file : fs::directory_iterator(star->parent_path())) {
        const std::string name = file.path().stem();
        EXPECT_FALSE(IsBlank(Draw("icon/" + name))) << name;
        EXPECT_FALSE(Alike("icon/" + name, picture::Skill(name))) << name;
    }
}

// The two names in each unequal pair differ in one respect, so a failure points at the hint that
// got lost on its way into the drawing.
TEST_F(Pictures, HintsChangeThePicture) {
    using namespace picture;
    EXPECT_FALSE(Alike(Figure("关羽", "剑"), Figure("关羽", "骑")));
    EXPECT_FALSE(Alike(Figure("关羽", "骑"), Figure("关羽", "骑", Motion::kIdle, 1, 3, true)));
    // The frame number is the same, but frame 2 is halfway through an attack of 4 frames and a
    // quarter through one of 8.
    EXPECT_FALSE(Alike(Figure("关羽", "剑", Motion::kAttack, 2, 4), Figure("关羽", "剑", Motion::kAttack, 2, 8)));
    EXPECT_FALSE(Alike(Portrait("关羽", "剑"), Portrait("关羽", "策")));
    EXPECT_FALSE(Alike(Soul("白虎", theme::kRed), Soul("白虎", theme::kBlue)));
    EXPECT_FALSE(Alike(Buff("", "毒", Influence::kHelpful), Buff("", "毒", Influence::kHarmful)));
    EXPECT_FALSE(Alike(Buff("", "毒", Influence::kHelpful), Buff("", "攻", Influence::kHelpful)));
    // Without a file of the server's name, its buff is drawn as though it had none.
    EXPECT_TRUE(Alike(Buff("icon_a", "攻", Influence::kHelpful), Buff("", "攻", Influence::kHelpful)));
    EXPECT_FALSE(Alike(Terrain("林", theme::kClear), Terrain("林", theme::kClear, true)));
    EXPECT_FALSE(Alike(Terrain("林", theme::kClear), Terrain("山", theme::kClear)));
}

TEST_F(Pictures, FiguresStandOnTheirFeetAndAreNeverCutOff) {
    for (const auto& [name, profession, rides] : {std::tuple{"吕布", "剑", false},
                                                  {"吕布", "枪", false},
                                                  {"吕布", "骑", false},
                                                  {"吕布", "枪", true},
                                                  {"吕布", "弓", true},
                                                  {"吕布", "弓", false},
                                                  {"貂蝉", "策", false},
                                                  {"青龙", "", false},
                                                  {"白虎", "", false},
                                                  {"朱雀", "", false},
                                                  {"玄武", "", false}}) {
        const Bitmap standing = Draw(picture::Figure(name, profession, Motion::kIdle, 1, 3, rides));
        // A point 10 pixels to the side of the feet and 52 above them must be solid, which ties
        // the body to the shared foot position.
        EXPECT_EQ(Alpha(standing, picture::kFigureFeet.x + 10, picture::kFigureFeet.y - 52), 255) << name;
        for (int frame = 1; frame <= 10; ++frame) {
            // Paint on the outermost pixels would mean that a weapon or limb runs out of the
            // bitmap. Each figure goes through all ten attack frames, since the reach changes
            // during the swing.
            EXPECT_FALSE(TouchesEdge(Draw(picture::Figure(name, profession, Motion::kAttack, frame, 10, rides))))
                << name << profession << rides << frame;
        }
    }
}

// The beast carries no writing, so its mirrored drawing is a true reflection. The skill's picture
// bears a character that must stay readable, so more than 50 pixels have to differ from a plain
// reflection.
TEST_F(Pictures, MirroringTurnsShapesButNotGlyphs) {
    EXPECT_LT(UnlikeReflection(Draw("白虎_01"), Draw("白虎_01", true)), 10);
    const std::string skill = picture::Skill("龙胆");
    EXPECT_GT(UnlikeReflection(Draw(skill), Draw(skill, true)), 50);
}

TEST_F(Pictures, BackdropsAreOpaqueAtAnyShape) {
    for (const char* name : {"skin/page", "scene/start", "scene/city", "background/a", "battlefield/b", "stage/c"}) {
        for (const Extent size : {Extent{101, 219}, Extent{200, 50}}) {
            const Bitmap bitmap = art_.Draw(name, size, 1.3f);
            // One tall and one flat shape are tried, and 101 * 1.3 = 131.3 is not a whole number
            // of pixels. An alpha of 254 is let through as a rounding step.
            EXPECT_TRUE(std::ranges::all_of(bitmap.pixels, [](auto pixel) { return pixel >> 24 >= 254; })) << name;
        }
    }
}

// Builds a small asset folder with sound and broken images, and one image beside the folder. The
// process ID in its name keeps parallel runs apart. The checks are EXPECTs, which let the test go
// on to remove the folder after a failure.
TEST(Replacements, OnlyASoundPngInsideTheAssetsWins) {
    constexpr auto kRedDot =
        "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x01"
        "\x08\x02\x00\x00\x00\x90\x77\x53\xDE\x00\x00\x00\x0C\x49\x44\x41\x54\x78\x9C\x63\xF8\xCF\xC0\x00"
        "\x00\x03\x01\x01\x00\xC9\xFE\x92\xEF\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82"sv;
    const fs::path root = fs::temp_directory_path() / fmt::format("kw-art-{}", getpid());
    fs::create_directories(root / "assets");
    std::ofstream(root / "assets/关羽icon.png") << kRedDot;
    std::ofstream(root / "assets/icon_str.png") << kRedDot;
    std::ofstream(root / "assets/broken.png") << kRedDot.substr(0, 40);
    std::ofstream(root / "outside.png") << kRedDot;

    Art art{platform::Assets(root / "assets")};
    EXPECT_EQ(art.NativeSize("关羽icon"), (Extent{1, 1}));
    // The portrait's name carries a profession hint, yet the file for 关羽icon still replaces it.
    // Its single pixel is stretched over all 3 * 2 = 6.
    EXPECT_EQ(art.Draw(picture::Portrait("关羽", "骑"), {3, 2}, 1).pixels, std::vector<std::uint32_t>(6, 0xFFFF0000));
    const std::string buff = picture::Buff("icon_str", "攻", picture::Influence::kHelpful);
    EXPECT_EQ(art.NativeSize(buff), (Extent{1, 1}));
    EXPECT_EQ(art.Draw(buff, {2, 2}, 1).pixels, std::vector<std::uint32_t>(4, 0xFFFF0000));
    // A cut-off file, a climb out of the folder and an absolute path, which would replace the root
    // if the two were joined, all give the 60 by 60 of a drawn picture.
    for (const std::string& name : {"broken"s, "../outside"s, (root / "outside").string()}) {
        EXPECT_EQ(art.NativeSize(name), (Extent{60, 60})) << name;
    }
    fs::remove_all(root);
}

}  // namespace
}  // namespace kw::ui
