/*
 * Declares the conversions in both directions: one function per framework to create it from a
 * record, and an overload set that reads a framework back into a record.
 */
#pragma once

#include "vexa/formats/as11/default_as11_metadata.h"
#include "vexa/metadata/descriptive/as11_core_framework.h"
#include "vexa/metadata/descriptive/as11_uk_dpp_framework.h"
#include "vexa/metadata/descriptive/text_based_dm_framework.h"

/// Between the record and each framework that carries some of it.
namespace vexa::as11 {

std::shared_ptr<AS11CoreFramework> coreFramework(const VEXADefaultAS11Metadata& record);
std::shared_ptr<AS11UKDPPFramework> dppFramework(const VEXADefaultAS11Metadata& record);
std::shared_ptr<TextBasedDMFramework> textFramework(const VEXADefaultAS11Metadata& record);

// Each overload changes only the fields its framework carries, so calls for different frameworks
// can build up one record.
void readFramework(const AS11CoreFramework& core, VEXADefaultAS11Metadata& record);
void readFramework(const AS11UKDPPFramework& dpp, VEXADefaultAS11Metadata& record);
void readFramework(const TextBasedDMFramework& text, VEXADefaultAS11Metadata& record);

} // namespace vexa::as11
