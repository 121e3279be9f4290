/*
 * Overwrites the system item and essence elements of one edit unit after another in place.
 * setEditUnit picks the unit, startContentPackage scans its old layout from the file, and
 * endContentPackage moves on to the next unit. System elements gather in a buffer that is padded
 * to the old item's size and written when the first essence element claims its slot or the package
 * ends. An essence element goes to the slot found for its key, and must fill it alone or together
 * with one fill item.
 */
#include "mxf/rewrite/essence_rewriter.h"

#include "mxf/container/essence_data.h"
#include "mxf/index/file_position.h"
#include "vexa/klv/write_element.h"
#include "vexa/mxf/container/system_coder.h"

#include <bit>

namespace vexa {
namespace {

/// A key and a four-byte length.
constexpr std::uint64_t fillItemOverhead = klvKeySize + 4;

// A form with three length octets holds 24 bits, so 16777215 fits and 16777216 does not.
bool fitsForm(std::uint64_t length, std::uint8_t form) {
    if (form == berShortForm)
        return length <= maxShortFormLength;
    const unsigned octets = berLengthByteCount(form);
    return octets <= sizeof(length) && static_cast<unsigned>(std::bit_width(length)) <= 8 * octets;
}

/// The length of the fill item that completes an element in its slot, or nothing when it takes the slot exactly.
std::optional<std::uint64_t> fillLength(const ElementSlot& slot, std::uint64_t length) {
    constexpr std::string_view achievable = "achievable padded length";
    const std::uint64_t size = addPositions({klvKeySize, berLengthFieldSize(slot.berForm), length});
    // Checked before the subtraction, which would wrap around for an element larger than its slot.
    util::check(size <= slot.size && fitsForm(length, slot.berForm), achievable);
    const std::uint64_t gap = slot.size - size;
    if (gap == 0)
        return std::nullopt;
    // A gap too small for a key and a four-byte length cannot be filled. In a slot of 1000 bytes
    // with the four-byte form, a length of 980 fits exactly, 970 leaves 10 bytes and is refused,
    // and 960 leaves 20, which gives a fill item of length 0.
    util::check(gap >= fillItemOverhead && gap - fillItemOverhead <= maxFourByteLength, achievable);
    return gap - fillItemOverhead;
}

} // namespace

void MXFEssenceRewriter::setEditUnit(std::uint32_t bodySID, std::uint64_t editUnit, bool direct) {
    util::check(!inEditUnit_, "not in edit unit");
    bodySID_ = bodySID;
    editUnit_ = editUnit;
    direct_ = direct;
}

void MXFEssenceRewriter::startContentPackage() {
    util::check(!inEditUnit_, "not in edit unit");
    bodySID_ = file_.map.resolveBodySID(bodySID_);
    // A form set by the caller counts for one edit unit only, so berLengthForm has to come after
    // this call.
    elementForm_ = berNoForm;
    const std::shared_ptr<MXFGCSplitter> splitter = owner_.createGCSplitter();
    layout_ = scanEditUnit(file_, bodySID_, editUnit_, util::present(splitter, "splitter is present"));
    // Set last, so that a failed scan leaves the rewriter outside the edit unit and system or
    // essence calls are refused.
    inEditUnit_ = true;
}

void MXFEssenceRewriter::endContentPackage() {
    checkInEditUnit();
    // Cleared before the system item is written: if that write fails, the package is over all the
    // same, and editUnit_ still names the unit that failed.
    inEditUnit_ = false;
    closeSystemItem();
    ++editUnit_;
    util::check(!file_.stream.fail(), editUnitChecks.write);
}

void MXFEssenceRewriter::checkInEditUnit() const {
    util::check(inEditUnit_, "in edit unit");
}

void MXFEssenceRewriter::checkSystemItemExists() const {
    checkInEditUnit();
    util::check(layout_.systemSize != 0, "system item exists");
}

bool MXFEssenceRewriter::wantsSystem(const KLVKey&) {
    checkSystemItemExists();
    return true;
}

template <typename Content>
void MXFEssenceRewriter::codeSystemElement(void (MXFGCSystemHandler::*deliver)(const KLVKey&, const Content&),
                                           const KLVKey& key, const Content& content) {
    checkSystemItemExists();
    // Held here meanwhile, so that an element which cannot be coded takes the whole item with it.
    auto item = systemItem_ ? std::move(systemItem_) : openSystemItem();
    MXFGCSystemCoder coder(item->input());
    (coder.*deliver)(key, content);
    // Only an item whose element was coded is put back for the next element or for
    // closeSystemItem.
    systemItem_ = std::move(item);
}

void MXFEssenceRewriter::systemLocalSet(const KLVKey& key, const MXFSystemItems& items) {
    codeSystemElement(&MXFGCSystemHandler::systemLocalSet, key, items);
}

void MXFEssenceRewriter::systemFixedLengthPack(const KLVKey& key, const Bytes& value) {
    codeSystemElement(&MXFGCSystemHandler::systemFixedLengthPack, key, value);
}

void MXFEssenceRewriter::systemVariableLengthPack(const KLVKey& key, const std::vector<Bytes>& items) {
    codeSystemElement(&MXFGCSystemHandler::systemVariableLengthPack, key, items);
}

// In direct mode the seek is tried now, so that an unreachable position is reported at the first
// element and not when the item is written.
std::unique_ptr<PaddedBuffer> MXFEssenceRewriter::openSystemItem() {
    if (direct_)
        file_.seekToWrite(layout_.position, editUnitChecks);
    auto item = std::make_unique<PaddedBuffer>(file_.stream, 0, layout_.systemSize);
    item->input().startStream(true);
    return item;
}

void MXFEssenceRewriter::closeSystemItem() {
    // Moved out of the member first, so that an item whose padding or write fails is dropped and
    // not tried again.
    if (const auto item = std::move(systemItem_)) {
        item->input().endStream(false);
        file_.write(layout_.position, item->bytes(), editUnitChecks);
    }
}

ElementSlot MXFEssenceRewriter::claimSlot(const KLVKey& key, std::uint64_t length) {
    // The first essence element marks the end of the system item, which is therefore written even
    // if this element is then refused.
    closeSystemItem();
    const auto found = layout_.elements.find(key);
    util::check(found != layout_.elements.end(), "track exists");
    ElementSlot slot = found->second;
    if (elementForm_ != berNoForm)
        slot.berForm = elementForm_;
    // Called for its checks alone; element() computes the fill length again when it writes.
    fillLength(slot, length);
    return slot;
}

bool MXFEssenceRewriter::wantsEssence(const KLVKey& key, std::uint64_t length, char*&) {
    checkInEditUnit();
    // Refuses an unknown key or an unsuitable length before the data arrives.
    claimSlot(key, length);
    return true;
}

void MXFEssenceRewriter::element(const KLVKey& key, const char* data, std::uint64_t size) {
    checkInEditUnit();
    checkEssenceData(data, size);
    const ElementSlot slot = claimSlot(key, size);
    // Reached only when the element fits, so a refused one leaves the old bytes of its slot as
    // they were.
    file_.seekToWrite(slot.position, editUnitChecks);
    GenericKLVWriter writer(file_.stream);
    writer.startStream(true);
    writer.berLengthForm(slot.berForm);
    writeIndividualItem(writer, key, data, size);
    // A fill length of 0 still writes a fill item, with an empty value; only an exact fit writes
    // none. The four-byte form must match fillItemOverhead.
    if (const auto fill = fillLength(slot, size))
        writeFillItem(writer, *fill, berFourByteForm);
    writer.endStream(false);
    file_.finishWrite(editUnitChecks);
}

} // namespace vexa
