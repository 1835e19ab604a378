/*
 * Parses the three campaign texts into tables. InitZhanyiGuanqia splits each campaign record into
 * the parallel lists, and ReadByCampaign builds the two maps keyed by campaign name. All of it
 * goes into a separate object that replaces this one at the end, so a text that throws leaves the
 * old tables whole.
 */
#include "core/state/campaign_tables.h"

#include "base/fields.h"
#include "base/log.h"
#include "base/text.h"

namespace kw::core {
namespace {

/// "campaign,value,value|campaign,…".
template <class Value, class Convert>
TextMap<std::vector<Value>> ReadByCampaign(std::string_view text, Convert convert) {
    TextMap<std::vector<Value>> table;
    for (const std::string_view entry : Fields(text, '|')) {
        const Fields fields(entry, ',');
        std::vector<Value> values;
        // Starts at 1 because field 0 is the key: "a,3,5" gives a the values 3 and 5.
        for (int index = 1; index < fields.Count(); ++index) values.emplace_back(convert(fields.View(index)));
        AddOnce(table, fields.View(0), std::move(values));
    }
    return table;
}

}  // namespace

void CampaignTables::InitZhanyiGuanqia(std::string_view info, std::string_view guanqiainfo,
                                       std::string_view guanqiachuzhannuminfo) {
    CampaignTables read;
    for (const std::string_view campaign : Fields(info, '|')) {
        const Fields fields(campaign, '_');
        const Fields reward = fields.Cut(5, 'x');
        // The three lists get one element each per record, which keeps their indices in step.
        read.zhanyis.push_back(fields.Text(1));
        read.zhanyijianghuns.push_back(fields.Text(4));
        read.zhanyishoutongjianglis.push_back(fmt::format("{}x{}", reward.View(0), reward.View(1)));
    }
    LogDebug("gq:{}", guanqiainfo);
    read.zhanyiguanqias = ReadByCampaign<std::string>(guanqiainfo, std::identity());
    read.zhanyiguanqiachuzhannums = ReadByCampaign<int>(guanqiachuzhannuminfo, ParseInt);
    LogDebug("zhanyiguanqias:{}", read.zhanyiguanqias.size());
    *this = std::move(read);
}

}  // namespace kw::core
