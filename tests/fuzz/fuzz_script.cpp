// libFuzzer target: the input script parser on any bytes. A script is read
// or refused with a LoadError; a read one gives the devices' state of its
// first frames and a late one.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    eng::InputScript script;
    try {
        script = eng::InputScript::parse(text);
    } catch (const eng::LoadError&) {
        return 0;
    }
    std::deque<eng::DialogAnswer> answers;
    for (std::int64_t frame : {0, 1, 30, 1000}) {
        eng::DeviceState d = script.state_at(frame, &answers);
        eng::mirror_keyboard_to_pad(d);
    }
    return 0;
}
