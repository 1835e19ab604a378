/*
 * Reads the progress of a storyline volume and picks the star reward to show next. Separators
 * nest: '_' between the volume's fields, '=' between rewards, ',' within a reward or a chapter
 * list.
 */
#include "core/records/zhuxian_pian.h"

namespace kw::core {
namespace {

constexpr int kStarsPerChapter = 3;

std::vector<int> ReadByChapter(std::string_view text) {
    std::vector<int> numbers;
    if (text.empty()) return numbers;
    for (const std::string_view field : Fields(text, ',')) numbers.push_back(ParseInt(field));
    return numbers;
}

}  // namespace

ZhuxianJiangli::ZhuxianJiangli(std::string_view text) {
    const Fields fields(text, ',');
    needstar = fields.Int(0);
    neirong = fields.Text(1);
    status = fields.Text(2);
}

ZhuxianPian::ZhuxianPian(std::string_view text) {
    const Fields fields(text, '_');
    id = fields.Int(0);
    name = fields.Text(1);
    nandu = fields.Text(2);
    starnum = fields.Int(3);
    stars = ReadByChapter(fields.View(4));
    jianglis = ReadRecords<ZhuxianJiangli>(fields.View(5), '=');
    baozangs = ReadByChapter(fields.View(6));
}

std::string ZhuxianPian::GetNextJiangli() const {
    const ZhuxianJiangli* reward = NextReward();
    return reward ? reward->neirong : "";
}

std::string ZhuxianPian::GetNextJiangliNeedStar() const {
    const int allStars = kStarsPerChapter * static_cast<int>(stars.size());
    const ZhuxianJiangli* reward = NextReward();
    // Ten chapters make 30 stars. With rewards at 10 and 20, 12 stars give "20", 25 stars still
    // give "20", and 30 give "30".
    return std::to_string(reward && starnum != allStars ? reward->needstar : allStars);
}

const ZhuxianJiangli* ZhuxianPian::NextReward() const {
    for (const auto& reward : jianglis) {
        // Takes the first match in the order of the text, so the rewards must be listed by rising
        // `needstar`. An exact match counts as reached.
        if (reward->needstar > starnum) return reward.get();
    }
    return jianglis.empty() ? nullptr : jianglis.back().get();
}

}  // namespace kw::core
