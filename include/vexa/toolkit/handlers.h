#pragma once

/// \file
/// Names the interfaces that readers and writers take and hand out, so that their headers need not include them all.

namespace vexa {

class ErrorHandler;
class KLVFilter;
class Locator;
class MXFGCEssenceHandler;
class MXFGCStructureHandler;
class MXFGWProxySystemHandler;
class MXFIndexHandler;
class MXFMetadataFactory;
class MXFSDTICPSystemHandler;
class MXFStructureHandler;
class VEXAGCEssenceKeyClassifier;
class VEXAMetadataHandler;

} // namespace vexa
