/*
 * Knows how many frames each figure's idle and attack cycles have, and which figures are mounted.
 * The counts are kept by exception: a figure that no row names gets the usual number.
 * FigurePicture adds the mount to the caller's choice of motion and frame.
 */
#include "core/widgets/figure_frames.h"

#include "base/fields.h"
#include "base/lookup.h"

namespace kw::core {
namespace {

struct FrameCount {
    int frames;
    /// Separated by ','.
    std::string_view figures;
};

// For a figure that is in no row below, such as 关羽; his attack has a row and takes 4 frames.
constexpr int kUsualIdleFrames = 3;
constexpr FrameCount kIdleFrames[] = {{5, ""}, {4, "蚩尤,祝融,玄武,女娲,于禁,司马懿"}, {6, "朱雀"}};

constexpr int kUsualAttackFrames = 6;
constexpr FrameCount kAttackFrames[] = {
    {4, "关羽,张飞"},
    {5, "刘备"},
    {7, "庞统,孙坚,张宝,陈到,主角剑,主角枪,主角弓,主角策"},
    {8, "女娲,骑将,朱雀,盘古,祝融,于禁,徐庶,典韦,张燕,华佗,袁绍,黄巾策士"},
    {9, "蚩尤,文丑,徐晃,颜良"},
    {10, "青龙,陈登,陈宫,李典,孙权,荀彧"},
    {11, "玄武,黄盖,甘宁,法正,主角骑"},
    {12, "黄忠,貂蝉,蔡文姬"},
    {13, "夏侯渊,乐进"},
    {14, "白虎,魏延,甄宓,高览,庞德,童渊,大乔,小乔,陆逊"},
    {15, "公孙瓒,王越,程昱,孙尚香,马超,吕蒙,司马懿,鲁肃,荀攸"},
    {16, "曹彰,周泰"},
    {22, "长坂坡赵云,姜维"},
    {24, "太史慈"},
};

// The test is on the figure, not the profession: 主角骑 rides, while 主角剑 walks.
constexpr std::string_view kCavalry[] = {"长坂坡赵云", "太史慈", "骑将", "公孙瓒", "姜维", "主角骑"};

// Rows are tried from the top and the first that lists the figure wins, so a figure belongs in one
// row per table.
int FramesOf(std::span<const FrameCount> counts, std::string_view figure, int usual) {
    for (const FrameCount& count : counts) {
        // Whole names are compared: the row with 长坂坡赵云 says nothing about a plain 赵云.
        if (IsIn(figure, Fields(count.figures, ','))) return count.frames;
    }
    return usual;
}

}  // namespace

int IdleFrameCount(std::string_view figure) { return FramesOf(kIdleFrames, figure, kUsualIdleFrames); }
int AttackFrameCount(std::string_view figure) { return FramesOf(kAttackFrames, figure, kUsualAttackFrames); }

bool Rides(std::string_view figure) { return IsIn(figure, kCavalry); }

std::string FigurePicture(std::string_view figure, std::string_view profession, ui::picture::Motion motion, int frame,
                          int frames) {
    return ui::picture::Figure(figure, profession, motion, frame, frames, Rides(figure));
}

}  // namespace kw::core
