/*
 * Flattens a tree of owned objects into a list of coded sets, parents before their children, and
 * collects the labels that need a primer entry. Each object passes through `add()`, which codes
 * it, notes its labels and returns its children for the walk. Sorting by the order hint has to
 * wait until the walk ends, as any object may carry the hint.
 */
#include "metadata/model/coded_model.h"

#include "vexa/metadata/model/property_row.h"

#include <algorithm>
#include <map>

namespace vexa {

CodedModel::CodedModel(const std::vector<std::shared_ptr<MetadataRoot>>& objects, MXFMetadataFactory& factory) {
    util::check(objects.size() == 1 && objects.front() && !objects.front()->hasOwner(), "valid metadata model");
    MetadataChildren stack{objects.front()};
    while (!stack.empty()) {
        const MetadataChildren children = add(stack.back(), factory);
        stack.pop_back();
        // Children go on in reverse so that the first is popped next. For a root with children A
        // and B the order is root, A, all below A, then B. The explicit stack also keeps deep
        // trees from using up the call stack.
        stack.insert(stack.end(), children.rbegin(), children.rend());
    }
    if (!orderHint_.empty())
        sortByHint();
}

MetadataChildren CodedModel::add(const std::shared_ptr<const MetadataRoot>& object, MXFMetadataFactory& factory) {
    const MetadataRoot* instance = object.get();
    util::check(instance != nullptr && factory.canCode(typeid(*instance)), "metadata factory can handle object");
    MXFMetadataFactory::Coded coded = factory.code(object);
    noteKnownLabels(factory.getSetPrimer(typeid(*instance)), coded.first.properties);
    noteDarkProperties(*instance);
    entries_.push_back({instance->getInstanceUID(), std::move(coded.first)});
    return std::move(coded.second);
}

void CodedModel::noteKnownLabels(const MXFPrimerByLabel& setPrimer, const MXFPropertyMap& properties) {
    for (const auto& [label, tag] : setPrimer) {
        // The set primer lists what the factory could write, so labels without a value in this set
        // are left out.
        if (privatePropertyKeyPattern.matches(label) || !properties.contains(label))
            continue;
        // An entry noted as dynamic takes the first fixed tag that a set primer offers. After
        // 0x3D01 is noted for a label, a set primer with 0x3D02 for it fails the check, while one
        // with `dynamicTag` passes.
        std::uint16_t& noted = labels_.try_emplace(label, dynamicTag).first->second;
        if (noted == dynamicTag)
            noted = tag;
        util::check(tag == dynamicTag || tag == noted, "consistent primer entry");
    }
}

void CodedModel::noteDarkProperties(const MetadataRoot& object) {
    for (auto key = object.beginDarkProperties(); key != object.endDarkProperties(); ++key) {
        if (*key == setOrderHintKey) {
            util::check(orderHint_.empty(), "single primed set order hint");
            orderHint_ = internalize<std::vector<MXFUID>>(object.getDarkProperty(*key));
        } else if (!privatePropertyKeyPattern.matches(*key)) {
            labels_[*key] = dynamicTag;
        }
    }
}

void CodedModel::sortByHint() {
    // Rank 0 is left for the sets that the hint does not list, which stay in front.
    std::map<MXFUID, std::size_t> ranks;
    // The rank is computed before the insertion and a repeated UID keeps its first rank: a hint of
    // A, B, A gives A rank 1 and B rank 2.
    for (const MXFUID& uid : orderHint_)
        ranks.emplace(uid, ranks.size() + 1);
    std::stable_sort(entries_.begin(), entries_.end(), [&](const Entry& first, const Entry& second) {
        // `operator[]` enters an unlisted UID with rank 0. The stable sort keeps such sets in the
        // order of the walk.
        return ranks[first.instanceUID] < ranks[second.instanceUID];
    });
}

} // namespace vexa
