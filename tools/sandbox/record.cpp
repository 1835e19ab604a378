/*
 * Turns delimited record texts into fields that can be read and set by name, and back again. A
 * Layout splits its own format into names and separators; a Record cuts its text at those
 * separators in the same order, and Text puts them back between the fields. The fields stay
 * strings throughout, and numbers are converted as they are read or set.
 */
#include "sandbox/record.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "base/numbers.h"

namespace kw::sandbox {

Layout::Layout(std::string_view format) {
    // Each turn takes the name before the next separator, whatever its kind: "id,name_count" gives
    // the names id, name and count and the separators ",_". There is thus one separator fewer than
    // names.
    for (std::size_t end = 0; (end = format.find_first_of("_,^/")) != format.npos; format.remove_prefix(end + 1)) {
        names.push_back(format.substr(0, end));
        separators += format[end];
    }
    names.push_back(format);
}

const Layout& Layout::Resources() {
    // Static, because each record keeps a pointer to its layout; the names in turn are views into
    // the literal.
    static const Layout kLayout(
        "hunshi_baoshi_gold_longling_longlinz_longlind_fengyug_fengyuz_fengyud_huzhaog_huzhaoz_huzhaod_"
        "guikeg_guikez_guiked_junliang_pianIndex_zhangjieIndex_jiangyin_bingfu_minxin_jianghunIndex_"
        "qinglongIndex_baihuIndex_zhuqueIndex_xuanwuIndex_dianjiang_zhudi_shoubei_zznum_jknum_zsnum_lv_lvexp_"
        "lastshouchengtime_rongyu_qinglongxin_baihuxin_zhuquexin_xuanwuxin_suipians_shoubei2_"
        "xuyuan1_xuyuan2_paiqian_registertime");
    return kLayout;
}

const Layout& Layout::General() {
    static const Layout kLayout(
        "id_name_level_star_exp_isJuexing_str_def_hp_spd_crt_crtd_hit_resist_skill1_skill2_skill3_skillsp_"
        "slot1_slot2_slot3_slot4_slot5_slot6_jhstr_jhdef_jhhp_jhspd_jhcrt_jhcrtd_jhhit_jhresist_"
        "jianghun_juexinginfo_ur_islocked_wujiangid_pro_zhenying_zhandouli_ischangyong_gaojuelv_wuqiid_fangjuid_"
        "pjstr_pjdef_pjhp_pjspd_pvpstr_pvpdef_pvphp_pvpspd_pvpcrt_pvpcrtd_pvphit_pvpresist_pvpjianghun_"
        "isnew_njuexinglv_zhujiangji_fujiangji_haoganlv_haoganexp_yxz1num_yxz2num_yxz3num_jiban_icon_"
        "yxz1numnew_yxz2numnew_yxz3numnew");
    return kLayout;
}

const Layout& Layout::Soul() {
    // The nested groups are flattened into one list: the fields from procz1 to isqizhi are parted
    // by '^' and a '/' follows tx, yet each is reached by its plain name.
    static const Layout kLayout(
        "id_exp_equipid_type_star_level_pos_mpro_pro1_pro2_pro3_pro4_mpron_pro1n_pro2n_pro3n_pro4n_"
        "procz1^procz2^procz3^procz4^chongzhunum^biangengpos^prozf1^prozf2^prozf3^prozf4^isqizhi_tx/"
        "pro5_pro5n_xiyoudu");
    return kLayout;
}

const Layout& Layout::Item() {
    static const Layout kLayout("id_daojuid_name_desc_zhangjieid_x_y_num");
    return kLayout;
}

const Layout& Layout::Equipment() {
    static const Layout kLayout("id,equipid,name,type,lv,ur,equipwjname,protype,zhuanshutexiao_texiao");
    return kLayout;
}

Record::Record(const Layout& layout, std::string_view text) : layout_(&layout) {
    fields_.reserve(layout.names.size());
    for (const char separator : layout.separators) {
        // Only the separator due at this place ends the field; other kinds stay inside it.
        const std::size_t end = text.find(separator);
        fields_.emplace_back(text.substr(0, end));
        // Without the check, npos + 1 would wrap to 0 and the same text would be read again into
        // the next field.
        text = end == text.npos ? "" : text.substr(end + 1);
    }
    // The last field takes all that is left, further separators included.
    fields_.emplace_back(text);
}

std::size_t Record::IndexOf(std::string_view field) const {
    const auto found = std::find(layout_->names.begin(), layout_->names.end(), field);
    if (found == layout_->names.end()) throw std::invalid_argument(fmt::format("no record field \"{}\"", field));
    // The position also holds for fields_, as the constructor makes one field for each name.
    return found - layout_->names.begin();
}

const std::string& Record::Get(std::string_view field) const { return fields_[IndexOf(field)]; }

int Record::Int(std::string_view field) const { return TryParseInt(Get(field)).value_or(0); }

Record& Record::Set(std::string_view field, std::string value) {
    fields_[IndexOf(field)] = std::move(value);
    return *this;
}

Record& Record::Set(std::string_view field, std::int64_t value) { return Set(field, std::to_string(value)); }

// An empty field counts as 0, so adding 5 to it writes "5".
Record& Record::Add(std::string_view field, int amount) { return Set(field, Int(field) + amount); }

std::string Record::Text() const {
    std::string text = fields_.front();
    for (std::size_t i = 1; i < fields_.size(); ++i) {
        text += layout_->separators[i - 1];
        text += fields_[i];
    }
    return text;
}

// The pointer leads into the vector, so adding or removing records can invalidate it.
const Record* RecordList::Find(std::string_view field, std::string_view value) const {
    const auto found = std::find_if(begin(), end(), [&](const Record& record) { return record.Get(field) == value; });
    return found == end() ? nullptr : &*found;
}

Record* RecordList::Find(std::string_view field, std::string_view value) {
    return const_cast<Record*>(std::as_const(*this).Find(field, value));
}

const Record& RecordList::At(std::string_view field, std::string_view value) const {
    if (const Record* record = Find(field, value)) return *record;
    throw std::out_of_range(fmt::format("no record whose {} is \"{}\"", field, value));
}

Record& RecordList::At(std::string_view field, std::string_view value) {
    return const_cast<Record&>(std::as_const(*this).At(field, value));
}

void RecordList::Remove(std::string_view field, std::string_view value) {
    // Only the first match goes; without one the list stays as it is.
    if (const Record* record = Find(field, value)) erase(begin() + (record - data()));
}

std::string RecordList::Text() const {
    std::string text;
    for (const Record& record : *this) {
        // Even a blank record of several fields writes its separators, so the text is empty only
        // before the first record.
        if (!text.empty()) text += '|';
        text += record.Text();
    }
    return text;
}

}  // namespace kw::sandbox
