#include "target.h"

void vexa::test::fuzz(ByteSpan input) {
    for (std::uint32_t mode = VEXAValidationMode::none; mode <= VEXAValidationMode::basic; ++mode) {
        const auto reader = createVEXAReader(streamOf(input), static_cast<VEXAValidationMode::Enum>(mode));
        const Recorders read(*reader);
        attempt([&] { reader->read(); });
        if (mode == VEXAValidationMode::none)
            interpret(read);
    }
}
