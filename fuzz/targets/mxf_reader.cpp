#include "target.h"

// The input's size chooses the validation mode, so that a mutation of its bytes keeps the mode. Values above those of
// the modes validate as `basic` does without mixed essence.
void vexa::test::fuzz(ByteSpan input) {
    const auto mode = static_cast<VEXAValidationMode::Enum>(input.size() % (VEXAValidationMode::basic + 2));
    const auto reader = createVEXAReader(streamOf(input), mode);
    const Recorders read(*reader);
    attempt([&] { reader->read(); });
    interpret(read);
}
