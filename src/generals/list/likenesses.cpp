/*
 * Looks up a general's profession by name in a fixed table, for places where no record of him is
 * at hand.
 */
#include "generals/list/likenesses.h"

#include "base/fields.h"
#include "base/lookup.h"

namespace kw::generals {
namespace {

struct Likeness {
    std::string_view profession, names;
};

constexpr Likeness kLikenesses[] = {{"剑", "刘备,曹操,典韦,董卓,孙坚,王越,校尉"},
                                    {"枪", "张飞,童渊,精英校尉"},
                                    {"骑", "关羽,赵云,马超,张辽,孙策,吕布"},
                                    {"弓", "黄忠,孙尚香,黄巾兵"},
                                    {"策", "诸葛亮,庞统,徐庶,司马懿,周瑜,陆逊,貂蝉,张角"}};

}  // namespace

// Compares the name with the fields between commas, row by row, and the first match wins: "赵云" is
// found in the third row and gives "骑".
std::string_view UsualProfession(std::string_view name) {
    for (const Likeness& likeness : kLikenesses) {
        if (IsIn(name, Fields(likeness.names, ','))) return likeness.profession;
    }
    return "";
}

}  // namespace kw::generals
