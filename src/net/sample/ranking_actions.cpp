/*
 * Writes the requests of the ranking actions and decodes their replies, in either of two forms.
 * SendRecord notes in isCustom whether the parameters hold a record, and the DecodePackage methods
 * of Action100 and Action1001 read that flag, so a reply must be decoded by the same object that
 * sent the request. Both first put a result around nothing in actionResult, which stays if the
 * request failed or decoding throws.
 */
#include "net/sample/ranking_actions.h"

#include <fmt/format.h>

#include "base/log.h"
#include "net/net_reader.h"
#include "net/sample/custom_head_formater.h"
#include "net/sample/messages.h"
#include "net/sample/proto_buf_utils.h"

namespace kw::net::sample {
namespace {

constexpr std::string_view kSampleUser = "Mei";
constexpr int kSampleScore = 100;
constexpr int kSmallestRecord = 4;

bool Succeeded(const NetReader* reader) { return reader && reader->Success(); }

ActionResult ResultAround(std::any record) { return ActionResult(ActionParam::Around(std::move(record))); }

Response1001Pack ReadPage(NetReader& reader) {
    Response1001Pack page{reader.getInt()};
    const int count = reader.getInt();
    // Checked before the loop, so that a wrong count cannot make it grow the list: with 20 bytes
    // left, more than 5 entries are refused. Dividing, unlike multiplying the count, cannot
    // overflow.
    if (count > reader.Remaining() / kSmallestRecord)
        throw MalformedBytes("the page counts more entries than it holds");
    for (int i = 0; i < count; ++i) {
        reader.recordBegin();
        // The braces guarantee evaluation from left to right, so the text is read before the
        // number.
        page.Items.push_back({reader.readString(), reader.getInt()});
        reader.recordEnd();
    }
    return page;
}

}  // namespace

template <class Record>
bool RankingAction::SendRecord(NetWriter& writer, const ActionParam& parameters) {
    isCustom = parameters.HasValue();
    if (!isCustom) return false;
    const Record* record = parameters.GetValue<Record>();
    // A null record is refused here, before anything is written.
    if (!record) throw std::invalid_argument(fmt::format("action {} takes a {}", ActionId(), Record::kTypeName));
    CustomHeadFormater::WriteRequest(writer, Head.MsgId, ActionId(), ProtoBufUtils().Serialize(*record));
    return true;
}

void RankingAction::SendEntry(NetWriter& writer, const ActionParam& parameters) {
    if (SendRecord<RankData>(writer, parameters)) return;
    // Named values in the parameters are not looked at; the fixed sample entry goes out instead.
    writer.writeString("UserName", kSampleUser);
    writer.writeInt32("Score", kSampleScore);
}

void Action100::DecodePackage(NetReader* reader) {
    actionResult = ResultAround({});
    if (!Succeeded(reader) || !isCustom) return;
    actionResult = ResultAround(ProtoBufUtils::Deserialize<RankData>(reader->Buffer()));
}

void Action1000::SendParameter(NetWriter& writer, const ActionParam& parameters) {
    LogDebug("{}", parameters.HasValue() ? "d" : "f");
    SendEntry(writer, parameters);
}

void Action1000::DecodePackage(NetReader* reader) {
    if (Succeeded(reader)) LogDebug("1000 response ok.");
}

void Action1001::SendParameter(NetWriter& writer, const ActionParam& parameters) {
    if (SendRecord<Request1001Pack>(writer, parameters)) return;
    for (const auto& [name, value] : parameters.ToArray()) {
        writer.writeString(name, std::visit([](const auto& held) { return fmt::to_string(held); }, value));
    }
}

void Action1001::DecodePackage(NetReader* reader) {
    actionResult = ResultAround({});
    if (!Succeeded(reader)) return;
    Response1001Pack page =
        isCustom ? ProtoBufUtils::Deserialize<Response1001Pack>(reader->Buffer()) : ReadPage(*reader);
    LogDebug("The action{} receive ok, record count:{}", ActionId(), page.Items.size());
    actionResult = ResultAround(std::move(page));
}

}  // namespace kw::net::sample
