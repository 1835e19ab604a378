#include "base/lookup.h"
#include "core/records/zhandou_wujiang.h"

namespace kw::core {
namespace {

/// The generals and beasts that have a figure of their own.
constexpr std::string_view kSpecialFigures[] = {
    "公孙瓒", "姜维",       "于禁",   "高顺",   "徐庶",   "贾诩",   "陈到",   "张燕",   "李儒", "华佗", "袁绍",
    "荀彧",   "夏侯渊",     "徐晃",   "陈宫",   "陈登",   "颜良",   "文丑",   "李典",   "孙权", "甘宁", "黄盖",
    "法正",   "黄忠",       "乐进",   "貂蝉",   "蔡文姬", "童渊",   "王越",   "马超",   "庞德", "高览", "司马懿",
    "荀攸",   "陆逊",       "吕蒙",   "鲁肃",   "大乔",   "小乔",   "曹操",   "曹仁",   "蚩尤", "典韦", "董卓",
    "关羽",   "郭嘉",       "华雄",   "刘备",   "吕布",   "张郃",   "青龙",   "白虎",   "朱雀", "玄武", "张角",
    "张梁",   "张宝",       "女娲",   "盘古",   "庞统",   "孙策",   "孙坚",   "夏侯惇", "许褚", "袁术", "张飞",
    "张辽",   "赵云",       "周瑜",   "诸葛亮", "祝融",   "魏延",   "孙尚香", "程昱",   "周泰", "甄姬", "曹彰",
    "太史慈", "长坂坡赵云", "主角剑", "主角枪", "主角骑", "主角弓", "主角策"};

/// An ancient who borrows a general's figure.
struct Likeness {
    std::string_view name;
    std::string_view figure;
};

constexpr Likeness kLikenesses[] = {
    {"上古巫师", "张角"}, {"上古贤者", "诸葛亮"}, {"上古奸雄", "曹操"}, {"上古勇者", "吕布"},
    {"上古莽汉", "张飞"}, {"上古元帅", "马超"},   {"上古悍将", "赵云"}, {"上古英雄", "刘备"},
};

}  // namespace

bool ZhandouWujiang::IsSp(std::string_view figure) const {
    return IsIn(figure.empty() ? name : figure, kSpecialFigures);
}

std::string ZhandouWujiang::GetIcon() const {
    if (IsSp(icon)) return icon.empty() ? name : icon;
    if (const Likeness* likeness = FindRow(kLikenesses, &Likeness::name, name)) return std::string(likeness->figure);
    return pro == "策" ? "策士" : pro + "将";
}

std::string ZhandouWujiang::GetZdWjQuanshen() {
    if (icon.empty()) icon = name;
    return GetIcon();
}

std::string ZhandouWujiang::GetQuanshen() const { return IsSp(name) ? name : GetIcon(); }

}  // namespace kw::core
